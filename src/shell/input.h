// The window procedure, which keeps the input state for the scenes.
#pragma once
#include <cstdint>

#include "game/input.h"
#include "platform/window.h"

// Handles one event of the window.
void WindowProc(const plat::Event& event);
void HandleKeyDown(uint32_t virtualKey);
