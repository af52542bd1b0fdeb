// Installed fonts, rasterised to monochrome glyphs: exact, repeatable pixels for the engine's text.
// Faces and glyphs are cached, so a font asked for again, and a glyph drawn again, cost a table lookup.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The two kinds of face the game names; also what any other name falls back on when it is not installed.
enum class FaceKind { Gothic, Mincho };

struct FontRequest {
  std::string_view family;  // UTF-8 family name of an installed face; empty: the default face of kind
  FaceKind kind = FaceKind::Gothic;
  int height = 0;       // > 0: the cell (ascent + descent) in pixels; < 0: the em in pixels; 0: 12 pixels;
                        // held to kMaxFontHeight either way
  bool bold = false;    // drawn one pixel wider (strokes doubled to the right)
  bool italic = false;  // slanted
  int angleTenths = 0;  // text direction, tenths of a degree counter-clockwise from the x axis
};

constexpr int kMaxFontHeight = 1024;

using FontHandle = int;  // -1: no font could be found

// Opens (or finds in the cache) the font for the request. The same request always gives the same handle.
// When no face is installed at all, returns -1 once the stderr line has been written.
FontHandle OpenFont(const FontRequest& request);

struct FontMetrics {
  int height = 0;           // the cell: ascent + descent
  int ascent = 0;           // cell top to baseline
  int descent = 0;          // baseline to cell bottom
  int underlineOffset = 0;  // baseline to the top of the underline (down is positive)
  int underlineThickness = 1;
  double directionX = 1.0;  // unit vector of the text direction, y down
  double directionY = 0.0;
};
// Metrics of an open font; all zero for -1.
FontMetrics GetFontMetrics(FontHandle font);

// One glyph, in screen orientation (y down). The pen starts at the baseline origin; the glyph's top-left pixel is
// at origin + (left, top); ink holds width * height bytes, 1 where the glyph sets a pixel, 0 elsewhere.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;       // whole pixels along the text direction (the extent a character takes)
  int32_t advanceX = 0;  // advance turned into the text direction, 1/64 pixel, y down
  int32_t advanceY = 0;
  std::vector<uint8_t> ink;
};
// The glyph for a code point (the font's missing-glyph box when it has none). Stays valid until ReleaseFonts.
// For font -1: an empty glyph with no advance.
const Glyph& GetGlyph(FontHandle font, char32_t code);

// The file an open font was read from (empty for -1).
std::string FontFile(FontHandle font);

struct FaceInfo {
  std::string family;  // UTF-8
  bool japanese = false;
  bool symbol = false;
};
// The families installed on the system, each once, sorted by name.
std::vector<FaceInfo> ListFaces();

// Frees every font, glyph and pin; later calls open them again.
void ReleaseFonts();

}  // namespace plat
