#include "player/continue_prompt.h"

uint32_t gContinuePrompt = 0;
