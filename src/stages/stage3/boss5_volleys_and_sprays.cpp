// Boss5's volleys (Boss5Shot48 to 54) and sprays (Boss5Shot55 to 63), as rows of their families.
#include <span>

#include "enemies/families/spray_shot.h"
#include "enemies/families/volley_shot.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss5_shots.h"
#include "stages/shot_entry_points.h"
#include "stages/stage3/boss5_shots.h"

namespace {

constexpr Shooter kBoss5 = RecordOf<gBoss5>();

// ---- Volleys: arches of five from x offsets mirrored about +210 (the middle of the hull for a 20-pixel
// bullet), opening as members 1, 2, 4 and 5 drift apart at -100, -50, +50 and +100 a second. The high arch
// starts 60 under the boss's top, the low one 30.
constexpr std::array<float, kMostVolleyMembers> kHighArch = {60, 83, 90, 83, 60};
constexpr std::array<float, kMostVolleyMembers> kLowArch = {30, 53, 60, 53, 30};
constexpr std::array<float, kMostVolleyMembers> kArchDrift = {-20, -10, 0, 10, 20};
constexpr DueTicks kCentreDue = {10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
constexpr DueTicks kFivesDue = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr DueTicks kThreesDue = {10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
constexpr DueTicks kSixtiesDue = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
// A still cell of VALL20, or the 24 cells of VAL20241 that the never-fired pair 49, 50 would show.
constexpr Sprite kStillBall = {&gImgVall20, 20, 20, 1, SpriteBlit::Additive};
constexpr Sprite kTurningBall = {&gImgVal20241, 20, 20, 24, SpriteBlit::Additive};

// The slide: every live member's x moves by vx a second in its sense (0: no slide).
constexpr VolleyShotRow Volley(BulletSlot32 (&records)[50], float muzzleX,
                               const std::array<float, kMostVolleyMembers>& arch, int32_t cycle, const DueTicks& due,
                               float fall, float slide, Sense slides, const Sprite& sprite) {
  return {.records = std::span<BulletSlot32>(records),
          .members = 5,
          .shooter = kBoss5,
          .placement = VolleyPlacement::Arch,
          .muzzleX = muzzleX,
          .memberX = {},
          .archY = arch,
          .cycle = {cycle, 0, Wrap::BeforeTest},
          .due = due,
          .drift = kArchDrift,
          .fall = fall,
          .slide = slide,
          .slides = slides,
          .box = {10, 30, 20, 30},
          .sprite = sprite,
          .cells = VolleyCells::Sprite};
}

// clang-format off
constexpr VolleyShotRow kVolleys[] = {
    //     records       x     arch       cycle  due          fall  slide  sense        sprite
    Volley(gBoss5Shot48, 210,  kHighArch, 150,   kCentreDue,  210,  0,     Sense::Plus,  kStillBall),
    Volley(gBoss5Shot49, 180,  kLowArch,  140,   kFivesDue,   250,  30,    Sense::Plus,  kTurningBall),
    Volley(gBoss5Shot50, 240,  kLowArch,  140,   kFivesDue,   250,  30,    Sense::Minus, kTurningBall),
    Volley(gBoss5Shot51, 150,  kHighArch, 170,   kThreesDue,  110,  90,    Sense::Plus,  kStillBall),
    Volley(gBoss5Shot52, 270,  kHighArch, 170,   kThreesDue,  110,  -90,   Sense::Plus,  kStillBall),
    Volley(gBoss5Shot53, 90,   kLowArch,  720,   kSixtiesDue, 280,  0,     Sense::Plus,  kStillBall),
    Volley(gBoss5Shot54, 330,  kLowArch,  720,   kSixtiesDue, 280,  0,     Sense::Plus,  kStillBall),
};
// clang-format on

// ---- Sprays: the family's sizes (2 fall at 140, 3 at 120, 4 at 110, each with its drift ladder) dropped from
// the hull's middle (+212 centres the 16-pixel bomb) and from muzzles mirrored about it; every one shows the
// still cell of VAL13, keyed.
struct SpraySize {
  std::array<float, kMostSprayRecords> drift;
  float fall;
};
// By the number of records, 2 to 4.
constexpr SpraySize kSpraySizes[] = {{}, {}, {{-15, 15}, 140}, {{-13, 0, 13}, 120}, {{-7, 7, -20, 20}, 110}};

template <std::size_t N>
constexpr SprayShotRow Spray(BulletSlot32 (&records)[N], Offset muzzle) {
  static_assert(N >= 2 && N <= 4);
  return {.records = std::span<BulletSlot32>(records),
          .shooter = kBoss5,
          .muzzle = muzzle,
          .drift = kSpraySizes[N].drift,
          .fall = kSpraySizes[N].fall,
          .box = {14, 30, 24, 30},
          .sprite = {&gImgVal13, 16, 16, 1, SpriteBlit::Keyed}};
}

constexpr SprayShotRow kSprays[] = {
    Spray(gBoss5Shot55, {212, 200}), Spray(gBoss5Shot56, {182, 110}), Spray(gBoss5Shot57, {242, 110}),
    Spray(gBoss5Shot58, {212, 200}), Spray(gBoss5Shot59, {162, 150}), Spray(gBoss5Shot60, {262, 150}),
    Spray(gBoss5Shot61, {132, 110}), Spray(gBoss5Shot62, {292, 110}), Spray(gBoss5Shot63, {212, 200}),
};

}  // namespace

#define ZANTOREX_BOSS5_VOLLEY(n, row) \
  static_assert(kVolleys[row].records.data() == gBoss5Shot##n); \
  void FireBoss5Shot##n(int) { FireVolleyShot(kVolleys[row]); } \
  void SpawnBoss5Shot##n(int i, int first) { LaunchVolleyShot(kVolleys[row], i, first); } \
  ZANTOREX_MOVE_AND_DRAW(Boss5Shot##n, VolleyShot, kVolleys[row])
ZANTOREX_BOSS5_VOLLEY(48, 0)
ZANTOREX_BOSS5_VOLLEY(49, 1)
ZANTOREX_BOSS5_VOLLEY(50, 2)
ZANTOREX_BOSS5_VOLLEY(51, 3)
ZANTOREX_BOSS5_VOLLEY(52, 4)
ZANTOREX_BOSS5_VOLLEY(53, 5)
ZANTOREX_BOSS5_VOLLEY(54, 6)
#undef ZANTOREX_BOSS5_VOLLEY

#define ZANTOREX_BOSS5_SPRAY(n, row) \
  static_assert(kSprays[row].records.data() == gBoss5Shot##n); \
  void SpawnBoss5Shot##n(int) { FireSprayShot(kSprays[row]); } \
  ZANTOREX_MOVE_AND_DRAW(Boss5Shot##n, SprayShot, kSprays[row])
ZANTOREX_BOSS5_SPRAY(55, 0)
ZANTOREX_BOSS5_SPRAY(56, 1)
ZANTOREX_BOSS5_SPRAY(57, 2)
ZANTOREX_BOSS5_SPRAY(58, 3)
ZANTOREX_BOSS5_SPRAY(59, 4)
ZANTOREX_BOSS5_SPRAY(60, 5)
ZANTOREX_BOSS5_SPRAY(61, 6)
ZANTOREX_BOSS5_SPRAY(62, 7)
ZANTOREX_BOSS5_SPRAY(63, 8)
#undef ZANTOREX_BOSS5_SPRAY
