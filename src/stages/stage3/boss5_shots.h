// The 63 shot kinds of Boss5, the boss of the third stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the spawns and launches that
// fill one record, which take the record (and the first record of its pair, wave or volley). The third stage
// moves and draws every kind on every frame, also the kinds it never fires.
#pragma once

// Boss5Shot01 to Boss5Shot06: weave streams in mirror pairs (odd kinds hook to the left, even ones to the
// right). The spawn fills record i at the muzzle.
void FireBoss5Shot01(int), SpawnBoss5Shot01(int i), MoveBoss5Shot01(int), DrawBoss5Shot01(int);
void FireBoss5Shot02(int), SpawnBoss5Shot02(int i), MoveBoss5Shot02(int), DrawBoss5Shot02(int);
void FireBoss5Shot03(int), SpawnBoss5Shot03(int i), MoveBoss5Shot03(int), DrawBoss5Shot03(int);
void FireBoss5Shot04(int), SpawnBoss5Shot04(int i), MoveBoss5Shot04(int), DrawBoss5Shot04(int);
void FireBoss5Shot05(int), SpawnBoss5Shot05(int i), MoveBoss5Shot05(int), DrawBoss5Shot05(int);
void FireBoss5Shot06(int), SpawnBoss5Shot06(int i), MoveBoss5Shot06(int), DrawBoss5Shot06(int);

// Boss5Shot07 to Boss5Shot10: whips of seven links, each spawn sending out the free links of its one chain.
void SpawnBoss5Shot07(int), MoveBoss5Shot07(int), DrawBoss5Shot07(int);
void SpawnBoss5Shot08(int), MoveBoss5Shot08(int), DrawBoss5Shot08(int);
void SpawnBoss5Shot09(int), MoveBoss5Shot09(int), DrawBoss5Shot09(int);
void SpawnBoss5Shot10(int), MoveBoss5Shot10(int), DrawBoss5Shot10(int);

// Boss5Shot11 to Boss5Shot34: aimed lines of five, turned in steps of 30 degrees, 11 to 22 from the left
// muzzle and 23 to 34 from the right. Those turned beyond 90 degrees either way are never aimed.
void AimBoss5Shot11(int), MoveBoss5Shot11(int), DrawBoss5Shot11(int);
void AimBoss5Shot12(int), MoveBoss5Shot12(int), DrawBoss5Shot12(int);
void AimBoss5Shot13(int), MoveBoss5Shot13(int), DrawBoss5Shot13(int);
void AimBoss5Shot14(int), MoveBoss5Shot14(int), DrawBoss5Shot14(int);
void AimBoss5Shot15(int), MoveBoss5Shot15(int), DrawBoss5Shot15(int);
void AimBoss5Shot16(int), MoveBoss5Shot16(int), DrawBoss5Shot16(int);
void AimBoss5Shot17(int), MoveBoss5Shot17(int), DrawBoss5Shot17(int);
void AimBoss5Shot18(int), MoveBoss5Shot18(int), DrawBoss5Shot18(int);
void AimBoss5Shot19(int), MoveBoss5Shot19(int), DrawBoss5Shot19(int);
void AimBoss5Shot20(int), MoveBoss5Shot20(int), DrawBoss5Shot20(int);
void AimBoss5Shot21(int), MoveBoss5Shot21(int), DrawBoss5Shot21(int);
void AimBoss5Shot22(int), MoveBoss5Shot22(int), DrawBoss5Shot22(int);
void AimBoss5Shot23(int), MoveBoss5Shot23(int), DrawBoss5Shot23(int);
void AimBoss5Shot24(int), MoveBoss5Shot24(int), DrawBoss5Shot24(int);
void AimBoss5Shot25(int), MoveBoss5Shot25(int), DrawBoss5Shot25(int);
void AimBoss5Shot26(int), MoveBoss5Shot26(int), DrawBoss5Shot26(int);
void AimBoss5Shot27(int), MoveBoss5Shot27(int), DrawBoss5Shot27(int);
void AimBoss5Shot28(int), MoveBoss5Shot28(int), DrawBoss5Shot28(int);
void AimBoss5Shot29(int), MoveBoss5Shot29(int), DrawBoss5Shot29(int);
void AimBoss5Shot30(int), MoveBoss5Shot30(int), DrawBoss5Shot30(int);
void AimBoss5Shot31(int), MoveBoss5Shot31(int), DrawBoss5Shot31(int);
void AimBoss5Shot32(int), MoveBoss5Shot32(int), DrawBoss5Shot32(int);
void AimBoss5Shot33(int), MoveBoss5Shot33(int), DrawBoss5Shot33(int);
void AimBoss5Shot34(int), MoveBoss5Shot34(int), DrawBoss5Shot34(int);

