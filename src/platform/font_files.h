// Finding font files on the system (fontconfig, then a fixed list). Not for game code: the engine uses font.h.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace plat::fonts {

struct FaceFile {
  std::string path;
  int index = 0;  // face number inside a collection file
  bool operator==(const FaceFile&) const = default;
};

// The installed face whose family (any of its names) is family, ignoring ASCII case; empty path when none is.
FaceFile FindFamily(std::string_view family);

// The faces that stand for kind, best first: the game's own face (found by fontconfig or on its fixed path),
// then the installed files of the other preferred families, the other fixed paths, and whatever fontconfig
// offers for Japanese text. Each file once; empty when the system has no face of the kind. At the first call
// both kinds are looked up, and each kind whose own face is missing gets its line of Advice on stderr. A face
// listed here may still fail to open (a file gone since fontconfig saw it): the caller tries the next. The list
// stays valid until ForgetSetup.
const std::vector<FaceFile>& Candidates(FaceKind kind);

// Drops fontconfig's configuration and every face found through it: the next lookup reads the configuration
// again (FONTCONFIG_FILE included), finds the faces afresh and gives its advice again.
void ForgetSetup();

// What the lookup found for one kind of face.
struct KindFaces {
  std::vector<FaceFile> faces;  // best first
  bool ownFaceFound = false;    // the game's own face of the kind is among them
};

// The stderr line for a kind whose own face is missing: the face and the package that installs it, and what the
// kind's text uses instead (the kind's best face, else the other kind's, else nothing). Empty when the own face
// is there.
std::string Advice(FaceKind kind, const KindFaces& own, const KindFaces& other);

std::vector<FaceInfo> List();

}  // namespace plat::fonts
