/*
 * Decides each frame which enemy slots and boss parts are locked, by testing their positions
 * against the lock area over the ship. MoveLockArea writes gLockAreaX and gLockAreaY, and both
 * lock tests read them, so it has to run before them for the area to follow the ship in the same
 * frame. Enemy kinds are driven by one table that pairs each kind with its marker array, lock
 * setter and margins. Bosses are driven by a table of reach rectangles with their placer pairs,
 * and by a second table of marker sets with their sight offsets. LockedMarkerCount adds up the
 * locked flags found through both tables.
 */
#include "player/lock_on.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "game/bosses.h"
#include "game/options.h"
#include "game/pools/formations.h"
#include "game/pools/gunships.h"
#include "game/pools/side_crossers.h"
#include "game/pools/side_drifters.h"
#include "game/pools/small_kinds.h"
#include "game/whole_pixels.h"
#include "player/ship.h"
#include "player/target_records.h"

namespace {

// Ignores any index outside the array and sets locked whatever it held before, so locking a marker
// twice changes nothing.
template <std::size_t N>
void LockMarkerAt(LockMarker (&markers)[N], int i) {
  if (i >= 0 && i < static_cast<int>(N)) markers[i].locked = 1;
}

// How far a slot's corner may stand outside the lock area's left and top edges, and how far inside its right
// and bottom edges it must stay, for its marker to lock.
struct LockMargins {
  // Left and top are subtracted from the area's origin; right and bottom are subtracted from its
  // far edges.
  int32_t left, right, top, bottom;
};

// Locking goes only through lock; the markers span is read by LockedMarkerCount alone.
struct LockableKind {
  Kind kind;
  std::span<LockMarker> markers;
  void (*lock)(int);
  LockMargins margins;
};

// A slot above this line is not locked (one exactly on it is).
constexpr float kLockLowestY = -30.0f;

// The four formation kinds share these margins. For an area at x 100 that is 640 wide, a slot's
// corner locks anywhere from x 20 to 700.
constexpr LockMargins kFormationMargins{80, 40, 80, 40};
constexpr LockableKind kLockableKinds[] = {
    {Kind::Szak3, gSzak3Lock, LockSzak3, {60, 20, 60, 40}},
    {Kind::Szak4, gSzak4Lock, LockSzak4, {60, 40, 60, 60}},
    {Kind::Szak6D, gSzak6DLock, LockSzak6D, {60, 20, 60, 20}},
    {Kind::Szak6E, gSzak6ELock, LockSzak6E, {60, 20, 60, 20}},
    {Kind::Szak13A, gSzak13ALock, LockSzak13A, {60, 20, 60, 0}},
    {Kind::Szak13B, gSzak13BLock, LockSzak13B, {60, 20, 60, 0}},
    {Kind::Szak21A, gSzak21ALock, LockSzak21A, {60, 30, 60, 30}},
    {Kind::Szak22A, gSzak22ALock, LockSzak22A, {60, 30, 60, 30}},
    {Kind::Szak40A, gSzak40ALock, LockSzak40A, kFormationMargins},
    {Kind::Szak41A, gSzak41ALock, LockSzak41A, kFormationMargins},
    {Kind::Szak40B, gSzak40BLock, LockSzak40B, kFormationMargins},
    {Kind::Szak41B, gSzak41BLock, LockSzak41B, kFormationMargins},
};

// Where a boss set's sights go, relative to the boss's corner.
struct Sight {
  int32_t dx, dy;
};
// markers[k] and sights[k] belong together, and EverySetHasItsSights keeps both spans the same
// length.
struct BossMarkerSet {
  std::span<LockMarker> markers;
  std::span<const Sight> sights;
  bool placesOnlyItsMarker;  // Boss2 writes the one marker it locks; the others rewrite the whole set
};

// All three of Boss2's sights are the same point, so each marker it locks lands on the same spot.
constexpr Sight kBoss2Sights[] = {{190, 150}, {190, 150}, {190, 150}};
constexpr Sight kBoss4Sights[] = {{190, 160}, {120, 120}, {260, 120}};
constexpr Sight kBoss8Sights[] = {{200, 160}, {130, 90}, {270, 90}, {80, 110}, {320, 110}};
constexpr Sight kBoss5Sights[] = {{190, 180}, {20, 140}, {360, 140}};
constexpr Sight kBoss6Sights[] = {{160, 100}, {110, 40}, {210, 40}, {40, 110}, {280, 110}};
// Boss7's sets differ in their last sight only.
constexpr Sight kBoss7SightsA[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                   {120, 120}, {280, 120}, {80, 70},   {320, -40}};
constexpr Sight kBoss7SightsB[] = {{200, 170}, {110, 170}, {290, 170}, {30, 110}, {370, 110},
                                   {120, 120}, {280, 120}, {80, 70},   {320, 70}};
constexpr Sight kBoss3Sights[] = {{220, 120}, {150, 230}, {290, 230}, {80, 90}, {360, 90}};
constexpr Sight kBoss9Sights[] = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};

