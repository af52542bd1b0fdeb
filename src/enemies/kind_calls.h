// A kind's calls as a visitor runs them in any stage (enemies/visitors.h): its move and draw, the tick of the
// kinds that release their own ships, and the fire, move and draw of each of its bullet groups. Each kind's row
// stands in its own file, beside the kind's entry points, and names them whole.
#pragma once
#include <span>

#include "game/kind.h"

// One operation of a group, whichever arguments it takes (the columns' take two); it reads none of them.
struct GroupCall {
  void (*one)(int) = nullptr;
  void (*two)(int, int) = nullptr;

  constexpr GroupCall() = default;
  constexpr GroupCall(void (*f)(int)) : one(f) {}
  constexpr GroupCall(void (*f)(int, int)) : two(f) {}

  constexpr bool Empty() const { return one == nullptr && two == nullptr; }
  void operator()() const {
    if (one != nullptr) {
      one(0);
    } else if (two != nullptr) {
      two(0, 0);
    }
  }
};

// A group that its owner's move fires has no fire here: {{}, MoveSzak30AShotA, DrawSzak30AShotA}.
struct GroupCalls {
  GroupCall fire, move, draw;
};

struct KindCalls {
  Kind kind;
  void (*move)(int);
  void (*draw)(int);
  std::span<const GroupCalls> groups = {};
  // The kinds that release their own ships: a visit without a slot ticks them every frame instead of spawning
  // every slot at once, so that their ships come one by one as in a stage's window.
  void (*tick)(int) = nullptr;
};

constexpr Kind KindOf(const KindCalls& calls) { return calls.kind; }
