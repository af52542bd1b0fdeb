// Locking on: the lock area over the ship, the lock setters of the twelve lockable kinds and the placers of
// the bosses' marker sets. A locked marker is what the homing beams and missiles fly to.
#pragma once
#include "game/lock_marker.h"

// Lock area sizes: the wide one of speed mode 1 and the narrow one of speed mode 2, which the boss test
// always uses. The area's origin sits this far left of and above the ship's corner.
constexpr int kLockAreaWideW = 640, kLockAreaWideH = 500;
constexpr int kLockAreaNarrowW = 300, kLockAreaNarrowH = 240;
constexpr int kLockAreaWideLead = 290, kLockAreaWideRise = 500;
constexpr int kLockAreaNarrowLead = 120, kLockAreaNarrowRise = 270;

// Puts the lock area over the ship while it is alive.
void MoveLockArea();
// Locks the marker of every lockable slot inside the lock area.
void LockOnEnemies();
// Places both marker sets of every boss that lies under the lock area's centre.
void LockOnBosses();

// How many markers of the lockable kinds and the bosses' sets are locked (for checks of a running game).
int LockedMarkerCount();

// Lock setters: lock marker i of the kind, whatever it was.
void LockSzak3(int i);
void LockSzak4(int i);
void LockSzak6D(int i);
void LockSzak6E(int i);
void LockSzak13A(int i);
void LockSzak13B(int i);
void LockSzak21A(int i);
void LockSzak22A(int i);
void LockSzak40A(int i);
void LockSzak41A(int i);
void LockSzak40B(int i);
void LockSzak41B(int i);
// Two more of the same form, over two marker arrays that nothing else reads.
inline LockMarker gLockSpareA[3], gLockSpareB[3];
void LockSpareA(int i);
void LockSpareB(int i);

// Marker placers: when marker i of the set is free, lock it and write the set's sight positions from where
// the boss stands now.
void PlaceLockMarkersBoss2A(int i);
void PlaceLockMarkersBoss2B(int i);
void PlaceLockMarkersBoss4A(int i);
void PlaceLockMarkersBoss4B(int i);
void PlaceLockMarkersBoss8A(int i);
void PlaceLockMarkersBoss8B(int i);
void PlaceLockMarkersBoss5A(int i);
void PlaceLockMarkersBoss5B(int i);
void PlaceLockMarkersBoss6A(int i);
void PlaceLockMarkersBoss6B(int i);
void PlaceLockMarkersBoss7A(int i);
void PlaceLockMarkersBoss7B(int i);
void PlaceLockMarkersBoss3A(int i);
void PlaceLockMarkersBoss3B(int i);
void PlaceLockMarkersBoss9A(int i);
void PlaceLockMarkersBoss9B(int i);
