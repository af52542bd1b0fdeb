// The line said when a kind's own face is missing: the face and its package, and what the kind's text uses.
#include <gtest/gtest.h>

#include <string>

#include "platform/font_files.h"

namespace {

using plat::FaceKind;
using plat::fonts::Advice;
using plat::fonts::KindFaces;

// No faces, and the trailing flag false.
const KindFaces kNone{};
// Own and Other each give one face at path with second field 0; only the trailing flag differs,
// true for Own and false for Other.
KindFaces Own(const char* path) { return {{{path, 0}}, true}; }
KindFaces Other(const char* path) { return {{{path, 0}}, false}; }

TEST(FontAdvice, NamesTheMissingFaceItsPackageAndWhatIsUsed) {
  struct Case {
    FaceKind kind;
    // own holds the faces found for the asked kind, other those found for the other kind.
    KindFaces own, other;
    std::string said;
  } const cases[] = {
      {FaceKind::Gothic, Own("/vl.ttf"), kNone, ""},
      {FaceKind::Mincho, Own("/ipam.ttf"), kNone, ""},
      {FaceKind::Gothic, Other("/ipag.ttf"), Own("/ipam.ttf"),
       "font: VL Gothic is not installed (package fonts-vlgothic); the Gothic text uses /ipag.ttf"},
      {FaceKind::Mincho, kNone, Own("/vl.ttf"),
       "font: IPAMincho is not installed (package fonts-ipafont-mincho), nor any other Mincho face; the Mincho "
       "text uses the Gothic face /vl.ttf"},
      {FaceKind::Gothic, kNone, Other("/noto-serif.otf"),
       "font: VL Gothic is not installed (package fonts-vlgothic), nor any other Gothic face; the Gothic text "
       "uses the Mincho face /noto-serif.otf"},
      {FaceKind::Mincho, kNone, kNone,
       "font: IPAMincho is not installed (package fonts-ipafont-mincho), nor any other Mincho face; no text is "
       "drawn"},
  };
  // Read down the cases: an own face says nothing; a substitute of the same kind is named; failing
  // that, the other kind's face is used; with neither, no text is drawn.
  for (const Case& c : cases) EXPECT_EQ(Advice(c.kind, c.own, c.other), c.said);
}

}  // namespace
