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
    Calls<ZANTOREX_MOVE_DRAW(Szak52AShotD), ZANTOREX_MOVE_DRAW(Szak52AShotE), ZANTOREX_MOVE_DRAW(Szak52AShotF),
          ZANTOREX_MOVE_DRAW(Szak52AShotG), ZANTOREX_MOVE_DRAW(Szak52AShotH), ZANTOREX_MOVE_DRAW(Szak52AShotA),
          ZANTOREX_MOVE_DRAW(Szak52AShotB), ZANTOREX_MOVE_DRAW(Szak52AShotC), ZANTOREX_MOVE_DRAW(Szak52BShotD),
          ZANTOREX_MOVE_DRAW(Szak52BShotE), ZANTOREX_MOVE_DRAW(Szak52BShotF), ZANTOREX_MOVE_DRAW(Szak52BShotG),
          ZANTOREX_MOVE_DRAW(Szak52BShotH), ZANTOREX_MOVE_DRAW(Szak52BShotA), ZANTOREX_MOVE_DRAW(Szak52BShotB),
          ZANTOREX_MOVE_DRAW(Szak52BShotC)>;
