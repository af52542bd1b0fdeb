// zantorex-runner: plays the real game on the headless backend from a script of timed inputs, as fast as the
// CPU allows, and prints one state line every N frames. Scenario tests compare those lines with a file.
//
//   zantorex-runner [--script FILE] [--frames N] [--every N] [--seed N] [--dump DIR] [--expect FILE] [--wav FILE]
// --dump writes a BMP of the frame at every state line, and of every box the game shows in its window.
// --wav writes what the sound device would have played over the run (effects and music, 16-bit stereo).
//
// Script lines (# starts a comment):
//   frames N | every N | seed N          the same as the options (options given on the command line win)
//   at F down KEY | up KEY | tap KEY     key events before frame F (tap: down before F, up before F+1)
//   at F mouse X Y | lbutton down|up | rbutton down|up | ldouble | rdouble
//   at F activate | deactivate | close | scene N
//   at F song-ended                      the song's end, as the sound device reports it (a looping song restarts)
//   at F hit                             the ship is struck, as by an enemy bullet
//   at F clock X | boss-energy N         the stage clock, or the energy of the stage's boss (test tools, to reach
//                                        a window fast)
//   at F print                           a state line after frame F as well
//   at F spawn KIND [SLOT]               puts an enemy kind (Szak10...) into play in whatever stage runs, every
//                                        free slot or only SLOT; from then on the stage flies it and its bullets
//   at F visitors-only                   from then on the stages leave out their own kinds, waves and bullet
//                                        groups: only the spawned kinds fly (a bare stage to watch them in)
//   at F expect NAME=VALUE ...           as print, and the line must hold each value (the run fails otherwise);
//                                        NAME is a field of the line, or a part of live= (shots missiles homing
//                                        enemies bullets capsule) or of boss= (boss2 ... boss9)
// KEY is a number (virtual-key code) or a name: Enter Esc Space Left Right Up Down Shift Ctrl Alt F1..F12 A..Z 0..9.
// With ZANTOREX_UPDATE_EXPECTED=1 in the environment, --expect writes the file instead of comparing.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "enemies/visitors.h"
#include "engine/byte_writer.h"
#include "engine/system.h"
#include "game/bosses.h"
#include "game/scene.h"
#include "game/score.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "player/ship.h"
#include "shell/app.h"
#include "shell/live_objects.h"
#include "stages/boss.h"
#include "stages/stage_frame.h"

namespace {

struct Action {
  plat::Event event;
  int forceScene = 0;  // 'scene N' sets the scene instead of sending an event
  bool hitShip = false;
  bool setClock = false;       // 'clock X'
  bool setBossEnergy = false;  // 'boss-energy N'
  float value = 0.0f;
  int spawnKind = -1;  // 'spawn KIND [SLOT]'
  int spawnSlot = -1;
  bool visitorsOnly = false;  // 'visitors-only'
};

struct Options {
  std::string script;
  std::string expect;
  std::string dumpDir;
  std::string wav;
  long frames = -1;
  long every = -1;
  long seed = -1;
};

std::multimap<long, Action> gActions;
long gFrames = 600;
long gEvery = 60;
long gFrame = 0;
bool gStopping = false;
std::string gDumpDir;
std::vector<std::string> gLines;
std::set<long> gPrintFrames;

// An 'at F expect NAME=VALUE ...' line of the script: what the state line after frame F must hold.
struct Expectation {
  std::string where;  // script:line
  std::vector<std::pair<std::string, std::string>> values;
};
std::multimap<long, Expectation> gExpectations;
int gExpectationsFailed = 0;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "zantorex-runner: %s\n", message.c_str());
  std::exit(2);
}

int ParseKey(const std::string& name) {
  static const std::map<std::string, int> kNames = {
      {"enter", vk::kEnter}, {"esc", vk::kEscape}, {"space", vk::kSpace}, {"left", vk::kLeft},    {"right", vk::kRight},
      {"up", vk::kUp},       {"down", vk::kDown},  {"shift", vk::kShift}, {"ctrl", vk::kControl}, {"alt", vk::kAlt},
  };
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (auto it = kNames.find(lower); it != kNames.end()) return it->second;
  if (lower.size() == 1 && std::isalpha(static_cast<unsigned char>(lower[0]))) return vk::kA + (lower[0] - 'a');
  if (lower.size() >= 2 && lower[0] == 'f' && std::isdigit(static_cast<unsigned char>(lower[1]))) {
    const int n = std::atoi(lower.c_str() + 1);
    if (n >= 1 && n <= 12) return vk::Function(n);
  }
  if (lower.size() == 1 && std::isdigit(static_cast<unsigned char>(lower[0]))) return vk::k0 + (lower[0] - '0');
  char* end = nullptr;
  const long code = std::strtol(name.c_str(), &end, 10);
  if (end && *end == '\0' && code > 0 && code < vk::kCount) return static_cast<int>(code);
  Fail("unknown key '" + name + "'");
}

