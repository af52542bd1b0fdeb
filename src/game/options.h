// The start menu's options; the key T puts them back.
#pragma once
#include <cstdint>

extern uint32_t gSimpleBackdrop, gMouseControl, gKeyboardControl, gBlendEffects, gInvincible, gSpeedMode;
// 1 or 3, chosen with F1 or F2 when the game starts; 0 after the new-game set-up.
extern int32_t gDifficulty;
