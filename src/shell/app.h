// The program's entry and its main loop; the scene switch itself is in game/scene.h.
#pragma once
#include <cstdint>
#include <string>

#include "game/scene.h"

extern uint32_t gActive, gAppFlags, gFullScreenWindow;
extern uint32_t gBlink, gBlinkTime;
extern std::string gMutexName;

constexpr const char* kGameTitle = "ZANTOREX";

// The entry point: runs the game until it quits; returns 0 in every case (a second copy returns at once).
int GameMain(int argc, char** argv);

// Start-up up to the main loop: globals, single instance, window, loading. False when the program should end
// at once (another copy runs, or no window can be made).
bool StartGame(int argc, char** argv);

// One pass of the main loop. Returns false when the loop should end.
bool RunMainLoopPass();

void ResetSystemGlobals();
int CheckSingleInstance(const std::string& title);
void SetAppActive(uint32_t active);
void WriteDebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Called after every pass of the main loop that ran a scene (the headless runner observes frames here).
using FrameObserver = void (*)();
void SetFrameObserver(FrameObserver observer);
