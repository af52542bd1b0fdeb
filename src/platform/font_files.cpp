/*
 * Finds font files for the two face kinds and for named families, through fontconfig with fixed
 * paths as a fallback, and lists the installed families. All state lives in gSetup: the
 * configuration Config loads lazily, the per-name cache FindFamily fills, and the per-kind
 * candidate lists that Faces builds on the first Candidates call. Resolve builds each kind's list
 * from its preferred families, its fixed paths and a generic Japanese match, with AddOnce removing
 * duplicates. Faces prints each kind's Advice when it builds the lists. ForgetSetup destroys the
 * configuration and resets gSetup, so the next call loads everything again.
 */
#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

namespace plat::fonts {
namespace {

// Resolve treats index 0 of both families and paths as the game's own face, and only those entries
// decide ownFaceFound.
struct Preferred {
  const char* name;                     // for the stderr line
  const char* package;                  // the Debian package of the game's own face, the first family
  std::array<const char*, 5> families;  // in order of preference; the first is the game's own face
  std::array<const char*, 4> paths;     // where Debian installs them, the own face's first, for a system
                                        // without fontconfig data
  const char* generic;                  // fontconfig's own alias
};

// Gothic: VL Gothic is the project's face (fonts-vlgothic); IPA and Noto are common alternatives.
constexpr Preferred kGothic{
    "Gothic",
    "fonts-vlgothic",
    {"VL Gothic", "IPAGothic", "IPAexGothic", "Noto Sans CJK JP", "TakaoGothic"},
    {"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
     "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf", "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf"},
    "sans-serif"};
// The last path slot is nullptr, which AddIfReadable skips, so Mincho has three fixed paths.
constexpr Preferred kMincho{
    "Mincho",
    "fonts-ipafont-mincho",
    {"IPAMincho", "IPAexMincho", "Noto Serif CJK JP", "TakaoMincho", "IPAPMincho"},
    {"/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
     "/usr/share/fonts/opentype/ipaexfont-mincho/ipaexm.ttf", nullptr},
    "serif"};

const Preferred& PreferredOf(FaceKind kind) { return kind == FaceKind::Gothic ? kGothic : kMincho; }

// Kept in a std::optional inside Setup, so an empty optional means the lookup has not run since
// the last reset.
struct Installed {
  KindFaces gothic, mincho;
};

// Read once, on first use; ForgetSetup drops it with every face found through it.
struct Setup {
  FcConfig* config = nullptr;
  // Separates "never tried" from "tried and got null", so a failed FcInitLoadConfigAndFonts is not
  // retried on every call until ForgetSetup.
  bool configRead = false;
  // Keyed by the requested name; std::less<> lets find take a string_view without building a
  // string. Misses are stored too, as an empty FaceFile.
  std::map<std::string, FaceFile, std::less<>> families;
  std::optional<Installed> installed;
};
Setup gSetup;

FcConfig* Config() {
  if (!gSetup.configRead) {
    gSetup.config = FcInitLoadConfigAndFonts();
    gSetup.configRead = true;
  }
  return gSetup.config;
}

// Folds ASCII A-Z only; every other byte, including UTF-8 sequences, must match exactly, and
// lengths must be equal: "vl gothic" matches "VL Gothic".
bool SameName(std::string_view a, const char* b) {
  const std::string_view other(b);
  if (a.size() != other.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(other[i])) return false;
  }
  return true;
}

// fontconfig's best match for the pattern; with requireFamily, only when the match really has that family
// (fontconfig substitutes another face for a name it does not know).
FaceFile Match(FcPattern* pattern, std::string_view requireFamily) {
  FaceFile result;
  FcConfig* config = Config();
  if (config == nullptr) return result;
  // Regular weight and roman slant are added before substitution, so the match is the upright
  // regular face and not a bold or italic file of the family.
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Config substitution, then default substitution, both before FcFontMatch, so configured aliases
  // and defaults shape the match.
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult status = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &status);
  if (match == nullptr) return result;
  bool familyOk = requireFamily.empty();
  FcChar8* value = nullptr;
  // A matched face can carry several family names, and any one of them may satisfy requireFamily.
  // An empty requireFamily sets familyOk and skips the loop.
  for (int i = 0; !familyOk && FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    familyOk = SameName(requireFamily, reinterpret_cast<const char*>(value));
  }
  FcChar8* file = nullptr;
  // The path is copied into a std::string before FcPatternDestroy frees the match. A face without
  // FC_INDEX keeps index 0.
  if (familyOk && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    result.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.index = index;
  }
  FcPatternDestroy(match);
  return result;
}

