// A stage's program: everything in which one stage's frame differs from another's, as ordered lists of calls
// and windows that the one stage frame (stages/stage_frame.h) runs. Each stage is a row of the table of programs
// (stages/stage_programs.cpp); adding a wave, an attack window or a kind's every-frame calls is adding a row to
// one of its lists.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>

#include "game/bosses.h"
#include "game/guards.h"
#include "game/scene.h"
#include "game/windows.h"

// One call of a list: a kind's, group's, boss's or weapon's operation, run `times` times in a row (a stage that
// moves a kind twice or three times a frame). The operations of kinds and groups take an argument they do not
// read (two for the column groups); the stage passes 0.
struct StageCall {
  void (*none)() = nullptr;
  void (*one)(int) = nullptr;
  void (*two)(int, int) = nullptr;
  int32_t times = 1;

  constexpr StageCall() = default;
  constexpr StageCall(void (*f)(), int32_t n = 1) : none(f), times(n) {}
  constexpr StageCall(void (*f)(int), int32_t n = 1) : one(f), times(n) {}
  constexpr StageCall(void (*f)(int, int), int32_t n = 1) : two(f), times(n) {}

  void operator()() const {
    for (int32_t i = 0; i < times; ++i) {
      if (none) {
        none();
      } else if (one) {
        one(0);
      } else if (two) {
        two(0, 0);
      }
    }
  }
};

namespace stage_detail {
template <auto F, int32_t N>
struct Repeated {
  static constexpr StageCall kCall{F, N};
};
template <typename T>
constexpr StageCall ToStageCall(T call) {
  if constexpr (requires { T::kCall; }) {
    return T::kCall;
  } else {
    return StageCall(call);
  }
}
}  // namespace stage_detail

// A call made N times a frame, for a list: Calls<Repeat<MoveSzak10, 2>, DrawSzak10>.
template <auto F, int32_t N>
inline constexpr stage_detail::Repeated<F, N> Repeat{};

// A list of calls in the order given, e.g. Calls<SpawnSzak10, FireSzak10ShotC>.
template <auto... C>
inline constexpr StageCall Calls[] = {stage_detail::ToStageCall(C)...};

// Lists one after the other, as one list: Joined<kBeamHomes, Calls<HomeMissileOnBoss5A>>.
template <const auto&... Lists>
inline constexpr auto Joined = [] {
  using Item = std::remove_cvref_t<decltype(*std::begin((Lists, ...)))>;
  std::array<Item, (std::size(Lists) + ...)> joined{};
  std::size_t next = 0;
  ((std::copy(std::begin(Lists), std::end(Lists), joined.begin() + next), next += std::size(Lists)), ...);
  return joined;
}();

// Calls that run every frame while their guard holds.
struct CallBlock {
  Guard guard;
  std::span<const StageCall> calls;
};

// A wave's window on the stage clock: its calls run on every frame that the window holds and the guard allows.
struct Wave {
  OpenClockWindow window;
  Guard guard;
  std::span<const StageCall> calls;
};

// A wave's calls in order, each part under its own guard, run alike in each of the wave's windows: the waves of a
// kind that comes in several windows, written once, as InEachWindow({{600, 680}, {800, 900}}, parts).
struct GuardedCalls {
  Guard guard;
  std::span<const StageCall> calls;
};
template <std::size_t W, std::size_t P>
constexpr std::array<Wave, W * P> InEachWindow(const OpenClockWindow (&windows)[W], const GuardedCalls (&parts)[P]) {
  std::array<Wave, W * P> waves{};
  for (std::size_t w = 0; w < W; ++w) {
    for (std::size_t p = 0; p < P; ++p) waves[w * P + p] = {windows[w], parts[p].guard, parts[p].calls};
  }
  return waves;
}

// A boss attack's window on the attack counter.
struct Attack {
  CounterWindow window;
  Guard guard;
  std::span<const StageCall> calls;
};

// A boss attack's window on the boss's energy.
struct EnergyAttack {
  EnergyWindow window;
  Guard guard;
  std::span<const StageCall> calls;
};

// One row of a stage's enemy kinds: the calls of every frame, then the row's waves, each tested on its own. The
// first stage keeps its whole roster in one row before all of its waves; the later stages keep a row per kind.
struct KindRow {
  std::span<const CallBlock> everyFrame;
  std::span<const Wave> waves;
};

// The boss block: while the window holds the clock the boss is moved and drawn (its draw ends with its defeat
// step); while 0 < energy < attackGate the attack counter counts, the attack windows that hold it call their
// rows, then the energy windows that hold the energy call theirs, and the counter starts again after the wrap of
// the current difficulty; from the time-out on the energy is forced to 0 and the defeat is stepped once more.
struct StageBoss {
  Boss boss;
  StageCall move, draw, defeat;
  OpenClockWindow window;
  float timeOut;
  float attackGate;
  int32_t counterWrap[3];  // on difficulty 1, 2 and 3 (any other difficulty uses the first)
  std::span<const Attack> attacks = {};
  std::span<const EnergyAttack> energyAttacks = {};
};

// The backdrop: with the picture backdrop its calls in order, with the simple one only the star streaks.
struct StageBackdrop {
  void (*draw)();
  int32_t simpleRange, simpleBase;
};

// When the stage starts its looped song.
enum class MusicStart : uint8_t {
  None,
  OnFirstFrame,  // when the stage frame counter becomes 1
  OnEntry,       // on the scene's first call, before the pause test
};

// The steps of a frame after the pause test, in the order a stage lists them.
enum class FrameStep : uint8_t {
  CountFrame,    // the stage frame counter (with its song on the first frame)
  Clear,         // the back buffer
  AdvanceClock,  // the stage clock by the rate
  Backdrop,
  BombShards,         // drawn
  BossBlock,          // the boss block
  PlayerShots,        // drawn
  Enemies,            // the kind rows
  Capsule,            // drawn, moved, then the capsule windows
  CapsuleMovedFirst,  // moved, drawn, then the capsule windows
  Player,             // the ship drawn, with its death and respawn
  BossShots,          // the boss shot kinds' blocks
  BulletGroups,       // the enemy bullet groups' blocks
  ScorePanel,
  GameOver,  // the continue prompt when the energy is gone
  SidePanels,
  Present,  // with the vertical-blank wait
  MovePlayer,
  BombBurst,               // while the burst's flag is set
  BombBurstWhileDisarmed,  // while the burst's flag is set and the weapons are disarmed
  MoveBombShards,
  BombVolley,  // while the volley's flag is set
  UpdatePlayerShots,
  BeamsOnHard,  // the homing beams' streams, on difficulty 3
  Homing,       // the homing movers
  FireBlock,    // the stage's own fire and launches while gFireHeld is 1
  PlayTimer,
};

// A list of frame steps in the order given.
template <FrameStep... S>
inline constexpr FrameStep Steps[] = {S...};

struct StageProgram {
  Scene scene;
  float rate;                   // stage clock units per second
  const char* music = nullptr;  // looped; nullptr: the stage is silent
  MusicStart musicStart = MusicStart::None;
  bool clearsPauseOnEntry = false;  // the first frame clears the pause, the prompt and the timer mode
  int32_t continueBombs;
  StageBackdrop backdrop;
  StageBoss boss;
  std::span<const FrameStep> steps;
  std::span<const ClosedClockWindow> capsuleWindows;
  std::span<const StageCall> homing;
  std::span<const KindRow> enemies = {};
  std::span<const CallBlock> bossShots = {};
  std::span<const CallBlock> bulletGroups = {};
};
