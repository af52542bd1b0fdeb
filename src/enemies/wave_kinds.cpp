// The waves of five as rows of the kind template, released by their own tick, and their bullet groups as rows
// of the spread family.
#include "enemies/wave_kinds.h"

#include "enemies/explosion_pieces.h"
#include "enemies/five_way_spread.h"
#include "enemies/kind_template.h"
#include "enemies/release_timers.h"
#include "game/picture_catalogue.h"

// The timers run 0 to 500, a cycle of 501 calls.
constexpr KindReleases kWaveReleases = {100, {501, 0, Wrap::BeforeTest}};

namespace {

// The ships dive along one 45-degree line at 200 pixels per second on each axis and leave at the far side
// about 2.65 seconds later.
constexpr KindSpawn Dive(int32_t x, int32_t vx) { return {Fixed(x), Fixed(20), Fixed(vx), Fixed(200), true}; }
constexpr KindMove kDives = {Drift::Plus, 0.0f, {90.0f, 620.0f, -90.0f, 600.0f}, kParkX, kParkY};
constexpr KindSprite Sprite(const int32_t* picture) { return {picture, {0, 0, 90, 90}, SpriteForm::Keyed, 0}; }

// clang-format off
constexpr EnemyKindRow kWaves[] = {
    // kind, pool, spawn, move, sprite, sprite needs alive, explosion, explosion needs alive, markers
    {Kind::Szak21C, std::span(gSzak21C), Dive(90, 200), kDives, Sprite(&gImgSzak21), true,
     {kCoreAndDebris, 8, Wreck::KeepsMoving}, true, {}, {}},
    // Szak22C's wreck stops where it was hit.
    {Kind::Szak22C, std::span(gSzak22C), Dive(620, -200), kDives, Sprite(&gImgSzak22), true,
     {kCoreAndDebris, 8, Wreck::Stops}, true, {}, {}},
};
// clang-format on

constexpr auto kSpread21C =
    FiveWaySpread<gSzak21C, gSzak21CShotA, gSzak21CShotB, gSzak21CShotC, gSzak21CShotD, gSzak21CShotE>();
constexpr auto kSpread22C =
    FiveWaySpread<gSzak22C, gSzak22CShotA, gSzak22CShotB, gSzak22CShotC, gSzak22CShotD, gSzak22CShotE>();

}  // namespace

const EnemyKindRow* WaveKindRow(Kind kind) { return FindKindRow(kWaves, kind); }

#define ZANTOREX_WAVE(name) \
  void Tick##name(int) { TickKind(kWaves[RowOfKind(kWaves, Kind::name)], kWaveReleases); } \
  void Spawn##name(int i) { SpawnKindSlot(kWaves[RowOfKind(kWaves, Kind::name)], i); } \
  void Move##name(int) { MoveKind(kWaves[RowOfKind(kWaves, Kind::name)]); } \
  void Draw##name(int) { DrawKind(kWaves[RowOfKind(kWaves, Kind::name)]); }
ZANTOREX_WAVE(Szak21C)
ZANTOREX_WAVE(Szak22C)
#undef ZANTOREX_WAVE

ZANTOREX_FIVE_WAY(21C, A, B, C, D, E)
ZANTOREX_FIVE_WAY(22C, A, B, C, D, E)
