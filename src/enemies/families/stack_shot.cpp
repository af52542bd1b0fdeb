/*
 * Runs the stacks. EmitDueGroups picks due records in groups of three and hands each to
 * LaunchStackShot. MoveStackShot drifts every record and drops the live ones. DrawStackShot draws
 * each stack member by member in the row's order, so the overlap follows StackOrder.
 */
#include "enemies/families/stack_shot.h"

#include "engine/system.h"

void FireStackShot(const StackShotRow& row) {
  EmitDueGroups(row.records, row.cycle, kStackMembers, row.due,
                [&row](int i, int first) { LaunchStackShot(row, i, first); });
}

void LaunchStackShot(const StackShotRow& row, int i, int first) {
  if (row.records[i].active != 0) return;
  const ShooterPoint owner = row.shooter.at(0);
  row.records[i].active = 1;
  row.records[i].x = owner.x + row.muzzleX;
  // Any one member going live resets the y of all three, including members already in flight. The
  // stack then spans owner y + 90 to owner y + 120.
  for (int m = 0; m < kStackMembers; ++m) row.records[first + m].y = owner.y + kStackHeights[m];
}

void MoveStackShot(const StackShotRow& row) {
  const float dt = gFrameSeconds;
  const int count = static_cast<int>(row.records.size());
  for (int pass = 0; pass < kStackMembers; ++pass) {
    // Three passes over every record give three drift steps per move. For example, a rate of 10 at
    // a 1/60 s frame moves a record 0.5 px per call.
    for (int i = 0; i < count; ++i) Shift(row.records[i].x, row.drifts, row.drift[i % kStackMembers] * dt);
  }
  for (BulletSlot32& r : row.records) {
    if (r.active == 0) continue;
    Fall(r, row.fall);
    EndFall(r, false, &row.box);
  }
}

void DrawStackShot(const StackShotRow& row) {
  const int count = static_cast<int>(row.records.size());
  // Only whole stacks are drawn, live or parked. Any trailing records that do not fill a stack are
  // skipped.
  for (int first = 0; first + kStackMembers <= count; first += kStackMembers) {
    for (int k = 0; k < kStackMembers; ++k) {
      const int m = row.order == StackOrder::FirstMemberFirst ? k : kStackMembers - 1 - k;
      BulletSlot32& r = row.records[first + m];
      DrawSprite(row.sprite, r.x, r.y, r.frame, row.memberCell[m]);
    }
  }
}
