#include "engine/system.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>

#include "engine/draw/present.h"
#include "engine/draw/surface.h"
#include "engine/sound/sound.h"
#include "engine/text/text.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/instance.h"
#include "platform/keys.h"
#include "platform/system_info.h"
#include "platform/window.h"

WaitEntry gWaits[11];

uint32_t gKey = 0, gLastKey = 0, gMouseButton = 0, gLastMouseButton = 0;
uint32_t gKeyCapture = 0, gCapturedKey = 0, gCountKey = 0, gKeyUpCount = 0, gAltKeyMode = 0;
uint32_t gImeEnabled = 0;
uint32_t gKeyStrokeState = 0, gKeyStrokeFound = 0;

uint32_t gCursorClipped = 0, gMessageBoxUp = 0, gCursorShown = 1, gErrorFlag = 0, gQuitDone = 0, gQuitState = 0;
uint32_t gFullScreen = 1, gMutex = 0;
int32_t gWindowX = 0, gWindowY = 0;
std::string gAppPath, gDataRoot, gCommandLine;

namespace {

constexpr const char* kErrorCaption = "エラー発生";
constexpr const char* kMessageCaption = "メッセージ";
constexpr const char* kWaitOutOfRange = "ウェイトNoが範囲外です";
// Box texts were limited to 255 bytes of Shift-JIS; the same texts in UTF-8 take up to half as many bytes
// again, so the bound here is wider. The data-root line keeps its 255 characters.
constexpr size_t kTextLimit = 1023;
constexpr size_t kLineLimit = 255;

bool WaitNumberValid(int n) { return n >= 1 && n <= 10; }

// The deadline has come when the clock has reached it; a signed difference keeps this true across the wrap
// of the 32-bit clock, for deadlines less than 24 days ahead.
bool Reached(uint32_t now, uint32_t deadline) { return static_cast<int32_t>(now - deadline) >= 0; }

std::string Format(const char* format, va_list args) {
  char buffer[kTextLimit + 1];
  std::vsnprintf(buffer, sizeof(buffer), format, args);
  return buffer;
}

int Box(plat::BoxKind kind, const std::string& text) {
  if (!gCursorShown) {
    plat::SetCursorVisible(true);
    gCursorShown = 1;
  }
  gMessageBoxUp = 1;
  const int answer = plat::ShowBox(kind, kMessageCaption, text);
  gMessageBoxUp = 0;
  zoSystem::ResetFrameTime();
  return answer;
}

}  // namespace

// ---- Error box and quit ----

int zoSystem::ShowError(const std::string& label, const std::string& message, int) {
  return ShowLoadError(label, message, {});
}

int zoSystem::ShowLoadError(const std::string& label, const std::string& message, const std::string& file) {
  std::string text = label + " : " + message;
  if (text.size() > kTextLimit) text.resize(kTextLimit);
  zoSound::Beep();
  plat::ShowBox(plat::BoxKind::Error, kErrorCaption, text, file);
  gErrorFlag = 1;
  ResetFrameTime();  // the time spent reading the box must not reach the next frame
  return 0;
}

int zoSystem::GetError() { return static_cast<int>(gErrorFlag); }

int zoSystem::QuitOnError() {
  if (gErrorFlag) Quit();
  return static_cast<int>(gErrorFlag);
}

int zoSystem::Quit() {
  if (gQuitDone) return 1;
  gQuitDone = 1;
  Release();
  zoDraw::ReleaseText();
  zoSound::Release();
  zoDraw::Release();
  if (gMutex) {
    plat::ReleaseInstanceLock();
    gMutex = 0;
  }
  if (gQuitState == 0) {
    plat::Event close;
    close.type = plat::EventType::CloseRequest;
    plat::PostEvent(close);
  }
  gQuitState = 2;
  return 1;
}

int zoSystem::Init() {
  for (auto& wait : gWaits) wait = {};
  EndKeyCapture();
  SetAltKeyMode(0);
  if (gFullScreen) ClipCursorToScreen();
  return 1;
}

void zoSystem::Release() { UnclipCursor(); }

// ---- Waits ----

int zoSystem::SetWait(int n, uint32_t ms) {
  if (!WaitNumberValid(n)) return ShowError("zoSystem::SetWait", kWaitOutOfRange);
  gWaits[n - 1] = {NowMs() + ms, true};
  return 1;
}

int zoSystem::InitWait(int n) {
  if (!WaitNumberValid(n)) return ShowError("zoSystem::InitWait", kWaitOutOfRange);
  gWaits[n - 1] = {};
  return 1;
}

