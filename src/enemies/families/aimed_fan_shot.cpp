/*
 * Fires, moves and draws the timed fans and rings over whichever of three record layouts a row's
 * span holds: each public call visits the variant and runs a template on the concrete span. The
 * emitter hands each due record to Launch along with its wave's first record. Launch fixes the
 * record's start, speed and heading, the line to the ship turned by the record's place in the
 * wave. Move flies it straight on, parking it past the bounds, and Draw follows the row's draw
 * style.
 */
#include "enemies/families/aimed_fan_shot.h"

#include <cmath>

#include "engine/system.h"
#include "game/ship_state.h"

namespace {

constexpr float kFarRight = 800.0f;

template <typename Record>
void Launch(const AimedFanShotRow& row, Record& r, int i, int first) {
  // A record still flying keeps its flight; it is not relaunched.
  if (r.active != 0) return;
  const ShooterPoint owner = row.shooter.at(row.shooterSlot);
  r.active = 1;
  r.x = owner.x + row.muzzle.x;
  r.y = owner.y + row.muzzle.y;
  r.x0 = r.x;
  r.y0 = r.y;
  r.speed = row.speed;
  r.dx = (gPlayerX + row.aim) - r.x;
  r.dy = (gPlayerY + row.aim) - r.y;
  const float step = 2.0f * kPi / static_cast<float>(row.steps);
  float turn = 0.0f;
  if (row.shape == FanShape::Ring) {
    turn = static_cast<float>(i) * step;
  } else if (row.sum == FanSum::StepsThenLead) {
    turn = static_cast<float>(i - first) * step;
  } else {
    turn = static_cast<float>(i - first - row.lead) * step;
  }
  // atan alone gives only -pi/2 to pi/2, and a zero dx is taken as pi/2.
  float angle = (r.dx == 0.0f ? kPi / 2.0f : std::atan(r.dy / r.dx)) + turn;
  if (row.shape == FanShape::Fan && row.sum == FanSum::StepsThenLead) {
    angle -= static_cast<float>(row.lead) * step;
  }
  // Restores the half-plane that atan loses: dx = -10, dy = 0 gives 0 + pi, heading left; dx = 0
  // with dy <= 0 gives 3pi/2, heading up.
  if (r.dx < 0.0f || (r.dx == 0.0f && r.dy <= 0.0f)) angle += kPi;
  r.angle = angle;
}

template <typename Record>
void Move(const AimedFanShotRow& row, std::span<Record> records) {
  const float dt = gFrameSeconds;
  for (Record& r : records) {
    if (r.active == 0) continue;
    r.y += std::sin(r.angle) * r.speed * dt;
    r.x += std::cos(r.angle) * r.speed * dt;
    // BombClears(true): every group of this family is cleared while the shard burst is active.
    if (r.x > kFarRight || r.x < row.edge || r.y > kFieldBottom || r.y < row.edge || BombClears(true)) {
      ParkBullet(r);
    }
    TestShip(r.x, r.y, row.box);
  }
}

template <typename Record>
void Draw(const AimedFanShotRow& row, std::span<Record> records) {
  for (Record& r : records) {
    const float degrees = r.angle * 180.0f / kPi;
    switch (row.draw) {
      case FanDraw::TurnedLive:
        if (r.active != 0) DrawTurned(row.sprite, r.x, r.y, static_cast<int32_t>(270.0f - degrees));
        break;
      case FanDraw::TurnedWholeDegrees:
        // Layouts without a degrees field draw nothing in this style.
        if constexpr (requires { r.degrees; }) {
          r.degrees = static_cast<int32_t>(degrees);
          DrawTurned(row.sprite, r.x, r.y, 270 - r.degrees);
        }
        break;
      case FanDraw::Sprite: DrawSprite(row.sprite, r.x, r.y, r.frame); break;
    }
  }
}

}  // namespace

void FireAimedFanShot(const AimedFanShotRow& row) {
  std::visit(
      [&row](auto records) {
        // Each record index that is due arrives with the first record of its wave, the pair that
        // Launch takes.
        EmitDueGroups(records, row.cycle, row.waveSize, row.due,
                      [&row, records](int i, int first) { Launch(row, records[i], i, first); });
      },
      row.records);
}

void LaunchAimedFanShot(const AimedFanShotRow& row, int i, int first) {
  std::visit([&](auto records) { Launch(row, records[i], i, first); }, row.records);
}

void MoveAimedFanShot(const AimedFanShotRow& row) {
  std::visit([&row](auto records) { Move(row, records); }, row.records);
}

void DrawAimedFanShot(const AimedFanShotRow& row) {
  std::visit([&row](auto records) { Draw(row, records); }, row.records);
}
