// The shot kinds of Boss2, the first stage's boss: each an instance of a bullet family, its entry points named
// after the kind. Every operation takes one argument it does not read, but the launches, which take the record
// and the first record of its wave, pair, stack or volley (the spirals': the record and its step; the drops':
// the record and the record placed, always the same). The first stage moves and draws them every frame and fires
// them from its attack windows; kinds 13, 21 to 26 and 37 to 41 are never fired there, and 37 and 38 are not
// even moved.
#pragma once

void DrawBoss2Shot01(int), FireBoss2Shot01(int), MoveBoss2Shot01(int);
void DrawBoss2Shot02(int), FireBoss2Shot02(int), MoveBoss2Shot02(int);
void DrawBoss2Shot03(int), FireBoss2Shot03(int), MoveBoss2Shot03(int);
void DrawBoss2Shot04(int), FireBoss2Shot04(int), MoveBoss2Shot04(int);
void DrawBoss2Shot05(int), FireBoss2Shot05(int), MoveBoss2Shot05(int);
void DrawBoss2Shot06(int), FireBoss2Shot06(int), MoveBoss2Shot06(int);
void DrawBoss2Shot07(int), FireBoss2Shot07(int), MoveBoss2Shot07(int);
void DrawBoss2Shot08(int), FireBoss2Shot08(int), MoveBoss2Shot08(int);
void DrawBoss2Shot09(int), FireBoss2Shot09(int), MoveBoss2Shot09(int);
void DrawBoss2Shot10(int), FireBoss2Shot10(int), MoveBoss2Shot10(int);
void DrawBoss2Shot11(int), FireBoss2Shot11(int), MoveBoss2Shot11(int), LaunchBoss2Shot11(int i, int first);
void DrawBoss2Shot12(int), FireBoss2Shot12(int), MoveBoss2Shot12(int), LaunchBoss2Shot12(int i, int first);
void DrawBoss2Shot13(int), FireBoss2Shot13(int), MoveBoss2Shot13(int);
void DrawBoss2Shot14(int), FireBoss2Shot14(int), MoveBoss2Shot14(int), LaunchBoss2Shot14(int i, int first);
void DrawBoss2Shot15(int), FireBoss2Shot15(int), MoveBoss2Shot15(int), LaunchBoss2Shot15(int i, int step);
void DrawBoss2Shot16(int), FireBoss2Shot16(int), MoveBoss2Shot16(int), LaunchBoss2Shot16(int i, int step);
void DrawBoss2Shot17(int), FireBoss2Shot17(int), MoveBoss2Shot17(int), LaunchBoss2Shot17(int i, int step);
void DrawBoss2Shot18(int), FireBoss2Shot18(int), MoveBoss2Shot18(int), LaunchBoss2Shot18(int i, int step);
void DrawBoss2Shot19(int), FireBoss2Shot19(int), MoveBoss2Shot19(int), LaunchBoss2Shot19(int i, int step);
void DrawBoss2Shot20(int), FireBoss2Shot20(int), MoveBoss2Shot20(int), LaunchBoss2Shot20(int i, int step);
void DrawBoss2Shot21(int), FireBoss2Shot21(int), MoveBoss2Shot21(int), LaunchBoss2Shot21(int i, int step);
void DrawBoss2Shot22(int), FireBoss2Shot22(int), MoveBoss2Shot22(int), LaunchBoss2Shot22(int i, int step);
void DrawBoss2Shot23(int), FireBoss2Shot23(int), MoveBoss2Shot23(int), LaunchBoss2Shot23(int i, int step);
void DrawBoss2Shot24(int), FireBoss2Shot24(int), MoveBoss2Shot24(int), LaunchBoss2Shot24(int i, int step);
void DrawBoss2Shot25(int), FireBoss2Shot25(int), MoveBoss2Shot25(int), LaunchBoss2Shot25(int i, int step);
void DrawBoss2Shot26(int), FireBoss2Shot26(int), MoveBoss2Shot26(int), LaunchBoss2Shot26(int i, int step);
void DrawBoss2Shot27(int), FireBoss2Shot27(int), MoveBoss2Shot27(int), LaunchBoss2Shot27(int i, int first);
void DrawBoss2Shot28(int), FireBoss2Shot28(int), MoveBoss2Shot28(int), LaunchBoss2Shot28(int i, int first);
void DrawBoss2Shot29(int), FireBoss2Shot29(int), MoveBoss2Shot29(int), LaunchBoss2Shot29(int i, int first);
void DrawBoss2Shot30(int), FireBoss2Shot30(int), MoveBoss2Shot30(int), LaunchBoss2Shot30(int i, int first);
void DrawBoss2Shot31(int), FireBoss2Shot31(int), MoveBoss2Shot31(int), LaunchBoss2Shot31(int i, int first);
void DrawBoss2Shot32(int), FireBoss2Shot32(int), MoveBoss2Shot32(int), LaunchBoss2Shot32(int i, int placed);
void DrawBoss2Shot33(int), FireBoss2Shot33(int), MoveBoss2Shot33(int), LaunchBoss2Shot33(int i, int placed);
void DrawBoss2Shot34(int), FireBoss2Shot34(int), MoveBoss2Shot34(int), LaunchBoss2Shot34(int i, int first);
void DrawBoss2Shot35(int), FireBoss2Shot35(int), MoveBoss2Shot35(int), LaunchBoss2Shot35(int i, int first);
void DrawBoss2Shot36(int), FireBoss2Shot36(int), MoveBoss2Shot36(int), LaunchBoss2Shot36(int i, int first);
void DrawBoss2Shot37(int), FireBoss2Shot37(int), MoveBoss2Shot37(int);
void DrawBoss2Shot38(int), FireBoss2Shot38(int), MoveBoss2Shot38(int);
void DrawBoss2Shot39(int), FireBoss2Shot39(int), MoveBoss2Shot39(int);
void DrawBoss2Shot40(int), FireBoss2Shot40(int), MoveBoss2Shot40(int);
void DrawBoss2Shot41(int), FireBoss2Shot41(int), MoveBoss2Shot41(int);
