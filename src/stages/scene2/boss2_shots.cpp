// The entry points of Boss2's shot kinds over their rows (boss2_shots.h), one line each, and the aimed fours
// (Boss2Shot13), which have an emitter of their own.
#include "stages/scene2/boss2_shots.h"

#include <cmath>
#include <span>

#include "enemies/entry_points.h"

namespace {

// Launches one member of a wave of aimed fours, but only into a record that is not already flying;
// a busy record is left as it is and that member is simply missing from the wave. The member index
// picks the bullet's side offset and height on the boss.
void LaunchAimedSingle(Boss2Shot13Slot& r, int member) {
  if (r.active != 0) return;
  r.active = 1;
  // The start point follows the boss's current position, so the four come out wherever the boss
  // has moved to. For member m, x is the boss's x plus kFoursCentre plus kFoursSide[m], and y is
  // the boss's y plus kFoursHeight[m].
  r.x = gBoss2.x + boss2::kFoursCentre + boss2::kFoursSide[member];
  r.y = gBoss2.y + boss2::kFoursHeight[member];
  // The launch point is kept beside the moving position, which the move overwrites every frame.
  r.x0 = r.x;
  r.y0 = r.y;
  r.speed = PickSpeed(boss2::kFoursSpeed);
  // The aim is not at the ship's position itself but at a point kFoursAim further along both axes.
  // dx and dy run from the bullet to that point, and AimAngle turns them into the heading the move
  // uses.
  r.dx = (gPlayerX + boss2::kFoursAim) - r.x;
  r.dy = (gPlayerY + boss2::kFoursAim) - r.y;
  r.angle = AimAngle(r.dx, r.dy);
}

}  // namespace

// Its records keep their wave tick in a word of their own.
static int32_t& TickOf(Boss2Shot13Slot& r) { return r.tick; }

void FireBoss2Shot13(int) {
  // EmitDueGroups walks the pool by kFoursCycle, kFoursSize and kFoursDue and calls back with a
  // record index and its group's first index. The difference is the member number: for a group
  // that starts at 8, record 10 is member 2.
  EmitDueGroups(std::span<Boss2Shot13Slot>(gBoss2Shot13), boss2::kFoursCycle, boss2::kFoursSize, boss2::kFoursDue,
                [](int i, int first) { LaunchAimedSingle(gBoss2Shot13[i], i - first); });
}

void MoveBoss2Shot13(int) {
  // Each flying record steps speed times the frame's seconds along its heading. The sine goes to y
  // and the cosine to x, matching the dx/dy order used to aim it.
  const float dt = gFrameSeconds;
  for (Boss2Shot13Slot& r : gBoss2Shot13) {
    if (r.active != 0) {
      r.y += std::sin(r.angle) * r.speed * dt;
      r.x += std::cos(r.angle) * r.speed * dt;
    }
    // A record is parked once it leaves kFoursArea or when the bomb clears the screen. This check
    // runs for every record in the loop, not only the flying ones.
    if (LeftArea(r.x, r.y, boss2::kFoursArea) || BombClears(true)) ParkBullet(r);
    // While the ship is down the hit test is skipped. Once a hit downs the ship, the remaining
    // records of this pass skip it too.
    if (gPlayerAlive == 0) continue;
    TestShip(r.x, r.y, boss2::kFoursBox);
    // If this test brought the ship down, the bullet that hit it is parked so it does not remain
    // on screen.
    if (gPlayerAlive == 0) ParkBullet(r);
  }
}

void DrawBoss2Shot13(int) {
  for (Boss2Shot13Slot& r : gBoss2Shot13) {
    // Only flying records are drawn, each with cell 0 of kFoursBall at its position.
    if (r.active != 0) DrawCell(boss2::kFoursBall, r.x, r.y, 0);
  }
}

// Each remaining line defines a kind's entry points from a row shared in boss2 and the kind's own
// pool. ZANTOREX_TIMED_ENTRIES also defines a launch, while ZANTOREX_GROUP_ENTRIES does not. One
// row can serve many kinds: kArms drives 15 to 26, each over its own pool.
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot01, FireBoss2Shot01, MoveBoss2Shot01, DrawBoss2Shot01)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot02, FireBoss2Shot02, MoveBoss2Shot02, DrawBoss2Shot02)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot03, FireBoss2Shot03, MoveBoss2Shot03, DrawBoss2Shot03)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot04, FireBoss2Shot04, MoveBoss2Shot04, DrawBoss2Shot04)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot05, FireBoss2Shot05, MoveBoss2Shot05, DrawBoss2Shot05)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot06, FireBoss2Shot06, MoveBoss2Shot06, DrawBoss2Shot06)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot07, FireBoss2Shot07, MoveBoss2Shot07, DrawBoss2Shot07)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot08, FireBoss2Shot08, MoveBoss2Shot08, DrawBoss2Shot08)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot09, FireBoss2Shot09, MoveBoss2Shot09, DrawBoss2Shot09)
ZANTOREX_GROUP_ENTRIES(boss2::kLines, gBoss2Shot10, FireBoss2Shot10, MoveBoss2Shot10, DrawBoss2Shot10)
ZANTOREX_TIMED_ENTRIES(boss2::kFastPairs, gBoss2Shot11, FireBoss2Shot11, LaunchBoss2Shot11, MoveBoss2Shot11,
                       DrawBoss2Shot11)
