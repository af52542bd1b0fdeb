// FreeType behind font.h. Glyphs are rendered in monochrome so that every run draws the same pixels; bold and
// italic are made from the regular face (a one-pixel smear, a slant), as the system's own font mapper does for
// faces that come in one weight only.
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_map>

#include "platform/font_files.h"
#include "platform/headless.h"

namespace plat {
namespace {

constexpr int kDefaultHeight = 12;
constexpr FT_Fixed kItalicSlant = 0x0366A;  // tan 12 degrees in 16.16, FreeType's own oblique slant
constexpr double kPi = 3.14159265358979323846;
// The auto-hinter puts stems on whole pixels, which the Japanese faces' own (or missing) hints do not do well
// in monochrome at the small sizes the game uses.
constexpr FT_Int32 kLoadFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT;

struct Face {
  fonts::FaceFile file;
  FT_Face face = nullptr;
};

struct Font {
  // What was asked for.
  std::string family;
  FaceKind kind = FaceKind::Gothic;
  int height = 0;
  bool bold = false;
  bool italic = false;
  int angleTenths = 0;
  // What it became.
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  std::string path;
  FontMetrics metrics;
  bool transformed = false;
  bool turned = false;
  FT_Matrix matrix{};
  double cosA = 1.0, sinA = 0.0;
  std::unordered_map<char32_t, Glyph> glyphs;

  bool Answers(const FontRequest& r) const {
    return height == r.height && bold == r.bold && italic == r.italic && angleTenths == r.angleTenths &&
           kind == r.kind && family == r.family;
  }
};

struct Library {
  FT_Library ft = nullptr;
  std::vector<Face> faces;
  std::vector<std::unique_ptr<Font>> fonts;
  std::array<fonts::FaceFile, 2> pins;
  std::vector<fonts::FaceFile> unreadable;  // files that failed to open: not tried, nor reported, again
  bool saidNoFace = false;
  FontHandle last = -1;

