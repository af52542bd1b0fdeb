// Boss6's volleys (Boss6Shot15 to 21) and sprays (22 to 30), as rows of their families. Offsets are from the
// boss's top-left corner, read at the spawn; the muzzles lie about the middle of the 380-pixel hull.
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/spray_shot.h"
#include "enemies/families/volley_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss6_shots.h"
#include "stages/stage4/boss6_shots.h"

namespace {

constexpr Shooter kBoss6 = RecordOf<gBoss6>();

// ---- Volleys: ten volleys of five a cycle, each placed as an arch under the boss, its outer members drifting
// apart at 50 and 100 pixels a second (five passes of the ladder a move). 15 to 17 show a cell of VAL402 per
// member and hit in a 20-pixel box; the others are the glowing ball. 18 and 19 slide 100 pixels a second to the
// right and to the left as they fall, and leave only at the bottom, however far they have slid.
using Members = std::array<float, kMostVolleyMembers>;
constexpr Members kLowArch = {90, 113, 120, 113, 90};
constexpr Members kHighArch = {60, 83, 90, 83, 60};
constexpr Members kDriftLadder = {-20, -10, 0, 10, 20};
constexpr DueTicks kEvery10 = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr DueTicks kEvery30 = {30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr ShipBox kCellBox = {0, 20, 0, 20}, kBallBox = {10, 30, 20, 30};
constexpr Sprite kMemberCells = {&gImgVal402A, 40, 40, 1, SpriteBlit::Additive};
constexpr Sprite kGlowBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};

struct Volley {
  float muzzleX;
  const Members& archY;
  int32_t period;
  const DueTicks& due;
  float fall;
  float slide;  // written into vx and added to x every frame (0: none)
};

constexpr VolleyShotRow MemberCellVolley(std::span<BulletSlot32> records, const Volley& v) {
  return {.records = records,
          .members = 5,
          .shooter = kBoss6,
          .placement = VolleyPlacement::Arch,
          .muzzleX = v.muzzleX,
          .memberX = {},
          .archY = v.archY,
          .cycle = {v.period, 0, Wrap::BeforeTest},
          .due = v.due,
          .drift = kDriftLadder,
          .fall = v.fall,
          .slide = v.slide,
          .slides = Sense::Plus,
          .box = kCellBox,
          .sprite = kMemberCells,
          .cells = VolleyCells::ByMember};
}
constexpr VolleyShotRow BallVolley(std::span<BulletSlot32> records, const Volley& v) {
  VolleyShotRow row = MemberCellVolley(records, v);
  row.box = kBallBox;
  row.sprite = kGlowBall;
  row.cells = VolleyCells::Sprite;
  return row;
}

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //                             muzzle arch       cycle due       fall  slide
    MemberCellVolley(gBoss6Shot15, {170, kLowArch,  140, kEvery10, 155, 0}),
    MemberCellVolley(gBoss6Shot16, {110, kHighArch, 150, kEvery10, 155, 0}),
    MemberCellVolley(gBoss6Shot17, {230, kHighArch, 150, kEvery10, 155, 0}),
    BallVolley(gBoss6Shot18,       {160, kHighArch, 150, kEvery10, 120, 100}),
    BallVolley(gBoss6Shot19,       {200, kHighArch, 150, kEvery10, 120, -100}),
    BallVolley(gBoss6Shot20,       {130, kHighArch, 330, kEvery30, 120, 0}),
    BallVolley(gBoss6Shot21,       {230, kHighArch, 330, kEvery30, 120, 0}),
};
// clang-format on

// ---- Sprays: two to four small bombs from one muzzle; the size fixes the fall and the drift ladder (one pass
// per record). All are the still keyed cell of VAL13, not animated.
struct SpraySize {
  std::array<float, kMostSprayRecords> drift;
  float fall;
};
constexpr SpraySize kTwo = {{-15, 15}, 140}, kThree = {{-13, 0, 13}, 120}, kFour = {{-7, 7, -20, 20}, 110};
constexpr Sprite kBomb = {&gImgVal13, 16, 16, 1, SpriteBlit::Keyed};

constexpr SprayShotRow Spray(std::span<BulletSlot32> records, Offset muzzle, const SpraySize& size) {
  return {.records = records,
          .shooter = kBoss6,
          .muzzle = muzzle,
          .drift = size.drift,
          .fall = size.fall,
          .box = {14, 30, 24, 30},
          .sprite = kBomb};
}

// The middle muzzle (+182 centres the 16-pixel bomb on the hull) and pairs mirrored about it.
constexpr SprayShotRow kSprays[] = {
    Spray(gBoss6Shot22, {182, 200}, kTwo),   Spray(gBoss6Shot23, {152, 110}, kTwo),
    Spray(gBoss6Shot24, {212, 110}, kTwo),   Spray(gBoss6Shot25, {182, 200}, kThree),
    Spray(gBoss6Shot26, {132, 150}, kThree), Spray(gBoss6Shot27, {232, 150}, kThree),
    Spray(gBoss6Shot28, {102, 110}, kThree), Spray(gBoss6Shot29, {262, 110}, kThree),
    Spray(gBoss6Shot30, {182, 200}, kFour),
};

}  // namespace

#define ZANTOREX_BOSS6_VOLLEY(n, row) \
  static_assert(kVolleys[row].records.data() == gBoss6Shot##n); \
  void FireBoss6Shot##n(int) { FireVolleyShot(kVolleys[row]); } \
  void SpawnBoss6Shot##n(int i, int first) { LaunchVolleyShot(kVolleys[row], i, first); } \
  void MoveBoss6Shot##n(int) { MoveVolleyShot(kVolleys[row]); } \
  void DrawBoss6Shot##n(int) { DrawVolleyShot(kVolleys[row]); }
ZANTOREX_BOSS6_VOLLEY(15, 0)
ZANTOREX_BOSS6_VOLLEY(16, 1)
ZANTOREX_BOSS6_VOLLEY(17, 2)
ZANTOREX_BOSS6_VOLLEY(18, 3)
ZANTOREX_BOSS6_VOLLEY(19, 4)
ZANTOREX_BOSS6_VOLLEY(20, 5)
ZANTOREX_BOSS6_VOLLEY(21, 6)
#undef ZANTOREX_BOSS6_VOLLEY

#define ZANTOREX_BOSS6_SPRAY(n, row) \
  static_assert(kSprays[row].records.data() == gBoss6Shot##n); \
  void SpawnBoss6Shot##n(int) { FireSprayShot(kSprays[row]); } \
  void MoveBoss6Shot##n(int) { MoveSprayShot(kSprays[row]); } \
  void DrawBoss6Shot##n(int) { DrawSprayShot(kSprays[row]); }
ZANTOREX_BOSS6_SPRAY(22, 0)
ZANTOREX_BOSS6_SPRAY(23, 1)
ZANTOREX_BOSS6_SPRAY(24, 2)
ZANTOREX_BOSS6_SPRAY(25, 3)
ZANTOREX_BOSS6_SPRAY(26, 4)
ZANTOREX_BOSS6_SPRAY(27, 5)
ZANTOREX_BOSS6_SPRAY(28, 6)
ZANTOREX_BOSS6_SPRAY(29, 7)
ZANTOREX_BOSS6_SPRAY(30, 8)
#undef ZANTOREX_BOSS6_SPRAY
