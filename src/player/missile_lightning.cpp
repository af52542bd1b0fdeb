#include "player/missile_lightning.h"
#include "engine/random.h"
#include "engine/text/shapes.h"
#include "game/whole_pixels.h"
#include "player/ship.h"

namespace {

// The bolt leaves the ship's nose, 27 pixels right of its corner (give or take 4) and 40 below.
constexpr int32_t kNoseDx = 27, kNoseDy = 40, kNoseJitter = 5;
// It ends in the middle of the 60-pixel sight.
constexpr int32_t kSightMiddle = 29;
constexpr int32_t kWidths[7] = {7, 6, 5, 4, 3, 2, 2};
constexpr int32_t kBaseGreen = 155, kBlue = 255, kFlicker = 100;

constexpr uint32_t ColorRef(int32_t red, int32_t green, int32_t blue) {
  return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 | static_cast<uint32_t>(blue) << 16;
}

void DrawSegment(const LightningSegment& s) { zoDraw::DrawLine(s.x1, s.y1, s.x2, s.y2, s.color, s.width); }

}  // namespace

LightningBolt MakeLightningBolt(const HomingSlot& missile, const LockMarker& marker) {
  const int32_t jitterIn = Rand() % kNoseJitter;
  const int32_t jitterOut = Rand() % kNoseJitter;
  // Worked in 64 bits so that no value a record can hold overflows.
  const int64_t x0 = int64_t{WholePixel(gPlayerX)} + kNoseDx + jitterIn - jitterOut;
  const int64_t y0 = int64_t{WholePixel(gPlayerY)} + kNoseDy;
  const int64_t dx = WholePixel(missile.launchDx), dy = WholePixel(missile.launchDy);
  const int32_t green = kBaseGreen - Rand() % kFlicker;
  const int32_t blue = kBlue - Rand() % kFlicker;

  // Each ninth is divided on its own, truncated toward zero.
  struct Point {
    int64_t x, y;
  };
  Point p[8];
  p[0] = {x0, y0};
  p[1] = {x0 + 2 * dx / 9 + 3 * dx / 9, y0};
  p[2] = {p[1].x + 3 * dx / 9, y0 + dy / 9};
  p[3] = {p[2].x + dx / 9, p[2].y + dy / 9};
  p[4] = {p[3].x, p[3].y + 2 * dy / 9};
  p[5] = {p[2].x, p[4].y + 2 * dy / 9};
  p[6] = {p[2].x, p[5].y + 2 * dy / 9};
  p[7] = {int64_t{marker.x} + kSightMiddle, int64_t{marker.y} + kSightMiddle};

  LightningBolt bolt;
  for (int i = 0; i < 7; ++i) {
    // The first segment keeps the full blue.
    const uint32_t color = ColorRef(0, green, i == 0 ? kBlue : blue);
    bolt[i] = {static_cast<int32_t>(p[i].x),
               static_cast<int32_t>(p[i].y),
               static_cast<int32_t>(p[i + 1].x),
               static_cast<int32_t>(p[i + 1].y),
               color,
               kWidths[i]};
  }
  return bolt;
}

void DrawLightning(const HomingSlot& missile, const LockMarker& marker) {
  for (const LightningSegment& segment : MakeLightningBolt(missile, marker)) DrawSegment(segment);
}