void AddEvent(long frame, plat::EventType type, int key = 0, int x = 0, int y = 0) {
  Action action;
  action.event.type = type;
  action.event.key = key;
  action.event.x = x;
  action.event.y = y;
  gActions.emplace(frame, action);
}

Expectation ParseExpectation(std::istringstream& words, const std::string& where) {
  Expectation expectation{where, {}};
  for (std::string word; words >> word;) {
    const auto equals = word.find('=');
    if (equals == 0 || equals == std::string::npos || equals + 1 == word.size()) {
      Fail(where + "expected NAME=VALUE, not '" + word + "'");
    }
    expectation.values.emplace_back(word.substr(0, equals), word.substr(equals + 1));
  }
  if (expectation.values.empty()) Fail(where + "expected 'expect NAME=VALUE ...'");
  return expectation;
}

void ParseScript(const std::string& path, Options& fromScript) {
  std::ifstream in(path);
  if (!in) Fail("cannot read script " + path);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string word;
    if (!(words >> word)) continue;
    const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
    if (word == "frames") {
      if (!(words >> fromScript.frames)) Fail(where + "expected 'frames N'");
      continue;
    }
    if (word == "every") {
      if (!(words >> fromScript.every)) Fail(where + "expected 'every N'");
      continue;
    }
    if (word == "seed") {
      if (!(words >> fromScript.seed)) Fail(where + "expected 'seed N'");
      continue;
    }
    if (word != "at") Fail(where + "expected 'at', 'frames', 'every' or 'seed'");
    long frame = 0;
    std::string what;
    if (!(words >> frame >> what)) Fail(where + "expected 'at FRAME ACTION'");
    using plat::EventType;
    std::string arg;
    if (what == "down" || what == "up" || what == "tap") {
      if (!(words >> arg)) Fail(where + "missing key");
      const int key = ParseKey(arg);
      if (what == "up") {
        AddEvent(frame, EventType::KeyUp, key);
      } else {
        AddEvent(frame, EventType::KeyDown, key);
        if (what == "tap") AddEvent(frame + 1, EventType::KeyUp, key);
      }
    } else if (what == "mouse") {
      int x = 0, y = 0;
      if (!(words >> x >> y)) Fail(where + "expected 'mouse X Y'");
      AddEvent(frame, EventType::MouseMove, 0, x, y);
    } else if (what == "lbutton" || what == "rbutton") {
      if (!(words >> arg) || (arg != "down" && arg != "up")) Fail(where + "expected down or up");
      const bool left = what == "lbutton";
      const bool down = arg == "down";
      AddEvent(frame, left ? (down ? EventType::LButtonDown : EventType::LButtonUp)
                           : (down ? EventType::RButtonDown : EventType::RButtonUp));
    } else if (what == "ldouble") {
      AddEvent(frame, EventType::LDoubleClick);
    } else if (what == "rdouble") {
      AddEvent(frame, EventType::RDoubleClick);
    } else if (what == "activate") {
      AddEvent(frame, EventType::Activate);
    } else if (what == "deactivate") {
      AddEvent(frame, EventType::Deactivate);
    } else if (what == "close") {
      AddEvent(frame, EventType::CloseRequest);
    } else if (what == "song-ended") {
      AddEvent(frame, EventType::SongEnded);
    } else if (what == "hit") {
      Action action;
      action.hitShip = true;
      gActions.emplace(frame, action);
    } else if (what == "print") {
      gPrintFrames.insert(frame);
    } else if (what == "expect") {
      gExpectations.emplace(frame, ParseExpectation(words, where));
      gPrintFrames.insert(frame);
    } else if (what == "clock" || what == "boss-energy") {
      Action action;
      if (!(words >> action.value)) Fail(where + "expected '" + what + " VALUE'");
      (what == "clock" ? action.setClock : action.setBossEnergy) = true;
      gActions.emplace(frame, action);
    } else if (what == "spawn") {
      Action action;
      if (!(words >> arg)) Fail(where + "expected 'spawn KIND [SLOT]'");
      for (int k = 0; k < kKindCount; ++k) {
        if (arg == kKindNames[k]) action.spawnKind = k;
      }
      if (action.spawnKind < 0) Fail(where + "unknown kind '" + arg + "'");
      if (!(words >> action.spawnSlot)) action.spawnSlot = -1;
      gActions.emplace(frame, action);
    } else if (what == "visitors-only") {
      Action action;
      action.visitorsOnly = true;
      gActions.emplace(frame, action);
    } else if (what == "scene") {
      Action action;
      if (!(words >> action.forceScene)) Fail(where + "expected 'scene N'");
      gActions.emplace(frame, action);
    } else {
      Fail(where + "unknown action '" + what + "'");
    }
  }
}

