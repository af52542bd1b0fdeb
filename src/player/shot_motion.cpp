#include <iterator>

#include "engine/system.h"
#include "player/shots.h"

namespace {

// Above this line a shot or missile has left the screen.
constexpr int kTopExit = -60;

// A missile path: while the path time lies in a window (bounds inclusive) the missile steps by (dx, dy) each
// frame; between windows it stands still.
struct PathWindow {
  float from, to;
  int dx, dy;
};

// Groups 0 and 1 curl out sideways and turn ever more steeply back.
constexpr PathWindow kCurlPath[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6}, {13, 15, 0, -6},
    {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 24, 3, -6}, {25, 27, 4, -6},  {28, 200, 5, -6},
};
// Groups 2 and 3 keep one drift from t 22 on.
constexpr PathWindow kDriftPath[] = {
    {0, 3, -6, 0},   {4, 6, -6, -3},  {7, 9, -6, -6},  {10, 12, -3, -6},
    {13, 15, 0, -6}, {16, 18, 1, -6}, {19, 21, 2, -6}, {22, 250, 3, -6},
};

// Past its last window a missile keeps the last window's step: a missile whose path time outran its path
// (frames longer than about 0.09 s from the ship's lowest position) would otherwise stand still on the screen
// for good and never free its slot.
template <std::size_t N>
const PathWindow* WindowAt(const PathWindow (&path)[N], float t) {
  for (const PathWindow& w : path) {
    if (t >= w.from && t <= w.to) return &w;
  }
  return t > path[N - 1].to ? &path[N - 1] : nullptr;
}

}  // namespace

void MoveShot(ShotSlot& shot, int slot) {
  shot.y -= shot.dy;
  const int band = slot / kShotBandSize;
  if (band == 1) shot.x -= shot.dx;
  if (band == 2) shot.x += shot.dx;
  if (shot.y < kTopExit) shot.active = 0;
}

void MoveMissile(MissileSlot& missile, int slot) {
  missile.t += 20.0f * gFrameSeconds;
  const int group = slot / kMissileGroupSize;
  const PathWindow* w = group < 2 ? WindowAt(kCurlPath, missile.t) : WindowAt(kDriftPath, missile.t);
  if (w) {
    // Groups 1 and 3 mirror 0 and 2 from the ship's right.
    missile.x += group % 2 == 0 ? w->dx : -w->dx;
    missile.y += w->dy;
  }
  if (missile.y < kTopExit) {
    missile.active = 0;
    missile.t = 0.0f;
  }
}
