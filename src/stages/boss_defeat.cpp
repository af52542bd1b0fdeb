#include "stages/boss_defeat.h"

#include <iterator>

#include "engine/draw/blit.h"
#include "engine/random.h"
#include "engine/sound/sound.h"
#include "engine/system.h"
#include "game/picture_catalogue.h"
#include "game/stage_end.h"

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

// clang-format off
const BossDefeat kBossDefeats[kBossCount] = {
    // boss           blasts                                   x    big y  small y  next  steps
    {ViewOf(gBoss2), gBoss2BigBlasts, gBoss2SmallBlasts,       440, 360,   360,     3,    30},
    {ViewOf(gBoss4), gBoss4BigBlasts, gBoss4SmallBlasts,       440, 280,   280,     5,    30},
    {ViewOf(gBoss8), gBoss8BigBlasts, gBoss8SmallBlasts,       460, 320,   320,     10,   30},
    {ViewOf(gBoss5), gBoss5BigBlasts, gBoss5SmallBlasts,       440, 320,   310,     6,    30},
    {ViewOf(gBoss6), gBoss6BigBlasts, gBoss6SmallBlasts,       380, 320,   320,     8,    30},
    {ViewOf(gBoss7), gBoss7BigBlasts, gBoss7SmallBlasts,       460, 330,   330,     8,    30},
    {ViewOf(gBoss3), gBoss3BigBlasts, gBoss3SmallBlasts,       500, 350,   350,     5,    60},
    {ViewOf(gBoss9), gBoss9BigBlasts, gBoss9SmallBlasts,       480, 320,   320,     10,   60},
};
// clang-format on

void DefeatBoss(const BossDefeat& d) {
  const BossView& boss = d.boss;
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

void DefeatBoss2() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss2)]); }
void DefeatBoss4() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss4)]); }
void DefeatBoss8() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss8)]); }
void DefeatBoss5() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss5)]); }
void DefeatBoss6() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss6)]); }
void DefeatBoss7() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss7)]); }
void DefeatBoss3() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss3)]); }
void DefeatBoss9() { DefeatBoss(kBossDefeats[static_cast<int>(Boss::Boss9)]); }
