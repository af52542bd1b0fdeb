// The bosses: dark armour, red cores, turrets and vents. Each faces down the screen; its
// vulnerable upper body sits in the top of the picture.
#include <cmath>
#include <vector>

#include "craft.h"
#include "fire.h"
#include "painters.h"
#include "random_field.h"

namespace assetgen {

namespace {

constexpr const HullPalette* B = &kBossArmour;
constexpr const HullPalette* P = &kBossPlate;
constexpr const HullPalette* Q = &kBossTeal;
constexpr const HullPalette* C = &kBossCrimson;
constexpr const HullPalette* N = &kBossCobalt;
constexpr const HullPalette* G = &kBossBrass;
constexpr const HullPalette* R = &kEnemyTrim;
constexpr const HullPalette* A = &kEnemyArmour;

using K = PartKind;

const Craft kWarden{
    // BOSS11, first stage: a claw-armed battleship
    {K::Barrel, B, {{172, -100}}, 46, 12},
    {K::Plate, A, {{90, 60}, {200, 40}, {214, 10}, {196, -60}, {170, -112}, {146, -104}, {150, -40}, {90, 0}}},
    {K::Plate, R, {{160, 20}, {200, 12}, {204, 0}, {166, 0}}},
    {K::Seam, A, {{120, -10}, {190, -20}, {150, -60}, {180, -90}}},
    {K::Engine, nullptr, {{40, 176}}, 18, 0, kEnemyFlame},
    {K::Hull, B, {{0, -120}, {40, -110}, {70, -60}, {96, 0}, {110, 80}, {90, 150}, {50, 176}, {0, 178}}},
    {K::Hull, P, {{0, -60}, {46, -36}, {66, 40}, {58, 120}, {0, 140}}},
    {K::Seam, B, {{60, -80}, {96, 10}, {70, 150}, {100, 90}, {20, -100}, {40, -70}}},
    {K::Vent, nullptr, {{84, 100}}, 10, 40, kVentGlow},
    {K::Vent, nullptr, {{0, -96}}, 30, 8, kVentGlow},
    {K::Turret, B, {{60, -40}}, 14, 24, kBossCore},
    {K::Turret, B, {{126, 30}}, 16, 26, kBossCore},
    {K::Disc, R, {{0, 50}}, 38},
    {K::Cockpit, nullptr, {{0, 50}}, 22, 22, kBossCore},
    {K::Lamp, nullptr, {{206, 18}, {96, 160}}, 2.5, 0, kRedLamp},
};

const Craft kLeviathan{
    // BOSS71, second stage: a bat-winged carrier
    {K::Plate, B, {{60, -20}, {240, -80}, {246, -40}, {230, 40}, {180, 120}, {80, 140}}},
    {K::Plate, R, {{120, -30}, {230, -70}, {232, -52}, {130, -12}}},
    {K::Seam, B, {{100, 20}, {220, -20}, {110, 80}, {200, 60}}},
    {K::Vent, nullptr, {{170, 70}}, 12, 40, kVentGlow},
    {K::Turret, B, {{200, 0}}, 16, 26, kBossCore},
    {K::Engine, nullptr, {{40, 190}, {130, 128}}, 16, 0, kEnemyFlame},
    {K::Hull, B, {{0, -190}, {30, -170}, {60, -100}, {80, 0}, {90, 120}, {60, 180}, {0, 196}}},
    {K::Hull, Q, {{0, -150}, {24, -130}, {40, -60}, {50, 40}, {30, 120}, {0, 130}}},
    {K::Barrel, B, {{0, -150}}, 40, 14},
    {K::Seam, Q, {{20, -110}, {44, -30}, {40, 70}, {24, 116}}},
    {K::Turret, B, {{0, -80}}, 18, 30, kBossCore},
    {K::Turret, B, {{62, 40}}, 13, 20, kBossCore},
    {K::Disc, R, {{0, 60}}, 40},
    {K::Cockpit, nullptr, {{0, 60}}, 24, 24, kBossCore},
    {K::Lamp, nullptr, {{244, -60}}, 2.5, 0, kRedLamp},
};

const Craft kHydra{
    // BOSS41, third stage: three prongs and two gun pods
    {K::Plate, A, {{50, -60}, {90, -170}, {110, -176}, {122, -150}, {100, -40}, {80, 20}}},
    {K::Plate, B, {{-18, -80}, {0, -186}, {18, -80}}, 0, 0, {}, false},
    {K::Turret, B, {{106, -150}}, 14, 22, kBossCore},
    {K::Engine, nullptr, {{70, 170}}, 16, 0, kEnemyFlame},
    {K::Hull, B, {{0, -90}, {50, -80}, {90, -20}, {120, 60}, {110, 140}, {60, 180}, {0, 186}}},
    {K::Plate, B, {{120, -10}, {200, 20}, {214, 70}, {196, 110}, {130, 110}}},
    {K::Disc, A, {{172, 56}}, 36},
    {K::Cockpit, nullptr, {{172, 56}}, 14, 14, kBossCore},
    {K::Vent, nullptr, {{150, 100}}, 20, 8, kVentGlow},
    {K::Hull, C, {{0, -40}, {40, -30}, {60, 40}, {40, 120}, {0, 130}}},
    {K::Seam, B, {{60, -60}, {100, 20}, {90, 90}, {60, 170}}},
    {K::Vent, nullptr, {{86, 60}}, 8, 36, kVentGlow},
    {K::Disc, R, {{0, 50}}, 32},
    {K::Cockpit, nullptr, {{0, 50}}, 20, 20, kBossCore},
    {K::Lamp, nullptr, {{0, -176}, {116, -170}}, 2.5, 0, kRedLamp},
};

const Craft kSpire{
    // BOSS51, fourth stage: a tall dreadnought
    {K::Plate, A, {{60, -60}, {160, 40}, {180, 140}, {150, 160}, {100, 90}}},
    {K::Plate, R, {{70, -30}, {140, 40}, {140, 60}, {80, 10}}},
    {K::Engine, nullptr, {{60, 214}, {150, 156}}, 18, 0, kEnemyFlame},
    {K::Hull,
     B,
     {{0, -228}, {30, -200}, {50, -120}, {70, -20}, {90, 60}, {120, 120}, {140, 180}, {120, 216}, {60, 224}, {0, 226}}},
    {K::Hull, A, {{0, -200}, {20, -180}, {34, -100}, {44, 0}, {50, 100}, {30, 180}, {0, 190}}},
    {K::Barrel, B, {{0, -196}}, 28, 12},
    {K::Seam, B, {{40, -140}, {60, -40}, {80, 80}, {130, 170}, {20, -60}, {48, -60}}},
    {K::Vent, nullptr, {{34, -40}}, 8, 30, kVentGlow},
    {K::Vent, nullptr, {{96, 196}}, 24, 8, kVentGlow},
    {K::Turret, B, {{0, -130}}, 16, 26, kBossCore},
    {K::Turret, B, {{64, 40}, {120, 150}}, 14, 22, kBossCore},
    {K::Disc, R, {{0, 120}}, 40},
    {K::Cockpit, nullptr, {{0, 120}}, 24, 24, kBossCore},
    {K::Lamp, nullptr, {{178, 140}}, 2.5, 0, kRedLamp},
};

const Craft kOverlord{
    // BOSS31, the last boss: a ring fortress with four claws
    {K::Plate, A, {{60, -40}, {200, -150}, {224, -132}, {150, -20}, {100, 20}}},
    {K::Plate, A, {{100, 40}, {214, 56}, {226, 90}, {110, 96}}},
    {K::Plate, R, {{150, -96}, {200, -136}, {208, -128}, {160, -86}}},
    {K::Turret, B, {{200, 76}}, 12, 18, kBossCore},
    {K::Engine, nullptr, {{60, 178}}, 18, 0, kEnemyFlame},
    {K::Hull, B, {{0, -170}, {60, -150}, {110, -100}, {140, -20}, {150, 60}, {120, 140}, {60, 180}, {0, 186}}},
    {K::Seam, B, {{100, -120}, {130, -40}, {130, 120}, {80, 170}}},
    {K::Vent, nullptr, {{134, 40}}, 10, 44, kVentGlow},
    {K::Vent, nullptr, {{0, 156}}, 44, 10, kVentGlow},
    {K::Disc, P, {{0, 20}}, 100},
    {K::Turret, B, {{0, -128}}, 18, 30, kBossCore},
    {K::Turret, B, {{110, -64}, {120, 110}}, 15, 24, kBossCore},
    {K::Disc, B, {{0, 20}}, 64},
    {K::Seam, P, {{-96, 20}, {-66, 20}, {66, 20}, {96, 20}, {0, -80}, {0, -46}}, 0, 0, {}, false},
    {K::Disc, R, {{0, 20}}, 40},
    {K::Cockpit, nullptr, {{0, 20}}, 28, 28, kBossCore},
    {K::Lamp, nullptr, {{214, -142}, {222, 74}}, 2.5, 0, kRedLamp},
};

// A band between two arcs about (cx, cy), from angle a0 to a1 (degrees, design space: 90 points
// to the tail), as one closed outline: the outer arc out, the inner arc back.
std::vector<Pt> ArcBand(double cx, double cy, double inner, double outer, double a0, double a1) {
  constexpr int kSteps = 24;
  std::vector<Pt> pts;
  for (int pass = 0; pass < 2; ++pass) {
    const double r = pass == 0 ? outer : inner;
    for (int i = 0; i <= kSteps; ++i) {
      const double t = pass == 0 ? i : kSteps - i;
      const double a = (a0 + (a1 - a0) * t / kSteps) * M_PI / 180.0;
      pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
  }
  return pts;
}

const Craft kBastion{
    // BOSS4B, the scene-4 boss: a hammerhead carrier whose wings span the field
    {K::Barrel, B, {{36, -84}}, 62, 14},
    {K::Barrel, B, {{190, 36}}, 52, 11},
    {K::Plate, B, {{100, 150}, {200, 132}, {218, 100}, {214, 24}, {196, -30}, {170, -42}, {146, 0}, {104, 40}}},
    {K::Plate, R, {{120, 124}, {204, 108}, {208, 94}, {124, 108}}},
    {K::Plate, N, {{112, 70}, {170, 60}, {176, 10}, {150, 20}, {120, 40}}},
    {K::Seam, B, {{110, 96}, {210, 78}, {150, 150}, {160, -10}, {200, 40}, {180, -20}}},
    {K::Vent, nullptr, {{150, 130}}, 30, 10, kVentGlow},
    {K::Engine, nullptr, {{44, 182}, {150, 146}}, 18, 0, kEnemyFlame},
    {K::Hull, B, {{0, -146}, {22, -130}, {52, -70}, {92, -10}, {122, 70}, {112, 150}, {72, 186}, {0, 188}}},
    {K::Hull, N, {{0, -112}, {28, -84}, {58, -14}, {84, 66}, {72, 146}, {0, 160}}},
    {K::Seam, N, {{30, -60}, {60, 10}, {70, 90}, {60, 140}, {16, 160}, {40, 176}}},
    {K::Vent, nullptr, {{0, 172}}, 52, 10, kVentGlow},
    {K::Vent, nullptr, {{0, -70}}, 12, 34, kVentGlow},
    {K::Turret, B, {{84, 124}}, 16, 26, kBossCore},
    {K::Turret, B, {{62, -18}}, 14, 22, kBossCore},
    {K::Disc, A, {{190, 62}}, 28},
    {K::Cockpit, nullptr, {{190, 62}}, 13, 13, kBossCore},
    {K::Disc, R, {{0, 72}}, 44},
    {K::Cockpit, nullptr, {{0, 72}}, 28, 28, kBossCore},
    {K::Lamp, nullptr, {{216, 100}, {0, -138}, {112, 150}}, 2.5, 0, kRedLamp},
};

const Craft kColossus{
    // BOSS9B, the scene-9 boss: a horseshoe fortress that rides the whole field
    {K::Barrel, B, {{164, -166}}, 40, 12},
    {K::Plate, B, ArcBand(0, -10, 168, 234, 76, -40)},
    {K::Plate, G, ArcBand(0, -10, 190, 204, 70, -30)},
    {K::Seam, B, {{111, 122}, {148, 166}, {169, 20}, {226, 30}, {156, -83}, {208, -107}}},  // across the band
    {K::Vent, nullptr, {{122, 152}, {206, -40}}, 12, 30, kVentGlow},
    {K::Plate, B, {{60, 4}, {176, 28}, {180, 96}, {64, 120}}},  // struts that tie the arms to the keel
    {K::Plate, N, {{86, 40}, {150, 50}, {152, 80}, {88, 92}}},
    {K::Vent, nullptr, {{120, 66}}, 40, 10, kVentGlow},
    {K::Disc, A, {{162, -144}}, 32},
    {K::Turret, B, {{162, -144}}, 18, 30, kBossCore},
    {K::Engine, nullptr, {{30, 190}, {110, 176}}, 18, 0, kEnemyFlame},
    {K::Hull, B, {{0, -190}, {24, -162}, {42, -90}, {58, -10}, {76, 80}, {86, 150}, {64, 196}, {0, 200}}},
    {K::Hull, G, {{0, -140}, {20, -104}, {34, -24}, {48, 76}, {40, 138}, {0, 150}}},
    {K::Seam, G, {{14, -96}, {28, -30}, {36, 100}, {20, 140}}},
    {K::Barrel, B, {{0, -150}}, 36, 16},
    {K::Vent, nullptr, {{0, -70}}, 14, 40, kVentGlow},
    {K::Turret, B, {{200, -10}, {150, 118}}, 16, 26, kBossCore},
    {K::Turret, B, {{56, 150}}, 13, 20, kBossCore},
    {K::Disc, R, {{0, 40}}, 46},
    {K::Cockpit, nullptr, {{0, 40}}, 28, 28, kBossCore},
    {K::Lamp, nullptr, {{232, 40}, {182, -156}, {0, -186}}, 2.5, 0, kRedLamp},
};

struct BossStyle {
  const Craft* craft;
  double scale;
  double offsetY;  // moves the craft down the picture (screen pixels)
};

const BossStyle kBosses[] = {
    {&kWarden, 0.98, 0},     // BOSS11 440 x 360
    {&kOverlord, 1.0, 0},    // BOSS31 460 x 380
    {&kHydra, 0.98, 0},      // BOSS41 440 x 380
    {&kSpire, 1.0, 0},       // BOSS51 380 x 460
    {&kLeviathan, 0.9, 0},   // BOSS61 460 x 400 (the boss of a stage no scene selects)
    {&kLeviathan, 0.98, 0},  // BOSS71 500 x 400
    {&kBastion, 1.0, 0},     // BOSS4B 440 x 380
    {&kColossus, 1.0, 0},    // BOSS9B 480 x 400
};

}  // namespace

void PaintBoss(Canvas& c, int variant) {
  const BossStyle& s = kBosses[variant];
  PaintCraft(c.Cr(), *s.craft, c.Width() / 2.0, c.Height() / 2.0 + s.offsetY, M_PI / 2, s.scale);
  Greeble(c, SeedOf("boss greeble") + static_cast<uint64_t>(variant), 260, 14.0);
  Weather(c, SeedOf("boss") + static_cast<uint64_t>(variant), 0.3, 14.0);
}

}  // namespace assetgen