// The boss of the stage in play; none outside the stages.
const BossView* ActiveBoss() {
  if (!IsStageScene(gScene)) return nullptr;
  return &BossDescriptionOf(StageProgramOf(gScene).boss.boss).view;
}

// Queues everything scheduled up to and including frame.
void QueueThrough(long frame) {
  while (!gActions.empty() && gActions.begin()->first <= frame) {
    const Action& action = gActions.begin()->second;
    if (action.forceScene) {
      gScene = SceneOfNumber(action.forceScene);
      gPrevScene = Scene::None;
    } else if (action.hitShip) {
      gPlayerAlive = 0;
    } else if (action.setClock) {
      gStageClock = action.value;
    } else if (action.setBossEnergy) {
      if (const BossView* boss = ActiveBoss()) *boss->hp = action.value;
    } else if (action.visitorsOnly) {
      SetVisitorsOnly(true);
    } else if (action.spawnKind >= 0) {
      if (!AddVisitor(static_cast<Kind>(action.spawnKind), action.spawnSlot)) {
        Fail(std::string("kind ") + kKindNames[action.spawnKind] + " cannot be spawned yet");
      }
    } else {
      plat::headless::Push(action.event);
    }
    gActions.erase(gActions.begin());
  }
}

void Stop() {
  if (gStopping) return;
  gStopping = true;
  plat::Event close;
  close.type = plat::EventType::CloseRequest;
  plat::headless::Push(close);
}

// The device's output over the run: after every frame and every idle wait the mix is pulled, in the device's
// blocks, up to the virtual clock's time, so that sounds start, and the song ends, where they would in play.
class WavRecorder {
 public:
  void CatchUp() {
    const int64_t due = plat::Counter() * plat::kMixRate / plat::headless::kTicksPerSecond;
    while (frames_ + plat::kDeviceBlockFrames <= due) {
      const size_t at = samples_.size();
      samples_.resize(at + size_t{plat::kDeviceBlockFrames} * plat::kMixChannels);
      plat::RenderAudio(samples_.data() + at, plat::kDeviceBlockFrames);
      frames_ += plat::kDeviceBlockFrames;
    }
  }

  void Write(const std::string& path) const {
    const auto dataBytes = static_cast<uint32_t>(samples_.size() * sizeof(int16_t));
    constexpr uint32_t kFrameBytes = plat::kMixChannels * sizeof(int16_t);
    std::vector<uint8_t> bytes{'R', 'I', 'F', 'F'};
    Put32(bytes, 36 + dataBytes);
    bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(bytes, 16);
    Put16(bytes, 1);  // PCM
    Put16(bytes, plat::kMixChannels);
    Put32(bytes, plat::kMixRate);
    Put32(bytes, plat::kMixRate * kFrameBytes);
    Put16(bytes, kFrameBytes);
    Put16(bytes, 16);
    bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
    Put32(bytes, dataBytes);
    for (int16_t s : samples_) Put16(bytes, static_cast<uint16_t>(s));
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) Fail("cannot write " + path);
  }

 private:
  int64_t frames_ = 0;
  std::vector<int16_t> samples_;
};

std::unique_ptr<WavRecorder> gWav;

