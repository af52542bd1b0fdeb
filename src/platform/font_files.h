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
};

// The installed face whose family (any of its names) is family, ignoring ASCII case; empty path when none is.
FaceFile FindFamily(std::string_view family);

// The face that stands for kind: the first installed of the preferred families, then the fixed paths, then
// whatever fontconfig offers for Japanese text; empty path when the system has no font at all. Writes one
// stderr line per kind when it has to go past the preferred families.
FaceFile FindDefault(FaceKind kind);

std::vector<FaceInfo> List();

}  // namespace plat::fonts
