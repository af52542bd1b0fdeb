// The kinds that release their slots one by one on a cycle of their own: the waves of five and the five-ship
// formations. A tick call counts one call on every slot's spawn timer and releases slot i (the kind's spawn of
// that one slot, if it is free) when its timer stands at spacing x (i + 1). The timers keep their values while
// no window calls the tick; only the reset and, for some kinds, a release set them back.
#pragma once
#include <cstdint>

#include "enemies/families/family_common.h"

struct EnemyKindRow;

struct KindReleases {
  int32_t spacing;  // calls between two slots
  TickCycle cycle;  // the timers' wrap
};

void TickKind(const EnemyKindRow& row, const KindReleases& releases);
