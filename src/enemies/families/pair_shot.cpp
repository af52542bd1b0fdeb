/*
 * Runs the falling pairs. FirePairShot lets EmitDueGroups pick the due records two at a time and
 * hands each to Launch. MovePairShot spreads and drops the pairs, and DrawPairShot shows every
 * record. Each public function unwraps the record variant with std::visit, so one templated body
 * serves both slot layouts.
 */
#include "enemies/families/pair_shot.h"

#include "engine/system.h"

namespace {

template <typename Record>
void Launch(const PairShotRow& row, std::span<Record> records, int i, int first) {
  // A record still in flight returns before anything is written, so its partner's x stays as it
  // was too.
  if (records[i].active != 0) return;
  const ShooterPoint owner = row.shooter.at(0);
  records[i].active = 1;
  // Both bullets of the pair get their x even though only record i goes live and gets its y. For
  // example, with owner x 100, centreX 0 and halfSpread 8, the left bullet is placed at 92 and the
  // right at 108.
  records[first].x = owner.x + row.centreX - row.halfSpread;
  records[first + 1].x = owner.x + row.centreX + row.halfSpread;
  records[i].y = owner.y + row.height;
}

template <typename Record>
void Move(const PairShotRow& row, std::span<Record> records) {
  const float dt = gFrameSeconds;
  if (row.spread != 0.0f) {
    const int count = static_cast<int>(records.size());
    // Every record drifts, parked ones included. Even indices (left bullets) shift toward Minus
    // and odd ones toward Plus, each by spread * dt per frame.
    for (int i = 0; i < count; ++i) Shift(records[i].x, i % 2 == 0 ? Sense::Minus : Sense::Plus, row.spread * dt);
  }
  for (Record& r : records) {
    if (r.active == 0) continue;
    Fall(r, row.fall);
    EndFall(r, true, &row.box);
  }
}

}  // namespace

void FirePairShot(const PairShotRow& row) {
  std::visit(
      [&row](auto records) {
        EmitDueGroups(records, row.cycle, 2, row.due,
                      [&row, records](int i, int first) { Launch(row, records, i, first); });
      },
      row.records);
}

void LaunchPairShot(const PairShotRow& row, int i, int first) {
  std::visit([&](auto records) { Launch(row, records, i, first); }, row.records);
}

void MovePairShot(const PairShotRow& row) {
  std::visit([&row](auto records) { Move(row, records); }, row.records);
}

void DrawPairShot(const PairShotRow& row) {
  std::visit(
      [&row](auto records) {
        const int count = static_cast<int>(records.size());
        for (int i = 0; i < count; ++i) {
          // Every record is drawn, live or not. Its cell comes from its place in the pair.
          DrawSprite(row.sprite, records[i].x, records[i].y, records[i].frame,
                     i % 2 == 0 ? row.leftCell : row.rightCell);
        }
      },
      row.records);
}
