/*
 * Defines the mouse, button, click and option flags that input.h declares, each starting at zero.
 */
#include "game/input.h"

uint32_t gCaptureLButton = 0, gShiftToggle = 0;
int32_t gMouseX = 0, gMouseY = 0, gMouseDX = 0, gMouseDY = 0, gPrevMouseX = 0, gPrevMouseY = 0;
uint32_t gLButton = 0, gRButton = 0, gLClick = 0, gRClick = 0, gLDoubleClick = 0, gRDoubleClick = 0;
uint32_t gLClickLatch = 0, gRClickLatch = 0;
uint32_t gCursorClipOption = 0;
