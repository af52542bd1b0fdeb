/*
 * Holds a boss still at the top of the play field and draws it as one fixed picture. DrawStandIn
 * blits the picture chosen by the boss's number, turns a pending hit into hitSeen and ends with
 * the shared defeat step. Both templates work through the boss views in kBossDefeats and are
 * instantiated below for eight bosses.
 */
#include "stages/stand_in_boss.h"

#include "engine/draw/blit.h"
#include "game/picture_catalogue.h"
#include "game/table_order.h"
#include "stages/boss_defeat.h"

namespace {

// The stand-in stands where the real bosses settle, at the top of the play field.
constexpr float kStandX = 180.0f, kStandY = 0.0f;

struct StandInPicture {
  Boss boss;
  const int32_t* picture;
  int width, height;
};

// clang-format off
constexpr StandInPicture kStandInPictures[] = {
    {Boss::Boss2, &gImgBoss11,    440, 360},
    {Boss::Boss4, &gImgBoss4Body, 440, 380},
    {Boss::Boss8, &gImgBoss31,    460, 380},
    {Boss::Boss5, &gImgBoss41,    440, 380},
    {Boss::Boss6, &gImgBoss51,    380, 460},
    {Boss::Boss7, &gImgBoss61,    460, 400},
    {Boss::Boss3, &gImgBoss71,    500, 400},
    {Boss::Boss9, &gImgBoss9Body, 480, 380},
};
// clang-format on
static_assert(RowsInKeyOrder<&StandInPicture::boss>(kStandInPictures, kBossCount));

const BossDefeat& DefeatOf(Boss boss) { return kBossDefeats[static_cast<int>(boss)]; }

}  // namespace

template <Boss B>
void MoveStandIn() {
  const BossView& boss = DefeatOf(B).boss;
  *boss.x = kStandX;
  *boss.y = kStandY;
}

template <Boss B>
void DrawStandIn() {
  const BossDefeat& defeat = DefeatOf(B);
  const BossView& boss = defeat.boss;
  // Indexed by the boss's number, so the rows must keep the order the static_assert checks.
  const StandInPicture& p = kStandInPictures[static_cast<int>(B)];
  zoDraw::BltKeyed(static_cast<int>(*boss.x), static_cast<int>(*boss.y), *p.picture, 0, 0, p.width, p.height);
  // Each draw clears a positive hit flag and sets hitSeen.
  if (*boss.hitFlag > 0) {
    *boss.hitFlag = 0;
    *boss.hitSeen = 1;
  }
  DefeatBoss(defeat);
}

#define ZANTOREX_STAND_IN(name) \
  template void MoveStandIn<Boss::name>(); \
  template void DrawStandIn<Boss::name>();
ZANTOREX_STAND_IN(Boss2)
ZANTOREX_STAND_IN(Boss4)
ZANTOREX_STAND_IN(Boss8)
ZANTOREX_STAND_IN(Boss5)
ZANTOREX_STAND_IN(Boss6)
ZANTOREX_STAND_IN(Boss7)
ZANTOREX_STAND_IN(Boss3)
ZANTOREX_STAND_IN(Boss9)
#undef ZANTOREX_STAND_IN