int zoSystem::IsWaitOver(int n) {
  // Callers pass 1 to 10; anything else is simply never over.
  if (!WaitNumberValid(n)) return 0;
  const WaitEntry& wait = gWaits[n - 1];
  return wait.armed && Reached(NowMs(), wait.deadline) ? 1 : 0;
}

void zoSystem::Wait(uint32_t ms) {
  gWaits[10] = {NowMs() + ms, true};
  // Strictly past the deadline, as the old busy wait did.
  while (!Reached(NowMs(), gWaits[10].deadline + 1)) plat::SleepMs(1);
  gWaits[10] = {};
  ResetFrameTime();
}

// ---- Frame time ----

void zoSystem::ResetFrameTime() {
  gFrameSeconds = 0;
  gLastFrameTime = NowMs();
  gLastGateTime = NowMs();
}

void zoSystem::UpdateFrameTime() {
  gFrameSeconds = static_cast<float>(NowMs() - gLastFrameTime) / 1000.0f;
  gLastFrameTime = NowMs();
}

void zoSystem::Activate(int) {}

// ---- Keys ----

void zoSystem::UpdateKeyState(int virtualKey, int32_t* state) {
  if (plat::IsKeyDown(virtualKey)) {
    *state = *state == 0 ? 1 : 3;
  } else {
    *state = (*state == 1 || *state == 3) ? 2 : 0;
  }
  if (gWipeCounter != 0 || gTileOverlay != 0 || gKeyCapture != 0) *state = 0;
}

int zoSystem::GetKeyStroke(const int* keys) {
  if (gKeyStrokeState == 0 && gKey == 0 && gMouseButton == 0) gKeyStrokeState = 1;
  if (gKeyStrokeState == 1) {
    for (const int* k = keys; *k != 0; ++k) {
      const auto key = static_cast<uint32_t>(*k);
      if (key == gLastKey || key == gLastMouseButton) {
        gKeyStrokeFound = key;
        gKeyStrokeState = 2;
        break;
      }
    }
  }
  if (gKeyStrokeState != 2) return 0;
  const bool mouse = gKeyStrokeFound == 1 || gKeyStrokeFound == 2;
  if ((!mouse && gLastKey != gKeyStrokeFound) || (mouse && gLastMouseButton != gKeyStrokeFound)) {
    gKeyStrokeState = 0;
  }
  if ((!mouse && gKey == 0) || (mouse && gMouseButton == 0)) {
    gKeyStrokeState = 0;
    gLastKey = 0;
    gLastMouseButton = 0;
    return static_cast<int>(gKeyStrokeFound);
  }
  return 0;
}

void zoSystem::BeginKeyCapture() { gKeyCapture = 1; }

void zoSystem::EndKeyCapture() {
  gKeyCapture = 0;
  gKey = 0;
}

void zoSystem::SetCountKey(int virtualKey) {
  gCountKey = static_cast<uint32_t>(virtualKey);
  gKeyUpCount = 0;
}

int zoSystem::GetKeyCount() { return static_cast<int>(gKeyUpCount); }

void zoSystem::SetAltKeyMode(int mode) { gAltKeyMode = static_cast<uint32_t>(mode); }

// The window never starts text input, so there is no input method to switch; the setting is kept.
void zoSystem::EnableIME(int on) { gImeEnabled = static_cast<uint32_t>(on); }

// ---- Cursor ----

void zoSystem::ClipCursorRect(int, int, int, int) {
  // The window covers the screen, so keeping the pointer in the window keeps it in any such rectangle.
  plat::ConfineCursor(true);
  gCursorClipped = 1;
}

void zoSystem::ClipCursorToScreen() {
  ClipCursorRect(gWindowX, gWindowY, gWindowX + gScreenWidth, gWindowY + gScreenHeight);
}

void zoSystem::UnclipCursor() {
  plat::ConfineCursor(false);
  gCursorClipped = 0;
}

int zoSystem::IsCursorClipped() { return static_cast<int>(gCursorClipped); }

void zoSystem::SetMousePos(int x, int y) { plat::WarpMouse(x + gWindowX, y + gWindowY); }

// ---- Paths and files ----

const std::string& zoSystem::GetAppPath(int useDataRoot) {
  gAppPath = plat::ProgramDir();
  if (useDataRoot && !gDataRoot.empty()) {
    // The data root stands in for the folder above the program's: keep the program folder's own name.
    const std::string folder = gAppPath.substr(0, gAppPath.size() - 1);
    const auto slash = folder.rfind('/');
    const std::string last = slash == std::string::npos ? std::string() : folder.substr(slash + 1) + "/";
    gAppPath = gDataRoot + "/" + last;
  }
  return gAppPath;
}

