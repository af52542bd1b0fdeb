// assetgen: writes every picture, sound effect and song the game loads into IMAGE/, SOUND/ and MIDI/
// under the output folder. Same bytes on every run.
//
//   assetgen --out DIR [--music DIR] [--contact-sheet FILE.png [--only PREFIX,PREFIX] [--scale S]]
//            [--preview FILE.png] [--render-songs DIR [--soundfont FILE]]
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue.h"
#include "contact_sheet.h"
#include "file_writers.h"
#include "music_compiler.h"
#include "scene_preview.h"
#include "song_render.h"
#include "sound_effects.h"

using namespace assetgen;

namespace {

// The songs the scenes play, by file name under MIDI/; each is compiled from music/<name>.mml.
constexpr const char* kSongs[] = {"ZTM1", "ZTM2", "ZTM3", "ZTM4", "ZTM5", "ZTM6", "KRWN3", "ZTX"};

struct Options {
  std::string out;
  std::string music = ASSETGEN_MUSIC_DIR;
  std::string sheet;
  std::string only;
  std::string preview;
  double scale = 1.0;
  std::string renderSongs;
  std::string soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
};

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (!hasValue) return false;
    const std::string v = argv[++i];
    if (a == "--out")
      o.out = v;
    else if (a == "--music")
      o.music = v;
    else if (a == "--contact-sheet")
      o.sheet = v;
    else if (a == "--only")
      o.only = "," + v + ",";
    else if (a == "--preview")
      o.preview = v;
    else if (a == "--scale")
      o.scale = std::stod(v);
    else if (a == "--render-songs")
      o.renderSongs = v;
    else if (a == "--soundfont")
      o.soundFont = v;
    else
      return false;
  }
  return !o.out.empty();
}

// `list` is ",A,B,": a name is listed when it starts with one of the entries.
bool Listed(const std::string& list, const std::string& name) {
  for (size_t at = 1; at < list.size();) {
    const size_t end = list.find(',', at);
    if (name.rfind(list.substr(at, end - at), 0) == 0) return true;
    at = end + 1;
  }
  return false;
}

std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::vector<SheetItem> WritePictures(const std::string& out) {
  const auto pictures = Pictures();
  std::vector<SheetItem> painted(pictures.size());
  // Pictures are independent, so they are painted on a few threads; each is a pure function of its entry.
  const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  std::vector<std::string> errors(threads);
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      try {
        for (size_t i = t; i < pictures.size(); i += threads) {
          const PictureEntry& e = pictures[i];
          Canvas canvas(e.width, e.height);
          e.paint(canvas, e.variant);
          painted[i] = {e.name, e.width, e.height, canvas.Finished(e.finish)};
          WriteFile(out + "/IMAGE/" + e.name + ".BMP", EncodeBmp24(e.width, e.height, painted[i].rgb));
        }
      } catch (const std::exception& ex) {
        errors[t] = ex.what();
      }
    });
  }
  for (std::thread& th : pool) th.join();
  for (const std::string& e : errors) {
    if (!e.empty()) throw std::runtime_error(e);
  }
  return painted;
}

// Returns each song's length in seconds, in the order of kSongs.
std::vector<double> WriteSongs(const Options& o) {
  std::vector<double> seconds;
  for (const char* name : kSongs) {
    const std::string source = o.music + "/" + name + ".mml";
    Song song;
    try {
      song = CompileSong(ReadText(source));
    } catch (const SongError& e) {
      throw std::runtime_error(source + ": " + e.what());
    }
    WriteFile(o.out + "/MIDI/" + name + ".MID", EncodeSmf(song));
    seconds.push_back(song.Seconds());
  }
  return seconds;
}

void RenderSongs(const Options& o, const std::vector<double>& seconds) {
  for (size_t i = 0; i < std::size(kSongs); ++i) {
    const char* name = kSongs[i];
    const auto pcm = RenderSong(o.out + "/MIDI/" + name + ".MID", o.soundFont, seconds[i]);
    WriteFile(o.renderSongs + "/" + name + ".wav", EncodeWav16(kRenderRate, 2, pcm));
    std::printf("rendered %s: %.1f s\n", name, static_cast<double>(pcm.size()) / 2 / kRenderRate);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: assetgen --out DIR [--music DIR] [--contact-sheet FILE.png [--only PREFIX,PREFIX] "
                 "[--scale S]] [--preview FILE.png] [--render-songs DIR [--soundfont FILE]]\n");
    return 2;
  }
  try {
    std::vector<SheetItem> painted = WritePictures(o.out);
    WriteFile(o.out + "/SOUND/SHOT.WAV", EncodeWav16(kEffectRate, 1, SynthShot()));
    WriteFile(o.out + "/SOUND/BOM.WAV", EncodeWav16(kEffectRate, 1, SynthExplosion()));
    const std::vector<double> songSeconds = WriteSongs(o);
    if (!o.preview.empty()) WriteScenePreview(o.preview, painted);
    if (!o.sheet.empty()) {
      if (!o.only.empty()) {
        std::erase_if(painted, [&](const SheetItem& s) { return !Listed(o.only, s.name); });
      }
      WriteContactSheet(o.sheet, painted, o.scale);
    }
    if (!o.renderSongs.empty()) RenderSongs(o, songSeconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
