// Boss5's aimed lines (Boss5Shot11 to 34 and 42 to 47), as rows of their family. Every line aims 15 pixels into
// the ship, ends with its slowest record, is left where it ends, has no bomb clear and draws every record turned
// with its heading.
#include <array>

#include "enemies/families/aimed_line_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss5_shots.h"
#include "stages/boss_shot_entries.h"
#include "stages/stage3/boss5_shots.h"

namespace {

using Ladder = std::array<float, kMostLineRecords>;

// The fan lines step their speeds by 30, 30, 20, 20; the straight ones by 20, the swerving eight up to 400.
constexpr Ladder kFanLadder = {170, 200, 230, 250, 270};
constexpr Ladder kStraightLadder = {260, 280, 300, 320, 340};
constexpr Ladder kSwerveLadder = {260, 280, 300, 320, 340, 360, 380, 400};

// The muzzles come in pairs mirrored about +205, where a 30-pixel bullet is centred on the 440-pixel hull.
constexpr Offset kFanLeft = {85, 100}, kFanRight = {325, 100};
constexpr Offset kInnerLeft = {105, 100}, kInnerRight = {305, 100};
constexpr Offset kOuterLeft = {75, 140}, kOuterRight = {335, 140};

// Turned by k steps of 30 degrees from the aim, positive clockwise on the screen.
constexpr AimedLineShotRow Line(LineRecords records, Offset muzzle, const Ladder& speeds, int k,
                                Swerve swerve = Swerve::None) {
  return {.records = records,
          .shooter = RecordOf<gBoss5>(),
          .firstSlot = 0,
          .muzzle = muzzle,
          .speeds = speeds,
          .aim = 15.0f,
          .turn = Turn(k, 12),
          .swerve = swerve,
          .end = LineEnd::WithRecordZero,
          .area = {30.0f, 800.0f},
          .bombClear = false,
          .freed = Freed::LeftInPlace,
          .box = {0.0f, 30.0f, 10.0f, 30.0f},
          .draw = LineDraw::TurnedEvery,
          .sprite = {&gImgVall3011, 30, 30, 1, SpriteBlit::Additive}};
}

// clang-format off
constexpr AimedLineShotRow kLines[] = {
    // The left fan, +150 degrees down to -180.
    Line(LinesOf<gBoss5Shot11>(), kFanLeft, kFanLadder, 5),
    Line(LinesOf<gBoss5Shot12>(), kFanLeft, kFanLadder, 4),
    Line(LinesOf<gBoss5Shot13>(), kFanLeft, kFanLadder, 3),
    Line(LinesOf<gBoss5Shot14>(), kFanLeft, kFanLadder, 2),
    Line(LinesOf<gBoss5Shot15>(), kFanLeft, kFanLadder, 1),
    Line(LinesOf<gBoss5Shot16>(), kFanLeft, kFanLadder, 0),
    Line(LinesOf<gBoss5Shot17>(), kFanLeft, kFanLadder, -1),
    Line(LinesOf<gBoss5Shot18>(), kFanLeft, kFanLadder, -2),
    Line(LinesOf<gBoss5Shot19>(), kFanLeft, kFanLadder, -3),
    Line(LinesOf<gBoss5Shot20>(), kFanLeft, kFanLadder, -4),
    Line(LinesOf<gBoss5Shot21>(), kFanLeft, kFanLadder, -5),
    Line(LinesOf<gBoss5Shot22>(), kFanLeft, kFanLadder, -6),
    // The right fan, its mirror: -150 degrees up to +180.
    Line(LinesOf<gBoss5Shot23>(), kFanRight, kFanLadder, -5),
    Line(LinesOf<gBoss5Shot24>(), kFanRight, kFanLadder, -4),
    Line(LinesOf<gBoss5Shot25>(), kFanRight, kFanLadder, -3),
    Line(LinesOf<gBoss5Shot26>(), kFanRight, kFanLadder, -2),
    Line(LinesOf<gBoss5Shot27>(), kFanRight, kFanLadder, -1),
    Line(LinesOf<gBoss5Shot28>(), kFanRight, kFanLadder, 0),
    Line(LinesOf<gBoss5Shot29>(), kFanRight, kFanLadder, 1),
    Line(LinesOf<gBoss5Shot30>(), kFanRight, kFanLadder, 2),
    Line(LinesOf<gBoss5Shot31>(), kFanRight, kFanLadder, 3),
    Line(LinesOf<gBoss5Shot32>(), kFanRight, kFanLadder, 4),
    Line(LinesOf<gBoss5Shot33>(), kFanRight, kFanLadder, 5),
    Line(LinesOf<gBoss5Shot34>(), kFanRight, kFanLadder, 6),
    // Straight at the ship.
    Line(LinesOf<gBoss5Shot42>(), kInnerLeft, kStraightLadder, 0),
    Line(LinesOf<gBoss5Shot43>(), kInnerRight, kStraightLadder, 0),
    Line(LinesOf<gBoss5Shot44>(), kOuterLeft, kStraightLadder, 0),
    Line(LinesOf<gBoss5Shot45>(), kOuterRight, kStraightLadder, 0),
    // Straight at the ship after a swerve outward and down.
    Line(LinesOf<gBoss5Shot46>(), kInnerLeft, kSwerveLadder, 0, Swerve::Left),
    Line(LinesOf<gBoss5Shot47>(), kInnerRight, kSwerveLadder, 0, Swerve::Right),
};
// clang-format on

}  // namespace

#define ZANTOREX_BOSS5_LINE(n, row) \
  static_assert(kLines[row].records.line(0) == gBoss5Shot##n); \
  void AimBoss5Shot##n(int) { FireAimedLineShot(kLines[row]); } \
  ZANTOREX_MOVE_AND_DRAW(Boss5Shot##n, AimedLineShot, kLines[row])
ZANTOREX_BOSS5_LINE(11, 0)
ZANTOREX_BOSS5_LINE(12, 1)
ZANTOREX_BOSS5_LINE(13, 2)
ZANTOREX_BOSS5_LINE(14, 3)
ZANTOREX_BOSS5_LINE(15, 4)
ZANTOREX_BOSS5_LINE(16, 5)
ZANTOREX_BOSS5_LINE(17, 6)
ZANTOREX_BOSS5_LINE(18, 7)
ZANTOREX_BOSS5_LINE(19, 8)
ZANTOREX_BOSS5_LINE(20, 9)
ZANTOREX_BOSS5_LINE(21, 10)
ZANTOREX_BOSS5_LINE(22, 11)
ZANTOREX_BOSS5_LINE(23, 12)
ZANTOREX_BOSS5_LINE(24, 13)
ZANTOREX_BOSS5_LINE(25, 14)
ZANTOREX_BOSS5_LINE(26, 15)
ZANTOREX_BOSS5_LINE(27, 16)
ZANTOREX_BOSS5_LINE(28, 17)
ZANTOREX_BOSS5_LINE(29, 18)
ZANTOREX_BOSS5_LINE(30, 19)
ZANTOREX_BOSS5_LINE(31, 20)
ZANTOREX_BOSS5_LINE(32, 21)
ZANTOREX_BOSS5_LINE(33, 22)
ZANTOREX_BOSS5_LINE(34, 23)
ZANTOREX_BOSS5_LINE(42, 24)
ZANTOREX_BOSS5_LINE(43, 25)
ZANTOREX_BOSS5_LINE(44, 26)
ZANTOREX_BOSS5_LINE(45, 27)
ZANTOREX_BOSS5_LINE(46, 28)
ZANTOREX_BOSS5_LINE(47, 29)
#undef ZANTOREX_BOSS5_LINE