FaceFile MatchFamily(std::string_view family) {
  FcPattern* pattern = FcPatternCreate();
  // Copied into a std::string so fontconfig gets a NUL-terminated name, which a string_view need
  // not provide.
  const std::string name(family);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FaceFile found = Match(pattern, family);
  FcPatternDestroy(pattern);
  return found;
}

// An empty path means nothing was found and is dropped. Duplicates are compared on both path and
// index.
void AddOnce(std::vector<FaceFile>& list, const FaceFile& face) {
  if (face.path.empty()) return;
  if (std::find(list.begin(), list.end(), face) == list.end()) list.push_back(face);
}

// Every file fontconfig knows of the family (the best match first), in a stable order.
void AddFamilyFiles(std::vector<FaceFile>& list, const char* family) {
  const FaceFile best = MatchFamily(family);
  // When the best match is not really this family, the family counts as not installed and
  // FcFontList is not asked.
  if (best.path.empty()) return;
  AddOnce(list, best);
  FcConfig* config = Config();
  if (config == nullptr) return;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (set == nullptr) return;
  std::vector<FaceFile> others;
  for (int i = 0; i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    FaceFile face;
    face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &face.index);
    others.push_back(face);
  }
  FcFontSetDestroy(set);
  // Sorting by path, then index, makes the order independent of fontconfig's listing. The best
  // match keeps first place because it was added before the sort.
  std::sort(others.begin(), others.end(), [](const FaceFile& a, const FaceFile& b) {
    return a.path != b.path ? a.path < b.path : a.index < b.index;
  });
  for (const FaceFile& face : others) AddOnce(list, face);
}

void AddIfReadable(std::vector<FaceFile>& list, const char* path) {
  // Fixed paths are taken as single-face files (index 0) and are only added if this process can
  // read them.
  if (path != nullptr && access(path, R_OK) == 0) AddOnce(list, FaceFile{path, 0});
}

// The faces of one kind alone, best first: the game's own face wherever it is found, then the others.
KindFaces Resolve(const Preferred& preferred) {
  KindFaces found;
  std::vector<FaceFile>& list = found.faces;
  AddFamilyFiles(list, preferred.families[0]);
  AddIfReadable(list, preferred.paths[0]);
  // Set before any other family or path is added, so a non-empty list here means the own family or
  // the own fixed path was found.
  found.ownFaceFound = !list.empty();
  for (size_t i = 1; i < preferred.families.size(); ++i) AddFamilyFiles(list, preferred.families[i]);
  for (size_t i = 1; i < preferred.paths.size(); ++i) AddIfReadable(list, preferred.paths[i]);
  {
    // The generic alias with lang "ja", matched without a family check, adds whatever fontconfig
    // substitutes as a last resort. For Gothic this is "sans-serif".
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(preferred.generic));
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    AddOnce(list, Match(pattern, {}));
    FcPatternDestroy(pattern);
  }
  return found;
}

