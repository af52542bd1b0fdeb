// The shot kinds of Boss8, the boss of the fifth stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the spawns of the pairs and
// volleys, which take the record and the first record of its group, and the rings' launches, which take the
// record. The second stage moves and draws the kinds below every frame (it never fires them), the scene-9
// stage fires Boss8Shot41; the rest of Boss8's kinds come with the fifth stage.
#pragma once

// Boss8Shot19, Boss8Shot20: ten falling pairs each.
void DrawBoss8Shot19(int), FireBoss8Shot19(int), MoveBoss8Shot19(int), SpawnBoss8Shot19(int i, int first);
void DrawBoss8Shot20(int), FireBoss8Shot20(int), MoveBoss8Shot20(int), SpawnBoss8Shot20(int i, int first);
// Boss8Shot25: ten rings of twenty, each started on the line to the ship.
void DrawBoss8Shot25(int), FireBoss8Shot25(int), MoveBoss8Shot25(int), LaunchBoss8Shot25(int i);
// Boss8Shot41: ten rings of thirty, each started on the line to the ship. The scene-9 stage fires them from the
// parked Boss8, far outside the field.
void DrawBoss8Shot41(int), FireBoss8Shot41(int), MoveBoss8Shot41(int), LaunchBoss8Shot41(int i);
// Boss8Shot29 to Boss8Shot33: ten volleys of five each.
void DrawBoss8Shot29(int), FireBoss8Shot29(int), MoveBoss8Shot29(int), SpawnBoss8Shot29(int i, int first);
void DrawBoss8Shot30(int), FireBoss8Shot30(int), MoveBoss8Shot30(int), SpawnBoss8Shot30(int i, int first);
void DrawBoss8Shot31(int), FireBoss8Shot31(int), MoveBoss8Shot31(int), SpawnBoss8Shot31(int i, int first);
void DrawBoss8Shot32(int), FireBoss8Shot32(int), MoveBoss8Shot32(int), SpawnBoss8Shot32(int i, int first);
void DrawBoss8Shot33(int), FireBoss8Shot33(int), MoveBoss8Shot33(int), SpawnBoss8Shot33(int i, int first);
// Boss8Shot34 to Boss8Shot40: sprays of two, three or four small bombs, which nothing spawns.
void DrawBoss8Shot34(int), SpawnBoss8Shot34(int), MoveBoss8Shot34(int);
void DrawBoss8Shot35(int), SpawnBoss8Shot35(int), MoveBoss8Shot35(int);
void DrawBoss8Shot36(int), SpawnBoss8Shot36(int), MoveBoss8Shot36(int);
void DrawBoss8Shot37(int), SpawnBoss8Shot37(int), MoveBoss8Shot37(int);
void DrawBoss8Shot38(int), SpawnBoss8Shot38(int), MoveBoss8Shot38(int);
void DrawBoss8Shot39(int), SpawnBoss8Shot39(int), MoveBoss8Shot39(int);
void DrawBoss8Shot40(int), SpawnBoss8Shot40(int), MoveBoss8Shot40(int);
