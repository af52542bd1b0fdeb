// Stand-in loader until the picture catalogue lands: the display only.
#include "shell/assets.h"

#include "engine/draw/surface.h"
#include "shell/app.h"
#include "shell/score.h"

void LoadAssets() {
  zoDraw::Screen(800, 600, 2);
  gHiScore = 500;
  gScene = 1;
  gPrevScene = 0;
}