const std::string& zoSystem::GetCommandLine() { return gCommandLine; }

void zoSystem::LoadDataRoot(const std::string& fileName) {
  gDataRoot.clear();
  std::ifstream in(plat::ConfigDir() + fileName);
  if (!in) return;
  std::string line;
  std::getline(in, line);
  if (line.size() > kLineLimit) line.resize(kLineLimit);
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '/') line.pop_back();
  gDataRoot = line;
}

void zoSystem::SaveNumber(const std::string& fileName, int value) {
  FILE* file = std::fopen((GetAppPath(1) + fileName).c_str(), "wt");
  if (!file) return;
  std::fprintf(file, "%d", value);
  std::fclose(file);
}

// A missing or unreadable file reads as 0.
int zoSystem::LoadNumber(const std::string& fileName) {
  FILE* file = std::fopen((GetAppPath(1) + fileName).c_str(), "rt");
  if (!file) return 0;
  int value = 0;
  if (std::fscanf(file, "%d", &value) != 1) value = 0;
  std::fclose(file);
  return value;
}

void zoSystem::SaveNumberB(const std::string& fileName, int value) { SaveNumber(fileName, value); }

int zoSystem::LoadNumberB(const std::string& fileName) { return LoadNumber(fileName); }

// ---- Queries and boxes ----

// While the display is up it is the screen the game draws on, and its depth is the one that counts.
int zoSystem::GetColorDepth() {
  if (const int bits = zoDraw::DisplayBitsPerPixel()) return bits;
  return plat::DesktopBitsPerPixel();
}

int zoSystem::IsWindowed() { return gFullScreen == 0 ? 1 : 0; }

void zoSystem::GetDate(int* year, int* month, int* day, char* weekdayName) {
  // The weekday names in Shift-JIS: 日 月 火 水 木 金 土.
  static constexpr char kNames[7][3] = {"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85",
                                        "\x96\xD8", "\x8B\xE0", "\x93\x79"};
  const plat::LocalTime now = plat::Now();
  *year = now.year;
  *month = now.month;
  *day = now.day;
  std::memcpy(weekdayName, kNames[now.weekday], 3);
}

void zoSystem::GetTime(int* hour, int* minute, int* second) {
  const plat::LocalTime now = plat::Now();
  *hour = now.hour;
  *minute = now.minute;
  *second = now.second;
}

namespace {
uint32_t Saturate32(uint64_t value) {
  return static_cast<uint32_t>(std::min<uint64_t>(value, std::numeric_limits<uint32_t>::max()));
}
}  // namespace

// There are no drive letters: every letter asks about the file system that holds the program.
// Four gigabytes or more read as the largest 32-bit value.
uint32_t zoSystem::GetDiskFree(char) { return Saturate32(plat::DiskFreeBytes(plat::ProgramDir())); }

uint32_t zoSystem::GetFreeMemory() { return Saturate32(plat::FreeMemoryBytes()); }

// Not a Windows system: the "other platform" answer.
int zoSystem::GetWindowsVersion() { return -1; }

void zoSystem::Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Format(format, args) + "\n";
  va_end(args);
  Box(plat::BoxKind::Message, text);
}

int zoSystem::Question(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const std::string text = Format(format, args) + "\n";
  va_end(args);
  return Box(plat::BoxKind::Question, text) == 1 ? 1 : 0;
}

int zoSystem::CheckWindowDepth(const std::string& settingFile) {
  static constexpr const char* kColourNames[4] = {"16", "256", "65536", "1670万"};
  int level = 0;
  switch (gBitsPerPixel) {
    case 8: level = 1; break;
    case 16: level = 2; break;
    case 24:
    case 32: level = 3; break;
    default: return 1;
  }
  if (!IsWindowed() || GetColorDepth() >= gBitsPerPixel) return 1;
  Message("%s%s%s%s", "　ウィンドウ状態で実行しようとしていますが、",
          ("画面が" + std::string(kColourNames[level - 1]) + "色以下に設定されています。\n").c_str(),
          ("正しく動作させるには、" + std::string(kColourNames[level]) + "色以上に設定するか、").c_str(),
          "フルスクリーンで実行させて下さい。");
  if (settingFile.empty()) {
    Quit();
    return 0;
  }
  const char* question = settingFile == "*" ? "フルスクリーンに切り換えますか？" : "フルスクリーンに設定し直しますか？";
  if (Question("%s", question)) {
    if (settingFile != "*") SaveNumber(settingFile, 1);
    gFullScreen = 1;
    return 1;
  }
  Quit();
  return 0;
}
