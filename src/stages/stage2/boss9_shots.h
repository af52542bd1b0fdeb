// The 14 shot kinds of Boss9, the boss of the scene-9 stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the volleys' spawns, which
// take the record and the first record of its volley. The stage also fires Boss8Shot41 (stages/stage5).
#pragma once

// Boss9Shot01 to Boss9Shot05: ten volleys of five each, drawn keyed.
void DrawBoss9Shot01(int), FireBoss9Shot01(int), MoveBoss9Shot01(int), SpawnBoss9Shot01(int i, int first);
void DrawBoss9Shot02(int), FireBoss9Shot02(int), MoveBoss9Shot02(int), SpawnBoss9Shot02(int i, int first);
void DrawBoss9Shot03(int), FireBoss9Shot03(int), MoveBoss9Shot03(int), SpawnBoss9Shot03(int i, int first);
void DrawBoss9Shot04(int), FireBoss9Shot04(int), MoveBoss9Shot04(int), SpawnBoss9Shot04(int i, int first);
void DrawBoss9Shot05(int), FireBoss9Shot05(int), MoveBoss9Shot05(int), SpawnBoss9Shot05(int i, int first);
// Boss9Shot06 to Boss9Shot14: sprays of two, three or four small bombs, spawned by the schedule itself.
void DrawBoss9Shot06(int), SpawnBoss9Shot06(int), MoveBoss9Shot06(int);
void DrawBoss9Shot07(int), SpawnBoss9Shot07(int), MoveBoss9Shot07(int);
void DrawBoss9Shot08(int), SpawnBoss9Shot08(int), MoveBoss9Shot08(int);
void DrawBoss9Shot09(int), SpawnBoss9Shot09(int), MoveBoss9Shot09(int);
void DrawBoss9Shot10(int), SpawnBoss9Shot10(int), MoveBoss9Shot10(int);
void DrawBoss9Shot11(int), SpawnBoss9Shot11(int), MoveBoss9Shot11(int);
void DrawBoss9Shot12(int), SpawnBoss9Shot12(int), MoveBoss9Shot12(int);
void DrawBoss9Shot13(int), SpawnBoss9Shot13(int), MoveBoss9Shot13(int);
void DrawBoss9Shot14(int), SpawnBoss9Shot14(int), MoveBoss9Shot14(int);
