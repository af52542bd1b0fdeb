// The enemy kind template. A kind is a fixed pool of slots and four operations: the spawn fills every free slot
// with its start position and speeds; the move flies the live slots and frees every slot outside the kind's
// kill box; the draw shows each slot, or plays the explosion of a slot that has been hit and frees it at the
// end; the hit (MarkHit) marks one slot. A kind is one EnemyKindRow: what its spawn writes, how it moves and where
// it is freed, its sprite, its explosion, its lock-on markers, and a hook or two for what a table cannot say.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <variant>

#include "enemies/sprite_blit.h"
#include "game/enemy_slot.h"
#include "game/kind.h"
#include "game/lock_marker.h"

using KindSlots =
    std::variant<std::span<EnemySlot<DescenderWords>>, std::span<EnemySlot<LoopExplosionSpare>>,
                 std::span<EnemySlot<LoopSpareExplosion>>, std::span<EnemySlot<SpinnerWords>>,
                 std::span<EnemySlot<GunshipDWords>>, std::span<Szak6ESlot>, std::span<EnemySlot<WaveWords>>,
                 std::span<EnemySlot<FormationWords>>, std::span<HeavySlot52>, std::span<EnemySlot<Szak60Words>>>;

// One value the spawn writes: sign x (base + Rand() % range), or sign x base when range is 0 (no number drawn);
// a drawn sign of -1 takes the random part off the base instead.
struct SpawnValue {
  bool written = true;  // false: the spawn leaves the field as it stands
  int32_t base = 0;
  int32_t range = 0;
  int32_t sign = 1;
  int32_t drawnSign = 1;
};
constexpr SpawnValue Fixed(int32_t value) { return {true, value, 0, 1}; }
constexpr SpawnValue Random(int32_t base, int32_t range) { return {true, base, range, 1}; }
constexpr SpawnValue RandomUp(int32_t base, int32_t range) { return {true, base, range, -1}; }
constexpr SpawnValue kNotWritten{false, 0, 0, 1};
// base - Rand() % range: base - range + 1 to base.
constexpr SpawnValue RandomUnder(int32_t base, int32_t range) { return {true, base, range, 1, -1}; }

// The spawn's values, drawn in the order x, y, vx, vy, and the kind's own words it starts again. Where the slot
// keeps a phase, the spawn always sets it to 0.
struct KindSpawn {
  SpawnValue x, y, vx, vy;
  bool clearsSpare = false;    // the first spare word (Szak6D's second)
  bool restartsTimer = false;  // the slot's spawn timer
};

// A box with strict bounds: a point lies outside it when x < left, x > right, y < top or y > bottom.
template <typename T>
struct StrictBox {
  T left, right, top, bottom;
  constexpr bool Outside(T x, T y) const { return x < left || x > right || y < top || y > bottom; }
};
constexpr float kNoBound = std::numeric_limits<float>::infinity();
// The kill box of the kinds that leave at the bottom only.
constexpr StrictBox<float> kBelowField{-kNoBound, kNoBound, -kNoBound, 600.0f};

// How x moves: by vx, or by vy as well as y (an exact 45-degree diagonal whatever vx holds).
enum class Drift : uint8_t { None, Plus, Minus, AlongVyPlus, AlongVyMinus };

struct KindMove {
  Drift drift;
  float steer;  // not 0: after moving, vx = -steer while x > gPlayerX and +steer while x < gPlayerX
  StrictBox<float> kill;
  float parkX, parkY;  // where the move puts a slot it frees
  // A slot below this leaves through the bottom before the kill box is tested: it is parked, and its marker is
  // left as it stands whatever the marker box says.
  float dropOut = kNoBound;
  bool level = false;  // y never changes: the spawn draws a vy that the flight does not read
};

enum class SpriteForm : uint8_t {
  Keyed,     // colour-keyed at the slot's corner
  Spinning,  // turned by the slot's angle about its middle; the angle then steps on, 0 again from 360
  // Colour-keyed, the cell of each phase window that holds the slot's phase (both cells on a shared bound): cell
  // k of five side by side for window k, or cell 4 - k in the reversed strip.
  ByPhase,
  ByPhaseReversed,
};

struct KindSprite {
  const int32_t* picture;
  Cell cell;
  SpriteForm form;
  int32_t spin;  // Spinning: degrees per drawn frame
};

