// The ship's fly-up at the start of a stage and the zoomed time-over label: no scene calls them, and no
// picture is loaded for the fly-up.
#include "engine/draw/blit.h"
#include "engine/system.h"
#include "game/options.h"
#include "game/picture_catalogue.h"
#include "game/scene.h"
#include "player/ship.h"

namespace {

struct LaunchLook {
  LaunchRecord* record;
  const int32_t* picture;
  int width, height;
  float x;
};
const LaunchLook kLaunchLooks[2] = {{&gLaunchShip1, &gImgLaunchShip1, 440, 380, 100.0f},
                                    {&gLaunchShip2, &gImgLaunchShip2, 480, 390, 80.0f}};

// The picture stands for 10 frames, then climbs, faster from frame 180 on.
constexpr int32_t kStandFrames = 10;
constexpr int32_t kFastFrame = 180;
constexpr float kStandY = 480.0f;
constexpr float kClimbSpeed = 160.0f, kExtraClimbSpeed = 400.0f;
// Once it is this high the ship takes its place; once it is gone it is parked.
constexpr float kShipPlacedY = 50.0f, kGoneY = -380.0f;
constexpr float kShipPlaceX = 290.0f, kShipPlaceY = 210.0f;
constexpr float kParkLaunch = -500.0f;

// The label's cell on the small-digits sheet, scaled to this width.
constexpr int kLabelLeft = 81, kLabelTop = 70, kLabelRight = 136, kLabelBottom = 80;
constexpr int kZoomX = 170, kZoomWidth = 300, kZoomCentre = 480;
constexpr float kZoomSpeed = 30.0f;

}  // namespace

void DrawPlayerLaunch() {
  if (gSpeedMode != 1 && gSpeedMode != 2) return;
  const LaunchLook& look = kLaunchLooks[gSpeedMode - 1];
  LaunchRecord& r = *look.record;
  if (r.done != 0) return;
  zoDraw::BltKeyed(static_cast<int>(r.x), static_cast<int>(r.y), *look.picture, 0, 0, look.width, look.height);
  r.frame += 1;
  if (r.frame <= kStandFrames) {
    r.x = look.x;
    r.y = kStandY;
  } else {
    r.y -= kClimbSpeed * gFrameSeconds;
    if (r.frame >= kFastFrame) r.y -= kExtraClimbSpeed * gFrameSeconds;
  }
  if (r.y < kShipPlacedY) {
    gPlayerX = kShipPlaceX;
    gPlayerY = kShipPlaceY;
  }
  if (r.y < kGoneY) r = {0, 1, kParkLaunch, kParkLaunch};
}

void DrawTimeOverZoom() {
  if (gPlayTimeOver == 0) return;
  const int h = static_cast<int>(gTimeOverZoom);
  zoDraw::BltScaled(kZoomX, (kZoomCentre - h) / 2, gImgMymy, kLabelLeft, kLabelTop, kLabelRight, kLabelBottom,
                    kZoomWidth, h);
  gTimeOverZoom += kZoomSpeed * gFrameSeconds;
}
