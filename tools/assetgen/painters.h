// The picture families. Each painter draws one kind of picture; `variant` selects a row of the
// family's own style table (see each family's source).
#pragma once
#include "canvas.h"

namespace assetgen {

void PaintUnused(Canvas& c, int variant);

// explosions.cpp
void PaintBlastStrip(Canvas& c, int variant);
void PaintDebrisStrip(Canvas& c, int variant);
void PaintDeathDebris(Canvas& c, int variant);
void PaintJetFlame(Canvas& c, int variant);

// player.cpp
void PaintPlayerShip(Canvas& c, int variant);
void PaintPlayerGear(Canvas& c, int variant);

// player_shots.cpp
void PaintPlayerShot(Canvas& c, int variant);
void PaintMuzzleFlash(Canvas& c, int variant);

// bullets.cpp
void PaintOrbBullet(Canvas& c, int variant);
void PaintOrbStrip(Canvas& c, int variant);
void PaintDartBullet(Canvas& c, int variant);
void PaintVolleyStrip(Canvas& c, int variant);
void PaintSlantBullets(Canvas& c, int variant);

// big_shots.cpp
void PaintBigDrop(Canvas& c, int variant);
void PaintBeamStrip(Canvas& c, int variant);

// enemies.cpp
void PaintEnemy(Canvas& c, int variant);
void PaintSwooperStrip(Canvas& c, int variant);
void PaintSpinner(Canvas& c, int variant);

// bosses.cpp
void PaintBoss(Canvas& c, int variant);

// backdrops.cpp
void PaintBackdrop(Canvas& c, int variant);

// side_panel.cpp
void PaintSidePanel(Canvas& c, int variant);

// screens.cpp
void PaintScreen(Canvas& c, int variant);

// panel.cpp
void PaintScoreDigits(Canvas& c, int variant);
void PaintPanelStrip(Canvas& c, int variant);

}  // namespace assetgen