// One blit of an explosion: cell f of a strip of square cells, at the slot's corner plus the origin plus f
// times the step, so that the pieces fly apart as f grows. Each blend setting has its own blit.
struct ExplosionPiece {
  const int32_t* picture;
  int32_t cell;
  int32_t originX, originY;
  int32_t stepX, stepY;
  Blit blended;  // while gBlendEffects is 1
  Blit plain;    // while gBlendEffects is 0
};

// The burst of five pieces of one strip of 80-pixel cells that several kinds share: one at the slot's corner and
// four flying apart from 20 pixels inside it. `second` is the blended blit of the second piece (the others add);
// `plain` the blit of every piece while unblended.
constexpr std::array<ExplosionPiece, 5> FivePieceBurst(const int32_t* picture, Blit second, Blit plain) {
  constexpr int32_t kCell = 80, kInset = 20;
  return {{{picture, kCell, 0, 0, 0, 0, Blit::Additive, plain},
           {picture, kCell, kInset, kInset, -6, -6, second, plain},
           {picture, kCell, kInset, kInset, 6, 2, Blit::Additive, plain},
           {picture, kCell, kInset, kInset, -6, 6, Blit::Additive, plain},
           {picture, kCell, kInset, kInset, 1, -6, Blit::Additive, plain}}};
}

enum class Wreck : uint8_t {
  Stops,             // every step sets vx and vy to 0: the wreck burns where it was hit
  KeepsMoving,       // the wreck flies on while it burns
  StopsWhenBlended,  // stopped by the blended set only
};

struct KindExplosion {
  std::span<const ExplosionPiece> pieces;  // in drawing order
  int32_t cells;                           // cells per loop; the explosion runs two loops
  Wreck wreck;
  bool oneSet = false;  // the pieces' blended blits whatever gBlendEffects says (the heavies' ring of blasts)
};

// The lock-on markers of a lockable kind, one per slot. The player's lock-on sets locked; the kind moves a
// locked marker with its slot, draws the sight on it, and puts it back at rest when the slot is freed.
struct KindLock {
  std::span<LockMarker> markers;  // empty: the kind is not lockable
  int32_t followX, followY;       // a locked marker sits here from the slot's truncated corner
  int32_t restX, restY;           // unlocked here by the spawn and by the end of the explosion
  int32_t awayX, awayY;           // unlocked here when the move frees the slot with its marker outside...
  StrictBox<int32_t> markerBox;   // ...this box
  const int32_t* sight;           // drawn keyed at a locked marker
  Cell sightCell;
  bool spawnRests = true;  // the spawn puts the marker at rest too; else the spawn leaves it as it stands
};

// What a table cannot say, beside the kind's row.
struct KindHooks {
  void (*spawned)(int slot) = nullptr;                      // after the template's spawn of the slot
  void (*drawn)(int slot, int32_t x, int32_t y) = nullptr;  // after the sprite, at its truncated corner
};

struct EnemyKindRow {
  Kind kind;
  KindSlots slots;
  KindSpawn spawn;
  KindMove move;
  KindSprite sprite;
  bool spriteNeedsAlive;  // the sprite (and sight) only while alive; else free slots are drawn parked
  KindExplosion explosion;
  bool explosionNeedsAlive;  // a hit slot that is no longer alive does not explode but takes the sprite's branch
  KindLock lock = {};        // none: the kind is not lockable
  KindHooks hooks = {};
};

void SpawnKind(const EnemyKindRow& row);
// The spawn of one slot only, if it is free (the release of a formation's ship, and a test tool's way of putting
// a single enemy into play).
void SpawnKindSlot(const EnemyKindRow& row, int slot);
void MoveKind(const EnemyKindRow& row);
void DrawKind(const EnemyKindRow& row);
// The end of every slot's move, alive or not: a slot outside the kill box is freed and parked, and its marker
// put away when it lies outside the marker box. For the kinds that fly their own course before it.
void FreeOutsideKillBox(const EnemyKindRow& row, int slot);

// The kind of a table's row, for the row types that hold a kind's row.
constexpr Kind KindOf(const EnemyKindRow& row) { return row.kind; }

// Where the kind's row stands in a table; a kind that has no row there does not compile.
template <typename Row, std::size_t N>
consteval std::size_t RowOfKind(const Row (&rows)[N], Kind kind) {
  for (std::size_t i = 0; i < N; ++i) {
    if (KindOf(rows[i]) == kind) return i;
  }
  throw "no row of this kind";
}

// The kind's row in a table, or nullptr.
template <typename Row, std::size_t N>
constexpr const Row* FindKindRow(const Row (&rows)[N], Kind kind) {
  for (const Row& row : rows) {
    if (KindOf(row) == kind) return &row;
  }
  return nullptr;
}
