// Homing beams: the ship's automatic streams against the four gunship kinds Szak6D, Szak6E, Szak13A and
// Szak13B. Each live gunship slot draws a stream of fourteen beams, one a frame, every 140 frames; a beam bends
// away from the ship, then flies on, steering for its target's marker while that is locked. The fourteenth
// beam to reach the marker strikes the gunship.
#pragma once
#include <cstdint>

constexpr int kBeamStreamPlaces = 15;  // place 0 is never released
constexpr int kBeamLastPlace = 14;     // the beam that strikes
constexpr int32_t kBeamStreamPeriod = 140;
constexpr int32_t kBeamPoints = 300;

// Fire: advance the streams of the kind's three slots and release the beams whose count has come.
void FireBeamsOnSzak6D();
void FireBeamsOnSzak6E();
void FireBeamsOnSzak13A();
void FireBeamsOnSzak13B();

// Spawn: starts beam k of the stream against slot t when that beam is free.
void SpawnBeamOnSzak6D(int t, int k);
void SpawnBeamOnSzak6E(int t, int k);
void SpawnBeamOnSzak13A(int t, int k);
void SpawnBeamOnSzak13B(int t, int k);

// Home: every frame, moves, parks and scores every beam of the kind. The argument is not used.
void HomeBeamOnSzak6D(int);
void HomeBeamOnSzak6E(int);
void HomeBeamOnSzak13A(int);
void HomeBeamOnSzak13B(int);

// Draw: the kind's beams in flight, in speed mode 1 only. The argument is not used.
void DrawBeamOnSzak6D(int);
void DrawBeamOnSzak6E(int);
void DrawBeamOnSzak13A(int);
void DrawBeamOnSzak13B(int);

// How many beams are in flight (for checks of a running game).
int BeamsInFlight();
