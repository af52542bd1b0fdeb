// Lightning chains: six nodes launched together from one muzzle under the boss along one heading aimed near
// the ship, each faster than the one behind, so the chain stretches as it flies. It is drawn as five lines
// between the nodes, thicker toward the head, in yellows that flicker every frame; only the nodes hit.
#pragma once
#include <cstdint>

#include "enemies/families/aimed_line_shot.h"
#include "enemies/families/family.h"

constexpr int kLightningNodes = 6;

struct LightningChainRow {
  LineRecords nodes;  // LinesOf<gBoss7Shot10>(): node 0 the tail and slowest, node 5 the head
  Shooter shooter;
  Offset muzzle;
  float turn;  // heading offset from the aim, radians
};

// The chain flies as a boss line: speeds 260 to 360, aimed at the ship's corner plus 25, freed whole where it
// stands once node 0 leaves the screen with a margin of 20, no bomb clear, the 10..30 by 20..30 box.
AimedLineShotRow LightningLine(const LightningChainRow& row);

// Sends the chain out, whole, once the last one has left the screen; the schedule calls it on every frame of its
// windows.
void FireLightningChain(const LightningChainRow& row);
void MoveLightningChain(const LightningChainRow& row);
// Draws two random numbers every call, then the lines while node 0 flies.
void DrawLightningChain(const LightningChainRow& row);

template <>
struct Family<LightningChainRow> {
  static constexpr auto Fire = FireLightningChain;
  static constexpr auto Move = MoveLightningChain;
  static constexpr auto Draw = DrawLightningChain;
};
