#include "shell/assets.h"

#include <span>
#include <string>

#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "game/picture_catalogue.h"
#include "game/score.h"
#include "shell/app.h"

namespace {
// A picture that cannot be read shows the error box, keeps its record and leaves its handle 0; loading goes on.
void LoadPictures(std::span<const PictureEntry> pictures) {
  for (const PictureEntry& entry : pictures) {
    *entry.handle = zoDraw::LoadObject(std::string("IMAGE/") + entry.file + ".BMP", 1);
  }
}
}  // namespace

void LoadAssets() {
  zoDraw::Screen(800, 600, 2);
  zoDraw::SetClip(180, 0, 620, 600);  // the play field; the columns beside it stay black
  const std::span<const PictureEntry> catalogue(kPictureCatalogue);
  LoadPictures(catalogue.first(kPicturesBeforeSounds));
  // One buffer each: a new play of a sound restarts it.
  gSndShot = zoSound::LoadObject("SOUND/SHOT.WAV", 1);
  gSndBom = zoSound::LoadObject("SOUND/BOM.WAV", 1);
  LoadPictures(catalogue.subspan(kPicturesBeforeSounds));
  LoadPictures(kPicturesAfterCatalogue);
  gHiScore = 500;
  ReturnToTitle();
}
