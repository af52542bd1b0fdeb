/*
 * Runs the volleys. EmitDueGroups picks due records in groups of the row's member count and hands
 * each to LaunchVolleyShot. MoveVolleyShot drifts all records, then drops, slides and ends the
 * live ones. DrawVolleyShot draws every record, with a cell by member or a single cell.
 */
#include "enemies/families/volley_shot.h"

#include "engine/system.h"

void FireVolleyShot(const VolleyShotRow& row) {
  EmitDueGroups(row.records, row.cycle, row.members, row.due,
                [&row](int i, int first) { LaunchVolleyShot(row, i, first); });
}

void LaunchVolleyShot(const VolleyShotRow& row, int i, int first) {
  if (row.records[i].active != 0) return;
  const ShooterPoint owner = row.shooter.at(0);
  row.records[i].active = 1;
  // Arch sets only record i's x, while FanPlaced rewrites every member's x from memberX.
  if (row.placement == VolleyPlacement::Arch) {
    row.records[i].x = owner.x + row.muzzleX;
  } else {
    for (int m = 0; m < row.members; ++m) row.records[first + m].x = owner.x + row.memberX[m];
  }
  for (int m = 0; m < row.members; ++m) row.records[first + m].y = owner.y + row.archY[m];
}

void MoveVolleyShot(const VolleyShotRow& row) {
  const float dt = gFrameSeconds;
  const int count = static_cast<int>(row.records.size());
  for (int pass = 0; pass < row.members; ++pass) {
    for (int i = 0; i < count; ++i) {
      // The member index is i mod members. For example, with 5 members record 12 takes member 2's
      // drift.
      const float drift = row.drift[i % row.members];
      if (drift != 0.0f) row.records[i].x += drift * dt;
    }
  }
  for (BulletSlot32& r : row.records) {
    if (r.active == 0) continue;
    Fall(r, row.fall);
    if (row.slide != 0.0f) {
      // vx is rewritten from slide on every frame before it is used, so it carries nothing between
      // frames.
      r.vx = row.slide;
      Shift(r.x, row.slides, r.vx * dt);
    }
    EndFall(r, true, &row.box);
  }
}

void DrawVolleyShot(const VolleyShotRow& row) {
  const int count = static_cast<int>(row.records.size());
  for (int i = 0; i < count; ++i) {
    BulletSlot32& r = row.records[i];
    // With ByMember, member m shows cell m; for example, record 13 of a 7-member row shows cell 6.
    // Every record is drawn, live or not.
    DrawSprite(row.sprite, r.x, r.y, r.frame, row.cells == VolleyCells::ByMember ? i % row.members : 0);
  }
}