// An 800x600 RGB565 picture as a 24-bit BMP file in the dump folder.
void DumpPicture(const std::vector<uint16_t>& pixels, const char* name) {
  std::ofstream out(gDumpDir + "/" + name, std::ios::binary);
  const int w = plat::kFrameWidth, h = plat::kFrameHeight;
  const uint32_t imageSize = static_cast<uint32_t>(w * h * 3);
  auto put16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); };
  auto put32 = [&](uint32_t v) {
    put16(static_cast<uint16_t>(v & 0xFFFF));
    put16(static_cast<uint16_t>(v >> 16));
  };
  out.write("BM", 2);
  put32(54 + imageSize);
  put32(0);
  put32(54);
  put32(40);
  put32(static_cast<uint32_t>(w));
  put32(static_cast<uint32_t>(h));
  put16(1);
  put16(24);
  put32(0);
  put32(imageSize);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) {
      const uint16_t p = pixels[static_cast<size_t>(y) * w + x];
      const int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      out.put(static_cast<char>((b << 3) | (b >> 2)));
      out.put(static_cast<char>((g << 2) | (g >> 4)));
      out.put(static_cast<char>((r << 3) | (r >> 2)));
    }
  }
}

void DumpFrame(long frame) {
  char name[64];
  std::snprintf(name, sizeof(name), "frame%06ld.bmp", frame);
  DumpPicture(plat::headless::LastFrame(), name);
}

// Every box drawn in the window, as the player would see it.
void DumpBox(const plat::headless::BoxRecord&, const std::vector<uint16_t>& picture) {
  static int count = 0;
  char name[64];
  std::snprintf(name, sizeof(name), "box%04d.bmp", ++count);
  DumpPicture(picture, name);
}

// The scene and its clock, the score and the ship, the objects in play (shots, volley missiles, homing weapons,
// enemies, enemy and boss bullets, capsule), every boss's energy, where the stage's boss stands, its script
// timer and its attack counter, and the frame's hash.
std::string StateLine() {
  const LiveObjects live = CountLiveObjects();
  char active[128] = "bossxy=- script=- attack=-";
  if (const BossView* boss = ActiveBoss()) {
    std::snprintf(active, sizeof(active), "bossxy=%.2f,%.2f script=%.3f attack=%d", static_cast<double>(*boss->x),
                  static_cast<double>(*boss->y), static_cast<double>(*boss->scriptTimer), *boss->attackCounter);
  }
  char line[640];
  std::snprintf(line, sizeof(line),
                "frame=%ld scene=%d changed=%d clock=%.3f score=%d energy=%d bombs=%d ship=%d,%d "
                "live=%d/%d/%d/%d/%d/%d boss=%.1f/%.1f/%.1f/%.1f/%.1f/%.1f/%.1f/%.1f %s hash=%016" PRIx64,
                gFrame, SceneNumber(gScene), gSceneChanged, static_cast<double>(gStageClock), gScore, gEnergy, gBombs,
                static_cast<int>(gPlayerX), static_cast<int>(gPlayerY), live.shots, live.missiles, live.homing,
                live.enemies, live.bullets, live.capsule, static_cast<double>(gBoss2.hp),
                static_cast<double>(gBoss4.hp), static_cast<double>(gBoss8.hp), static_cast<double>(gBoss5.hp),
                static_cast<double>(gBoss6.hp), static_cast<double>(gBoss7.hp), static_cast<double>(gBoss3.hp),
                static_cast<double>(gBoss9.hp), active, plat::headless::LastFrameHash());
  return line;
}

// The fields of a state line by name: each NAME=VALUE of it, and the parts of live= and boss= by the names of
// their families and bosses, in the order StateLine writes them.
std::map<std::string, std::string> StateFields(const std::string& line) {
  static const std::map<std::string, std::vector<std::string>> kParts = {
      {"live", {"shots", "missiles", "homing", "enemies", "bullets", "capsule"}},
      {"boss", {"boss2", "boss4", "boss8", "boss5", "boss6", "boss7", "boss3", "boss9"}},
  };
  std::map<std::string, std::string> fields;
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    const auto equals = word.find('=');
    const std::string name = word.substr(0, equals), value = word.substr(equals + 1);
    fields[name] = value;
    if (const auto parts = kParts.find(name); parts != kParts.end()) {
      std::istringstream values(value);
      std::string part;
      for (const std::string& partName : parts->second) {
        if (std::getline(values, part, '/')) fields[partName] = part;
      }
    }
  }
  return fields;
}

// Every expectation of the frame against its state line; each value that differs is said on stderr.
void CheckExpectations(long frame) {
  const auto [first, last] = gExpectations.equal_range(frame);
  if (first == last) return;
  const std::string line = StateLine();
  const std::map<std::string, std::string> fields = StateFields(line);
  for (auto it = first; it != last; ++it) {
    for (const auto& [name, want] : it->second.values) {
      const auto field = fields.find(name);
      const std::string got = field == fields.end() ? "(no such field)" : field->second;
      if (got == want) continue;
      std::fprintf(stderr, "%sframe %ld: expected %s=%s, the state line has %s\n  %s\n", it->second.where.c_str(),
                   frame, name.c_str(), want.c_str(), got.c_str(), line.c_str());
      ++gExpectationsFailed;
    }
  }
  gExpectations.erase(first, last);
}