// Index into a boss's pair of sets in kBossMarkerSets.
constexpr int kSetA = 0, kSetB = 1;
constexpr bool kOnlyItsMarker = true, kWholeSet = false;  // a set's placesOnlyItsMarker
// In boss order, sets A and B.
constexpr std::array<std::array<BossMarkerSet, 2>, kBossCount> kBossMarkerSets{{
    {{{gBoss2LockA, kBoss2Sights, kOnlyItsMarker}, {gBoss2LockB, kBoss2Sights, kOnlyItsMarker}}},
    {{{gBoss4LockA, kBoss4Sights, kWholeSet}, {gBoss4LockB, kBoss4Sights, kWholeSet}}},
    {{{gBoss8LockA, kBoss8Sights, kWholeSet}, {gBoss8LockB, kBoss8Sights, kWholeSet}}},
    {{{gBoss5LockA, kBoss5Sights, kWholeSet}, {gBoss5LockB, kBoss5Sights, kWholeSet}}},
    {{{gBoss6LockA, kBoss6Sights, kWholeSet}, {gBoss6LockB, kBoss6Sights, kWholeSet}}},
    {{{gBoss7LockA, kBoss7SightsA, kWholeSet}, {gBoss7LockB, kBoss7SightsB, kWholeSet}}},
    {{{gBoss3LockA, kBoss3Sights, kWholeSet}, {gBoss3LockB, kBoss3Sights, kWholeSet}}},
    {{{gBoss9LockA, kBoss9Sights, kWholeSet}, {gBoss9LockB, kBoss9Sights, kWholeSet}}},
}};

// Compilation fails if any set's marker count differs from its sight count, and PlaceLockMarkers
// relies on that when it reads sights[k] for every marker k.
consteval bool EverySetHasItsSights() {
  for (const auto& sets : kBossMarkerSets) {
    for (const BossMarkerSet& set : sets) {
      if (set.markers.size() != set.sights.size()) return false;
    }
  }
  return true;
}
static_assert(EverySetHasItsSights());

// The lock area's centre locks a boss when it lies between (40, 40) and (reachX, reachY) from the boss's
// corner, once the boss is down to its visibility line.
struct BossLockTarget {
  Boss boss;
  // A boss whose y is less than this cannot be locked.
  float visibleY;
  int32_t reachX, reachY;
  // Both placers get the same marker index, so the two sets always lock together.
  void (*placeA)(int);
  void (*placeB)(int);
};
// Boss5 has a reach of 340 by 340. With its corner at (100, 0), the area's centre must lie between
// x 140 and 440 and between y 40 and 340.
constexpr int32_t kBossLockInset = 40;

constexpr BossLockTarget kBossLockTargets[] = {
    {Boss::Boss2, -10.0f, 400, 320, PlaceLockMarkersBoss2A, PlaceLockMarkersBoss2B},
    {Boss::Boss4, -10.0f, 400, 340, PlaceLockMarkersBoss4A, PlaceLockMarkersBoss4B},
    {Boss::Boss8, -10.0f, 420, 340, PlaceLockMarkersBoss8A, PlaceLockMarkersBoss8B},
    {Boss::Boss5, -10.0f, 340, 340, PlaceLockMarkersBoss5A, PlaceLockMarkersBoss5B},
    {Boss::Boss6, -10.0f, 340, 340, PlaceLockMarkersBoss6A, PlaceLockMarkersBoss6B},
    {Boss::Boss7, 0.0f, 400, 340, PlaceLockMarkersBoss7A, PlaceLockMarkersBoss7B},
    {Boss::Boss3, 0.0f, 460, 340, PlaceLockMarkersBoss3A, PlaceLockMarkersBoss3B},
    {Boss::Boss9, 0.0f, 440, 340, PlaceLockMarkersBoss9A, PlaceLockMarkersBoss9B},
};

