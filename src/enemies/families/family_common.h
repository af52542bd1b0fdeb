// What the bullet families share beyond the rules of every bullet (bullet_rules.h): a muzzle offset, the sense
// of mirrored instances, the cycle of an emitter's ticks and the sprite a record is drawn with. A family is a
// row type (the constants of one instance) and its operations over a row; each bullet group or boss shot kind
// is one constexpr row beside its owner.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "enemies/bullet_rules.h"
#include "engine/system.h"
#include "game/bullet_slots.h"

// From the owner's top-left corner.
struct Offset {
  float x, y;
};

// Mirror images differ in the sense of one motion: Minus subtracts what Plus adds.
enum class Sense : uint8_t { Minus, Plus };

inline void Shift(float& v, Sense sense, float amount) {
  if (sense == Sense::Minus) {
    v -= amount;
  } else {
    v += amount;
  }
}

// The aiming rule with a fixed turn: the turn joins the arctangent before the half turn that a target on the
// left adds, so a turned line or fan keeps its shape on both sides of the muzzle.
inline float AimTurned(float dx, float dy, float turn) {
  float angle = (dx == 0.0f ? kPi / 2.0f : std::atan(dy / dx)) + turn;
  if (dx < 0.0f || (dx == 0.0f && dy <= 0.0f)) angle += kPi;
  return angle;
}

// k steps of a circle cut into n, as a heading offset.
constexpr float Turn(int k, int n) { return static_cast<float>(k * (2.0 * std::numbers::pi / n)); }

// An emitter's counter counts its calls and wraps at the period. Most counters wrap before the due ticks are
// tested, so a due tick equal to the period is never met; some wrap after the test, so a due tick equal to the
// period is met on the very call that wraps.
enum class Wrap : uint8_t { BeforeTest, AfterTest };

struct TickCycle {
  int32_t period;   // the counter wraps once it has reached this
  int32_t restart;  // and goes on from here
  Wrap wrap;
};

inline void CountCall(int32_t& tick, const TickCycle& cycle) {
  tick += 1;
  if (cycle.wrap == Wrap::BeforeTest && tick >= cycle.period) tick = cycle.restart;
}
inline void WrapAfterTest(int32_t& tick, const TickCycle& cycle) {
  if (cycle.wrap == Wrap::AfterTest && tick >= cycle.period) tick = cycle.restart;
}

// The tick of the records that keep their own (one common count, as every tick of a pool advances together),
// and the fall speed that a falling family writes every frame.
inline int32_t& TickOf(BulletSlot32& r) { return r.spare1; }  // the word after the frame
inline int32_t& TickOf(PairBulletSlot56& r) { return r.tick; }
inline int32_t& TickOf(FanBulletSlot56& r) { return r.tick; }
inline int32_t& TickOf(AngleBulletSlot& r) { return r.tick; }
inline int32_t& TickOf(WaveBulletSlot56& r) { return r.waveTimer; }
inline float& FallSpeedOf(BulletSlot32& r) { return r.vy; }
inline float& FallSpeedOf(PairBulletSlot56& r) { return r.speed; }  // where the others keep vy

// The falling families: a live record takes the fall speed and falls one frame; then it leaves below the field
// (or under the bomb, where the group has the bomb clear) and, parked or not, meets the ship test (where the
// group has one).
template <typename Record>
void Fall(Record& r, float fall) {
  FallSpeedOf(r) = fall;
  r.y += FallSpeedOf(r) * gFrameSeconds;
}
template <typename Record>
void EndFall(Record& r, bool bombClear, const ShipBox* box) {
  if (BelowField(r.y) || BombClears(bombClear)) ParkBullet(r);
  if (box != nullptr) TestShip(r.x, r.y, *box);
}

// Due ticks of the groups of a pool, group 0 first; a pool has at most ten groups.
constexpr int kMostGroups = 10;
using DueTicks = std::array<int32_t, kMostGroups>;

// One emitter call over a pool whose records count together: every tick counts the call, then each record of
// group g (records g * size to g * size + size - 1, in index order) whose tick equals due[g] goes to
// launch(record, first record of its group).
template <typename Record, typename Launch>
void EmitDueGroups(std::span<Record> records, const TickCycle& cycle, int groupSize, std::span<const int32_t> due,
                   Launch&& launch) {
  for (Record& r : records) CountCall(TickOf(r), cycle);
  const int count = static_cast<int>(std::min(records.size(), due.size() * groupSize));
  for (int i = 0; i < count; ++i) {
    if (TickOf(records[i]) == due[i / groupSize]) launch(i, i - i % groupSize);
  }
  for (Record& r : records) WrapAfterTest(TickOf(r), cycle);
}

// How a record is drawn: one cell of a picture, or a strip of cells side by side that the record's frame walks
// through, one cell per draw.
enum class SpriteBlit : uint8_t { Additive, Keyed };

struct Sprite {
  const int32_t* picture;  // a handle global, filled when the pictures load
  int32_t width, height;   // one cell
  int32_t cells;           // more than 1: an animated strip; 1: a still cell
  SpriteBlit blit;
};

// The cell the frame names, brought into the strip: the resets leave a frame from 0 to 9 whatever the strip's
// length, and a cell beyond the strip would read outside the picture.
constexpr int32_t CellOfFrame(int32_t frame, int32_t cells) { return ((frame % cells) + cells) % cells; }

// One cell of the sprite's picture at the record's truncated place.
void DrawCell(const Sprite& sprite, float x, float y, int32_t cell);
// The still cell given, or the animated strip's current cell and then the frame stepped on (back to 0 at the
// strip's end).
void DrawSprite(const Sprite& sprite, float x, float y, int32_t& frame, int32_t stillCell = 0);
// Cell 0 turned by whole degrees about the middle of its square at the record's place.
void DrawTurned(const Sprite& sprite, float x, float y, int32_t degrees);
