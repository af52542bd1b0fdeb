/*
 * Every box goes through ShowBox, which writes the caption, text and any file to stderr and then
 * hands one BoxRequest to the headless or SDL backend. The backends call back into PaintBox to
 * draw the box with the painter held in gPainter, which SetBoxPainter replaces, and into the two
 * answer helpers to turn a key or a click into 1, 0 or -1 for none.
 */
#include "platform/dialog.h"

#include <cstdio>

#include "platform/detail.h"
#include "platform/keys.h"
#include "platform/window.h"

namespace plat {
namespace {
BoxPainter gPainter;
}  // namespace

int ShowBox(BoxKind kind, const std::string& caption, const std::string& text, const std::string& file) {
  if (file.empty()) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  } else {
    std::fprintf(stderr, "%s: %s (file: %s)\n", caption.c_str(), text.c_str(), file.c_str());
  }
  // Flushed before the backend may block on the box, so the line is written even if the box never
  // returns.
  std::fflush(stderr);
  // BoxRequest holds references only, so it stays valid just while caption, text and file outlive
  // this call.
  const detail::BoxRequest request{kind, caption, text, file};
  if (detail::Headless()) return detail::headless::ShowBox(request);
  return detail::sdl::ShowBox(request);
}

void SetBoxPainter(BoxPainter painter) { gPainter = std::move(painter); }

void Beep() {
  // A terminal bell is the nearest thing without a window system sound.
}

namespace detail {

bool PaintBox(const BoxRequest& request, std::vector<uint16_t>& frame, std::vector<BoxButton>& buttons) {
  buttons.clear();
  if (!gPainter) return false;
  // Resizing to the same size keeps the pixels already there, which is how the box is drawn over
  // the frame under it; only a smaller frame grows, with zeros.
  frame.resize(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0);
  gPainter(request.kind, request.caption, request.text, request.file, frame.data(), buttons);
  return true;
}

int BoxAnswerForKey(BoxKind kind, int key) {
  const bool question = kind == BoxKind::Question;
  // A Message or Error box answers 0 to Enter as well.
  if (key == vk::kEnter || key == vk::kSpace) return question ? 1 : 0;
  if (key == vk::kEscape) return 0;
  if (question && key == vk::Letter('Y')) return 1;
  if (question && key == vk::Letter('N')) return 0;
  return -1;
}

int BoxAnswerForClick(const std::vector<BoxButton>& buttons, int x, int y) {
  for (const BoxButton& b : buttons) {
    // Right and bottom are excluded: a button with left 10 and right 20 takes x 19 but not x 20;
    // the first listed button that holds the point wins.
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return b.answer;
  }
  return -1;
}

}  // namespace detail

}  // namespace plat
