// The 45 shot kinds of Boss3, the boss of the second stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the spawns of the kinds on a
// tick table, which take the record and the first record of its group (a drop: the record twice), the rings'
// spawns, which take the record, and the aimed lines' three operations, which take none.
#pragma once

// Boss3Shot01, Boss3Shot02: ten stacks of three each. The scene-4 stage fires them too.
void DrawBoss3Shot01(int), FireBoss3Shot01(int), MoveBoss3Shot01(int), SpawnBoss3Shot01(int i, int first);
void DrawBoss3Shot02(int), FireBoss3Shot02(int), MoveBoss3Shot02(int), SpawnBoss3Shot02(int i, int first);
// Boss3Shot03, Boss3Shot04: ten falling pairs each. The scene-4 stage fires them too.
void DrawBoss3Shot03(int), FireBoss3Shot03(int), MoveBoss3Shot03(int), SpawnBoss3Shot03(int i, int first);
void DrawBoss3Shot04(int), FireBoss3Shot04(int), MoveBoss3Shot04(int), SpawnBoss3Shot04(int i, int first);
// Boss3Shot05 to Boss3Shot16: a line of five aimed at the ship, turned by a fixed step, from one of two muzzles.
void AimBoss3Shot05(), MoveBoss3Shot05(), DrawBoss3Shot05();
void AimBoss3Shot06(), MoveBoss3Shot06(), DrawBoss3Shot06();
void AimBoss3Shot07(), MoveBoss3Shot07(), DrawBoss3Shot07();
void AimBoss3Shot08(), MoveBoss3Shot08(), DrawBoss3Shot08();
void AimBoss3Shot09(), MoveBoss3Shot09(), DrawBoss3Shot09();
void AimBoss3Shot10(), MoveBoss3Shot10(), DrawBoss3Shot10();
void AimBoss3Shot11(), MoveBoss3Shot11(), DrawBoss3Shot11();
void AimBoss3Shot12(), MoveBoss3Shot12(), DrawBoss3Shot12();
void AimBoss3Shot13(), MoveBoss3Shot13(), DrawBoss3Shot13();
void AimBoss3Shot14(), MoveBoss3Shot14(), DrawBoss3Shot14();
void AimBoss3Shot15(), MoveBoss3Shot15(), DrawBoss3Shot15();
void AimBoss3Shot16(), MoveBoss3Shot16(), DrawBoss3Shot16();
// Boss3Shot17, Boss3Shot18: six rings of twelve, each started on the line to the ship. Scene 8 moves and draws them.
void DrawBoss3Shot17(int), FireBoss3Shot17(int), MoveBoss3Shot17(int), SpawnBoss3Shot17(int i);
void DrawBoss3Shot18(int), FireBoss3Shot18(int), MoveBoss3Shot18(int), SpawnBoss3Shot18(int i);
// Boss3Shot19 to Boss3Shot27: big drops in single file, straight down or at a slant.
void DrawBoss3Shot19(int), FireBoss3Shot19(int), MoveBoss3Shot19(int), SpawnBoss3Shot19(int i, int k);
void DrawBoss3Shot20(int), FireBoss3Shot20(int), MoveBoss3Shot20(int), SpawnBoss3Shot20(int i, int k);
void DrawBoss3Shot21(int), FireBoss3Shot21(int), MoveBoss3Shot21(int), SpawnBoss3Shot21(int i, int k);
void DrawBoss3Shot22(int), FireBoss3Shot22(int), MoveBoss3Shot22(int), SpawnBoss3Shot22(int i, int k);
void DrawBoss3Shot23(int), FireBoss3Shot23(int), MoveBoss3Shot23(int), SpawnBoss3Shot23(int i, int k);
void DrawBoss3Shot24(int), FireBoss3Shot24(int), MoveBoss3Shot24(int), SpawnBoss3Shot24(int i, int k);
void DrawBoss3Shot25(int), FireBoss3Shot25(int), MoveBoss3Shot25(int), SpawnBoss3Shot25(int i, int k);
void DrawBoss3Shot26(int), FireBoss3Shot26(int), MoveBoss3Shot26(int), SpawnBoss3Shot26(int i, int k);
void DrawBoss3Shot27(int), FireBoss3Shot27(int), MoveBoss3Shot27(int), SpawnBoss3Shot27(int i, int k);
// Boss3Shot28, Boss3Shot29: ten faster falling pairs each, the second spreading into a V. Scene 8 moves and draws
// them.
void DrawBoss3Shot28(int), FireBoss3Shot28(int), MoveBoss3Shot28(int), SpawnBoss3Shot28(int i, int first);
void DrawBoss3Shot29(int), FireBoss3Shot29(int), MoveBoss3Shot29(int), SpawnBoss3Shot29(int i, int first);
// Boss3Shot30 to Boss3Shot36: ten volleys of five each. Scene 8 moves and draws them.
void DrawBoss3Shot30(int), FireBoss3Shot30(int), MoveBoss3Shot30(int), SpawnBoss3Shot30(int i, int first);
void DrawBoss3Shot31(int), FireBoss3Shot31(int), MoveBoss3Shot31(int), SpawnBoss3Shot31(int i, int first);
void DrawBoss3Shot32(int), FireBoss3Shot32(int), MoveBoss3Shot32(int), SpawnBoss3Shot32(int i, int first);
void DrawBoss3Shot33(int), FireBoss3Shot33(int), MoveBoss3Shot33(int), SpawnBoss3Shot33(int i, int first);
void DrawBoss3Shot34(int), FireBoss3Shot34(int), MoveBoss3Shot34(int), SpawnBoss3Shot34(int i, int first);
void DrawBoss3Shot35(int), FireBoss3Shot35(int), MoveBoss3Shot35(int), SpawnBoss3Shot35(int i, int first);
void DrawBoss3Shot36(int), FireBoss3Shot36(int), MoveBoss3Shot36(int), SpawnBoss3Shot36(int i, int first);
// Boss3Shot37 to Boss3Shot45: sprays of two, three or four small bombs, spawned by the schedule itself. Scene 8
// moves and draws them.
void DrawBoss3Shot37(int), SpawnBoss3Shot37(int), MoveBoss3Shot37(int);
void DrawBoss3Shot38(int), SpawnBoss3Shot38(int), MoveBoss3Shot38(int);
void DrawBoss3Shot39(int), SpawnBoss3Shot39(int), MoveBoss3Shot39(int);
void DrawBoss3Shot40(int), SpawnBoss3Shot40(int), MoveBoss3Shot40(int);
void DrawBoss3Shot41(int), SpawnBoss3Shot41(int), MoveBoss3Shot41(int);
void DrawBoss3Shot42(int), SpawnBoss3Shot42(int), MoveBoss3Shot42(int);
void DrawBoss3Shot43(int), SpawnBoss3Shot43(int), MoveBoss3Shot43(int);
void DrawBoss3Shot44(int), SpawnBoss3Shot44(int), MoveBoss3Shot44(int);
void DrawBoss3Shot45(int), SpawnBoss3Shot45(int), MoveBoss3Shot45(int);