// Whether every expectation held; one that the run never reached did not.
bool ExpectationsHeld() {
  for (const auto& [frame, expectation] : gExpectations) {
    std::fprintf(stderr, "%sframe %ld: never reached (the run ended on frame %ld)\n", expectation.where.c_str(), frame,
                 gFrame);
    ++gExpectationsFailed;
  }
  return gExpectationsFailed == 0;
}

void OnFrame() {
  if (gWav) gWav->CatchUp();
  if (gStopping) return;
  ++gFrame;
  if ((gEvery > 0 && gFrame % gEvery == 0) || gPrintFrames.count(gFrame) != 0) {
    gLines.push_back(StateLine());
    if (!gDumpDir.empty()) DumpFrame(gFrame);
  }
  CheckExpectations(gFrame);
  if (gFrame >= gFrames) {
    Stop();
    return;
  }
  QueueThrough(gFrame + 1);
}

void OnIdle() {
  // The game is waiting in the background: hand it whatever the script does next, or end the run.
  if (gWav) gWav->CatchUp();
  if (gStopping) return;
  if (gActions.empty()) {
    Stop();
    return;
  }
  QueueThrough(gActions.begin()->first);
}

int Compare(const std::string& expectPath) {
  const char* update = std::getenv("ZANTOREX_UPDATE_EXPECTED");
  if (update && std::string(update) == "1") {
    std::ofstream out(expectPath);
    for (const auto& line : gLines) out << line << '\n';
    std::fprintf(stderr, "zantorex-runner: wrote %s\n", expectPath.c_str());
    return 0;
  }
  std::ifstream in(expectPath);
  if (!in) Fail("cannot read expected file " + expectPath);
  std::vector<std::string> expected;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) expected.push_back(line);
  }
  for (size_t i = 0; i < std::max(expected.size(), gLines.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(nothing)";
    const std::string got = i < gLines.size() ? gLines[i] : "(nothing)";
    if (want != got) {
      std::fprintf(stderr, "state line %zu differs\n  expected: %s\n  got:      %s\n", i + 1, want.c_str(),
                   got.c_str());
      return 1;
    }
  }
  std::printf("%zu state lines match %s\n", gLines.size(), expectPath.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) Fail("missing value after " + arg);
      return argv[++i];
    };
    if (arg == "--script")
      options.script = value();
    else if (arg == "--expect")
      options.expect = value();
    else if (arg == "--dump")
      options.dumpDir = value();
    else if (arg == "--wav")
      options.wav = value();
    else if (arg == "--frames")
      options.frames = std::atol(value().c_str());
    else if (arg == "--every")
      options.every = std::atol(value().c_str());
    else if (arg == "--seed")
      options.seed = std::atol(value().c_str());
    else
      Fail("unknown option " + arg);
  }
  Options fromScript;
  if (!options.script.empty()) ParseScript(options.script, fromScript);
  gFrames = options.frames >= 0 ? options.frames : fromScript.frames >= 0 ? fromScript.frames : gFrames;
  gEvery = options.every >= 0 ? options.every : fromScript.every >= 0 ? fromScript.every : gEvery;
  const long seed = options.seed >= 0 ? options.seed : fromScript.seed >= 0 ? fromScript.seed : 1;
  gDumpDir = options.dumpDir;
  if (!options.wav.empty()) gWav = std::make_unique<WavRecorder>();

  plat::Init(plat::Backend::Headless);
  if (!gDumpDir.empty()) plat::headless::SetBoxObserver(DumpBox);
  plat::headless::SetWallSeconds(seed);
  plat::headless::SetIdleHandler(OnIdle);
  RestartFrameClock();
  SetFrameObserver(OnFrame);
  QueueThrough(1);

  char programName[] = "zantorex";
  char* gameArgv[] = {programName, nullptr};
  GameMain(1, gameArgv);
  if (gWav) gWav->Write(options.wav);
  plat::Shutdown();

  const bool held = ExpectationsHeld();
  if (!options.expect.empty()) {
    const int status = Compare(options.expect);
    return held ? status : 1;
  }
  for (const auto& line : gLines) std::printf("%s\n", line.c_str());
  return held ? 0 : 1;
}
