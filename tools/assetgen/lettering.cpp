/*
 * Sets text in a built-in stroke font. Each glyph is a string of grid points that TextPath parses
 * into cairo subpaths, fitted inside the cap height and sheared by the slant. DrawText strokes
 * that path up to three times: glow passes, then the outline, then the gradient face. TextWidth
 * uses the same advance as TextPath, which DrawTextCentred relies on.
 */
#include "lettering.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "glow.h"

namespace assetgen {

namespace {

// Glyphs on a 4 x 6 grid, y downward: polylines of "x,y" points, '|' starts a new stroke.
struct Glyph {
  char c;
  const char* strokes;
};

// The comma's tail reaches y = 7, below the baseline.
constexpr Glyph kGlyphs[] = {
    {'A', "0,6 0,2 2,0 4,2 4,6|0,3.7 4,3.7"},
    {'B', "0,3 3,3 4,4 4,5 3,6 0,6 0,0 3,0 4,1 4,2 3,3"},
    {'C', "4,0 1,0 0,1 0,5 1,6 4,6"},
    {'D', "0,0 3,0 4,1 4,5 3,6 0,6 0,0"},
    {'E', "4,0 0,0 0,6 4,6|0,3 3,3"},
    {'F', "4,0 0,0 0,6|0,3 3,3"},
    {'G', "4,1 3,0 1,0 0,1 0,5 1,6 4,6 4,3 2,3"},
    {'H', "0,0 0,6|4,0 4,6|0,3 4,3"},
    {'I', "1,0 3,0|2,0 2,6|1,6 3,6"},
    {'J', "4,0 4,5 3,6 1,6 0,5"},
    {'K', "0,0 0,6|4,0 1,3 0,3|1,3 4,6"},
    {'L', "0,0 0,6 4,6"},
    {'M', "0,6 0,0 2,3 4,0 4,6"},
    {'N', "0,6 0,0 4,6 4,0"},
    {'O', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0"},
    {'P', "0,6 0,0 3,0 4,1 4,2 3,3 0,3"},
    {'Q', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|2.5,4.5 4,6"},
    {'R', "0,6 0,0 3,0 4,1 4,2 3,3 0,3|2,3 4,6"},
    {'S', "4,0 1,0 0,1 0,2 1,3 3,3 4,4 4,5 3,6 0,6"},
    {'T', "0,0 4,0|2,0 2,6"},
    {'U', "0,0 0,5 1,6 3,6 4,5 4,0"},
    {'V', "0,0 2,6 4,0"},
    {'W', "0,0 1,6 2,3 3,6 4,0"},
    {'X', "0,0 4,6|4,0 0,6"},
    {'Y', "0,0 2,3 4,0|2,3 2,6"},
    {'Z', "0,0 4,0 0,6 4,6"},
    {'0', "1,0 3,0 4,1 4,5 3,6 1,6 0,5 0,1 1,0|3.2,1.6 0.8,4.4"},
    {'1', "1,1 2,0 2,6|1,6 3,6"},
    {'2', "0,1 1,0 3,0 4,1 4,2 0,6 4,6"},
    {'3', "0,0 4,0 2,2.5 3,2.5 4,3.5 4,5 3,6 1,6 0,5"},
    {'4', "3,6 3,0 0,4 4,4"},
    {'5', "4,0 0,0 0,3 3,3 4,4 4,5 3,6 0,6"},
    {'6', "3,0 1,0 0,1 0,5 1,6 3,6 4,5 4,4 3,3 0,3"},
    {'7', "0,0 4,0 1.5,6"},
    {'8', "1,0 3,0 4,1 4,2 3,3 1,3 0,2 0,1 1,0|1,3 0,4 0,5 1,6 3,6 4,5 4,4 3,3"},
    {'9', "4,3 1,3 0,2 0,1 1,0 3,0 4,1 4,5 3,6 1,6"},
    {'-', "1,3 3,3"},
    {'.', "2,5.5 2,6"},
    {',', "2,5.5 1.4,7"},
    {'!', "2,0 2,4|2,5.5 2,6"},
    {'?', "0,1 1,0 3,0 4,1 4,2 2,3.5 2,4|2,5.5 2,6"},
    {':', "2,1.5 2,2|2,4.5 2,5"},
    {'/', "0,6 4,0"},
    {'\'', "2,0 2,1.5"},
    {'=', "0.5,2 3.5,2|0.5,4 3.5,4"},
    {'>', "1,1 3,3 1,5"},
    {'<', "3,1 1,3 3,5"},
};

const char* StrokesOf(char c) {
  // Lowercase letters are looked up as capitals; a character with no glyph gives null.
  const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& g : kGlyphs) {
    if (g.c == u) return g.strokes;
  }
  return nullptr;
}

// A miter longer than this many stroke widths becomes a bevel: right-angle corners (sqrt 2) stay square, every
// sharper corner is cut across within half a stroke of its point.
constexpr double kSquareCornersOnly = 1.5;
// Cairo's default: the sharp corners of the wordmark run out to their points.
constexpr double kPointedCorners = 10.0;

constexpr double kGridWidth = 4.0;
constexpr double kGridHeight = 6.0;

// A glyph is 4/6 of the height wide, plus the gap. Height 12 and spacing 0.35 give 8 + 4.2 = 12.2.
double Advance(const LetterStyle& s) { return s.height * (kGridWidth / kGridHeight) + s.height * s.spacing; }

// Adds every stroke of the text to the current path, in pixels, top-left at (x, y).
void TextPath(cairo_t* cr, std::string_view text, double x, double y, const LetterStyle& s) {
  // The grid is shrunk so that the stroke's outer edge, not its centre line, spans the cap height.
  // Example: height 12 and weight 0.18 give inset 1.08 and scale 0.82. Grid y 6 then lands at y +
  // 10.92, and the stroke's half width carries it to y + 12.
  const double unit = s.height / kGridHeight;
  const double inset = s.height * s.weight / 2;  // strokes sit inside the cap height
  const double scale = (s.height - 2 * inset) / s.height;
  double pen = x;
  for (char c : text) {
    const char* p = StrokesOf(c);
    if (p != nullptr) {
      bool first = true;
      // A '|' makes the next point a move_to and spaces separate points. strtod reads x, then the
      // parser skips the comma and reads y.
      while (*p != '\0') {
        if (*p == '|') {
          first = true;
          ++p;
          continue;
        }
        if (*p == ' ') {
          ++p;
          continue;
        }
        char* end = nullptr;
        const double gx = std::strtod(p, &end);
        const double gy = std::strtod(end + 1, &end);
        p = end;
        const double py = y + inset + gy * unit * scale;
        // The shear grows with height above the baseline: a point on the baseline stays put, and a
        // point at the top moves by about height × slant.
        const double px = pen + inset + gx * unit * scale + (y + s.height - py) * s.slant;
        if (first)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
        first = false;
      }
    }
    // The pen advances even for characters with no glyph, so a space leaves a gap.
    pen += Advance(s);
  }
}

}  // namespace

// n advances less the trailing gap, so "AB" at height 12 is 2 × 12.2 − 4.2 = 20.2. The slant and
// the outline are not counted.
double TextWidth(std::string_view text, const LetterStyle& style) {
  if (text.empty()) return 0.0;
  return Advance(style) * static_cast<double>(text.size()) - style.height * style.spacing;
}

void DrawText(cairo_t* cr, std::string_view text, double x, double y, const LetterStyle& s) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, s.pointedCorners ? kPointedCorners : kSquareCornersOnly);
  const double w = s.height * s.weight;
  if (s.glowRadius > 0) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // The widest pass goes first, with widths w plus 3, 2 and 1 times glowRadius, each added at
    // 12%, so all three stack near the stroke.
    for (int pass = 3; pass >= 1; --pass) {
      TextPath(cr, text, x, y, s);
      cairo_set_line_width(cr, w + s.glowRadius * pass);
      SetSource(cr, s.glow, 0.12);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  if (s.outlineWidth > 0) {
    TextPath(cr, text, x, y, s);
    // Wider by outlineWidth on each side, and drawn under the face.
    cairo_set_line_width(cr, w + 2 * s.outlineWidth);
    SetSource(cr, s.outline);
    cairo_stroke(cr);
  }
  TextPath(cr, text, x, y, s);
  cairo_set_line_width(cr, w);
  // A vertical gradient over the cap height; the step between 0.5 and 0.52 makes a sharp two-tone
  // break.
  SetLinear(cr, 0, y, 0, y + s.height,
            {{0.0, s.top}, {0.5, Mix(s.top, s.bottom, 0.35)}, {0.52, s.bottom}, {1.0, Mix(s.bottom, s.top, 0.3)}});
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawTextCentred(cairo_t* cr, std::string_view text, double cx, double y, const LetterStyle& style) {
  DrawText(cr, text, cx - TextWidth(text, style) / 2, y, style);
}

}  // namespace assetgen
