// The ship's two weapons and the missiles of the bomb volley: their schedules and the rules by which they
// move (whole pixels per frame). Their records and pools are in game/shot_pools.h.
#pragma once
#include <cstdint>

#include "game/shot_pools.h"

// Schedules: a main shot every 4 frames of a weapon's counter (slots 1 to 25 of each band in turn), the
// volley a group of four missiles every 3 frames until frame 147, when both weapons are armed again.
constexpr uint32_t kShotEvery = 4;
constexpr uint32_t kShotCycle = 100;
constexpr uint32_t kVolleyEvery = 3;
constexpr uint32_t kVolleyFrames = 147;

// One step of a weapon's fire schedule, once per frame and key that holds the weapon's fire.
void FirePlayerShotsA();
void FirePlayerShotsB();
// Places the main shot in slot a of the main band and, with the side shots on, b and c of the side bands;
// a busy slot is skipped.
void SpawnPlayerShotsA(int a, int b, int c);
void SpawnPlayerShotsB(int a, int b, int c);
// One step of the bomb volley, once per frame while it runs.
void FireBombVolley();
// Launches slots a, b, c, d of the four missile groups, each that is free.
void SpawnVolleyMissiles(int a, int b, int c, int d);
// The missiles and both weapons' shots with their muzzle flashes.
void DrawPlayerShots();
// The boom, once; nothing calls it.
void PlayBomSound();

// One frame of a shot's flight; slot is its index in its pool (the band follows from it).
void MoveShot(ShotSlot& shot, int slot);
// One frame of a volley missile's flight; slot is its index in gVolleyMissiles.
void MoveMissile(MissileSlot& missile, int slot);
