// The continue prompt that stops a stage when the energy is gone.
#pragma once
#include <cstdint>

extern uint32_t gContinuePrompt;
