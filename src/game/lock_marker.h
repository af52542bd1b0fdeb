// Lock-on markers: one beside each slot of the lockable kinds and two sets per boss. A locked marker is what
// the homing weapons fly to; the owner's draw shows the sight there.
#pragma once
#include <cstdint>

struct LockMarker {
  int32_t x, y;     // top-left corner of the 60 by 60 sight
  uint32_t locked;  // 1 locked, 0 free
  int32_t spare;    // written only by the reset
};

// Origin of the lock area over the ship.
inline int32_t gLockAreaX, gLockAreaY;
