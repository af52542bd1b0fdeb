// The falling star streaks: the simple backdrop, the ending's sky and a layer over some stages' strips.
#include "engine/draw/blit.h"
#include "engine/random.h"
#include "engine/system.h"
#include "game/picture_catalogue.h"
#include "stages/backdrops.h"

namespace {

// Cell f of the streak picture on the small-digits sheet: 3 by 10 pixels from (139 + 3f, 70).
constexpr int kCellLeft = 139, kCellTop = 70, kCellWidth = 3, kCellHeight = 10;
constexpr int kStreakCells = 7;
// A streak that falls below the field comes back up to 49 rows above it, anywhere over the 640 columns from
// the screen's left edge (those left of the play field are clipped away).
constexpr float kFieldBottom = 600.0f;
constexpr int kRestartColumns = 640;
constexpr int kRestartRows = 50;

}  // namespace

void DrawStarStreaks(int32_t range, int32_t base) {
  // A range below 1 would divide by zero; it gives every restarted streak the base speed.
  const int32_t speeds = range < 1 ? 1 : range;
  for (StreakParticle& s : gStarStreaks) {
    const int left = kCellLeft + kCellWidth * s.frame;
    zoDraw::BltKeyed(static_cast<int>(s.x), static_cast<int>(s.y), gImgMymy, left, kCellTop, left + kCellWidth,
                     kCellTop + kCellHeight);
    s.y += s.speed * gFrameSeconds;
    s.x += s.vx * gFrameSeconds;
    s.vx = 0.0f;
    if (s.y > kFieldBottom) {
      s.frame = Rand() % kStreakCells;
      s.x = static_cast<float>(Rand() % kRestartColumns);
      s.y = static_cast<float>(-(Rand() % kRestartRows));
      s.speed = static_cast<float>(Rand() % speeds + base);
    }
  }
}
