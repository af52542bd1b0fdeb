// The large crossers' calls in the order of every stage that flies them with all their groups: a crosser's spawn
// with its eight emitters, D to H and then A to C, and the sixteen groups of Szak52A and Szak52B, each moved and
// then drawn.
#pragma once
#include "enemies/large_crossers.h"
#include "stages/stage_program.h"

inline constexpr auto& kSzak52AWave =
    Calls<SpawnSzak52A, FireSzak52AShotD, FireSzak52AShotE, FireSzak52AShotF, FireSzak52AShotG, FireSzak52AShotH,
          FireSzak52AShotA, FireSzak52AShotB, FireSzak52AShotC>;
inline constexpr auto& kSzak52BWave =
    Calls<SpawnSzak52B, FireSzak52BShotD, FireSzak52BShotE, FireSzak52BShotF, FireSzak52BShotG, FireSzak52BShotH,
          FireSzak52BShotA, FireSzak52BShotB, FireSzak52BShotC>;

inline constexpr auto& kLargeCrosserGroups =
    Calls<MoveSzak52AShotD, DrawSzak52AShotD, MoveSzak52AShotE, DrawSzak52AShotE, MoveSzak52AShotF, DrawSzak52AShotF,
          MoveSzak52AShotG, DrawSzak52AShotG, MoveSzak52AShotH, DrawSzak52AShotH, MoveSzak52AShotA, DrawSzak52AShotA,
          MoveSzak52AShotB, DrawSzak52AShotB, MoveSzak52AShotC, DrawSzak52AShotC, MoveSzak52BShotD, DrawSzak52BShotD,
          MoveSzak52BShotE, DrawSzak52BShotE, MoveSzak52BShotF, DrawSzak52BShotF, MoveSzak52BShotG, DrawSzak52BShotG,
          MoveSzak52BShotH, DrawSzak52BShotH, MoveSzak52BShotA, DrawSzak52BShotA, MoveSzak52BShotB, DrawSzak52BShotB,
          MoveSzak52BShotC, DrawSzak52BShotC>;
