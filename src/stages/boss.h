// The machinery every stage boss runs on. A boss is a description: the rows of its movement script on its own
// timer, the picture that rises before it comes in, its body, the damage flames that show when its energy runs
// low, its lock-on sights, and the values of its defeat. Its move, draw and defeat are one template each over
// that description, so a boss is a table of rows and its entry points (MoveBoss2, DrawBoss2, DefeatBoss2).
#pragma once
#include <cstdint>
#include <limits>
#include <span>

#include "game/boss_records.h"
#include "game/bosses.h"
#include "game/lock_marker.h"
#include "game/scene.h"

// The fields of a boss record that the machinery and the stage frame use, whatever its number of shot ticks.
struct BossView {
  int32_t* flameCycle;
  int32_t* flameFrame;
  int32_t* attackCounter;
  float* x;
  float* y;
  float* scriptTimer;
  float* hp;
  float* deathTimer;
  int32_t* hitSeen;
  int32_t* hitFlag;
};

template <int Ticks>
constexpr BossView ViewOf(BossState<Ticks>& boss) {
  return {&boss.flameCycle,  &boss.flameFrame, &boss.attackCounter, &boss.x,       &boss.y,
          &boss.scriptTimer, &boss.hp,         &boss.deathTimer,    &boss.hitSeen, &boss.hitFlag};
}

// A window of the script timer. The scripts bound their windows both ways: [a, b], (a, b] and "from a on".
struct ScriptWindow {
  float from, to;
  bool fromIncluded, toIncluded;
  constexpr bool Holds(float t) const {
    return (fromIncluded ? from <= t : from < t) && (toIncluded ? t <= to : t < to);
  }
};

// What a script row does while its window holds the timer.
enum class ScriptAct : uint8_t {
  Place,      // the boss at (a, b)
  Move,       // the boss moves by (a, b) pixels a second
  ShowIntro,  // the entry picture drawn where it stands, then stood at (a, b) with the upward speed c
  RiseIntro,  // the entry picture drawn where it stands, then at x a it rises by its speed; parked once gone
  Rewind,     // the script timer set back to a: the script's loop point
};

struct ScriptAction {
  ScriptAct act;
  float a = 0, b = 0, c = 0;
};

struct ScriptRow {
  ScriptWindow window;
  ScriptAction action;
};

// The words the scripts are written in: {Closed(91, 135), Move(0, 80)}.
namespace boss_script {
// a <= t <= b
constexpr ScriptWindow Closed(float from, float to) {
  return {.from = from, .to = to, .fromIncluded = true, .toIncluded = true};
}
// a < t <= b
constexpr ScriptWindow AfterUpTo(float from, float to) {
  return {.from = from, .to = to, .fromIncluded = false, .toIncluded = true};
}
// t >= a
constexpr ScriptWindow From(float from) {
  return {.from = from, .to = std::numeric_limits<float>::infinity(), .fromIncluded = true, .toIncluded = false};
}
// every value of the timer
constexpr ScriptWindow kEveryTime = {.from = -std::numeric_limits<float>::infinity(),
                                     .to = std::numeric_limits<float>::infinity(),
                                     .fromIncluded = false,
                                     .toIncluded = false};

constexpr ScriptAction Place(float x, float y) { return {ScriptAct::Place, x, y}; }
constexpr ScriptAction Move(float vx, float vy) { return {ScriptAct::Move, vx, vy}; }
constexpr ScriptAction ShowIntro(float x, float y, float vy) { return {ScriptAct::ShowIntro, x, y, vy}; }
constexpr ScriptAction RiseIntro(float x) { return {ScriptAct::RiseIntro, x}; }
constexpr ScriptAction Rewind(float t) { return {ScriptAct::Rewind, t}; }

// The sway and the diamond that Boss2, Boss5, Boss6, Boss7 and Boss8 fly in each cycle, from 162 to 240: right 72
// pixels, left 144, right 72, then four diagonal legs of about 90 pixels sideways and 45 down or up each
// (right-down, left-up, left-down, right-up). Between two windows nothing moves.
inline constexpr ScriptRow kSwayAndDiamond[] = {
    {Closed(162, 171), Move(80, 0)},    {Closed(172, 190), Move(-80, 0)},    {Closed(191, 200), Move(80, 0)},
    {Closed(201, 210), Move(100, 50)},  {Closed(211, 220), Move(-100, -50)}, {Closed(221, 230), Move(-100, 50)},
    {Closed(231, 240), Move(100, -50)},
};
}  // namespace boss_script

