// The records of the stage bosses and of their shot kinds that no enemy kind uses: the boss itself, the
// picture that rises before it, the explosions of its defeat, the weave streams and the one-shot beams.
#pragma once
#include <cstdint>

// Emitter counters of the shot kinds that keep their timer in the boss record; most bosses have none.
template <int N>
struct ShotTicks {
  int32_t tick[N];
  int32_t& operator[](int i) { return tick[i]; }
  const int32_t& operator[](int i) const { return tick[i]; }
};
template <>
struct ShotTicks<0> {};

template <int Ticks>
struct BossState {
  static constexpr int kShotTicks = Ticks;
  int32_t flameCycle, flameFrame, attackCounter;
  [[no_unique_address]] ShotTicks<Ticks> shotTicks;
  float x, y;  // top-left corner of the boss picture
  float spare1, spare2;
  float scriptTimer;
  float hp;  // energy; at or below 0 the defeat starts
  float deathTimer;
  int32_t noCollision, hitSeen;
  int32_t hitFlag;  // set by the hit function, turned into the hit flash by the boss's draw
};

static_assert(sizeof(BossState<0>) == 52 && sizeof(BossState<12>) == 52 + 48);

struct IntroRecord {
  float x, y, spare;
  float vy;  // upward speed
};

// The defeat's explosions: the big ones keep a spare word between the frame and the position.
struct BigBlast {
  int32_t frame, spare;
  float x, y;
};
struct SmallBlast {
  int32_t frame;
  float x, y;
};

// One shot of a weave stream, in whole pixels.
struct WeaveSlot {
  int32_t x, y, spare, step;
  float age;
  int32_t active;
};

// A beam fired once from where the boss stands.
struct BeamSlot {
  int32_t frame;
  float x, y;
  int32_t active;
};
