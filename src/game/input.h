// The mouse state that the window procedure keeps for the scenes and the ship.
#pragma once
#include <cstdint>

extern uint32_t gCaptureLButton, gShiftToggle;
extern int32_t gMouseX, gMouseY, gMouseDX, gMouseDY, gPrevMouseX, gPrevMouseY;
extern uint32_t gLButton, gRButton, gLClick, gRClick, gLDoubleClick, gRDoubleClick, gLClickLatch, gRClickLatch;
extern uint32_t gCursorClipOption;
