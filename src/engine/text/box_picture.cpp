/*
 * Paints an error, message or question box into a 16-bit frame when boxes are shown inside the
 * window. ShowBoxesInWindow hands the platform a painter that calls DrawBoxPicture on a view of
 * the whole frame. DrawBoxPicture turns the UTF-8 caption, text and file path into Shift-JIS and
 * wraps the text and path with WrapLines. It then sizes and centres a raised frame from the widest
 * line and draws the title, body and file lines, each clipped to its area. Last come the buttons,
 * and each one's rectangle and answer go into buttons for the platform.
 */
#include "engine/text/box_picture.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/text/glyph_run.h"
#include "engine/text/raster.h"
#include "engine/text/shift_jis.h"
#include "platform/font.h"
#include "platform/text_codec.h"
#include "platform/window.h"

namespace zoDraw {
namespace {

// Packs 8-bit channels into 5-6-5 by dropping low bits: Rgb(212, 208, 200) is (26 << 11) | (52 <<
// 5) | 25.
constexpr uint16_t Rgb(int r, int g, int b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// A plain desktop box: grey face, light and dark edges, a dark blue title bar.
constexpr uint16_t kFace = Rgb(212, 208, 200);
constexpr uint16_t kLight = Rgb(255, 255, 255);
constexpr uint16_t kShade = Rgb(128, 128, 128);
constexpr uint16_t kDark = Rgb(64, 64, 64);
constexpr uint16_t kTitle = Rgb(10, 36, 106);
constexpr uint16_t kTitleText = Rgb(255, 255, 255);
constexpr uint16_t kText = Rgb(0, 0, 0);
constexpr uint16_t kFileText = Rgb(96, 32, 32);

constexpr int kTextHeight = 16;  // the cell of the body, the caption and the buttons
constexpr int kFileHeight = 14;
// kPad is the margin inside the frame on each side and between the blocks stacked top to bottom;
// kMinWidth and kMaxWidth bound the whole frame, margins included.
constexpr int kPad = 14;
constexpr int kTitleBar = 24;
constexpr int kLineGap = 4;
constexpr int kMinWidth = 300;
constexpr int kMaxWidth = 680;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 12;

// The button labels in Shift-JIS: "OK", "はい(Y)", "いいえ(N)".
constexpr char kOk[] = "OK";
constexpr char kYes[] = "\x82\xCD\x82\xA2(Y)";
constexpr char kNo[] = "\x82\xA2\x82\xA2\x82\xA6(N)";

// Breaks Shift-JIS text into lines no wider than width: at line feeds, and before the character that would
// pass the width (each line keeps at least one character).
std::vector<std::string> WrapLines(plat::FontHandle font, const std::string& text, int width) {
  // One empty line to start, so an empty text still yields a single line; trailing empty lines are
  // dropped before returning.
  std::vector<std::string> lines(1);
  int lineWidth = 0;
  for (size_t i = 0; i < text.size();) {
    const SjisChar c = NextSjisChar(text.data(), text.size(), i);
    // A break is never drawn, and only a '\n' byte opens a new line.
    if (c.lineFeed || text[i] == '\r') {
      if (text[i] == '\n') {
        lines.emplace_back();
        lineWidth = 0;
      }
      i += static_cast<size_t>(c.bytes);
      continue;
    }
    const int advance = plat::GetGlyph(font, c.code).advance;
    // The lineWidth > 0 test puts a glyph wider than the limit alone on a line instead of opening
    // endless empty ones. With width 652, lineWidth 640 and advance 16, 656 > 652 starts a new
    // line.
    if (lineWidth > 0 && lineWidth + advance > width) {
      lines.emplace_back();
      lineWidth = 0;
    }
    lines.back().append(text, i, static_cast<size_t>(c.bytes));
    lineWidth += advance;
    i += static_cast<size_t>(c.bytes);
  }
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return lines;
}

// 0 for no lines, so a box without a file path adds nothing to the width.
int Widest(plat::FontHandle font, const std::vector<std::string>& lines) {
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, RunWidth(font, line.data(), line.size()));
  return widest;
}

// Only the part of the rectangle inside the view is filled, so a frame centred off the edge of a
// small view is cut.
void Fill(const PixelView& view, int left, int top, int right, int bottom, uint16_t pixel) {
  raster::FillBox(view, raster::Intersect(raster::Bounds(view), raster::MakeBox(left, top, right, bottom)), pixel);
}

// A raised frame: light on the top and left, dark on the bottom and right.
void Raised(const PixelView& view, int left, int top, int right, int bottom) {
  // The face goes first and the edges are painted over it; the shade lines sit one pixel inside
  // the dark bottom and right edges.
  Fill(view, left, top, right, bottom, kFace);
  Fill(view, left, top, right, top + 1, kLight);
  Fill(view, left, top, left + 1, bottom, kLight);
  Fill(view, left, bottom - 1, right, bottom, kDark);
  Fill(view, right - 1, top, right, bottom, kDark);
  Fill(view, left + 1, bottom - 2, right - 1, bottom - 1, kShade);
  Fill(view, right - 2, top + 1, right - 1, bottom - 1, kShade);
}

void Line(const PixelView& view, const raster::Box& clip, plat::FontHandle font, int x, int y, const std::string& text,
          uint16_t ink) {
  RunStyle style;
  style.ink = ink;
  DrawRun(view, clip, font, x, y, text.data(), text.size(), style);
}

}  // namespace

void DrawBoxPicture(const PixelView& view, plat::BoxKind kind, const std::string& caption, const std::string& text,
                    const std::string& file, std::vector<plat::BoxButton>& buttons) {
  // Cleared first, so only this picture's buttons come back.
  buttons.clear();
  plat::FontRequest request;
  request.height = kTextHeight;
  const plat::FontHandle font = plat::OpenFont(request);
  request.height = kFileHeight;
  const plat::FontHandle fileFont = plat::OpenFont(request);

  const std::string captionSjis = plat::Utf8ToCp932(caption);
  const std::string fileSjis = plat::Utf8ToCp932(file);
  const int innerMax = kMaxWidth - 2 * kPad;
  const std::vector<std::string> lines = WrapLines(font, plat::Utf8ToCp932(text), innerMax);
  const std::vector<std::string> fileLines = file.empty() ? std::vector<std::string>{}
                                                          : WrapLines(fileFont, fileSjis, innerMax);

  const bool question = kind == plat::BoxKind::Question;
  const int buttonsWidth = question ? 2 * kButtonWidth + kButtonGap : kButtonWidth;
  // The inner width is recomputed from the clamped width so centring uses the real frame: an inner
  // of 100 gives 128, clamped to 300, inner 272.
  int inner = std::max({Widest(font, lines), Widest(fileFont, fileLines), buttonsWidth,
                        RunWidth(font, captionSjis.data(), captionSjis.size())});
  const int width = std::clamp(inner + 2 * kPad, kMinWidth, kMaxWidth);
  inner = width - 2 * kPad;
  const int textHeight = static_cast<int>(lines.size()) * (kTextHeight + kLineGap);
  const int fileHeight = static_cast<int>(fileLines.size()) * (kFileHeight + kLineGap);
  // Capped at the view's height. Three lines and no file give 24 + 14 + 60 + 14 + 26 + 14 = 152.
  const int height = std::min(
      view.height,
      kTitleBar + kPad + textHeight + (fileLines.empty() ? 0 : kLineGap + fileHeight) + kPad + kButtonHeight + kPad);
  const int left = (view.width - width) / 2;
  const int top = (view.height - height) / 2;
  const int right = left + width, bottom = top + height;

  Raised(view, left, top, right, bottom);
  // The title bar sits inside the 3-pixel bevel.
  Fill(view, left + 3, top + 3, right - 3, top + kTitleBar, kTitle);
  const raster::Box titleClip = raster::MakeBox(left + 3, top + 3, right - 3, top + kTitleBar);
  // The caption is centred in the bar below the bevel: (24 - 3 - 16) / 2 = 2, so it starts at top
  // + 5.
  Line(view, titleClip, font, left + 8, top + 3 + (kTitleBar - 3 - kTextHeight) / 2, captionSjis, kTitleText);

  // The body is cut above the buttons, so that a text too long for the frame never hides them.
  const int buttonTop = bottom - kPad - kButtonHeight;
  // The body clip ends kLineGap above the button row.
  const raster::Box body = raster::MakeBox(left + kPad, top + kTitleBar, right - kPad, buttonTop - kLineGap);
  int y = top + kTitleBar + kPad;
  for (const std::string& line : lines) {
    Line(view, body, font, left + kPad, y, line, kText);
    y += kTextHeight + kLineGap;
  }
  // One extra gap between the text and the file lines, the same gap the height sum counts.
  if (!fileLines.empty()) y += kLineGap;
  for (const std::string& line : fileLines) {
    Line(view, body, fileFont, left + kPad, y, line, kFileText);
    y += kFileHeight + kLineGap;
  }

  struct Label {
    const char* text;
    int answer;
  };
  // In a question, yes answers 1 and no 0; the single OK answers 0.
  const std::vector<Label> labels = question ? std::vector<Label>{{kYes, 1}, {kNo, 0}} : std::vector<Label>{{kOk, 0}};
  // The row is centred. Two buttons take 2 * 96 + 12 = 204 pixels.
  int x = left + (width - buttonsWidth) / 2;
  for (const Label& label : labels) {
    Raised(view, x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight);
    const int labelWidth = RunWidth(font, label.text, std::strlen(label.text));
    const raster::Box clip = raster::MakeBox(x + 2, buttonTop + 2, x + kButtonWidth - 2, buttonTop + kButtonHeight - 2);
    // Labels are centred in the button; (26 - 16) / 2 = 5 pixels down.
    Line(view, clip, font, x + (kButtonWidth - labelWidth) / 2, buttonTop + (kButtonHeight - kTextHeight) / 2,
         label.text, kText);
    buttons.push_back({x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight, label.answer});
    x += kButtonWidth + kButtonGap;
  }
}

// Turning it off hands the platform a null painter.
void ShowBoxesInWindow(bool on) {
  if (!on) {
    plat::SetBoxPainter(nullptr);
    return;
  }
  plat::SetBoxPainter([](plat::BoxKind kind, const std::string& caption, const std::string& text,
                         const std::string& file, uint16_t* frame, std::vector<plat::BoxButton>& buttons) {
    // The view spans the whole frame with a stride equal to its width.
    const PixelView view{frame, plat::kFrameWidth, plat::kFrameHeight, plat::kFrameWidth};
    DrawBoxPicture(view, kind, caption, text, file, buttons);
  });
}

}  // namespace zoDraw
