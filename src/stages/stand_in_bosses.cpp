// The bosses whose own script, flames and sights are not written yet. Each stands at the top of the play field
// while its window is open, shows its body, takes the weapons' hits and is defeated with its own values. A boss
// that gets written moves out of here into its stage's folder with its rows, as Boss2 lives in stage1/, Boss5
// in stage3/ and Boss6 in stage4/.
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
const BossDescription kBoss4Description = StandIn(gBoss4, {&gImgBoss4Body, 440, 380}, {gBoss4BigBlasts, gBoss4SmallBlasts, 440,      280,   280,     5,    30});
// clang-format on

ZANTOREX_BOSS_ENTRY_POINTS(Boss4, kBoss4Description)
