// The score panel's pictures: the large score digits (SUJI09) and the strip of small digits,
// labels and star streaks along the bottom of MYMY. Small text is set pixel by pixel so it stays
// crisp at 7 x 10.
#include <cmath>
#include <string_view>

#include "lettering.h"
#include "painters.h"
#include "palette.h"

namespace assetgen {

namespace {

constexpr int kStripTop = 70;  // every cell of MYMY that the game reads lies in rows 70..79

// 5 x 7 pixel glyphs, rows top to bottom, '#' = ink.
struct PixelGlyph {
  char c;
  const char* rows[7];
};

constexpr PixelGlyph kFont5x7[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
};

// 3 x 5 glyphs for the two panel labels.
struct TinyGlyph {
  char c;
  const char* rows[5];
};

constexpr TinyGlyph kFont3x5[] = {
    {'E', {"###", "#..", "##.", "#..", "###"}}, {'N', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'G', {".##", "#..", "#.#", "#.#", ".##"}},
    {'Y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'O', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'M', {"#.#", "###", "###", "#.#", "#.#"}},
    {'S', {".##", "#..", ".#.", "..#", "##."}},
};

// Sets a pixel in straight (unpremultiplied) colour.
void Dot(uint32_t* row, int x, Rgb c) { row[x] = PackArgb(c); }

// Ink with a one-pixel dark shadow to the lower right, so it reads over bright backdrops too.
template <size_t Rows>
void StampGlyph(Canvas& c, const char* const (&rows)[Rows], int x0, int y0, Rgb top, Rgb bottom) {
  constexpr Rgb kShadow{0.0, 0.02, 0.12};
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t r = 0; r < Rows; ++r) {
      const std::string_view line = rows[r];
      for (size_t k = 0; k < line.size(); ++k) {
        if (line[k] != '#') continue;
        const int x = x0 + static_cast<int>(k) + (pass == 0 ? 1 : 0);
        const int y = y0 + static_cast<int>(r) + (pass == 0 ? 1 : 0);
        if (x >= c.Width() || y >= c.Height()) continue;
        Dot(c.Row(y), x, pass == 0 ? kShadow : Mix(top, bottom, static_cast<double>(r) / (Rows - 1)));
      }
    }
  }
}

template <typename Font>
const auto* Find(const Font& font, char ch) {
  for (const auto& g : font) {
    if (g.c == ch) return &g;
  }
  return static_cast<decltype(&font[0])>(nullptr);
}

}  // namespace

// SUJI09: ten 20 x 25 score digits in chrome and cyan.
void PaintScoreDigits(Canvas& c, int) {
  const LetterStyle s{.height = 19,
                      .weight = 0.15,
                      .spacing = 0.0,
                      .bottom = {0.35, 0.75, 1.0},
                      .outline = {0.0, 0.04, 0.18},
                      .outlineWidth = 1.5};
  c.EachCell(20, 25, 10, 10, [&](cairo_t* cr, int d) {
    const char text[2] = {static_cast<char>('0' + d), '\0'};
    DrawTextCentred(cr, text, 10, 3, s);
  });
}

// MYMY, rows 70..79: small digits at x 8 + 7d, "TIME OVER" at 81, star streaks at 139 + 3f,
// "BOMBS" at 170 and "ENERGY" at 200.
void PaintPanelStrip(Canvas& c, int) {
  c.Flush();
  constexpr Rgb kDigitBlue{0.45, 0.8, 1.0};
  for (int d = 0; d < 10; ++d)
    StampGlyph(c, Find(kFont5x7, static_cast<char>('0' + d))->rows, 8 + 7 * d, kStripTop + 1, kWhite, kDigitBlue);
  constexpr std::string_view kOver = "TIME OVER";
  for (size_t i = 0; i < kOver.size(); ++i) {
    if (kOver[i] != ' ') {
      StampGlyph(c, Find(kFont5x7, kOver[i])->rows, 81 + static_cast<int>(i) * 6, kStripTop + 1, {1.0, 0.9, 0.4},
                 {1.0, 0.4, 0.2});
    }
  }
  const auto label = [&](std::string_view text, int x0) {
    for (size_t i = 0; i < text.size(); ++i) {
      StampGlyph(c, Find(kFont3x5, text[i])->rows, x0 + static_cast<int>(i) * 4, kStripTop + 3, {1.0, 0.85, 0.4},
                 {1.0, 0.55, 0.2});
    }
  };
  label("BOMBS", 170 + 2);
  label("ENERGY", 200);
  // Star streaks: thin falling dashes, brightest at the head (bottom), of seven lengths and tints.
  for (int f = 0; f < 7; ++f) {
    const int length = 4 + f;
    const double bright = 0.45 + 0.09 * f;
    for (int k = 0; k < length; ++k) {
      const double t = static_cast<double>(k + 1) / length;
      const Rgb col = Scale(Mix(Rgb{0.4, 0.55, 1.0}, Rgb{1.0, 1.0, 1.0}, t), bright * (0.35 + 0.65 * t));
      Dot(c.Row(kStripTop + 10 - length + k), 139 + 3 * f + 1, col);
    }
  }
  c.MarkDirty();
}

}  // namespace assetgen
