// The 30 shot kinds of Boss6, the boss of the fourth stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the spawns and launches that
// fill one record, which take the record (and the first record of its wave or volley), and the beams' two,
// which take none. The fourth stage moves and draws every kind on every frame, firing or not.
#pragma once

// Boss6Shot01 to Boss6Shot06: weave streams in mirror pairs from two muzzles (odd kinds hook to the left, even
// ones to the right), each pair's hook sweeping further than the last. They never hurt the ship.
void FireBoss6Shot01(int), SpawnBoss6Shot01(int i), MoveBoss6Shot01(int), DrawBoss6Shot01(int);
void FireBoss6Shot02(int), SpawnBoss6Shot02(int i), MoveBoss6Shot02(int), DrawBoss6Shot02(int);
void FireBoss6Shot03(int), SpawnBoss6Shot03(int i), MoveBoss6Shot03(int), DrawBoss6Shot03(int);
void FireBoss6Shot04(int), SpawnBoss6Shot04(int i), MoveBoss6Shot04(int), DrawBoss6Shot04(int);
void FireBoss6Shot05(int), SpawnBoss6Shot05(int i), MoveBoss6Shot05(int), DrawBoss6Shot05(int);
void FireBoss6Shot06(int), SpawnBoss6Shot06(int i), MoveBoss6Shot06(int), DrawBoss6Shot06(int);

// Boss6Shot07, Boss6Shot08: one whip of seven links each, curling down to the left and to the right.
void FireBoss6Shot07(int), MoveBoss6Shot07(int), DrawBoss6Shot07(int);
void FireBoss6Shot08(int), MoveBoss6Shot08(int), DrawBoss6Shot08(int);

// Boss6Shot09 to Boss6Shot12: fans aimed at the ship, five waves a cycle; seven shots a wave for 09 and 10, five
// for 11 and 12.
void FireBoss6Shot09(int), LaunchBoss6Shot09(int i, int first), MoveBoss6Shot09(int), DrawBoss6Shot09(int);
void FireBoss6Shot10(int), LaunchBoss6Shot10(int i, int first), MoveBoss6Shot10(int), DrawBoss6Shot10(int);
void FireBoss6Shot11(int), LaunchBoss6Shot11(int i, int first), MoveBoss6Shot11(int), DrawBoss6Shot11(int);
void FireBoss6Shot12(int), LaunchBoss6Shot12(int i, int first), MoveBoss6Shot12(int), DrawBoss6Shot12(int);

// Boss6Shot13, Boss6Shot14: the left and the right beam, one record each. They are not moved, only drawn.
void SpawnBoss6Shot13(), DrawBoss6Shot13();
void SpawnBoss6Shot14(), DrawBoss6Shot14();

// Boss6Shot15 to Boss6Shot21: volleys of five placed as an arch under the boss; 15 to 17 show a cell per member,
// 18 and 19 slide sideways as they fall.
void FireBoss6Shot15(int), SpawnBoss6Shot15(int i, int first), MoveBoss6Shot15(int), DrawBoss6Shot15(int);
void FireBoss6Shot16(int), SpawnBoss6Shot16(int i, int first), MoveBoss6Shot16(int), DrawBoss6Shot16(int);
void FireBoss6Shot17(int), SpawnBoss6Shot17(int i, int first), MoveBoss6Shot17(int), DrawBoss6Shot17(int);
void FireBoss6Shot18(int), SpawnBoss6Shot18(int i, int first), MoveBoss6Shot18(int), DrawBoss6Shot18(int);
void FireBoss6Shot19(int), SpawnBoss6Shot19(int i, int first), MoveBoss6Shot19(int), DrawBoss6Shot19(int);
void FireBoss6Shot20(int), SpawnBoss6Shot20(int i, int first), MoveBoss6Shot20(int), DrawBoss6Shot20(int);
void FireBoss6Shot21(int), SpawnBoss6Shot21(int i, int first), MoveBoss6Shot21(int), DrawBoss6Shot21(int);

// Boss6Shot22 to Boss6Shot30: sprays of two, three or four small bombs, each spawn dropping the free ones.
void SpawnBoss6Shot22(int), MoveBoss6Shot22(int), DrawBoss6Shot22(int);
void SpawnBoss6Shot23(int), MoveBoss6Shot23(int), DrawBoss6Shot23(int);
void SpawnBoss6Shot24(int), MoveBoss6Shot24(int), DrawBoss6Shot24(int);
void SpawnBoss6Shot25(int), MoveBoss6Shot25(int), DrawBoss6Shot25(int);
void SpawnBoss6Shot26(int), MoveBoss6Shot26(int), DrawBoss6Shot26(int);
void SpawnBoss6Shot27(int), MoveBoss6Shot27(int), DrawBoss6Shot27(int);
void SpawnBoss6Shot28(int), MoveBoss6Shot28(int), DrawBoss6Shot28(int);
void SpawnBoss6Shot29(int), MoveBoss6Shot29(int), DrawBoss6Shot29(int);
void SpawnBoss6Shot30(int), MoveBoss6Shot30(int), DrawBoss6Shot30(int);
