// Stacks: a boss releases ten stacks of three on a table of ticks. A stack leaves as a short column under the
// muzzle; its members fall at one speed while each drifts sideways at its own rate, so the column leans into
// a slanted line.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/families/family.h"
#include "enemies/families/family_common.h"
#include "enemies/shooter.h"

// Stack s is records 3s, 3s + 1, 3s + 2 (members 0 to 2), placed at these heights under the owner.
constexpr int kStackMembers = 3;
constexpr std::array<float, kStackMembers> kStackHeights = {90.0f, 113.0f, 120.0f};

// The order in which a stack's members are drawn, so that one or the other lies on top where they overlap.
enum class StackOrder : uint8_t { FirstMemberFirst, LastMemberFirst };

struct StackShotRow {
  std::span<BulletSlot32> records;  // 30
  Shooter shooter;
  float muzzleX;  // from the owner's x
  TickCycle cycle;
  DueTicks due;  // of stacks 0 to 9
  // Each member's drift rate, applied three times per move (once per member of its stack), parked or not.
  std::array<float, kStackMembers> drift;
  Sense drifts;  // Plus: to the right
  float fall;    // px/s
  ShipBox box;
  Sprite sprite;
  std::array<int32_t, kStackMembers> memberCell;
  StackOrder order;
};

void FireStackShot(const StackShotRow& row);
// Record i goes live at the muzzle's x; every member of its stack (from record first) is put at its height.
void LaunchStackShot(const StackShotRow& row, int i, int first);
// No bomb clear and no side bound: a stack leaves at the bottom only.
void MoveStackShot(const StackShotRow& row);
void DrawStackShot(const StackShotRow& row);

template <>
struct Family<StackShotRow> {
  static constexpr auto Fire = FireStackShot;
  static constexpr auto Launch = LaunchStackShot;
  static constexpr auto Move = MoveStackShot;
  static constexpr auto Draw = DrawStackShot;
};
