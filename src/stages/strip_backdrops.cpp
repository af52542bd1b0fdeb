// The strip backdrops: one template over a list of strips, and a table of what each backdrop draws and how fast
// it scrolls at each stretch of the stage clock.
#include <algorithm>
#include <limits>
#include <span>

#include "engine/draw/blit.h"
#include "engine/draw/surface.h"
#include "engine/system.h"
#include "game/picture_catalogue.h"
#include "game/scene.h"
#include "stages/backdrops.h"

namespace {

// A stretch of the stage clock from `from` up to and including the next band's `from`; the last band has no end.
// Both ends belong to the band, so on a boundary the speeds of the two bands add.
struct SpeedBand {
  float from;
  int speed;  // pixels per second
};

constexpr float kAlways = -std::numeric_limits<float>::infinity();

// How far a drifting list may stray sideways from column 0.
constexpr float kDriftLimit = 100.0f;

struct StripBackdrop {
  StripRecord* list;
  const int32_t* picture;
  int width;
  bool keyed;
  float column;  // where each strip is put back after it is drawn
  bool drifts;   // the ship's sideways speed moves it, within kDriftLimit
  bool keepsX;   // the drift adds up from frame to frame instead of starting from the column
  std::span<const SpeedBand> bands;
};

constexpr float kNarrowColumn = 180.0f;  // a 440-pixel picture fills the play field
constexpr float kWideColumn = 80.0f;     // a 640-pixel picture shows its columns 100 to 539

constexpr SpeedBand kBback1sSpeed[] = {{kAlways, 130}};
constexpr SpeedBand kBback2sSpeed[] = {{kAlways, 100}};
constexpr SpeedBand kBback3sSpeed[] = {{0, 140},   {500, 150}, {530, 250},  {560, 350}, {590, 450},
                                       {620, 550}, {650, 650}, {1000, 300}, {1150, 150}};
constexpr SpeedBand kBback6sSpeed[] = {{0, 140},   {600, 200}, {650, 250}, {700, 300}, {750, 370},
                                       {800, 430}, {850, 530}, {900, 320}, {1150, 140}};
constexpr SpeedBand kScene4Speed[] = {{0, 150},   {500, 200}, {530, 300},  {560, 400}, {590, 300},
                                      {620, 400}, {650, 250}, {1000, 200}, {1150, 150}};
constexpr SpeedBand kScene7Speed[] = {{0, 140},   {400, 200}, {450, 250},  {500, 320}, {550, 390},
                                      {600, 450}, {650, 400}, {1000, 360}, {1150, 140}};
constexpr SpeedBand kWideASpeed[] = {{0, 150},    {500, 150}, {530, 250},  {560, 350}, {590, 450},
                                     {620, 2550}, {650, 400}, {1000, 300}, {1150, 250}};
constexpr SpeedBand kWideBSpeed[] = {{0, 150},    {500, 200},  {530, 300},  {560, 400}, {590, 2550}, {620, 600},
                                     {650, 640},  {700, 0},    {750, 360},  {800, 200}, {830, 300},  {960, 400},
                                     {990, 2550}, {1020, 600}, {1050, 400}, {1100, 260}};

// clang-format off
const StripBackdrop kBback1s{.list = gStripsBback1s, .picture = &gImgBback1s, .width = 440, .keyed = true, .column = kNarrowColumn, .drifts = false, .keepsX = false, .bands = kBback1sSpeed};
const StripBackdrop kBback2s{.list = gStripsBback2s, .picture = &gImgBback2s, .width = 440, .keyed = false, .column = kNarrowColumn, .drifts = false, .keepsX = false, .bands = kBback2sSpeed};
const StripBackdrop kBback3s{.list = gStripsBback3s, .picture = &gImgBback3s, .width = 440, .keyed = true, .column = kNarrowColumn, .drifts = false, .keepsX = false, .bands = kBback3sSpeed};
const StripBackdrop kBback6s{.list = gStripsBback6s, .picture = &gImgBback6s, .width = 640, .keyed = true, .column = kWideColumn, .drifts = false, .keepsX = false, .bands = kBback6sSpeed};
const StripBackdrop kScene4{.list = gStripsScene4, .picture = &gImgBackdropScene4, .width = 440, .keyed = true, .column = kNarrowColumn, .drifts = false, .keepsX = false, .bands = kScene4Speed};
const StripBackdrop kScene7{.list = gStripsScene7, .picture = &gImgBackdropScene7, .width = 640, .keyed = false, .column = kWideColumn, .drifts = true, .keepsX = false, .bands = kScene7Speed};
const StripBackdrop kWideA{.list = gStripsWideA, .picture = &gImgWideBackdropA, .width = 640, .keyed = false, .column = kWideColumn, .drifts = true, .keepsX = true, .bands = kWideASpeed};
const StripBackdrop kWideB{.list = gStripsWideB, .picture = &gImgWideBackdropB, .width = 640, .keyed = false, .column = kWideColumn, .drifts = true, .keepsX = false, .bands = kWideBSpeed};
// clang-format on

// Where each list is laid at a new game: scene 4's off the field, so its first frame shows nothing of it.
struct LaidList {
  StripRecord* list;
  float x;
};
constexpr float kOffField = -500.0f;
constexpr LaidList kLaidLists[] = {{gStripsBback1s, kNarrowColumn}, {gStripsBback2s, kNarrowColumn},
                                   {gStripsBback3s, kNarrowColumn}, {gStripsScene7, kWideColumn},
                                   {gStripsWideA, kWideColumn},     {gStripsBback6s, kWideColumn},
                                   {gStripsWideB, kWideColumn},     {gStripsScene4, kOffField}};
constexpr float kFirstStripY = 120.0f;

int SpeedAt(std::span<const SpeedBand> bands, float clock) {
  int speed = 0;
  for (size_t i = 0; i < bands.size(); ++i) {
    const bool last = i + 1 == bands.size();
    if (clock >= bands[i].from && (last || clock <= bands[i + 1].from)) speed += bands[i].speed;
  }
  return speed;
}

// Whether a picture of that size at (x, y) shows anything inside the clip rectangle.
bool ShowsInClip(int x, int y, int width, int height) {
  return x < gClipRight && x + width > gClipLeft && y < gClipBottom && y + height > gClipTop;
}

// The list scrolls as one picture: strip 0's position is the list's, its row is truncated once, and strip i is
// drawn exactly i strip heights above it (its record says the same, as near as a float holds it). Were each
// strip moved and truncated on its own, float rounding, which differs with a strip's distance from strip 0, would
// now and then part two neighbours by a row and let the cleared field show through.
void RunStripBackdrop(const StripBackdrop& b) {
  const float step = static_cast<float>(SpeedAt(b.bands, gStageClock)) * gFrameSeconds;
  const auto blit = b.keyed ? zoDraw::BltKeyed : zoDraw::BltOpaque;
  const std::span<StripRecord> strips(b.list, kStripCount);
  const int firstRow = static_cast<int>(strips.front().y);  // drawn where the list stood before this move
  const float movedY = strips.front().y + step;
  // Only the two or three strips in the play field reach the blit; every strip still moves.
  for (int i = 0; i < kStripCount; ++i) {
    StripRecord& s = strips[i];
    const int x = static_cast<int>(s.x);
    const int y = firstRow - kStripHeight * i;
    if (ShowsInClip(x, y, b.width, kStripHeight)) blit(x, y, *b.picture, 0, 0, b.width, kStripHeight);
    if (!b.keepsX) s.x = b.column;
    s.y = movedY - static_cast<float>(kStripHeight * i);
    if (b.drifts) {
      s.x += s.shift * gFrameSeconds;
      s.shift = 0.0f;
      s.x = std::clamp(s.x, -kDriftLimit, kDriftLimit);
    }
  }
  // Once the top strip has come down into the field the list starts over, strip 0 at the top edge.
  if (strips.back().y >= 0.0f) {
    for (int i = 0; i < kStripCount; ++i) strips[i].y = static_cast<float>(-kStripHeight * i);
  }
}

}  // namespace

void DrawBback1s() { RunStripBackdrop(kBback1s); }
void DrawBback2s() { RunStripBackdrop(kBback2s); }
void DrawBback3s() { RunStripBackdrop(kBback3s); }
void DrawBback6s() { RunStripBackdrop(kBback6s); }
void DrawBackdropScene4() { RunStripBackdrop(kScene4); }
void DrawBackdropScene7() { RunStripBackdrop(kScene7); }
void DrawWideBackdropA() { RunStripBackdrop(kWideA); }
void DrawWideBackdropB() { RunStripBackdrop(kWideB); }

void LayStripLists() {
  for (const LaidList& laid : kLaidLists) {
    for (int i = 0; i < kStripCount; ++i) {
      laid.list[i].x = laid.x;
      laid.list[i].y = kFirstStripY - static_cast<float>(kStripHeight * i);
      laid.list[i].shift = 0.0f;
    }
  }
}
