// The 25 shot kinds of Boss7, the boss of the scene-7 stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the spawns of the pairs and
// volleys, which take the record and the first record of its group, and the ring's spawn, which takes the record.
#pragma once

// Boss7Shot01, Boss7Shot02: ten falling pairs each.
void DrawBoss7Shot01(int), FireBoss7Shot01(int), MoveBoss7Shot01(int), SpawnBoss7Shot01(int i, int first);
void DrawBoss7Shot02(int), FireBoss7Shot02(int), MoveBoss7Shot02(int), SpawnBoss7Shot02(int i, int first);
// Boss7Shot03 to Boss7Shot09: ten volleys of five each.
void DrawBoss7Shot03(int), FireBoss7Shot03(int), MoveBoss7Shot03(int), SpawnBoss7Shot03(int i, int first);
void DrawBoss7Shot04(int), FireBoss7Shot04(int), MoveBoss7Shot04(int), SpawnBoss7Shot04(int i, int first);
void DrawBoss7Shot05(int), FireBoss7Shot05(int), MoveBoss7Shot05(int), SpawnBoss7Shot05(int i, int first);
void DrawBoss7Shot06(int), FireBoss7Shot06(int), MoveBoss7Shot06(int), SpawnBoss7Shot06(int i, int first);
void DrawBoss7Shot07(int), FireBoss7Shot07(int), MoveBoss7Shot07(int), SpawnBoss7Shot07(int i, int first);
void DrawBoss7Shot08(int), FireBoss7Shot08(int), MoveBoss7Shot08(int), SpawnBoss7Shot08(int i, int first);
void DrawBoss7Shot09(int), FireBoss7Shot09(int), MoveBoss7Shot09(int), SpawnBoss7Shot09(int i, int first);
// Boss7Shot10 to Boss7Shot15: lightning chains of six nodes, in pairs from a left and a right muzzle.
void SpawnBoss7Shot10(int), MoveBoss7Shot10(int), DrawBoss7Shot10(int);
void SpawnBoss7Shot11(int), MoveBoss7Shot11(int), DrawBoss7Shot11(int);
void SpawnBoss7Shot12(int), MoveBoss7Shot12(int), DrawBoss7Shot12(int);
void SpawnBoss7Shot13(int), MoveBoss7Shot13(int), DrawBoss7Shot13(int);
void SpawnBoss7Shot14(int), MoveBoss7Shot14(int), DrawBoss7Shot14(int);
void SpawnBoss7Shot15(int), MoveBoss7Shot15(int), DrawBoss7Shot15(int);
// Boss7Shot16: ten rings of thirty, each started on the line to the ship.
void DrawBoss7Shot16(int), FireBoss7Shot16(int), MoveBoss7Shot16(int), SpawnBoss7Shot16(int i);
// Boss7Shot17 to Boss7Shot25: sprays of two, three or four small bombs, which nothing spawns.
void DrawBoss7Shot17(int), SpawnBoss7Shot17(int), MoveBoss7Shot17(int);
void DrawBoss7Shot18(int), SpawnBoss7Shot18(int), MoveBoss7Shot18(int);
void DrawBoss7Shot19(int), SpawnBoss7Shot19(int), MoveBoss7Shot19(int);
void DrawBoss7Shot20(int), SpawnBoss7Shot20(int), MoveBoss7Shot20(int);
void DrawBoss7Shot21(int), SpawnBoss7Shot21(int), MoveBoss7Shot21(int);
void DrawBoss7Shot22(int), SpawnBoss7Shot22(int), MoveBoss7Shot22(int);
void DrawBoss7Shot23(int), SpawnBoss7Shot23(int), MoveBoss7Shot23(int);
void DrawBoss7Shot24(int), SpawnBoss7Shot24(int), MoveBoss7Shot24(int);
void DrawBoss7Shot25(int), SpawnBoss7Shot25(int), MoveBoss7Shot25(int);