  ~Library() { Release(); }
  void DropFonts() {
    for (auto& font : fonts) FT_Done_Size(font->size);
    fonts.clear();
    last = -1;
  }
  void Release() {
    DropFonts();
    for (Face& face : faces) FT_Done_Face(face.face);
    faces.clear();
    pins = {};
    unreadable.clear();
    saidNoFace = false;
    if (ft != nullptr) FT_Done_FreeType(ft);
    ft = nullptr;
  }
  bool Ready() {
    if (ft == nullptr && FT_Init_FreeType(&ft) != 0) {
      ft = nullptr;
      std::fprintf(stderr, "font: FreeType cannot start; text is not drawn\n");
    }
    return ft != nullptr;
  }
  // The face of the file, opened once; null, said once on stderr and remembered, when it cannot be read.
  FT_Face OpenFace(const fonts::FaceFile& file) {
    for (const Face& face : faces) {
      if (face.file == file) return face.face;
    }
    if (std::find(unreadable.begin(), unreadable.end(), file) != unreadable.end()) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(ft, file.path.c_str(), file.index, &face) != 0) {
      std::fprintf(stderr, "font: cannot read %s; another face is used\n", file.path.c_str());
      unreadable.push_back(file);
      return nullptr;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    faces.push_back({file, face});
    return face;
  }
};

Library& Lib() {
  static Library library;
  return library;
}

// The face for the request: the named family, else the face pinned for its kind, else the kind's faces best
// first, then the other kind's; the first that opens. Null when none does.
FT_Face Choose(const FontRequest& request, fonts::FaceFile& chosen) {
  Library& lib = Lib();
  bool tried = false;
  const auto open = [&](const fonts::FaceFile& file) {
    if (file.path.empty()) return static_cast<FT_Face>(nullptr);
    tried = true;
    FT_Face face = lib.OpenFace(file);
    if (face != nullptr) chosen = file;
    return face;
  };
  if (!request.family.empty()) {
    if (FT_Face face = open(fonts::FindFamily(request.family))) return face;
  }
  if (FT_Face face = open(lib.pins[static_cast<size_t>(request.kind)])) return face;
  const FaceKind other = request.kind == FaceKind::Gothic ? FaceKind::Mincho : FaceKind::Gothic;
  for (const FaceKind kind : {request.kind, other}) {
    for (const fonts::FaceFile& file : fonts::Candidates(kind)) {
      if (FT_Face face = open(file)) return face;
    }
  }
  // With no face installed at all the lookup has said so already.
  if (tried && !lib.saidNoFace) {
    lib.saidNoFace = true;
    std::fprintf(stderr, "font: no installed face can be read; text is not drawn\n");
  }
  return nullptr;
}

// Sizes the font so that the cell (the face's ascender plus descender) is the asked height in pixels.
void SetSize(Font& font, int height) {
  FT_Face face = font.face;
  const double units = face->units_per_EM > 0 ? face->units_per_EM : 1000;
  double cellUnits = static_cast<double>(face->ascender) - face->descender;
  if (cellUnits <= 0) cellUnits = units;
  int cell = 0;
  double ppem = 0;
  height = std::clamp(height, -kMaxFontHeight, kMaxFontHeight);
  if (height > 0) {
    cell = height;
    ppem = height * units / cellUnits;
  } else if (height < 0) {
    ppem = -static_cast<double>(height);
    cell = static_cast<int>(std::lround(ppem * cellUnits / units));
  } else {
    cell = kDefaultHeight;
    ppem = kDefaultHeight * units / cellUnits;
  }
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(ppem * 64)), 72, 72) != 0 &&
      FT_HAS_FIXED_SIZES(face)) {
    FT_Select_Size(face, 0);
  }
  const double scale = ppem / units;
  FontMetrics& m = font.metrics;
  m.height = cell;
  m.ascent = static_cast<int>(std::lround(face->ascender * scale));
  if (m.ascent > cell) m.ascent = cell;
  m.descent = cell - m.ascent;
  m.underlineThickness = std::max(1, static_cast<int>(std::lround(face->underline_thickness * scale)));
  m.underlineOffset = static_cast<int>(std::lround(-face->underline_position * scale)) - m.underlineThickness / 2;
  if (m.underlineOffset < 1) m.underlineOffset = 1;
  if (m.underlineOffset + m.underlineThickness > m.descent) {
    m.underlineOffset = std::max(0, m.descent - m.underlineThickness);
  }
}

void SetDirection(Font& font) {
  const double angle = font.angleTenths / 10.0 * kPi / 180.0;
  font.cosA = std::cos(angle);
  font.sinA = std::sin(angle);
  font.turned = font.angleTenths % 3600 != 0;
  if (!font.turned) {
    font.cosA = 1.0;
    font.sinA = 0.0;
  }
  font.transformed = font.turned || font.italic;
  font.metrics.directionX = font.cosA;
  font.metrics.directionY = -font.sinA;
  const double slant = font.italic ? kItalicSlant / 65536.0 : 0.0;
  // FreeType's y axis points up, so this turns counter-clockwise on the screen too.
  const auto fixed = [](double v) { return static_cast<FT_Fixed>(std::lround(v * 65536.0)); };
  font.matrix.xx = fixed(font.cosA);
  font.matrix.xy = fixed(slant * font.cosA - font.sinA);
  font.matrix.yx = fixed(font.sinA);
  font.matrix.yy = fixed(slant * font.sinA + font.cosA);
}

void CopyInk(const FT_Bitmap& bitmap, bool bold, Glyph& glyph) {
  const int width = static_cast<int>(bitmap.width);
  glyph.width = width + (bold && width > 0 ? 1 : 0);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.ink.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    const unsigned char* src = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    uint8_t* dst = glyph.ink.data() + static_cast<size_t>(y) * glyph.width;
    for (int x = 0; x < width; ++x) {
      const bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (src[x >> 3] >> (7 - (x & 7))) & 1 : src[x] >= 128;
      if (on) {
        dst[x] = 1;
        if (bold) dst[x + 1] = 1;
      }
    }
  }
}

