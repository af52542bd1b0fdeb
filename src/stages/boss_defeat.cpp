// The defeat sequence that every stage boss runs once its energy is gone: explosions over the boss for seven
// seconds (the music stops after five), then every pool is reset and the next scene comes in with a
// transition. One template over the boss's record, its blasts and its defeat values.
#include <iterator>

#include "engine/draw/blit.h"
#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/picture_catalogue.h"
#include "game/stage_end.h"
#include "stages/boss.h"

namespace {

// Big blasts: 160 by 160 cells 0 to 3 of BBAK1B; small blasts: 60 by 60 cells 0 to 9 of ZBAK1B.
constexpr int kBigCell = 160, kBigLastFrame = 3, kBigShiftX = 100;
constexpr int kSmallCell = 60, kSmallLastFrame = 9, kSmallShiftX = 40;
constexpr int kBigBlasts = static_cast<int>(std::size(gBoss2BigBlasts));
constexpr int kSmallBlasts = static_cast<int>(std::size(gBoss2SmallBlasts));

// The death timer runs at 10 a second: the music stops between 5 and 6 seconds, the scene ends after 7.
constexpr float kDeathTimerRate = 10.0f;
constexpr float kMusicStopFrom = 50.0f, kMusicStopTo = 60.0f, kDefeatEnd = 70.0f;

// Each blast is drawn where the previous step put it, then animates and jumps to a new random spot.
template <typename Blast>
void StepBlast(Blast& blast, int cell, int lastFrame, int32_t spreadX, int32_t shiftX, int32_t spreadY,
               const BossView& boss, int32_t picture) {
  zoDraw::BltKeyed(static_cast<int>(blast.x), static_cast<int>(blast.y), picture, cell * blast.frame, 0,
                   cell * blast.frame + cell, cell);
  blast.frame += 1;
  if (blast.frame > lastFrame) blast.frame = 0;
  const int rx = Rand();  // x's number is drawn first
  blast.x = *boss.x + static_cast<float>(rx % spreadX - shiftX);
  blast.y = *boss.y + static_cast<float>(Rand() % spreadY);
}

}  // namespace

void DefeatBoss(const BossDescription& description) {
  const BossView& boss = description.view;
  const BossDefeat& d = description.defeat;
  if (*boss.hp > 0.0f) return;
  for (int i = 0; i < kBigBlasts; ++i) {
    StepBlast(d.big[i], kBigCell, kBigLastFrame, d.spreadX, kBigShiftX, d.bigSpreadY, boss, gImgBbak1b);
  }
  for (int i = 0; i < kSmallBlasts; ++i) {
    StepBlast(d.small[i], kSmallCell, kSmallLastFrame, d.spreadX, kSmallShiftX, d.smallSpreadY, boss, gImgZbak1b);
  }
  zoSound::Play(gSndBom, -1);
  *boss.deathTimer += kDeathTimerRate * gFrameSeconds;
  if (*boss.deathTimer > kMusicStopFrom && *boss.deathTimer < kMusicStopTo) zoSound::StopMidi();
  // In the middle of the frame: the rest of it runs on with every pool parked, and its present already lays
  // the transition's first step over it.
  if (*boss.deathTimer > kDefeatEnd) EndStage(d.nextScene, d.wipeSteps);
}