ZANTOREX_TIMED_ENTRIES(boss2::kFastPairs, gBoss2Shot12, FireBoss2Shot12, LaunchBoss2Shot12, MoveBoss2Shot12,
                       DrawBoss2Shot12)
ZANTOREX_TIMED_ENTRIES(boss2::kTurnedFan, gBoss2Shot14, FireBoss2Shot14, LaunchBoss2Shot14, MoveBoss2Shot14,
                       DrawBoss2Shot14)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot15, FireBoss2Shot15, LaunchBoss2Shot15, MoveBoss2Shot15, DrawBoss2Shot15)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot16, FireBoss2Shot16, LaunchBoss2Shot16, MoveBoss2Shot16, DrawBoss2Shot16)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot17, FireBoss2Shot17, LaunchBoss2Shot17, MoveBoss2Shot17, DrawBoss2Shot17)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot18, FireBoss2Shot18, LaunchBoss2Shot18, MoveBoss2Shot18, DrawBoss2Shot18)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot19, FireBoss2Shot19, LaunchBoss2Shot19, MoveBoss2Shot19, DrawBoss2Shot19)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot20, FireBoss2Shot20, LaunchBoss2Shot20, MoveBoss2Shot20, DrawBoss2Shot20)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot21, FireBoss2Shot21, LaunchBoss2Shot21, MoveBoss2Shot21, DrawBoss2Shot21)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot22, FireBoss2Shot22, LaunchBoss2Shot22, MoveBoss2Shot22, DrawBoss2Shot22)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot23, FireBoss2Shot23, LaunchBoss2Shot23, MoveBoss2Shot23, DrawBoss2Shot23)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot24, FireBoss2Shot24, LaunchBoss2Shot24, MoveBoss2Shot24, DrawBoss2Shot24)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot25, FireBoss2Shot25, LaunchBoss2Shot25, MoveBoss2Shot25, DrawBoss2Shot25)
ZANTOREX_TIMED_ENTRIES(boss2::kArms, gBoss2Shot26, FireBoss2Shot26, LaunchBoss2Shot26, MoveBoss2Shot26, DrawBoss2Shot26)
ZANTOREX_TIMED_ENTRIES(boss2::kFans, gBoss2Shot27, FireBoss2Shot27, LaunchBoss2Shot27, MoveBoss2Shot27, DrawBoss2Shot27)
ZANTOREX_TIMED_ENTRIES(boss2::kFans, gBoss2Shot28, FireBoss2Shot28, LaunchBoss2Shot28, MoveBoss2Shot28, DrawBoss2Shot28)
ZANTOREX_TIMED_ENTRIES(boss2::kFans, gBoss2Shot29, FireBoss2Shot29, LaunchBoss2Shot29, MoveBoss2Shot29, DrawBoss2Shot29)
ZANTOREX_TIMED_ENTRIES(boss2::kStacks, gBoss2Shot30, FireBoss2Shot30, LaunchBoss2Shot30, MoveBoss2Shot30,
                       DrawBoss2Shot30)
ZANTOREX_TIMED_ENTRIES(boss2::kStacks, gBoss2Shot31, FireBoss2Shot31, LaunchBoss2Shot31, MoveBoss2Shot31,
                       DrawBoss2Shot31)
ZANTOREX_TIMED_ENTRIES(boss2::kDrops, gBoss2Shot32, FireBoss2Shot32, LaunchBoss2Shot32, MoveBoss2Shot32,
                       DrawBoss2Shot32)
ZANTOREX_TIMED_ENTRIES(boss2::kDrops, gBoss2Shot33, FireBoss2Shot33, LaunchBoss2Shot33, MoveBoss2Shot33,
                       DrawBoss2Shot33)
ZANTOREX_TIMED_ENTRIES(boss2::kPairs, gBoss2Shot34, FireBoss2Shot34, LaunchBoss2Shot34, MoveBoss2Shot34,
                       DrawBoss2Shot34)
ZANTOREX_TIMED_ENTRIES(boss2::kPairs, gBoss2Shot35, FireBoss2Shot35, LaunchBoss2Shot35, MoveBoss2Shot35,
                       DrawBoss2Shot35)
ZANTOREX_TIMED_ENTRIES(boss2::kVolleys, gBoss2Shot36, FireBoss2Shot36, LaunchBoss2Shot36, MoveBoss2Shot36,
                       DrawBoss2Shot36)
// 37 and 38 launch inside their emitters: they have no launch of their own.
ZANTOREX_GROUP_ENTRIES(boss2::kVolleys, gBoss2Shot37, FireBoss2Shot37, MoveBoss2Shot37, DrawBoss2Shot37)
ZANTOREX_GROUP_ENTRIES(boss2::kVolleys, gBoss2Shot38, FireBoss2Shot38, MoveBoss2Shot38, DrawBoss2Shot38)
ZANTOREX_GROUP_ENTRIES(boss2::kSprays, gBoss2Shot39, FireBoss2Shot39, MoveBoss2Shot39, DrawBoss2Shot39)
ZANTOREX_GROUP_ENTRIES(boss2::kSprays, gBoss2Shot40, FireBoss2Shot40, MoveBoss2Shot40, DrawBoss2Shot40)
ZANTOREX_GROUP_ENTRIES(boss2::kSprays, gBoss2Shot41, FireBoss2Shot41, MoveBoss2Shot41, DrawBoss2Shot41)
