// The frame-rate meter.
#include <algorithm>
#include <cstdio>

#include "engine/draw/present.h"
#include "engine/draw/transition.h"
#include "engine/system.h"
#include "engine/text/text.h"

int32_t gFpsFrames = 0;
float gFps = 0.0f, gFpsMax = 0.0f, gFpsMin = 999.9f;

namespace {

constexpr uint32_t kSampleMs = 2000;
constexpr int32_t kMaxCountedFrames = 999;

// The meter's line goes at the top left in the 12-pixel Gothic face, white on dark blue (0x800000).
void DrawMeterLine(const char* line) {
  zoDraw::BeginText(1, 12, 0, 0, 0, 0);
  zoDraw::SetTextColors(0xFFFFFF, 0x800000, 0);
  zoDraw::TextOut(0, 0, line);
  zoDraw::EndText();
}

}  // namespace

namespace zoDraw {

int DrawFrameRate() {
  const uint32_t now = NowMs();
  if (static_cast<int32_t>(now - gStartTime) >= 0) {
    gFps = static_cast<float>(gFpsFrames) / 2.0f;
    gFpsMax = std::max(gFpsMax, gFps);
    if (gFps > 0.0f && gFps < gFpsMin) gFpsMin = gFps;
    gStartTime = now + kSampleMs;
    gFpsFrames = 0;
  }
  gFpsFrames = std::min(gFpsFrames + 1, kMaxCountedFrames);
  char line[96];
  std::snprintf(line, sizeof(line), "%3.1f fps ( max %3.1f / min %3.1f )", static_cast<double>(gFps),
                static_cast<double>(gFpsMax), static_cast<double>(gFpsMin));
  DrawMeterLine(line);
  return 1;
}

}  // namespace zoDraw
