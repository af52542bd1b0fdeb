#!/usr/bin/env bash
# Fails when a source file under src/ includes a layer above its own. From the top down:
#   shell -> stages -> enemies, player -> game -> engine -> platform
# enemies and player sit side by side and do not include each other. Code above the platform includes only the
# platform's top-level headers (src/platform/*.h), never its backends or a library's own headers.
set -euo pipefail
cd "$(dirname "$0")/.."

find src -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inl' \) -print0 | sort -z | xargs -0 awk '
  BEGIN {
    rank["platform"] = 0; rank["engine"] = 1; rank["game"] = 2
    rank["enemies"] = 3; rank["player"] = 3; rank["stages"] = 4; rank["shell"] = 5
    status = 0
  }
  FNR == 1 {
    path = FILENAME; sub(/^src\//, "", path)
    layer = path; sub(/\/.*/, "", layer)
    if (layer == path) layer = ""  # src/main.cpp sits on top of everything
    else if (!(layer in rank)) { print FILENAME ": folder " layer " is not a layer"; status = 1 }
  }
  layer != "" && /^[ \t]*#[ \t]*include/ {
    target = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", target)
    quoted = substr(target, 1, 1) == "\""
    target = substr(target, 2); sub(/[">].*/, "", target)
    if (!quoted) {
      if (layer != "platform" && target ~ /^(SDL|ft2build|freetype\/|fontconfig\/|fluidsynth)/) {
        print FILENAME ":" FNR ": " layer " includes the library header <" target ">"; status = 1
      }
      next
    }
    theirs = target; sub(/\/.*/, "", theirs)
    if (theirs == target || !(theirs in rank)) next  # a header beside the file, or a test support header
    if (rank[theirs] > rank[layer] || (rank[theirs] == rank[layer] && theirs != layer)) {
      print FILENAME ":" FNR ": " layer " includes " target ", a layer above or beside its own"; status = 1
    } else if (layer != "platform" && theirs == "platform" && target ~ /^platform\/[^\/]+\//) {
      print FILENAME ":" FNR ": " layer " includes " target ", inside the platform"; status = 1
    }
  }
  END {
    if (status == 0) print "includes: every layer looks down only"
    exit status
  }
' || exit 1
