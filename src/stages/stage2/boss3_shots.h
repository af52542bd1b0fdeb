// The shot kinds of Boss3, the boss of the second stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the launches, which take the
// record and the first record of its stack or pair.
#pragma once

// Boss3Shot01, Boss3Shot02: ten stacks of three each. The scene-4 stage fires them too.
void DrawBoss3Shot01(int), FireBoss3Shot01(int), MoveBoss3Shot01(int), SpawnBoss3Shot01(int i, int first);
void DrawBoss3Shot02(int), FireBoss3Shot02(int), MoveBoss3Shot02(int), SpawnBoss3Shot02(int i, int first);
// Boss3Shot03, Boss3Shot04: ten falling pairs each. The scene-4 stage fires them too.
void DrawBoss3Shot03(int), FireBoss3Shot03(int), MoveBoss3Shot03(int), SpawnBoss3Shot03(int i, int first);
void DrawBoss3Shot04(int), FireBoss3Shot04(int), MoveBoss3Shot04(int), SpawnBoss3Shot04(int i, int first);
