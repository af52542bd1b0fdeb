#include "stages/stage2/boss3_shots.h"

#include "enemies/families/pair_shot.h"
#include "enemies/families/stack_shot.h"
#include "enemies/pool_shape.h"
#include "game/bosses.h"
#include "game/picture_catalogue.h"
#include "game/pools/boss3_shots.h"

namespace {

constexpr Shooter kBoss3 = RecordOf<gBoss3>();
constexpr TickCycle kStackCycle = {230, 0, Wrap::BeforeTest};
constexpr DueTicks kStackDue = {20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
constexpr Sprite kBigBall = {&gImgVal405, 40, 40, 1, SpriteBlit::Keyed};

// Both stack kinds lean to the right, the right-hand one too; it shows its cells in mirror order about the
// middle cell and draws its members the other way round, so that its first member lies on top.
// clang-format off
constexpr StackShotRow kStacks[] = {
    // records        shooter muzzle cycle        due         drift per pass       sense        fall   box
    {gBoss3Shot01,    kBoss3, 110.0f, kStackCycle, kStackDue, {10.0f, 35.0f, 55.0f}, Sense::Plus, 190.0f, {0, 20, 0, 20},
     kBigBall, {4, 5, 6}, StackOrder::FirstMemberFirst},
    {gBoss3Shot02,    kBoss3, 350.0f, kStackCycle, kStackDue, {10.0f, 35.0f, 55.0f}, Sense::Plus, 190.0f, {0, 20, 0, 20},
     kBigBall, {2, 1, 0}, StackOrder::LastMemberFirst},
};

constexpr TickCycle kPairCycle = {140, 0, Wrap::BeforeTest};
constexpr DueTicks kPairDue = {10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
constexpr Sprite kPairBall = {&gImgVal405, 40, 40, 1, SpriteBlit::Additive};

constexpr PairShotRow kPairs[] = {
    // records                           shooter centre spread height  cycle       due       fall    drift box
    {std::span<BulletSlot32>(gBoss3Shot03), kBoss3, 230.0f, 140.0f, 180.0f, kPairCycle, kPairDue, 200.0f, 0.0f,
     {-10, 30, 0, 30}, kPairBall, 3, 3},
    {std::span<BulletSlot32>(gBoss3Shot04), kBoss3, 230.0f, 170.0f, 160.0f, kPairCycle, kPairDue, 200.0f, 0.0f,
     {-10, 30, 0, 30}, kPairBall, 3, 3},
};
// clang-format on
static_assert(FitsShooter(PoolOf(gBoss3Shot01), kBoss3) && FitsShooter(PoolOf(gBoss3Shot02), kBoss3));
static_assert(FitsShooter(PoolOf(gBoss3Shot03), kBoss3) && FitsShooter(PoolOf(gBoss3Shot04), kBoss3));

}  // namespace

#define ZANTOREX_BOSS3_STACK(n, row) \
  void DrawBoss3Shot##n(int) { DrawStackShot(kStacks[row]); } \
  void FireBoss3Shot##n(int) { FireStackShot(kStacks[row]); } \
  void MoveBoss3Shot##n(int) { MoveStackShot(kStacks[row]); } \
  void SpawnBoss3Shot##n(int i, int first) { LaunchStackShot(kStacks[row], i, first); }
#define ZANTOREX_BOSS3_PAIR(n, row) \
  void DrawBoss3Shot##n(int) { DrawPairShot(kPairs[row]); } \
  void FireBoss3Shot##n(int) { FirePairShot(kPairs[row]); } \
  void MoveBoss3Shot##n(int) { MovePairShot(kPairs[row]); } \
  void SpawnBoss3Shot##n(int i, int first) { LaunchPairShot(kPairs[row], i, first); }
ZANTOREX_BOSS3_STACK(01, 0)
ZANTOREX_BOSS3_STACK(02, 1)
ZANTOREX_BOSS3_PAIR(03, 0)
ZANTOREX_BOSS3_PAIR(04, 1)
#undef ZANTOREX_BOSS3_STACK
#undef ZANTOREX_BOSS3_PAIR
