// Homing missiles: one missile per lock marker of eight lockable kinds and of both marker sets of every boss.
// Missile i leaves the ship when marker i is locked and on screen, flies to it, and on reaching it strikes the
// marker's owner, frees the marker and scores. Every function takes an argument it does not use.
#pragma once
#include <cstdint>

constexpr int32_t kMissilePoints = 300;

// How many missiles are in flight (for checks of a running game).
int MissilesInFlight();

// Launch: a missile at each locked, on-screen marker of the set whose missile is free.
// Home: every frame, moves the set's missiles, parks those off the field and resolves their hits.
// Draw: the set's missiles in flight, as a sprite, a lightning line from the ship, both or neither.
void DrawMissileOnSzak3(int), LaunchMissileOnSzak3(int), HomeMissileOnSzak3(int);
void DrawMissileOnSzak4(int), LaunchMissileOnSzak4(int), HomeMissileOnSzak4(int);
void DrawMissileOnSzak21A(int), LaunchMissileOnSzak21A(int), HomeMissileOnSzak21A(int);
void DrawMissileOnSzak22A(int), LaunchMissileOnSzak22A(int), HomeMissileOnSzak22A(int);
void DrawMissileOnSzak40A(int), LaunchMissileOnSzak40A(int), HomeMissileOnSzak40A(int);
void DrawMissileOnSzak41A(int), LaunchMissileOnSzak41A(int), HomeMissileOnSzak41A(int);
void DrawMissileOnSzak40B(int), LaunchMissileOnSzak40B(int), HomeMissileOnSzak40B(int);
void DrawMissileOnSzak41B(int), LaunchMissileOnSzak41B(int), HomeMissileOnSzak41B(int);

void DrawMissileOnBoss2A(int), LaunchMissileOnBoss2A(int), HomeMissileOnBoss2A(int);
void DrawMissileOnBoss2B(int), LaunchMissileOnBoss2B(int), HomeMissileOnBoss2B(int);
void DrawMissileOnBoss4A(int), LaunchMissileOnBoss4A(int), HomeMissileOnBoss4A(int);
void DrawMissileOnBoss4B(int), LaunchMissileOnBoss4B(int), HomeMissileOnBoss4B(int);
void DrawMissileOnBoss8A(int), LaunchMissileOnBoss8A(int), HomeMissileOnBoss8A(int);
void DrawMissileOnBoss8B(int), LaunchMissileOnBoss8B(int), HomeMissileOnBoss8B(int);
void DrawMissileOnBoss5A(int), LaunchMissileOnBoss5A(int), HomeMissileOnBoss5A(int);
void DrawMissileOnBoss5B(int), LaunchMissileOnBoss5B(int), HomeMissileOnBoss5B(int);
void DrawMissileOnBoss6A(int), LaunchMissileOnBoss6A(int), HomeMissileOnBoss6A(int);
void DrawMissileOnBoss6B(int), LaunchMissileOnBoss6B(int), HomeMissileOnBoss6B(int);
void DrawMissileOnBoss7A(int), LaunchMissileOnBoss7A(int), HomeMissileOnBoss7A(int);
void DrawMissileOnBoss7B(int), LaunchMissileOnBoss7B(int), HomeMissileOnBoss7B(int);
void DrawMissileOnBoss3A(int), LaunchMissileOnBoss3A(int), HomeMissileOnBoss3A(int);
void DrawMissileOnBoss3B(int), LaunchMissileOnBoss3B(int), HomeMissileOnBoss3B(int);
void DrawMissileOnBoss9A(int), LaunchMissileOnBoss9A(int), HomeMissileOnBoss9A(int);
void DrawMissileOnBoss9B(int), LaunchMissileOnBoss9B(int), HomeMissileOnBoss9B(int);
