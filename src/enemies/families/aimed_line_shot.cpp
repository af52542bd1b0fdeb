/*
 * Fires, moves and draws lines of aimed bullets that share one heading but take their speeds from
 * a ladder. Fire fills each free record at its line's shooter slot, aims it at the ship plus the
 * row's aim offset, and adds the row's turn. Move carries live records along that fixed heading. A
 * swerving row first runs a sideways phase, whose timer is a float kept in the record's int word
 * spare2, and Fire must zero that timer before Move steps it. Move then removes records and runs
 * the ship test on every record, and Draw shows either a strip or a turned cell.
 */
#include "enemies/families/aimed_line_shot.h"

#include <bit>
#include <cmath>

#include "engine/system.h"
#include "game/ship_state.h"

// The float's bits live unchanged in the int field; bit_cast reads them back without any numeric
// conversion.
float SwerveTimer(const BulletSlot60& r) { return std::bit_cast<float>(r.spare2); }

namespace {

void SetSwerveTimer(BulletSlot60& r, float t) { r.spare2 = std::bit_cast<int32_t>(t); }

// The swerve takes half the record's speed sideways and a tenth downward while its timer runs, so the line
// bends outward and stays straight; the timer then rests at its end.
void StepSwerve(BulletSlot60& r, Swerve swerve) {
  const float dt = gFrameSeconds;
  // With a 1/60 s frame the timer gains about 4.33 per frame, so it stays at or under kSwerveEnd
  // (300) for 69 frames and passes it on the 70th.
  const float timer = SwerveTimer(r) + kSwerveRate * dt;
  SetSwerveTimer(r, timer);
  if (timer <= kSwerveEnd) {
    // Left subtracts and Right adds half the record's per-frame distance on x.
    Shift(r.x, swerve == Swerve::Left ? Sense::Minus : Sense::Plus, r.speed * dt / 2.0f);
    r.y += r.speed * dt / 10.0f;
  } else {
    // Clamping keeps the timer at 300, so each later step overshoots again and the swerve stays
    // over until Fire resets the timer to 0.
    SetSwerveTimer(r, kSwerveEnd);
  }
}

}  // namespace

void FireAimedLineShot(const AimedLineShotRow& row) {
  for (int i = 0; i < row.records.lines; ++i) {
    BulletSlot60* line = row.records.line(i);
    const ShooterPoint owner = row.shooter.at(row.firstSlot + i);
    for (int j = 0; j < row.records.length; ++j) {
      BulletSlot60& r = line[j];
      // Records still in flight keep their place and speed; only free records of the line are
      // refilled.
      if (r.active != 0) continue;
      r.active = 1;
      r.x = owner.x + row.muzzle.x + row.side;
      r.y = owner.y + row.muzzle.y;
      r.x0 = r.x;
      r.y0 = r.y;
      r.speed = row.speeds[j];
      SetSwerveTimer(r, 0.0f);
      // Every record of a line starts from the same point, so dx and dy, and with them the
      // heading, are the same along the line.
      r.dx = (gPlayerX + row.aim) - r.x;
      r.dy = (gPlayerY + row.aim) - r.y;
      r.angle = AimTurned(r.dx, r.dy, row.turn);
    }
  }
}

void MoveAimedLineShot(const AimedLineShotRow& row) {
  const float dt = gFrameSeconds;
  for (int i = 0; i < row.records.lines; ++i) {
    BulletSlot60* line = row.records.line(i);
    for (int j = 0; j < row.records.length; ++j) {
      BulletSlot60& r = line[j];
      if (r.active != 0) {
        // The swerve moves the record first, and the aimed step is then added in the same frame.
        if (row.swerve != Swerve::None) StepSwerve(r, row.swerve);
        r.y += std::sin(r.angle) * r.speed * dt;
        r.x += std::cos(r.angle) * r.speed * dt;
      }
      // Record 0 was already moved earlier in this pass (j starts at 0), so later records are
      // judged by its updated position.
      const BulletSlot60& judge = row.end == LineEnd::EachRecord ? r : line[0];
      // The test runs on inactive records too, at whatever position they were left in.
      if (LeftArea(judge.x, judge.y, row.area) || BombClears(row.bombClear)) {
        if (row.freed == Freed::Parked) {
          ParkBullet(r);
        } else {
          r.active = 0;
        }
      }
      // The ship test runs on every record, whether live or not.
      TestShip(r.x, r.y, row.box);
    }
  }
}

void DrawAimedLineShot(const AimedLineShotRow& row) {
  for (int i = 0; i < row.records.lines; ++i) {
    BulletSlot60* line = row.records.line(i);
    for (int j = 0; j < row.records.length; ++j) {
      BulletSlot60& r = line[j];
      // Strip draws every record whatever its state; TurnedLive draws only live records.
      if (row.draw == LineDraw::Strip) {
        DrawSprite(row.sprite, r.x, r.y, r.frame);
      } else if (row.draw == LineDraw::TurnedEvery || r.active != 0) {
        DrawTurned(row.sprite, r.x, r.y, AimedDrawDegrees(r.angle));
      }
    }
  }
}