// Ties each entry to its Boss value. Compilation also fails if there are fewer than kBossCount
// entries, since reading past the end is not a constant expression.
consteval bool InBossOrder() {
  for (int i = 0; i < kBossCount; ++i) {
    if (kBossLockTargets[i].boss != static_cast<Boss>(i)) return false;
  }
  return true;
}
static_assert(InBossOrder());

// Both ends count as inside.
bool Between(int64_t low, int64_t value, int64_t high) { return low <= value && value <= high; }

// Returns early for an index out of range or a marker already locked, so a repeated call moves
// nothing. For a whole-set boss, every marker is moved to the boss's current sights, but only
// marker i is locked. Boss4 at (100, 50) with i 1 locks marker 1 and puts the three markers at
// (290, 210), (220, 170) and (360, 170).
void PlaceLockMarkers(Boss boss, int set, int i) {
  const BossMarkerSet& markerSet = kBossMarkerSets[static_cast<int>(boss)][set];
  const int count = static_cast<int>(markerSet.markers.size());
  if (i < 0 || i >= count || markerSet.markers[i].locked != 0) return;
  markerSet.markers[i].locked = 1;
  const auto [bx, by] = OnBoss(boss, [](const auto& record) {
    return std::pair{WholePixel(record.x), WholePixel(record.y)};
  });
  const int first = markerSet.placesOnlyItsMarker ? i : 0;
  const int end = markerSet.placesOnlyItsMarker ? i + 1 : count;
  for (int k = first; k < end; ++k) {
    markerSet.markers[k].x = bx + markerSet.sights[k].dx;
    markerSet.markers[k].y = by + markerSet.sights[k].dy;
  }
}

}  // namespace

// In any mode other than 1 or 2, or while the ship is dead, the area stays where it was. In mode
// 2, a ship at (300, 400) puts the area at (180, 130).
void MoveLockArea() {
  if (gPlayerAlive == 0) return;
  if (gSpeedMode == 1) {
    gLockAreaX = WholePixel(gPlayerX) - kLockAreaWideLead;
    gLockAreaY = WholePixel(gPlayerY) - kLockAreaWideRise;
  }
  if (gSpeedMode == 2) {
    gLockAreaX = WholePixel(gPlayerX) - kLockAreaNarrowLead;
    gLockAreaY = WholePixel(gPlayerY) - kLockAreaNarrowRise;
  }
}

void LockOnEnemies() {
  // The stages run in speed mode 1 or 2; any other mode locks with the wide area of mode 1.
  const bool narrow = gSpeedMode == 2;
  const int64_t w = narrow ? kLockAreaNarrowW : kLockAreaWideW;
  const int64_t h = narrow ? kLockAreaNarrowH : kLockAreaWideH;
  // Widened to 64 bits so that origin plus size cannot overflow.
  const int64_t ax = gLockAreaX, ay = gLockAreaY;
  for (const LockableKind& lockable : kLockableKinds) {
    const LockMargins& m = lockable.margins;
    OnKindSlots(lockable.kind, [&](auto slots) {
      for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        const auto& slot = slots[i];
        // The float y is compared before it is rounded to whole pixels. A slot at exactly -30
        // still passes.
        if (slot.noCollision != 0 || slot.y < kLockLowestY) continue;
        // A narrow area at (180, 130) with Szak3's margins {60, 20, 60, 40} locks a slot whose
        // corner x lies in 120..460 and whose y lies in 70..330.
        if (Between(ax - m.left, WholePixel(slot.x), ax + w - m.right) &&
            Between(ay - m.top, WholePixel(slot.y), ay + h - m.bottom)) {
          lockable.lock(i);
        }
      }
    });
  }
}

void LockOnBosses() {
  // The narrow size is used in every speed mode, so the centre is always the origin plus (150,
  // 120).
  const int64_t cx = static_cast<int64_t>(gLockAreaX) + kLockAreaNarrowW / 2;
  const int64_t cy = static_cast<int64_t>(gLockAreaY) + kLockAreaNarrowH / 2;
  for (const BossLockTarget& target : kBossLockTargets) {
    // Set A's length serves both sets. Each boss's two sight arrays have equal lengths, and the
    // static_assert matches each set's marker count to its sights.
    const int markers = static_cast<int>(kBossMarkerSets[static_cast<int>(target.boss)][kSetA].markers.size());
    for (int i = 0; i < markers; ++i) {
      // The test does not depend on i. A boss under the centre therefore gets every index placed
      // in a single call, which locks all of its markers, one by one for Boss2.
      const bool under = OnBoss(target.boss, [&](const auto& boss) {
        if (boss.noCollision != 0 || boss.y < target.visibleY) return false;
        const int64_t bx = WholePixel(boss.x), by = WholePixel(boss.y);
        return Between(bx + kBossLockInset, cx, bx + target.reachX) &&
               Between(by + kBossLockInset, cy, by + target.reachY);
      });
      if (!under) continue;
      target.placeA(i);
      target.placeB(i);
    }
  }
}

