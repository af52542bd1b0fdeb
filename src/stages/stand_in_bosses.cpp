// The bosses whose own script, flames and sights are not written yet. Each stands at the top of the play field
// while its window is open, shows its body, takes the weapons' hits and is defeated with its own values. A boss
// that gets written moves out of here into its stage's folder with its rows, as Boss2 and Boss4 live in
// stage1/, Boss3 in stage2/, Boss5 in stage3/, Boss6 in stage4/ and Boss8 in stage5/.
#include "game/picture_catalogue.h"
#include "stages/boss.h"

namespace {

template <int Ticks>
constexpr BossDescription StandIn(BossState<Ticks>& record, BossPicture body, BossDefeat defeat) {
  return {.view = ViewOf(record),
          .script = kStandInScript,
          .intro = {},
          .body = body,
          .flames = {},
          .sights = {nullptr, nullptr, 0},
          .defeat = defeat};
}

}  // namespace

// clang-format off
//                                                   body                      blasts                                spread x  big y  small y  next  steps
const BossDescription kBoss7Description = StandIn(gBoss7, {&gImgBoss61,    460, 400}, {gBoss7BigBlasts, gBoss7SmallBlasts, 460,      330,   330,     8,    30});
const BossDescription kBoss9Description = StandIn(gBoss9, {&gImgBoss9Body, 480, 380}, {gBoss9BigBlasts, gBoss9SmallBlasts, 480,      320,   320,     10,   60});
// clang-format on

ZANTOREX_BOSS_ENTRY_POINTS(Boss7, kBoss7Description)
ZANTOREX_BOSS_ENTRY_POINTS(Boss9, kBoss9Description)
