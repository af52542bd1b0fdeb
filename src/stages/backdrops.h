// What scrolls behind the stages: lists of tall picture strips that move down at speeds keyed on the stage clock,
// and the falling star streaks; also the backdrop pieces that no scene uses (passing pictures, side strips and
// the parade of boss pictures). Each stage calls its backdrop right after it clears the back buffer.
#pragma once
#include <cstdint>

#include "game/backdrop_records.h"

// Each draws every strip of its list where it stood, then moves the list for this frame.
void DrawBback1s();
void DrawBback2s();
void DrawBback3s();
void DrawBback6s();
void DrawBackdropScene4();
void DrawBackdropScene7();
void DrawWideBackdropA();  // no scene calls it
void DrawWideBackdropB();  // no scene calls it

// Lays every strip list as a new game starts: strip i at y = 120 - 480 i, so strip 0 covers rows 120 to 599.
void LayStripLists();

// Draws and moves the 100 star streaks; a streak that falls out of the field comes back at the top with a new
// speed of base to base + range - 1 pixels per second.
void DrawStarStreaks(int32_t range, int32_t base);

// The side panels of scene 4, over everything.
void DrawSidePanels();
// Pieces that no scene calls.
void DrawSideStripLeft();
void DrawSideStripRight();

struct PassingPicture {
  float x, y;
  float speed;  // pixels per second
  int32_t spare;
  uint32_t active;
};
inline PassingPicture gPassingPictureA, gPassingPictureB, gPassingPictureC;

void SpawnPassingPictureA();
void DrawPassingPictureA();
void MovePassingPictureA();
void SpawnPassingPictureB();
void DrawPassingPictureB();
void MovePassingPictureB();
void SpawnPassingPictureC();
void DrawPassingPictureC();
void MovePassingPictureC();

// The boss parade (records in gBossParade): one boss picture after the other down the field.
void SpawnBossParade();
void DrawBossParade();
void MoveBossParade();
