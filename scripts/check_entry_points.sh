#!/usr/bin/env bash
# Fails when an entry point declared under src/ has no definition that names it whole, so that `grep -rn
# FireBoss5Shot40 src` always finds where it is defined. An entry point is a function declared in a header whose
# name is a verb and an instance with its number (FireBoss5Shot40, MoveSzak10, HomeMissileOnBoss2A, DefeatBoss7).
# It counts as defined where a line holds its name before a parameter list and a body, or where an invocation of
# one of our macros at the start of a line (however many lines it takes) names it as an argument. A macro that
# pastes the name together (void Fire##name(int)) defines nothing this script can see, and fails it.
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$0")/.."

verbs='Fire|Spawn|Launch|Move|Draw|Aim|Tick|Home|Defeat'

# The declared names: every statement of a header that ends in ';' without a body, its comments taken out.
declared=$(find src -type f -name '*.h' -print0 | sort -z | xargs -0 awk -v verbs="$verbs" '
  { sub(/\/\/.*/, "") }
  FNR == 1 { statement = "" }
  /^[ \t]*#/ { statement = ""; next }
  {
    statement = statement " " $0
    while ((end = index(statement, ";")) > 0) {
      text = substr(statement, 1, end)
      statement = substr(statement, end + 1)
      if (text ~ /[{}=]/) continue
      while (match(text, "(^|[^A-Za-z0-9_])(" verbs ")[A-Z][A-Za-z0-9_]*[ \t]*\\(")) {
        name = substr(text, RSTART, RLENGTH)
        sub(/^[^A-Za-z]/, "", name); sub(/[ \t]*\($/, "", name)
        if (name ~ /[0-9]/) print name "\t" FILENAME
        text = substr(text, RSTART + RLENGTH)
      }
    }
    if (statement ~ /[{}]/) statement = ""
  }
' | sort -u -k1,1)

# The defined names: those followed by a parameter list and a body on one line, and the arguments of every macro
# invocation that starts a line, joined across the lines it takes.
defined=$(find src -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 awk '
  FNR == 1 { depth = 0; call = "" }
  depth == 0 && /^ZANTOREX_[A-Z0-9_]*\(/ { call = ""; depth = -1 }
  depth != 0 {
    call = call " " $0
    opened = gsub(/\(/, "(", $0); closed = gsub(/\)/, ")", $0)
    depth = (depth < 0 ? 0 : depth) + opened - closed
    if (depth <= 0) {
      depth = 0
      sub(/^[ \t]*ZANTOREX_[A-Z0-9_]*\(/, "", call)
      n = split(call, words, /[^A-Za-z0-9_]+/)
      for (i = 1; i <= n; ++i) if (words[i] != "") print words[i]
      call = ""
    }
    next
  }
  {
    line = $0
    while (match(line, /[A-Za-z_][A-Za-z0-9_]*[ \t]*\([^;{}]*\)[ \t]*(const[ \t]*)?\{/)) {
      name = substr(line, RSTART, RLENGTH); sub(/[ \t]*\(.*/, "", name)
      print name
      line = substr(line, RSTART + RLENGTH)
    }
  }
' | sort -u)

missing=$(join -t $'\t' -v 1 <(printf '%s\n' "$declared") <(printf '%s\n' "$defined") || true)
if [[ -n "$missing" ]]; then
  printf '%s\n' "$missing" | awk -F '\t' '{ print $2 ": " $1 " is declared, but no line under src/ defines it by that name" }'
  exit 1
fi
echo "entry points: $(printf '%s\n' "$declared" | wc -l) declared, each defined by its full name"
