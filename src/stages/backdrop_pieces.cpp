// Backdrop pieces: the side panels of scene 4, and what no scene uses: the side strips, three pictures that
// pass down the field once, and the parade of boss pictures. Of their pictures only the side panels' and the
// bodies of Boss4 and Boss9 in the parade are loaded.
#include <iterator>

#include "engine/draw/blit.h"
#include "engine/system.h"
#include "game/parking.h"
#include "game/picture_catalogue.h"
#include "stages/backdrops.h"

namespace {

// The side pieces are 100 by 480 and stand at both edges of the screen; the clip rectangle leaves only the
// right one's columns 540 to 619 in view.
constexpr int kSideWidth = 100, kSideHeight = 480;
constexpr int kRightSideX = 540;

// A passing picture starts above the field and leaves it once its top is below row 480.
constexpr int kPassingWidth = 440, kPassingHeight = 300;
constexpr float kPassingStartX = 100.0f, kPassingStartY = -300.0f;
constexpr float kGoneBelowY = 480.0f;

struct PassingLook {
  PassingPicture* record;
  const int32_t* picture;
  float speed;  // taken up after the first move, which runs at the speed the record had
};
constexpr PassingLook kPassingA{&gPassingPictureA, &gImgPassingPictureA, 180.0f};
constexpr PassingLook kPassingB{&gPassingPictureB, &gImgPassingPictureB, 220.0f};
constexpr PassingLook kPassingC{&gPassingPictureC, &gImgPassingPictureC, 220.0f};

void SpawnPassing(const PassingLook& look) {
  PassingPicture& p = *look.record;
  if (p.active) return;
  p.x = kPassingStartX;
  p.y = kPassingStartY;
  p.active = 1;
}

void DrawPassing(const PassingLook& look) {
  const PassingPicture& p = *look.record;
  if (!p.active) return;
  zoDraw::BltKeyed(static_cast<int>(p.x), static_cast<int>(p.y), *look.picture, 0, 0, kPassingWidth, kPassingHeight);
}

// Moves a record down at its speed, then gives it the piece's speed; parks it once it has gone below the field.
template <typename Record>
void MoveDown(Record& r, float speed) {
  r.y += r.speed * gFrameSeconds;
  r.speed = speed;
  if (r.y > kGoneBelowY) {
    r.active = 0;
    r.x = kParkX;
    r.y = kParkY;
  }
}

void MovePassing(const PassingLook& look) {
  if (look.record->active) MoveDown(*look.record, look.speed);
}

// The parade: record i starts at counter kParadeStart[i], every counter runs from 0 to 3199 and round again.
struct ParadeEntry {
  int32_t start;
  float x, y;
  const int32_t* picture;
  int width, height;
};
constexpr ParadeEntry kParade[] = {
    {10, 100, -360, &gImgBoss11, 440, 360},   {400, 100, -380, &gImgBoss4Body, 440, 380},
    {800, 90, -380, &gImgBoss31, 460, 380},   {1200, 100, -380, &gImgBoss41, 440, 380},
    {1600, 130, -460, &gImgBoss51, 380, 460}, {2000, 100, -460, &gImgBoss61, 440, 400},
    {2400, 70, -400, &gImgBoss71, 500, 400},  {2800, 80, -380, &gImgBoss9Body, 480, 380},
};
static_assert(std::size(kParade) == std::size(gBossParade));
constexpr int32_t kParadeCycle = 3200;
constexpr float kParadeSpeed = 178.0f;

}  // namespace

void DrawSidePanels() {
  zoDraw::BltOpaque(0, 0, gImgSidePanels, 0, 0, kSideWidth, kSideHeight);
  zoDraw::BltOpaque(kRightSideX, 0, gImgSidePanels, 0, 0, kSideWidth, kSideHeight);
}

void DrawSideStripLeft() { zoDraw::BltKeyed(0, 0, gImgSideStripLeft, 0, 0, kSideWidth, kSideHeight); }
void DrawSideStripRight() { zoDraw::BltKeyed(kRightSideX, 0, gImgSideStripRight, 0, 0, kSideWidth, kSideHeight); }

void SpawnPassingPictureA() { SpawnPassing(kPassingA); }
void DrawPassingPictureA() { DrawPassing(kPassingA); }
void MovePassingPictureA() { MovePassing(kPassingA); }
void SpawnPassingPictureB() { SpawnPassing(kPassingB); }
void DrawPassingPictureB() { DrawPassing(kPassingB); }
void MovePassingPictureB() { MovePassing(kPassingB); }
void SpawnPassingPictureC() { SpawnPassing(kPassingC); }
void DrawPassingPictureC() { DrawPassing(kPassingC); }
void MovePassingPictureC() { MovePassing(kPassingC); }

void SpawnBossParade() {
  for (size_t i = 0; i < std::size(gBossParade); ++i) {
    ParadeRecord& r = gBossParade[i];
    r.counter += 1;
    if (r.counter == kParade[i].start && !r.active) {
      r.x = kParade[i].x;
      r.y = kParade[i].y;
      r.active = 1;
    }
    if (r.counter >= kParadeCycle) r.counter = 0;
  }
}

void MoveBossParade() {
  for (ParadeRecord& r : gBossParade) {
    if (r.active) MoveDown(r, kParadeSpeed);
  }
}

void DrawBossParade() {
  bool any = false;
  for (const ParadeRecord& r : gBossParade) any = any || r.active != 0;
  if (!any) return;
  // The parked records lie outside the play field, so drawing all eight shows only those on their way.
  for (size_t i = 0; i < std::size(gBossParade); ++i) {
    const ParadeEntry& e = kParade[i];
    zoDraw::BltKeyed(static_cast<int>(gBossParade[i].x), static_cast<int>(gBossParade[i].y), *e.picture, 0, 0, e.width,
                     e.height);
  }
}
