// The headless backend: no window and no device. Frames are kept for hashing, boxes are logged.
#include <cstddef>
#include <cstring>
#include <deque>

#include "platform/detail.h"
#include "platform/headless.h"

namespace plat {

// Hashes row by row using pitch, so bytes past width are never read. Each memcpy loads four 16-bit
// pixels as one word without needing alignment, so the value depends on the machine's byte order.
// Pixels left over when width is not a multiple of four are mixed in one at a time.
uint64_t HashFrame(const uint16_t* pixels, int width, int height, int pitch) {
  // Four pixels a step; the multiply-xorshift mix is plenty for telling frames apart.
  uint64_t h = 0xcbf29ce484222325ULL;
  for (int y = 0; y < height; ++y) {
    const uint16_t* row = pixels + static_cast<ptrdiff_t>(y) * pitch;
    int x = 0;
    for (; x + 4 <= width; x += 4) {
      uint64_t w;
      std::memcpy(&w, row + x, sizeof(w));
      h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
      h ^= h >> 29;
    }
    for (; x < width; ++x) {
      h = (h ^ row[x]) * 0x9E3779B97F4A7C15ULL;
      h ^= h >> 29;
    }
  }
  return h;
}

namespace {
// The frame is not copied at present: the caller's buffer holds it until its next present.
const uint16_t* gFramePixels = nullptr;
int gFramePitch = 0;
int64_t gFrameCount = 0;
bool gVSync = false;
bool gCursorVisible = true;
bool gWindowOpen = false;
bool gOtherCopy = false;
int gRaiseCount = 0;
std::vector<headless::BoxRecord> gBoxes;
std::vector<uint16_t> gBoxPicture;
std::function<void(const headless::BoxRecord&, const std::vector<uint16_t>&)> gBoxObserver;
std::deque<int> gAnswers;
std::function<void()> gIdleHandler;
}  // namespace

namespace detail::headless {
void Present(const uint16_t* pixels, int pitch) {
  // A null frame still counts as presented but keeps the previous pointer, so LastFrame and
  // LastFrameHash show the earlier picture.
  if (pixels) {
    gFramePixels = pixels;
    gFramePitch = pitch;
  }
  ++gFrameCount;
}
void SetVSync(bool on) { gVSync = on; }
void SetCursorVisible(bool visible) { gCursorVisible = visible; }
void SetWindowOpen(bool open) { gWindowOpen = open; }
int ShowBox(const BoxRequest& request) {
  plat::headless::BoxRecord record{request.kind, request.caption, request.text, request.file, 0};
  // The box is painted over a copy of the last frame only while the window is open and PaintBox
  // succeeds. The record is logged either way, with pictureHash 0 when nothing was painted.
  if (gWindowOpen) {
    std::vector<uint16_t> picture = plat::headless::LastFrame();
    std::vector<BoxButton> buttons;
    if (PaintBox(request, picture, buttons)) {
      record.pictureHash = HashFrame(picture.data(), kFrameWidth, kFrameHeight, kFrameWidth);
      gBoxPicture = std::move(picture);
      if (gBoxObserver) gBoxObserver(record, gBoxPicture);
    }
  }
  gBoxes.push_back(std::move(record));
  // Boxes that are not questions return 0 and leave queued answers for later questions.
  if (request.kind != BoxKind::Question) return 0;
  if (gAnswers.empty()) return 0;
  const int answer = gAnswers.front();
  gAnswers.pop_front();
  return answer;
}
bool OtherCopyRunning() { return gOtherCopy; }
void Idle() {
  if (gIdleHandler) gIdleHandler();
  // Runs the handler first so it can queue events. If the queue is still empty, the clock moves
  // one sixtieth of a second (16666 ticks), so a waiting loop keeps going.
  if (QueueEmpty()) VirtualAdvanceTicks(plat::headless::kTicksPerSecond / 60);
}
void NoteRaiseSent() { ++gRaiseCount; }
}  // namespace detail::headless

namespace headless {
void SetIdleHandler(std::function<void()> handler) { gIdleHandler = std::move(handler); }
void Push(const Event& event) { detail::Enqueue(event); }
void PushKey(int key, bool down) {
  Event event;
  event.type = down ? EventType::KeyDown : EventType::KeyUp;
  event.key = key;
  detail::Enqueue(event);
}
int64_t FrameCount() { return gFrameCount; }
uint64_t LastFrameHash() {
  if (!gFramePixels) return 0;
  // Hashes the caller's buffer in place, with the pitch stored at present time.
  return HashFrame(gFramePixels, kFrameWidth, kFrameHeight, gFramePitch);
}
std::vector<uint16_t> LastFrame() {
  // All zeros before the first present; rows are copied one by one so the result is tightly packed
  // at kFrameWidth.
  std::vector<uint16_t> out(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0);
  if (!gFramePixels) return out;
  for (int y = 0; y < kFrameHeight; ++y) {
    std::memcpy(&out[static_cast<size_t>(y) * kFrameWidth], gFramePixels + static_cast<ptrdiff_t>(y) * gFramePitch,
                kFrameWidth * sizeof(uint16_t));
  }
  return out;
}
const std::vector<BoxRecord>& Boxes() { return gBoxes; }
const std::vector<uint16_t>& LastBoxPicture() { return gBoxPicture; }
void SetBoxObserver(std::function<void(const BoxRecord&, const std::vector<uint16_t>&)> observer) {
  gBoxObserver = std::move(observer);
}
// Clears only the records; the last box picture and queued answers stay.
void ClearBoxes() { gBoxes.clear(); }
void QueueAnswer(int answer) { gAnswers.push_back(answer); }
void SetOtherCopyRunning(bool running) { gOtherCopy = running; }
int RaiseCount() { return gRaiseCount; }
bool WindowOpen() { return gWindowOpen; }
bool CursorVisible() { return gCursorVisible; }
bool VSyncOn() { return gVSync; }
void Reset() {
  // Resets the virtual clock, event queue, key states and pads, and drops the observer and idle
  // handler, so no callback from an earlier test runs.
  detail::VirtualReset();
  detail::ClearQueue();
  detail::ClearKeys();
  gFramePixels = nullptr;
  gFramePitch = 0;
  gFrameCount = 0;
  gVSync = false;
  gCursorVisible = true;
  gWindowOpen = false;
  gOtherCopy = false;
  gRaiseCount = 0;
  gBoxes.clear();
  gBoxPicture.clear();
  gBoxObserver = nullptr;
  gAnswers.clear();
  gIdleHandler = nullptr;
  detail::headless::ResetPads();
}
}  // namespace headless

}  // namespace plat
