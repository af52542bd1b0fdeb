// Homing beams (against the four gunship kinds) and homing missiles (against the lockable kinds and the
// bosses' marker sets): one slot record for both, one array per target.
#pragma once
#include <cstdint>

struct HomingSlot {
  float x, y;
  uint32_t active;
  float aimDx, aimDy;        // from the body to its target point, recomputed while homing
  float launchDx, launchDy;  // missiles: from the launch point to the target at launch
  float angle;               // heading in radians
  float speed;               // missiles: pixels per second
  float phase;               // beams: bend timer; missiles: launch timer
};

// Beam streams: [target slot][place in the stream].
inline HomingSlot gHomingBeamsSzak6D[3][15], gHomingBeamsSzak6E[3][15], gHomingBeamsSzak13A[3][15],
    gHomingBeamsSzak13B[3][15];
// One stream counter per target slot: 6D, 6E, 13A, 13B, three each.
inline int32_t gBeamStreamTimers[12];

// Missile i flies to marker i of its marker array.
inline HomingSlot gHomingMissilesSzak3[3], gHomingMissilesSzak4[3], gHomingMissilesSzak21A[3],
    gHomingMissilesSzak22A[3], gHomingMissilesSzak40A[5], gHomingMissilesSzak41A[5], gHomingMissilesSzak40B[5],
    gHomingMissilesSzak41B[5];
inline HomingSlot gHomingMissilesBoss2A[3], gHomingMissilesBoss2B[3], gHomingMissilesBoss4A[3],
    gHomingMissilesBoss4B[3], gHomingMissilesBoss8A[5], gHomingMissilesBoss8B[5], gHomingMissilesBoss5A[3],
    gHomingMissilesBoss5B[3], gHomingMissilesBoss6A[5], gHomingMissilesBoss6B[5], gHomingMissilesBoss7A[9],
    gHomingMissilesBoss7B[9], gHomingMissilesBoss3A[5], gHomingMissilesBoss3B[5], gHomingMissilesBoss9A[5],
    gHomingMissilesBoss9B[5];
