#include "shell/assets.h"

#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "shell/app.h"
#include "shell/picture_catalogue.h"
#include "shell/score.h"

namespace {

constexpr int kPlayFieldLeft = 180, kPlayFieldRight = 620;
constexpr int32_t kStartHiScore = 500;
// Pictures in system memory; sounds with one buffer each, so a new play restarts the sound.
constexpr int kPictureMode = 1;
constexpr int kSoundBuffers = 1;

void LoadPictures(int from, int to) {
  for (int i = from; i < to; ++i) {
    const PictureEntry& entry = kPictureCatalogue[i];
    *entry.handle = zoDraw::LoadObject(std::string("IMAGE/") + entry.file + ".BMP", kPictureMode);
  }
}

}  // namespace

void LoadAssets() {
  zoDraw::Screen(800, 600, 2);
  zoDraw::SetClip(kPlayFieldLeft, 0, kPlayFieldRight, 600);
  LoadPictures(0, kPicturesBeforeSounds);
  gSndShot = zoSound::LoadObject("SOUND/SHOT.WAV", kSoundBuffers);
  gSndBom = zoSound::LoadObject("SOUND/BOM.WAV", kSoundBuffers);
  LoadPictures(kPicturesBeforeSounds, static_cast<int>(std::size(kPictureCatalogue)));
  gHiScore = kStartHiScore;
  gScene = 1;
  gPrevScene = 0;
}
