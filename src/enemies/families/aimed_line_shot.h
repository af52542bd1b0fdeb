// Aimed lines: one fire call sends every free record of a line out of one muzzle along one heading (aimed at
// the ship, turned by a fixed angle in some instances), each record at its own speed from a rising ladder, so
// the line stretches toward the ship as it flies. The owner is one fixed slot of a kind, every slot of a kind
// (a line per slot) or a boss.
#pragma once
#include <array>
#include <cstdint>
#include <type_traits>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

// The records of a group: one line, or one line per shooter slot (a two-dimensional array).
struct LineRecords {
  BulletSlot60* (*line)(int i);  // the records of line i
  int lines;
  int length;  // records per line, 4 to 8
};

// LinesOf<gSzak6DShotB>() for one line, LinesOf<gSzak6DShotA>() for a line per row.
template <auto& Array>
constexpr LineRecords LinesOf() {
  using A = std::remove_reference_t<decltype(Array)>;
  if constexpr (std::rank_v<A> == 2) {
    return {[](int i) -> BulletSlot60* { return Array[i]; }, static_cast<int>(std::extent_v<A, 0>),
            static_cast<int>(std::extent_v<A, 1>)};
  } else {
    return {[](int) -> BulletSlot60* { return Array; }, 1, static_cast<int>(std::extent_v<A, 0>)};
  }
}

constexpr int kMostLineRecords = 8;

// Which record's position decides that a record leaves: its own, or record 0 of its line (the slowest, so the
// whole line goes in one pass once record 0 is out, and no record is fired again before that).
enum class LineEnd : uint8_t { EachRecord, WithRecordZero };
// What a removal does with the record besides freeing it.
enum class Freed : uint8_t { Parked, LeftInPlace };
// The lines of one boss swerve outward and downward before their aimed flight.
enum class Swerve : uint8_t { None, Left, Right };
// Animated strip (every record), or cell 0 turned with the heading (live records, or every record).
enum class LineDraw : uint8_t { Strip, TurnedLive, TurnedEvery };

struct AimedLineShotRow {
  LineRecords records;
  Shooter shooter;
  int32_t firstSlot;  // line i fires from shooter slot firstSlot + i
  Offset muzzle;
  std::array<float, kMostLineRecords> speeds;  // record 0 first, the slowest
  float aim;                                   // aim point: the ship's corner plus this on both axes
  float turn;                                  // heading offset from the aim, radians (Turn(k, 12) and the like)
  Swerve swerve;
  LineEnd end;
  BulletArea area;
  bool bombClear;
  Freed freed;
  ShipBox box;
  LineDraw draw;
  Sprite sprite;
  // A boss reckons a pair of muzzles about its centre line: the line leaves at (owner x + muzzle.x) + side, in
  // that order, which in floats is not always owner x + (muzzle.x + side).
  float side = 0.0f;
};

// Every free record of every line takes off from its shooter's muzzle, aimed anew.
void FireAimedLineShot(const AimedLineShotRow& row);
// Flight (with the swerve where the row has one), removal and the ship test, record by record.
void MoveAimedLineShot(const AimedLineShotRow& row);
void DrawAimedLineShot(const AimedLineShotRow& row);

// The first phase of a swerving line: a timer in the record's word after the speed.
constexpr float kSwerveRate = 260.0f;  // per second
constexpr float kSwerveEnd = 300.0f;
float SwerveTimer(const BulletSlot60& r);

template <>
struct Family<AimedLineShotRow> {
  static constexpr auto Fire = FireAimedLineShot;
  static constexpr auto Move = MoveAimedLineShot;
  static constexpr auto Draw = DrawAimedLineShot;
};
