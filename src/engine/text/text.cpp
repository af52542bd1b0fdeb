// Stand-in until the text engine lands.
#include "engine/text/text.h"

namespace zoDraw {
void ReleaseText() {}
}  // namespace zoDraw
