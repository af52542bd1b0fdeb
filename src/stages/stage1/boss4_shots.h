// The shot kinds of Boss4, the boss of the scene-4 stage: each an instance of a bullet family, its entry points
// named after the kind. Every operation takes one argument it does not read, but the launches: the rings' takes
// the bullet, the volleys' the record and the first record of its volley. The stage moves and draws all twelve
// every frame and fires 03 to 12 from its attack windows; nothing fires the rings 01 and 02.
#pragma once

// Rings of twelve about the line to the ship.
void DrawBoss4Shot01(int), FireBoss4Shot01(int), MoveBoss4Shot01(int), LaunchBoss4Shot01(int i);
void DrawBoss4Shot02(int), FireBoss4Shot02(int), MoveBoss4Shot02(int), LaunchBoss4Shot02(int i);
// Volleys of five laid as an arch under the hull; 04 to 07 also drift sideways as a whole.
void DrawBoss4Shot03(int), FireBoss4Shot03(int), MoveBoss4Shot03(int), LaunchBoss4Shot03(int i, int first);
void DrawBoss4Shot04(int), FireBoss4Shot04(int), MoveBoss4Shot04(int), LaunchBoss4Shot04(int i, int first);
void DrawBoss4Shot05(int), FireBoss4Shot05(int), MoveBoss4Shot05(int), LaunchBoss4Shot05(int i, int first);
void DrawBoss4Shot06(int), FireBoss4Shot06(int), MoveBoss4Shot06(int), LaunchBoss4Shot06(int i, int first);
void DrawBoss4Shot07(int), FireBoss4Shot07(int), MoveBoss4Shot07(int), LaunchBoss4Shot07(int i, int first);
// Sprays of two to four small bombs from one muzzle.
void DrawBoss4Shot08(int), FireBoss4Shot08(int), MoveBoss4Shot08(int);
void DrawBoss4Shot09(int), FireBoss4Shot09(int), MoveBoss4Shot09(int);
void DrawBoss4Shot10(int), FireBoss4Shot10(int), MoveBoss4Shot10(int);
void DrawBoss4Shot11(int), FireBoss4Shot11(int), MoveBoss4Shot11(int);
void DrawBoss4Shot12(int), FireBoss4Shot12(int), MoveBoss4Shot12(int);