// Boss5Shot35 to Boss5Shot37: ten falling pairs each; 37 opens as it falls.
void FireBoss5Shot35(int), LaunchBoss5Shot35(int i, int first), MoveBoss5Shot35(int), DrawBoss5Shot35(int);
void FireBoss5Shot36(int), LaunchBoss5Shot36(int i, int first), MoveBoss5Shot36(int), DrawBoss5Shot36(int);
void FireBoss5Shot37(int), LaunchBoss5Shot37(int i, int first), MoveBoss5Shot37(int), DrawBoss5Shot37(int);

// Boss5Shot38, Boss5Shot39: six rings of twelve each, never fired. Boss5Shot40, Boss5Shot41: aimed fans of
// three from both flanks.
void FireBoss5Shot38(int), LaunchBoss5Shot38(int i), MoveBoss5Shot38(int), DrawBoss5Shot38(int);
void FireBoss5Shot39(int), LaunchBoss5Shot39(int i), MoveBoss5Shot39(int), DrawBoss5Shot39(int);
void FireBoss5Shot40(int), LaunchBoss5Shot40(int i, int first), MoveBoss5Shot40(int), DrawBoss5Shot40(int);
void FireBoss5Shot41(int), LaunchBoss5Shot41(int i, int first), MoveBoss5Shot41(int), DrawBoss5Shot41(int);

// Boss5Shot42 to Boss5Shot47: faster lines straight at the ship; the eight of 46 and 47 swerve outward first.
void AimBoss5Shot42(int), MoveBoss5Shot42(int), DrawBoss5Shot42(int);
void AimBoss5Shot43(int), MoveBoss5Shot43(int), DrawBoss5Shot43(int);
void AimBoss5Shot44(int), MoveBoss5Shot44(int), DrawBoss5Shot44(int);
void AimBoss5Shot45(int), MoveBoss5Shot45(int), DrawBoss5Shot45(int);
void AimBoss5Shot46(int), MoveBoss5Shot46(int), DrawBoss5Shot46(int);
void AimBoss5Shot47(int), MoveBoss5Shot47(int), DrawBoss5Shot47(int);

// Boss5Shot48 to Boss5Shot54: volleys of five placed as an arch under the boss; 49 to 52 slide sideways as they
// fall, 49 and 50 are never fired.
void FireBoss5Shot48(int), SpawnBoss5Shot48(int i, int first), MoveBoss5Shot48(int), DrawBoss5Shot48(int);
void FireBoss5Shot49(int), SpawnBoss5Shot49(int i, int first), MoveBoss5Shot49(int), DrawBoss5Shot49(int);
void FireBoss5Shot50(int), SpawnBoss5Shot50(int i, int first), MoveBoss5Shot50(int), DrawBoss5Shot50(int);
void FireBoss5Shot51(int), SpawnBoss5Shot51(int i, int first), MoveBoss5Shot51(int), DrawBoss5Shot51(int);
void FireBoss5Shot52(int), SpawnBoss5Shot52(int i, int first), MoveBoss5Shot52(int), DrawBoss5Shot52(int);
void FireBoss5Shot53(int), SpawnBoss5Shot53(int i, int first), MoveBoss5Shot53(int), DrawBoss5Shot53(int);
void FireBoss5Shot54(int), SpawnBoss5Shot54(int i, int first), MoveBoss5Shot54(int), DrawBoss5Shot54(int);

// Boss5Shot55 to Boss5Shot63: sprays of two, three or four small bombs, each spawn dropping the free ones.
void SpawnBoss5Shot55(int), MoveBoss5Shot55(int), DrawBoss5Shot55(int);
void SpawnBoss5Shot56(int), MoveBoss5Shot56(int), DrawBoss5Shot56(int);
void SpawnBoss5Shot57(int), MoveBoss5Shot57(int), DrawBoss5Shot57(int);
void SpawnBoss5Shot58(int), MoveBoss5Shot58(int), DrawBoss5Shot58(int);
void SpawnBoss5Shot59(int), MoveBoss5Shot59(int), DrawBoss5Shot59(int);
void SpawnBoss5Shot60(int), MoveBoss5Shot60(int), DrawBoss5Shot60(int);
void SpawnBoss5Shot61(int), MoveBoss5Shot61(int), DrawBoss5Shot61(int);
void SpawnBoss5Shot62(int), MoveBoss5Shot62(int), DrawBoss5Shot62(int);
void SpawnBoss5Shot63(int), MoveBoss5Shot63(int), DrawBoss5Shot63(int);