// gLockSpareA and gLockSpareB are in neither table, so they are never counted.
int LockedMarkerCount() {
  int locked = 0;
  const auto count = [&](std::span<const LockMarker> markers) {
    for (const LockMarker& marker : markers) locked += marker.locked != 0 ? 1 : 0;
  };
  for (const LockableKind& lockable : kLockableKinds) count(lockable.markers);
  for (const auto& sets : kBossMarkerSets) {
    for (const BossMarkerSet& set : sets) count(set.markers);
  }
  return locked;
}

void LockSzak3(int i) { LockMarkerAt(gSzak3Lock, i); }
void LockSzak4(int i) { LockMarkerAt(gSzak4Lock, i); }
void LockSzak6D(int i) { LockMarkerAt(gSzak6DLock, i); }
void LockSzak6E(int i) { LockMarkerAt(gSzak6ELock, i); }
void LockSzak13A(int i) { LockMarkerAt(gSzak13ALock, i); }
void LockSzak13B(int i) { LockMarkerAt(gSzak13BLock, i); }
void LockSzak21A(int i) { LockMarkerAt(gSzak21ALock, i); }
void LockSzak22A(int i) { LockMarkerAt(gSzak22ALock, i); }
void LockSzak40A(int i) { LockMarkerAt(gSzak40ALock, i); }
void LockSzak41A(int i) { LockMarkerAt(gSzak41ALock, i); }
void LockSzak40B(int i) { LockMarkerAt(gSzak40BLock, i); }
void LockSzak41B(int i) { LockMarkerAt(gSzak41BLock, i); }
// These work like the kind setters on the three-marker spare arrays, and neither appears in
// kLockableKinds.
void LockSpareA(int i) { LockMarkerAt(gLockSpareA, i); }
void LockSpareB(int i) { LockMarkerAt(gLockSpareB, i); }

// Each placer passes a fixed boss and set to PlaceLockMarkers, so the index checks and the sight
// writing all happen there.
void PlaceLockMarkersBoss2A(int i) { PlaceLockMarkers(Boss::Boss2, kSetA, i); }
void PlaceLockMarkersBoss2B(int i) { PlaceLockMarkers(Boss::Boss2, kSetB, i); }
void PlaceLockMarkersBoss4A(int i) { PlaceLockMarkers(Boss::Boss4, kSetA, i); }
void PlaceLockMarkersBoss4B(int i) { PlaceLockMarkers(Boss::Boss4, kSetB, i); }
void PlaceLockMarkersBoss8A(int i) { PlaceLockMarkers(Boss::Boss8, kSetA, i); }
void PlaceLockMarkersBoss8B(int i) { PlaceLockMarkers(Boss::Boss8, kSetB, i); }
void PlaceLockMarkersBoss5A(int i) { PlaceLockMarkers(Boss::Boss5, kSetA, i); }
void PlaceLockMarkersBoss5B(int i) { PlaceLockMarkers(Boss::Boss5, kSetB, i); }
void PlaceLockMarkersBoss6A(int i) { PlaceLockMarkers(Boss::Boss6, kSetA, i); }
void PlaceLockMarkersBoss6B(int i) { PlaceLockMarkers(Boss::Boss6, kSetB, i); }
void PlaceLockMarkersBoss7A(int i) { PlaceLockMarkers(Boss::Boss7, kSetA, i); }
void PlaceLockMarkersBoss7B(int i) { PlaceLockMarkers(Boss::Boss7, kSetB, i); }
void PlaceLockMarkersBoss3A(int i) { PlaceLockMarkers(Boss::Boss3, kSetA, i); }
void PlaceLockMarkersBoss3B(int i) { PlaceLockMarkers(Boss::Boss3, kSetB, i); }
void PlaceLockMarkersBoss9A(int i) { PlaceLockMarkers(Boss::Boss9, kSetA, i); }
void PlaceLockMarkersBoss9B(int i) { PlaceLockMarkers(Boss::Boss9, kSetB, i); }
