// The ship: the keys it polls, its movement, drawing and its death and respawn (its state is in
// game/ship_state.h).
#pragma once
#include <cstdint>

#include "game/ship_state.h"

// The polled keys, in polling order; each holds an edge state (0 up, 1 pressed, 3 held, 2 released).
enum PlayerKey : int {
  kKeyLeft,
  kKeyRight,
  kKeyUp,
  kKeyDown,
  kKeyC,
  kKeyV,
  kKeyB,
  kKeyShift,
  kKeyCtrl,
  kPlayerKeyCount
};
inline int32_t gPlayerKeys[kPlayerKeyCount];

// The ship's cell and the area it may fly in (its top-left corner).
constexpr int kShipWidth = 60;
constexpr int kShipHeight = 70;
constexpr int kShipCells = 7;
constexpr float kShipLeft = 180.0f, kShipRight = 560.0f, kShipTop = 220.0f, kShipBottom = 540.0f;
// Speed mode 1 is the mode of play; mode 2 flies faster and leaves the fire to the stage.
constexpr float kShipSpeedMode1 = 160.0f;
constexpr float kShipSpeedMode2 = 200.0f;
// Under mouse control the ship hangs this far up and left of the pointer.
constexpr int32_t kMouseGrip = 30;
// Frames of the respawn that follows a death or a continue; hits meanwhile are undone.
constexpr int32_t kRespawnFrames = 249;

// Once per stage or ending frame, after the present: bank, read the keys (which fire the weapons), move, clamp.
void MovePlayer();
// The keys' edge states, the steering, the bomb key and the fire tests; only MovePlayer calls it.
void ReadPlayerInput();
// Once per stage or ending frame, before the present: the ship and one step of its death or respawn.
void DrawPlayer();

// The launch fly-up and the time-over zoom: no scene calls them.
struct LaunchRecord {
  int32_t frame, done;
  float x, y;
};
inline LaunchRecord gLaunchShip1, gLaunchShip2;  // speed modes 1 and 2
inline float gTimeOverZoom;
void DrawPlayerLaunch();
void DrawTimeOverZoom();
