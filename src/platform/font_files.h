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

// The faces that stand for kind, best first: the installed files of the preferred families, then the fixed
// paths, then whatever fontconfig offers for Japanese text. Each file once;
// empty when the system has no font at all. Writes one stderr line per kind when none of the preferred families
// is installed. A face listed here may still fail to open (a file gone since fontconfig saw it): the caller
// tries the next. The list stays valid until ForgetSetup.
const std::vector<FaceFile>& Candidates(FaceKind kind);

// Drops fontconfig's configuration and every face found through it: the next lookup reads the configuration
// again (FONTCONFIG_FILE included) and finds the faces afresh.
void ForgetSetup();

std::vector<FaceInfo> List();

}  // namespace plat::fonts