// A picture of the boss: its handle and the size of its cell at (0, 0).
struct BossPicture {
  const int32_t* handle;
  int32_t width, height;
};

// The picture that rises through the field before the boss comes in; bosses without one leave it empty.
struct BossIntro {
  IntroRecord* record = nullptr;
  BossPicture picture{};
};

// A damage flame: while 0 < energy <= upTo, cell f (80 by 80) of the flame strip at (dx, dy + slide * f) from the
// boss's corner, f being the flame frame, so each flame slides down the hull as it plays.
struct FlameRow {
  const int32_t* strip;
  float upTo;
  int32_t dx, dy, slide;
};

// The lock-on sights: marker i of set A, then marker i of set B, for i up to count; a boss without set A
// leaves it empty.
struct BossSights {
  LockMarker* setA;
  LockMarker* setB;
  int32_t count;
};

// The defeat's explosions jump to random spots over the boss: x within spreadX (the big ones shifted further
// left), y within their own spread. Then the stage ends into nextScene behind a transition of wipeSteps.
struct BossDefeat {
  BigBlast* big;      // 8
  SmallBlast* small;  // 6
  int32_t spreadX, bigSpreadY, smallSpreadY;
  Scene nextScene;
  int32_t wipeSteps;
};

struct BossDescription {
  BossView view;
  std::span<const ScriptRow> script;
  BossIntro intro;
  BossPicture body;
  std::span<const FlameRow> flames;
  BossSights sights;
  BossDefeat defeat;
};

// One step of the script: the timer advances by 10 a second, then every row whose window holds it acts, in order
// (a row after a loop point sees the timer the loop point set).
void MoveBoss(const BossDescription& boss);
// The body, a hit mark consumed, the damage flames, the flame frame, the sights, then the defeat step.
void DrawBoss(const BossDescription& boss);
// One step of the defeat sequence; nothing while the boss still has energy.
void DefeatBoss(const BossDescription& boss);

// Every boss's description, in the order of the Boss enum.
const BossDescription& BossDescriptionOf(Boss boss);

// The descriptions, each beside its boss in the folder of the scene it is fought in (stages/sceneN/bossN.cpp).
extern const BossDescription kBoss2Description;
extern const BossDescription kBoss4Description;
extern const BossDescription kBoss8Description;
extern const BossDescription kBoss5Description;
extern const BossDescription kBoss6Description;
extern const BossDescription kBoss7Description;
extern const BossDescription kBoss3Description;
extern const BossDescription kBoss9Description;

// The entry points of the stage frame: each boss's move, draw and defeat.
void MoveBoss2();
void DrawBoss2();
void DefeatBoss2();
void MoveBoss4();
void DrawBoss4();
void DefeatBoss4();
void MoveBoss8();
void DrawBoss8();
void DefeatBoss8();
void MoveBoss5();
void DrawBoss5();
void DefeatBoss5();
void MoveBoss6();
void DrawBoss6();
void DefeatBoss6();
void MoveBoss7();
void DrawBoss7();
void DefeatBoss7();
void MoveBoss3();
void DrawBoss3();
void DefeatBoss3();
void MoveBoss9();
void DrawBoss9();
void DefeatBoss9();

// Defines a boss's three entry points over its description, each named whole.
#define ZANTOREX_BOSS_ENTRY_POINTS(description, move, draw, defeat) \
  void move() { MoveBoss(description); } \
  void draw() { DrawBoss(description); } \
  void defeat() { DefeatBoss(description); }