Glyph Render(Font& font, char32_t code) {
  Glyph glyph;
  FT_Face face = font.face;
  FT_Activate_Size(font.size);
  FT_Set_Transform(face, font.transformed ? &font.matrix : nullptr, nullptr);
  if (FT_Load_Char(face, code, kLoadFlags) != 0) return glyph;
  const FT_GlyphSlot slot = face->glyph;
  // The design advance, rounded: hinting would stretch some characters of a fixed-pitch face by a pixel.
  const int advance = static_cast<int>((slot->linearHoriAdvance + 0x8000) >> 16);
  CopyInk(slot->bitmap, font.bold, glyph);
  glyph.left = slot->bitmap_left;
  glyph.top = -slot->bitmap_top;
  glyph.advance = advance + (font.bold ? 1 : 0);
  glyph.advanceX = static_cast<int32_t>(std::lround(glyph.advance * 64.0 * font.cosA));
  glyph.advanceY = static_cast<int32_t>(std::lround(-glyph.advance * 64.0 * font.sinA));
  return glyph;
}

Font* Get(FontHandle handle) {
  Library& lib = Lib();
  if (handle < 0 || static_cast<size_t>(handle) >= lib.fonts.size()) return nullptr;
  return lib.fonts[static_cast<size_t>(handle)].get();
}

}  // namespace

FontHandle OpenFont(const FontRequest& request) {
  Library& lib = Lib();
  if (Font* last = Get(lib.last); last != nullptr && last->Answers(request)) return lib.last;
  for (size_t i = 0; i < lib.fonts.size(); ++i) {
    if (lib.fonts[i]->Answers(request)) return lib.last = static_cast<FontHandle>(i);
  }
  if (!lib.Ready()) return -1;
  fonts::FaceFile file;
  FT_Face face = Choose(request, file);
  if (face == nullptr) return -1;
  auto font = std::make_unique<Font>();
  font->family = request.family;
  font->kind = request.kind;
  font->height = request.height;
  font->bold = request.bold;
  font->italic = request.italic;
  font->angleTenths = request.angleTenths;
  font->face = face;
  font->path = file.path;
  if (FT_New_Size(face, &font->size) != 0) return -1;
  FT_Activate_Size(font->size);
  SetSize(*font, request.height);
  SetDirection(*font);
  lib.fonts.push_back(std::move(font));
  return lib.last = static_cast<FontHandle>(lib.fonts.size() - 1);
}

FontMetrics GetFontMetrics(FontHandle handle) {
  const Font* font = Get(handle);
  return font != nullptr ? font->metrics : FontMetrics{};
}

const Glyph& GetGlyph(FontHandle handle, char32_t code) {
  static const Glyph kNone;
  Font* font = Get(handle);
  if (font == nullptr) return kNone;
  if (const auto it = font->glyphs.find(code); it != font->glyphs.end()) return it->second;
  return font->glyphs.emplace(code, Render(*font, code)).first->second;
}

std::string FontFile(FontHandle handle) {
  const Font* font = Get(handle);
  return font != nullptr ? font->path : std::string();
}

bool PinFontFile(FaceKind kind, const std::string& path) {
  Library& lib = Lib();
  if (!lib.Ready()) return false;
  FT_Face probe = nullptr;
  if (FT_New_Face(lib.ft, path.c_str(), 0, &probe) != 0) return false;
  FT_Done_Face(probe);
  lib.DropFonts();
  lib.pins[static_cast<size_t>(kind)] = {path, 0};
  return true;
}

void ForgetFontSetup() {
  ReleaseFonts();
  fonts::ForgetSetup();
}

std::vector<FaceInfo> ListFaces() { return fonts::List(); }

void ReleaseFonts() { Lib().Release(); }

}  // namespace plat
