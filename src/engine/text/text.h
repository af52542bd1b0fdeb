// zoDraw: text and shapes.
#pragma once

namespace zoDraw {
void ReleaseText();
}  // namespace zoDraw
