// Lays out arbitrary bytes as Shift-JIS text in every kind of box: the decoder, the word wrap, the text boxes
// and the smooth box must stay on their surfaces and tables whatever the text and the box.
// What is slow for each input is kept out of the search, so that the time goes to the layout's own branches:
// the fonts come in a few sizes and directions (each new one renders its glyphs afresh, and the caches that
// keep them would grow at every input), the text is cut to a length that a box can show, and the smooth box,
// which clears a whole screen-sized layer for every line it lays out, gets the first kSmoothText bytes in a box
// at least kSmoothWidth wide (a narrower one puts every character on a line of its own).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/draw/surface.h"
#include "engine/text/text.h"
#include "engine/text/text_box.h"
#include "platform/platform.h"

namespace {

int16_t Take16(const uint8_t*& data, size_t& size) {
  int16_t v = 0;
  if (size >= 2) {
    std::memcpy(&v, data, 2);
    data += 2;
    size -= 2;
  }
  return v;
}

// Longer texts only repeat what a box of the largest size already shows.
constexpr size_t kMaxText = 256;
constexpr size_t kSmoothText = 48;
constexpr int kSmoothWidth = 64;
constexpr int kHeights[] = {8, 12, 16, 24};
constexpr int kAngles[] = {0, 90, 180, 270, 45, 315};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    plat::Init(plat::Backend::Headless);
    zoDraw::Screen(800, 600, 2);
    zoDraw::InitText();
    return true;
  }();
  (void)ready;
  const int left = Take16(data, size), top = Take16(data, size);
  const int right = left + (Take16(data, size) & 0x3FF), bottom = top + (Take16(data, size) & 0x3FF);
  const int style = Take16(data, size) & 0x7FF;
  const int pick = static_cast<uint16_t>(Take16(data, size));
  const int angle = kAngles[(pick & 0xFF) % std::size(kAngles)];
  const int height = kHeights[(pick >> 8) % std::size(kHeights)];
  // The text stops at the first zero byte in use.
  const std::string text(reinterpret_cast<const char*>(data), std::min(size, kMaxText));

  zoDraw::BeginText(1, height, angle, style & 1, style & 2, style & 4);
  zoDraw::SetTextColors(0xFFFFFF, 0x800000, style & 8);
  zoDraw::TextOut(left, top, text.c_str());
  zoDraw::DrawTextRect(left, top, right, bottom, text.c_str(), style & 3);
  zoDraw::MeasureTextRect(left, top, right, bottom, text.c_str());
  zoDraw::DrawTextBox(left, top, right, bottom, text.c_str(), style);
  zoDraw::EndText();
  const std::string smooth = text.substr(0, kSmoothText);
  zoDraw::BeginSmoothText(0, height);
  zoDraw::DrawSmoothTextBox(left, top, std::max(right, left + kSmoothWidth), bottom, smooth.c_str(), style);
  zoDraw::EndSmoothText();
  return 0;
}
