// Controls of the headless backend, and the hooks by which tests reach under the platform's services: for
// tests and the headless runner only, never for the game.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/font.h"
#include "platform/joystick.h"
#include "platform/music.h"
#include "platform/window.h"

namespace plat::headless {

// Virtual clock: Counter() ticks are microseconds. Millis() = offset + Counter() / 1000 (mod 2^32).
constexpr int64_t kTicksPerSecond = 1000000;
void SetMillisOffset(uint32_t offset);  // lets tests put the 32-bit wrap wherever they like
void AdvanceMs(uint32_t ms);
void AdvanceTicks(int64_t ticks);
void SetWallSeconds(int64_t seconds);

// Called when the game waits for an event and none is queued (the game is inactive): the runner queues its
// next scripted events there. If the queue is still empty afterwards, the wait returns after one virtual frame.
void SetIdleHandler(std::function<void()> handler);

// Queues an event for the game, as if the window system had sent it.
void Push(const Event& event);
void PushKey(int key, bool down);

// The frames presented so far.
int64_t FrameCount();
// 64-bit hash of the last presented frame (0 before the first).
uint64_t LastFrameHash();
// The last presented frame, 800x600 RGB565, copied out.
std::vector<uint16_t> LastFrame();

// Boxes shown so far; Question boxes take their answers from the queue (1 Yes, 0 No; No when it is empty).
// While the window is open and the engine has set its painter, each box is also drawn over the last frame, as
// the player would see it: pictureHash is that picture's hash (0 when none was drawn).
struct BoxRecord {
  BoxKind kind;
  std::string caption;
  std::string text;
  std::string file;
  uint64_t pictureHash = 0;
};
const std::vector<BoxRecord>& Boxes();
// The picture of the last box drawn in the window, 800x600 RGB565; empty when none was.
const std::vector<uint16_t>& LastBoxPicture();
// Called with every box drawn in the window and its picture (the runner writes them beside its frames).
void SetBoxObserver(std::function<void(const BoxRecord&, const std::vector<uint16_t>&)> observer);
void ClearBoxes();
void QueueAnswer(int answer);

// Instance lock: whether another copy is taken to be running; RaiseCount counts the raise requests sent.
void SetOtherCopyRunning(bool running);
int RaiseCount();

// Scripted pads: a pad answers with the reading it was last set to, until it is unplugged. Both start unplugged.
void SetPad(int pad, const PadReading& reading);
void UnplugPad(int pad);

bool WindowOpen();
bool CursorVisible();
bool VSyncOn();

// Back to a fresh state: clock at 0, empty queues, no frames, no boxes, no pads.
void Reset();

}  // namespace plat::headless

namespace plat {
// Hash of an RGB565 frame as the headless backend computes it.
uint64_t HashFrame(const uint16_t* pixels, int width, int height, int pitch);
}  // namespace plat

namespace plat {
// Makes the next OpenAudio fail as on a machine without a sound card (and closes the device, releasing every
// voice), or lets it succeed again.
void SetAudioDeviceMissing(bool missing);

// Makes every later OpenFont of kind (and of names that fall back on it) read this file. Returns false, and
// changes nothing, when the file cannot be opened as a font. For tests that compare pixels.
bool PinFontFile(FaceKind kind, const std::string& path);

// Frees every font as ReleaseFonts does and drops fontconfig's configuration with every face found through it:
// the next font call reads the configuration again (FONTCONFIG_FILE included), as the program's first one does.
void ForgetFontSetup();
}  // namespace plat

namespace plat::music {
// Replaces the synthesiser (null: back to the soundfont's). The service owns it from here on.
void UseSynth(std::unique_ptr<Synth> synth);

// While on, every command the service receives is noted as a word ("open", "seek", "play", "stop",
// "close"); TakeTrace returns them space-separated and starts a new trace.
void TraceCommands(bool on);
std::string TakeTrace();
}  // namespace plat::music