// Both kinds, looked up once; a kind without the game's own face is said on stderr, with what stands in.
const Installed& Faces() {
  if (!gSetup.installed) {
    // Both kinds are resolved before either advice is built, because a kind with an empty list is
    // reported with the other kind's best face.
    Installed both{Resolve(kGothic), Resolve(kMincho)};
    for (const std::string& line :
         {Advice(FaceKind::Gothic, both.gothic, both.mincho), Advice(FaceKind::Mincho, both.mincho, both.gothic)}) {
      if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Stored only after printing, so the advice appears once per setup.
    gSetup.installed = std::move(both);
  }
  return *gSetup.installed;
}

}  // namespace

// Example: Mincho's own face is missing, its list is empty and Gothic has faces, giving "font:
// IPAMincho is not installed (package fonts-ipafont-mincho), nor any other Mincho face; the Mincho
// text uses the Gothic face" followed by that face's path.
std::string Advice(FaceKind kind, const KindFaces& own, const KindFaces& other) {
  if (own.ownFaceFound) return {};
  const Preferred& preferred = PreferredOf(kind);
  const std::string missing = std::string("font: ") + preferred.families[0] + " is not installed (package " +
                              preferred.package + ")";
  const std::string text = std::string("the ") + preferred.name + " text";
  if (!own.faces.empty()) return missing + "; " + text + " uses " + own.faces.front().path;
  const std::string none = missing + ", nor any other " + preferred.name + " face; ";
  if (other.faces.empty()) return none + "no text is drawn";
  const Preferred& stand = PreferredOf(kind == FaceKind::Gothic ? FaceKind::Mincho : FaceKind::Gothic);
  return none + text + " uses the " + stand.name + " face " + other.faces.front().path;
}

FaceFile FindFamily(std::string_view family) {
  // A cached miss is also returned, so an unknown family asks fontconfig only once per setup.
  if (const auto it = gSetup.families.find(family); it != gSetup.families.end()) return it->second;
  FaceFile found = MatchFamily(family);
  gSetup.families.emplace(std::string(family), found);
  return found;
}

const std::vector<FaceFile>& Candidates(FaceKind kind) {
  // The first call runs Faces, which resolves both kinds and prints their advice.
  return kind == FaceKind::Gothic ? Faces().gothic.faces : Faces().mincho.faces;
}

void ForgetSetup() {
  if (gSetup.config != nullptr) FcConfigDestroy(gSetup.config);
  // Resetting gSetup also clears the family cache and the installed lists, so every FaceFile found
  // earlier is forgotten.
  gSetup = Setup{};
}

std::vector<FaceInfo> List() {
  std::vector<FaceInfo> faces;
  FcConfig* config = Config();
  if (config == nullptr) return faces;
  // An empty pattern lists every font, fetching only family, language and symbol.
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_SYMBOL, nullptr);
  FcFontSet* set = FcFontList(config, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (set == nullptr) return faces;
  std::map<std::string, FaceInfo> byName;
  for (int i = 0; i < set->nfont; ++i) {
    FcPattern* font = set->fonts[i];
    FcLangSet* langs = nullptr;
    // A font counts as Japanese unless its language set reports "ja" as a different language; this
    // includes a match on the same language with another territory.
    const bool japanese = FcPatternGetLangSet(font, FC_LANG, 0, &langs) == FcResultMatch &&
                          FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) != FcLangDifferentLang;
    FcBool symbol = FcFalse;
    FcPatternGetBool(font, FC_SYMBOL, 0, &symbol);
    FcChar8* family = nullptr;
    // Each of a font's family names gets its own entry, and the flags are ORed over every font of
    // that name. std::map keeps names unique and in byte order.
    for (int k = 0; FcPatternGetString(font, FC_FAMILY, k, &family) == FcResultMatch; ++k) {
      FaceInfo& info = byName[reinterpret_cast<const char*>(family)];
      info.family = reinterpret_cast<const char*>(family);
      info.japanese = info.japanese || japanese;
      info.symbol = info.symbol || symbol == FcTrue;
    }
  }
  FcFontSetDestroy(set);
  for (auto& entry : byName) faces.push_back(std::move(entry.second));
  return faces;
}

}  // namespace plat::fonts
