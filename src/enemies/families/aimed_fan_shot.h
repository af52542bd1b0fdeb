// Timed fans and rings: an emitter counts its calls in a cycle and, at fixed counts, sends a wave of bullets at
// once from one muzzle: a fan spread at a fixed step about the line to the ship, or a full ring that starts on
// that line. Each bullet flies straight on in the direction it got at launch.
#pragma once
#include <cstdint>
#include <span>
#include <variant>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

// The three record layouts the family's pools use.
using FanRecords = std::variant<std::span<AngleBulletSlot>, std::span<FanBulletSlot56>, std::span<WaveBulletSlot56>>;

enum class FanShape : uint8_t {
  Fan,   // bullet i of the wave from record b: (i - b - lead) steps about the aim
  Ring,  // bullet i: i steps about the aim, i counted over the whole pool
};
// How a fan adds up its turn, as the two generations of the game write it: (i - b) steps and then minus the
// lead's steps, or the lead taken off the count first. The two can differ in the last bit of the heading.
enum class FanSum : uint8_t { StepsThenLead, LeadFirst };
enum class FanDraw : uint8_t {
  TurnedLive,          // live records, turned by 270 minus the heading in degrees, truncated as a whole
  TurnedWholeDegrees,  // every record: the heading's whole degrees are kept in the record, then 270 minus them
  Sprite,              // every record, the sprite's strip or still cell
};

struct AimedFanShotRow {
  FanRecords records;
  Shooter shooter;
  int32_t shooterSlot;
  Offset muzzle;
  float speed;
  float aim;  // aim point: the ship's corner plus this on both axes
  FanShape shape;
  int32_t steps;  // a circle cut into this many steps: 30 for the fans, the ring's size for rings
  int32_t lead;   // fans: steps before the aim line of a wave's first bullet
  FanSum sum;
  int32_t waveSize;  // wave k is records k * waveSize onward
  TickCycle cycle;
  DueTicks due;  // of waves 0 onward
  float edge;    // left and top bound (strict); the right and bottom ones are 800 and 600
  ShipBox box;
  FanDraw draw;
  Sprite sprite;
};

// The emitter: counts the call in every record and launches the waves that are due.
void FireAimedFanShot(const AimedFanShotRow& row);
// Record i as a member of the wave that starts at record first; nothing while it still flies.
void LaunchAimedFanShot(const AimedFanShotRow& row, int i, int first);
void MoveAimedFanShot(const AimedFanShotRow& row);
void DrawAimedFanShot(const AimedFanShotRow& row);

template <>
struct Family<AimedFanShotRow> {
  static constexpr auto Fire = FireAimedFanShot;
  static constexpr auto Launch = LaunchAimedFanShot;
  static constexpr auto Move = MoveAimedFanShot;
  static constexpr auto Draw = DrawAimedFanShot;
};
