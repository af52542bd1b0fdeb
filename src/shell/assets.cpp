#include "shell/assets.h"

#include <string>

#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "shell/app.h"

namespace {
void LoadPictures(int first, int last) {
  for (int i = first; i < last; ++i) {
    const PictureEntry& entry = kPictureCatalogue[i];
    *entry.handle = zoDraw::LoadObject(std::string("IMAGE/") + entry.file + ".BMP", 1);
  }
}
}  // namespace

void LoadAssets() {
  zoDraw::Screen(800, 600, 2);
  zoDraw::SetClip(180, 0, 620, 600);  // the play field; the columns beside it stay black
  LoadPictures(0, kPicturesBeforeSounds);
  // One buffer each: a new play of a sound restarts it.
  gSndShot = zoSound::LoadObject("SOUND/SHOT.WAV", 1);
  gSndBom = zoSound::LoadObject("SOUND/BOM.WAV", 1);
  LoadPictures(kPicturesBeforeSounds, 150);
  gHiScore = 500;
  gScene = 1;
  gPrevScene = 0;
}
