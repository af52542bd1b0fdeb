// The start menu's options; the key T puts them back.
#pragma once
#include <cstdint>

extern uint32_t gSimpleBackdrop, gMouseControl, gKeyboardControl, gBlendEffects, gInvincible, gSpeedMode;
