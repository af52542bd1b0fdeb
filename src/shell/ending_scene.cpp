/*
 * Runs the ending frame by frame. The first frame after a scene change resets the clock and the
 * label height. Each frame advances gStageClock by 18 units a second and draws only what the clock
 * windows from ending.h allow. It then presents and rests 10 ms, and moves the ship and its shots.
 * The scene leaves for the title when the clock passes 1000 or Space is pressed.
 */
#include "engine/draw/blit.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "engine/text/text.h"
#include "game/object_reset.h"
#include "game/picture_catalogue.h"
#include "game/score_panel.h"
#include "platform/keys.h"
#include "player/ship.h"
#include "player/shot_collision.h"
#include "player/shots.h"
#include "shell/app.h"
#include "shell/ending.h"
#include "shell/front_scenes.h"
#include "shell/new_game.h"
#include "shell/scenes.h"
#include "stages/backdrops.h"

float gOverLabelHeight = 0.0f;

const char* const kCreditLines[kCreditLineCount] = {
    "ZANTOREX",
    "Game design and programming: the ZANTOREX team",
    "Pictures: painted in code by our own tools",
    "Sound effects and music: written for this game",
    "Testing: many patient flights, seen and unseen",
    "Thank you to everyone who flew this far.",
    "The sky is quiet again. Rest well, pilot.",
};

namespace {

constexpr const char* kEndingSong = "MIDI/ZTM6.MID";
// gStageFrame wraps to 0 here; the song starts on the frame that brings the count to 1.
constexpr int32_t kFrameWrap = 100999999;
constexpr uint32_t kEndingRestMs = 10;
constexpr int kEndingWipeSteps = 60;

constexpr int kStreakRange = 80, kStreakBase = 80;
constexpr int kFirstPictureX = 250, kFirstPictureY = 100, kFirstPictureWidth = 300, kFirstPictureHeight = 100;
constexpr int kSecondPictureX = 220, kSecondPictureY = 60, kSecondPictureWidth = 360, kSecondPictureHeight = 480;
constexpr int kCreditX = 280, kCreditTop = 180, kCreditSpacing = 20;

// The zoomed time-over label: a cell of the small-digits sheet stretched 300 wide and centred down the screen.
constexpr float kOverLabelStartHeight = 30.0f;
constexpr float kOverLabelGrowth = 30.0f;  // pixels per second
constexpr int kOverLabelX = 250, kOverLabelWidth = 300, kOverLabelCentre = 600;
constexpr int kOverLabelLeft = 81, kOverLabelTop = 70, kOverLabelRight = 136, kOverLabelBottom = 80;

bool Within(float clock, float from, float until) { return clock >= from && clock <= until; }

void DrawOverLabel() {
  const int h = static_cast<int>(gOverLabelHeight);
  // The label is centred on y 300. At height 30 it is drawn from y 285; two seconds later, at
  // height 90, it is drawn from y 255.
  zoDraw::BltScaled(kOverLabelX, (kOverLabelCentre - h) / 2, gImgMymy, kOverLabelLeft, kOverLabelTop, kOverLabelRight,
                    kOverLabelBottom, kOverLabelWidth, h);
  // Growth comes after the draw, so the first frame shows the start height.
  gOverLabelHeight += kOverLabelGrowth * gFrameSeconds;
}

void LeaveEnding() {
  zoSound::StopMidi();
  ResetObjectsA();
  ResetObjectsB();
  ResetNewGame();
  ChangeScene(Scene::Title, kLineShiftWipe, kEndingWipeSteps);
}

}  // namespace

void SceneEnding() {
  if (gSceneChanged) {
    gOverLabelHeight = kOverLabelStartHeight;
    gStageClock = 0.0f;
  }
  gStageFrame += 1;
  if (gStageFrame == 1) zoSound::PlayMidi(kEndingSong, 1);
  if (gStageFrame >= kFrameWrap) gStageFrame = 0;
  zoDraw::Clear();
  // At 60 frames a second the clock gains 0.3 a frame and passes 1000 after about 56 seconds.
  gStageClock += kEndingClockRate * gFrameSeconds;
  const float clock = gStageClock;  // what this frame draws by

  DrawStarStreaks(kStreakRange, kStreakBase);
  if (Within(clock, 0.0f, kFirstPictureUntil)) {
    zoDraw::BltKeyed(kFirstPictureX, kFirstPictureY, gImgMygoodn, 0, 0, kFirstPictureWidth, kFirstPictureHeight);
  }
  // At exactly 600 the credits and the second picture both draw; above 300 and below 301, neither
  // picture nor credits show.
  if (Within(clock, kCreditsFrom, kCreditsUntil)) {
    for (int i = 0; i < kCreditLineCount; ++i) {
      zoDraw::DrawTextLine(kCreditX, kCreditTop + kCreditSpacing * i, kCreditLines[i]);
    }
  }
  if (Within(clock, 0.0f, kShipUntil)) {
    DrawPlayerShots();
    DrawPlayer();
  }
  if (Within(clock, kSecondPictureFrom, kSecondPictureUntil)) {
    zoDraw::BltKeyed(kSecondPictureX, kSecondPictureY, gImgZtcg1, 0, 0, kSecondPictureWidth, kSecondPictureHeight);
  }
  if (Within(clock, 0.0f, kShipUntil)) DrawScorePanel();
  if (gPlayTimeOver) DrawOverLabel();
  PresentAndRest(kEndingRestMs);

  // The ship moves and fires after its frame is on the screen, also once it is no longer drawn.
  MovePlayer();
  if (gBombVolleyActive == 1) FireBombVolley();
  UpdatePlayerShots();

  // The clock running out and Space are one way out, taken once even when both come in the same frame.
  if (gStageClock > kEndingOverAfter || gKey == vk::kSpace) LeaveEnding();
}
