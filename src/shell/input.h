// The window procedure and the input state it keeps for the scenes.
#pragma once
#include <cstdint>

#include "platform/window.h"

extern uint32_t gCaptureLButton, gShiftToggle;
extern int32_t gMouseX, gMouseY, gMouseDX, gMouseDY, gPrevMouseX, gPrevMouseY;
extern uint32_t gLButton, gRButton, gLClick, gRClick, gLDoubleClick, gRDoubleClick, gLClickLatch, gRClickLatch;
extern uint32_t gCursorClipOption;
extern uint32_t gPaused;

// Handles one event of the window.
void WindowProc(const plat::Event& event);
void HandleKeyDown(uint32_t virtualKey);
