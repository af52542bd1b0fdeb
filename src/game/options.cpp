/*
 * Option globals with their start values: only keyboard control and blend effects start at 1.
 */
#include "game/options.h"

uint32_t gSimpleBackdrop = 0, gMouseControl = 0, gKeyboardControl = 1, gBlendEffects = 1, gInvincible = 0,
         gSpeedMode = 0;
int32_t gDifficulty = 0;
