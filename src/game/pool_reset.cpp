// One reset routine per record type. Each writes what its type's rule names and 0 into every field the rule
// does not name, and leaves the fields the rule leaves: those carry their values over into the next stage.
#include "game/pool_reset.h"

#include <array>
#include <bit>

#include "engine/random.h"

// The records are rebuilt with designated initialisers that name what the rule writes or leaves; every field
// left out is 0, which is the rule itself, so the warning about left-out fields does not apply here.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

int Frame(const ResetRule& rule, int typeRange) {
  const int range = rule.frameRange == ResetRule::kTypeRange ? typeRange : rule.frameRange;
  return range == 0 ? 0 : Rand() % range;
}

// A spare word that the type's rule leaves, unless the pool's rule clears it too.
template <typename T>
T Spare(T word, const ResetRule& rule) {
  return rule.clearSpares ? T{} : word;
}

// clang-format off
void ResetRecord(LockMarker& m, const ResetRule&) { m = {.x = kParkShotX, .y = kParkShotY}; }

void ResetRecord(HomingSlot& h, const ResetRule& rule) {
  h = {.x = kParkX, .y = kParkY, .angle = kResetAngle, .phase = rule.keepPhase ? h.phase : 0.0f};
}

void ResetRecord(DebrisPiece& d, const ResetRule&) { d = {.x = kParkX, .y = kParkY, .angle = kResetAngle}; }

void ResetRecord(BombShard& s, const ResetRule&) { s = {.x = kParkShotX, .y = kParkShotY, .angle = kResetAngle}; }

// The side shots keep their steps.
void ResetRecord(ShotSlot& s, const ResetRule&) { s = {.x = kParkShotX, .y = kParkShotY, .dx = s.dx, .dy = s.dy}; }

void ResetRecord(MissileSlot& m, const ResetRule&) { m = {.x = kParkShotX, .y = kParkShotY}; }

void ResetRecord(ParadeRecord& p, const ResetRule&) {
  p = {.spare1 = p.spare1, .x = kParkX, .y = kParkY, .spare3 = p.spare3};
}

template <typename Front>
void ResetRecord(EnemySlot<Front>& s, const ResetRule& rule) {
  auto words = std::bit_cast<std::array<uint32_t, sizeof(Front) / 4>>(static_cast<Front&>(s));
  for (std::size_t i = 0; i < words.size(); ++i) {
    if ((rule.keepFront >> i & 1u) == 0) words[i] = 0;
  }
  static_cast<Front&>(s) = std::bit_cast<Front>(words);
  s.x = kParkX;
  s.y = rule.parkY;
  s.vx = s.vy = 0.0f;
  s.noCollision = s.alive = s.hit = 0;
}

void ResetRecord(Szak6ESlot& s, const ResetRule& rule) {
  ResetRecord(static_cast<EnemySlot<GunshipEWords>&>(s), rule);
  s.explosionFrame = 0;
}

// The spiral counters run on from stage to stage.
void ResetRecord(HeavySlot52& h, const ResetRule&) {
  h = {.spiralCounterA = h.spiralCounterA, .spiralCounterB = h.spiralCounterB, .x = kParkX, .y = kParkY};
}

void ResetRecord(BulletSlot32& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 10), .spare1 = Spare(b.spare1, rule), .x = kParkX, .y = kParkY,
       .spare2 = Spare(b.spare2, rule)};
}

// Only the launch's marks are cleared: aim, start point, angle and speed stay as the last shot left them.
void ResetRecord(BulletSlot56& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 10), .spare1 = Spare(b.spare1, rule), .x = kParkX, .y = kParkY, .dx = b.dx,
       .dy = b.dy, .x0 = b.x0, .y0 = b.y0, .angle = b.angle, .speed = b.speed, .spare2 = Spare(b.spare2, rule)};
}

void ResetRecord(BulletSlot60& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 10), .spare1 = b.spare1, .x = kParkX, .y = kParkY, .angle = kResetAngle,
       .spare2 = b.spare2, .spare3 = b.spare3};
}

void ResetRecord(BulletSlot64& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 10), .spare1 = b.spare1, .x = kParkX, .y = kParkY, .angle = kResetAngle,
       .spare6 = b.spare6, .spare7 = b.spare7};
}

void ResetRecord(WaveBulletSlot56& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 0), .x = kParkX, .y = kParkY, .spare3 = b.spare3, .angle = kResetAngle};
}

void ResetRecord(FanBulletSlot56& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 7), .x = kParkX, .y = kParkY, .spare3 = Spare(b.spare3, rule),
       .angle = rule.narrowAngle ? kNarrowResetAngle : kResetAngle};
}

// The sixth spare word lies where a fan bullet keeps its angle and is reset as one.
void ResetRecord(PairBulletSlot56& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 7), .x = kParkX, .y = kParkY, .spare1 = b.spare1, .spare6 = kResetAngle};
}

void ResetRecord(AngleBulletSlot& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 7), .spare1 = b.spare1, .degrees = rule.keepDegrees ? b.degrees : 0, .x = kParkX,
       .y = kParkY, .angle = kResetAngle, .spare4 = b.spare4};
}

void ResetRecord(Boss2Shot13Slot& b, const ResetRule& rule) {
  b = {.frame = Frame(rule, 7), .spare1 = b.spare1, .x = kParkX, .y = kParkY, .angle = kResetAngle,
       .spare2 = b.spare2};
}

template <int Ticks>
void ResetRecord(BossState<Ticks>& boss, const ResetRule& rule) {
  const bool keepMarks = !rule.clearHitFlags;
  boss = {.x = kParkX, .y = kParkY, .hp = rule.startEnergy, .hitSeen = keepMarks ? boss.hitSeen : 0,
          .hitFlag = keepMarks ? boss.hitFlag : 0};
}

void ResetRecord(IntroRecord& r, const ResetRule&) { r = {.x = kParkX, .y = kParkY}; }

void ResetRecord(BigBlast& b, const ResetRule&) { b = {.spare = b.spare, .x = kParkX, .y = kParkY}; }

void ResetRecord(SmallBlast& b, const ResetRule&) { b = {.x = kParkX, .y = kParkY}; }

// A stream keeps its spare and step words.
void ResetRecord(WeaveSlot& w, const ResetRule&) {
  w = {.x = kParkShotX, .y = kParkShotY, .spare = w.spare, .step = w.step};
}

void ResetRecord(BeamSlot& b, const ResetRule& rule) { b = {.frame = Frame(rule, 10), .x = kParkX, .y = kParkY}; }
// clang-format on

// The streaks are scattered afresh over x -400..839 and y 0..479, with speeds of 100..199 pixels per second.
void ResetRecord(StreakParticle& s, const ResetRule&) {
  s.frame = Rand() % 7;
  s.x = static_cast<float>(Rand() % 1240 - 400.0);
  s.y = static_cast<float>(Rand() % 480);
  s.vx = 0.0f;
  s.speed = static_cast<float>(Rand() % 100 + 100);
}

}  // namespace

void ResetPools(std::span<const PoolRow> rows) {
  for (const PoolRow& row : rows) {
    if (row.rule.untouched) continue;
    std::visit(
        [&](auto pool) {
          for (auto& record : pool) ResetRecord(record, row.rule);
        },
        row.pool);
  }
}
