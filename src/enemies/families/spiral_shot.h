// Spiral arms: a counter steps through a table of ticks, and at each tick one bullet leaves a fixed muzzle in
// the next of 36 directions 10 degrees apart, so the bullets in flight form an arm turning about the muzzle.
// The 108-record form holds three turns of 36.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

constexpr int kSpiralSteps = 36;
constexpr int kMostSpiralTurns = 3;

// The tick table as a rule over the records: record s (step k = s mod 36 of turn s / 36) is due when the
// counter equals base + spacing * k + turnStride * turn, for k from firstStep to lastStep; the other records
// never fly.
struct SpiralTicks {
  int32_t firstStep, lastStep;
  int32_t base, spacing, turnStride;
  bool stepIsRecord;  // the launch turns by the record's index rather than by its step (a whole turn more per turn)
};

// Where a turn's bullets leave the field on the right and at the bottom (strict).
struct SpiralFar {
  float right, bottom;
};

enum class SpiralDraw : uint8_t {
  Turned,              // turned by minus the heading, truncated as a whole (360 minus it for the plus form)
  TurnedWholeDegrees,  // the heading's whole degrees kept in the record, then turned by minus them (360 minus)
  Sprite,              // the sprite's strip or still cell
};

struct SpiralShotRow {
  std::span<AngleBulletSlot> records;
  int32_t* counter;  // the emitter's counter, in the owner's record
  Shooter shooter;
  Offset muzzle;
  Sense sense;  // Minus: launched at -step and moved against the heading (turns counter-clockwise); Plus: mirrored
  std::array<float, kMostSpiralTurns> speeds;  // per turn of 36 records
  TickCycle cycle;
  SpiralTicks ticks;
  float edge;  // left and top bound (strict)
  std::array<SpiralFar, kMostSpiralTurns> far;
  ShipBox box;
  SpiralDraw draw;
  Sprite sprite;
};

// The emitter: counts the call and launches each record whose tick has come, in record order.
void FireSpiralShot(const SpiralShotRow& row);
// Record i with step k (a turn of k * 10 degrees); nothing while it still flies.
void LaunchSpiralShot(const SpiralShotRow& row, int i, int step);
void MoveSpiralShot(const SpiralShotRow& row);
void DrawSpiralShot(const SpiralShotRow& row);

template <>
struct Family<SpiralShotRow> {
  static constexpr auto Fire = FireSpiralShot;
  static constexpr auto Launch = LaunchSpiralShot;
  static constexpr auto Move = MoveSpiralShot;
  static constexpr auto Draw = DrawSpiralShot;
};
