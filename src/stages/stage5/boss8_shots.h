// The shot kinds of Boss8, the boss of the fifth stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the spawns of the streams,
// which take the record, the spawns of the pairs, drops and volleys, which take the record and the first record
// of its group (a drop's is the record again), the spirals' launches, which take the record and its step, and
// the rings' launches, which take the record. The second stage moves and draws the pairs, the first ring, the
// volleys and the sprays every frame without firing them; the scene-9 boss fires Boss8Shot41.
#pragma once

// Boss8Shot01 to Boss8Shot08: streams bent into hooks and sweeps, in mirrored pairs.
void DrawBoss8Shot01(int), FireBoss8Shot01(int), MoveBoss8Shot01(int), SpawnBoss8Shot01(int i);
void DrawBoss8Shot02(int), FireBoss8Shot02(int), MoveBoss8Shot02(int), SpawnBoss8Shot02(int i);
void DrawBoss8Shot03(int), FireBoss8Shot03(int), MoveBoss8Shot03(int), SpawnBoss8Shot03(int i);
void DrawBoss8Shot04(int), FireBoss8Shot04(int), MoveBoss8Shot04(int), SpawnBoss8Shot04(int i);
void DrawBoss8Shot05(int), FireBoss8Shot05(int), MoveBoss8Shot05(int), SpawnBoss8Shot05(int i);
void DrawBoss8Shot06(int), FireBoss8Shot06(int), MoveBoss8Shot06(int), SpawnBoss8Shot06(int i);
void DrawBoss8Shot07(int), FireBoss8Shot07(int), MoveBoss8Shot07(int), SpawnBoss8Shot07(int i);
void DrawBoss8Shot08(int), FireBoss8Shot08(int), MoveBoss8Shot08(int), SpawnBoss8Shot08(int i);
// Boss8Shot09 to Boss8Shot16: spiral arms of 35 bullets a turn, in mirrored pairs; Boss8Shot17 and Boss8Shot18:
// three turns in a row, a bullet every call.
void DrawBoss8Shot09(int), FireBoss8Shot09(int), MoveBoss8Shot09(int), LaunchBoss8Shot09(int i, int step);
void DrawBoss8Shot10(int), FireBoss8Shot10(int), MoveBoss8Shot10(int), LaunchBoss8Shot10(int i, int step);
void DrawBoss8Shot11(int), FireBoss8Shot11(int), MoveBoss8Shot11(int), LaunchBoss8Shot11(int i, int step);
void DrawBoss8Shot12(int), FireBoss8Shot12(int), MoveBoss8Shot12(int), LaunchBoss8Shot12(int i, int step);
void DrawBoss8Shot13(int), FireBoss8Shot13(int), MoveBoss8Shot13(int), LaunchBoss8Shot13(int i, int step);
void DrawBoss8Shot14(int), FireBoss8Shot14(int), MoveBoss8Shot14(int), LaunchBoss8Shot14(int i, int step);
void DrawBoss8Shot15(int), FireBoss8Shot15(int), MoveBoss8Shot15(int), LaunchBoss8Shot15(int i, int step);
void DrawBoss8Shot16(int), FireBoss8Shot16(int), MoveBoss8Shot16(int), LaunchBoss8Shot16(int i, int step);
void DrawBoss8Shot17(int), FireBoss8Shot17(int), MoveBoss8Shot17(int), LaunchBoss8Shot17(int i, int step);
void DrawBoss8Shot18(int), FireBoss8Shot18(int), MoveBoss8Shot18(int), LaunchBoss8Shot18(int i, int step);
// Boss8Shot19, Boss8Shot20: ten falling pairs each.
void DrawBoss8Shot19(int), FireBoss8Shot19(int), MoveBoss8Shot19(int), SpawnBoss8Shot19(int i, int first);
void DrawBoss8Shot20(int), FireBoss8Shot20(int), MoveBoss8Shot20(int), SpawnBoss8Shot20(int i, int first);
// Boss8Shot21 to Boss8Shot24: big alarms in single file, two falling straight, two slanting across each other.
void DrawBoss8Shot21(int), FireBoss8Shot21(int), MoveBoss8Shot21(int), SpawnBoss8Shot21(int i, int first);
void DrawBoss8Shot22(int), FireBoss8Shot22(int), MoveBoss8Shot22(int), SpawnBoss8Shot22(int i, int first);
void DrawBoss8Shot23(int), FireBoss8Shot23(int), MoveBoss8Shot23(int), SpawnBoss8Shot23(int i, int first);
void DrawBoss8Shot24(int), FireBoss8Shot24(int), MoveBoss8Shot24(int), SpawnBoss8Shot24(int i, int first);
// Boss8Shot25 to Boss8Shot28 and Boss8Shot41: ten rings of twenty or thirty each, each started on the line to
// the ship. Nothing calls Boss8Shot26.
void DrawBoss8Shot25(int), FireBoss8Shot25(int), MoveBoss8Shot25(int), LaunchBoss8Shot25(int i);
void DrawBoss8Shot26(int), FireBoss8Shot26(int), MoveBoss8Shot26(int), LaunchBoss8Shot26(int i);
void DrawBoss8Shot27(int), FireBoss8Shot27(int), MoveBoss8Shot27(int), LaunchBoss8Shot27(int i);
void DrawBoss8Shot28(int), FireBoss8Shot28(int), MoveBoss8Shot28(int), LaunchBoss8Shot28(int i);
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
