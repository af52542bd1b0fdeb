// The bosses. Each faces down the screen with its vulnerable upper body in the top of the picture, and each is
// its own: a silhouette, a livery and a signature detail that no other boss shares, so that it is known at a
// glance. The liveries keep the hulls dark and cool where the bosses' hot-coloured bullets fly.
#include <cmath>
#include <vector>

#include "craft.h"
#include "fire.h"
#include "painters.h"
#include "random_field.h"

namespace assetgen {

namespace {

using K = PartKind;

// Boss2, the first stage: a blue-steel shield with two claws that end in pincers.
Craft Warden(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Barrel, H, {{172, -100}}, 46, 12},
      {K::Plate, H, {{90, 60}, {200, 40}, {214, 10}, {196, -60}, {170, -112}, {146, -104}, {150, -40}, {90, 0}}},
      {K::Plate, T, {{160, 20}, {200, 12}, {204, 0}, {166, 0}}},
      {K::Plate, T, {{176, -40}, {196, -56}, {178, -96}, {166, -90}}},
      {K::Plate, H, {{146, -104}, {160, -110}, {154, -150}, {136, -172}, {134, -130}}},  // the pincers
      {K::Plate, H, {{170, -112}, {184, -104}, {196, -140}, {190, -176}, {176, -150}}},
      {K::Seam, H, {{120, -10}, {190, -20}, {150, -60}, {180, -90}}},
      {K::Engine, nullptr, {{40, 176}}, 18, 0, kEnemyFlame},
      {K::Hull, H, {{0, -120}, {40, -110}, {70, -60}, {96, 0}, {110, 80}, {90, 150}, {50, 176}, {0, 178}}},
      {K::Hull, A, {{0, -60}, {46, -36}, {66, 40}, {58, 120}, {0, 140}}},
      {K::Seam, H, {{60, -80}, {96, 10}, {70, 150}, {100, 90}, {20, -100}, {40, -70}}},
      {K::Seam, A, {{-50, 90}, {50, 90}, {-58, 10}, {58, 10}}, 0, 0, {}, false},
      {K::Vent, nullptr, {{84, 100}}, 10, 40, l.eye},
      {K::Vent, nullptr, {{0, -96}}, 30, 8, l.eye},
      {K::Turret, H, {{60, -40}}, 14, 24, l.eye},
      {K::Turret, H, {{126, 30}}, 16, 26, l.eye},
      {K::Disc, T, {{0, 50}}, 38},
      {K::Cockpit, nullptr, {{0, 50}}, 22, 22, l.eye},
      {K::Lamp, nullptr, {{206, 18}, {96, 160}}, 2.5, 0, l.eye},
  };
}

// Boss3, the second stage: a bat-winged carrier, its green membranes held by bone-white ribs.
Craft Leviathan(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Plate, A, {{60, -20}, {240, -80}, {246, -40}, {230, 40}, {180, 120}, {80, 140}}},
      {K::Plate, T, {{70, 20}, {240, -76}, {242, -66}, {76, 34}}},  // the ribs, from the root to the edge
      {K::Plate, T, {{76, 60}, {244, -40}, {242, -30}, {80, 72}}},
      {K::Plate, T, {{80, 96}, {228, 36}, {224, 46}, {82, 108}}},
      {K::Seam, A, {{100, 0}, {200, -50}, {110, 60}, {210, 0}, {110, 100}, {190, 80}}},
      {K::Vent, nullptr, {{170, 70}}, 12, 40, l.eye},
      {K::Turret, H, {{200, 0}}, 16, 26, l.eye},
      {K::Engine, nullptr, {{40, 190}, {130, 128}}, 16, 0, kEnemyFlame},
      {K::Hull, H, {{0, -190}, {30, -170}, {60, -100}, {80, 0}, {90, 120}, {60, 180}, {0, 196}}},
      {K::Hull, A, {{0, -150}, {24, -130}, {40, -60}, {50, 40}, {30, 120}, {0, 130}}},
      {K::Barrel, H, {{0, -150}}, 40, 14},
      {K::Seam, A, {{20, -110}, {44, -30}, {40, 70}, {24, 116}}},
      {K::Plate, T, {{-6, -120}, {6, -120}, {6, 110}, {-6, 110}}, 0, 0, {}, false},  // the spine
      {K::Turret, H, {{0, -80}}, 18, 30, l.eye},
      {K::Turret, H, {{62, 40}}, 13, 20, l.eye},
      {K::Disc, H, {{0, 60}}, 40},
      {K::Cockpit, nullptr, {{0, 60}}, 24, 24, l.eye},
      {K::Lamp, nullptr, {{244, -60}}, 2.5, 0, l.eye},
  };
}

// Boss5, the third stage: a weathered verdigris hull on three prongs, two gun pods at its sides.
Craft Hydra(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Plate, A, {{50, -60}, {90, -170}, {110, -176}, {122, -150}, {100, -40}, {80, 20}}},
      {K::Plate, T, {{-18, -80}, {0, -186}, {18, -80}}, 0, 0, {}, false},
      {K::Turret, H, {{106, -150}}, 14, 22, l.eye},
      {K::Engine, nullptr, {{70, 170}}, 16, 0, kEnemyFlame},
      {K::Hull, H, {{0, -90}, {50, -80}, {90, -20}, {120, 60}, {110, 140}, {60, 180}, {0, 186}}},
      {K::Plate, H, {{120, -10}, {200, 20}, {214, 70}, {196, 110}, {130, 110}}},
      {K::Disc, A, {{172, 56}}, 36},
      {K::Cockpit, nullptr, {{172, 56}}, 14, 14, l.eye},
      {K::Vent, nullptr, {{150, 100}}, 20, 8, l.eye},
      {K::Hull, A, {{0, -40}, {40, -30}, {60, 40}, {40, 120}, {0, 130}}},
      {K::Seam, H, {{60, -60}, {100, 20}, {90, 90}, {60, 170}}},
      {K::Vent, nullptr, {{86, 60}}, 8, 36, l.eye},
      {K::Disc, T, {{0, 50}}, 32},
      {K::Cockpit, nullptr, {{0, 50}}, 20, 20, l.eye},
      {K::Lamp, nullptr, {{0, -176}, {116, -170}}, 2.5, 0, l.eye},
  };
}

// Boss6, the fourth stage: a tall olive dreadnought banded in brass.
Craft Spire(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Plate, A, {{60, -60}, {160, 40}, {180, 140}, {150, 160}, {100, 90}}},
      {K::Plate, T, {{70, -30}, {140, 40}, {140, 60}, {80, 10}}},
      {K::Engine, nullptr, {{60, 214}, {150, 156}}, 18, 0, kEnemyFlame},
      {K::Hull,
       H,
       {{0, -228},
        {30, -200},
        {50, -120},
        {70, -20},
        {90, 60},
        {120, 120},
        {140, 180},
        {120, 216},
        {60, 224},
        {0, 226}}},
      {K::Hull, A, {{0, -200}, {20, -180}, {34, -100}, {44, 0}, {50, 100}, {30, 180}, {0, 190}}},
      {K::Plate, T, {{-40, -10}, {40, -10}, {41, 4}, {-41, 4}}, 0, 0, {}, false},  // the brass bands
      {K::Plate, T, {{-46, 150}, {46, 150}, {42, 164}, {-42, 164}}, 0, 0, {}, false},
      {K::Plate, T, {{-26, -150}, {26, -150}, {27, -138}, {-27, -138}}, 0, 0, {}, false},
      {K::Barrel, H, {{0, -196}}, 28, 12},
      {K::Seam, H, {{40, -140}, {60, -40}, {80, 80}, {130, 170}, {20, -60}, {48, -60}}},
      {K::Vent, nullptr, {{34, -40}}, 8, 30, l.eye},
      {K::Vent, nullptr, {{96, 196}}, 24, 8, l.eye},
      {K::Turret, H, {{0, -130}}, 16, 26, l.eye},
      {K::Turret, H, {{64, 40}, {120, 150}}, 14, 22, l.eye},
      {K::Disc, T, {{0, 120}}, 40},
      {K::Cockpit, nullptr, {{0, 120}}, 24, 24, l.eye},
      {K::Lamp, nullptr, {{178, 140}}, 2.5, 0, l.eye},
  };
}

// Boss8, the last boss: a black-chrome ring fortress with four gold-edged claws and the one red eye.
Craft Overlord(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Plate, H, {{60, -40}, {200, -150}, {224, -132}, {150, -20}, {100, 20}}},
      {K::Plate, H, {{100, 40}, {214, 56}, {226, 90}, {110, 96}}},
      {K::Plate, T, {{150, -96}, {200, -136}, {208, -128}, {160, -86}}},
      {K::Plate, T, {{150, 58}, {214, 66}, {218, 76}, {150, 72}}},
      {K::Turret, H, {{200, 76}}, 12, 18, l.eye},
      {K::Engine, nullptr, {{60, 178}}, 18, 0, kEnemyFlame},
      {K::Hull, H, {{0, -170}, {60, -150}, {110, -100}, {140, -20}, {150, 60}, {120, 140}, {60, 180}, {0, 186}}},
      {K::Seam, H, {{100, -120}, {130, -40}, {130, 120}, {80, 170}}},
      {K::Vent, nullptr, {{134, 40}}, 10, 44, l.eye},
      {K::Vent, nullptr, {{0, 156}}, 44, 10, l.eye},
      {K::Disc, A, {{0, 20}}, 100},
      {K::Turret, H, {{0, -128}}, 18, 30, l.eye},
      {K::Turret, H, {{110, -64}, {120, 110}}, 15, 24, l.eye},
      {K::Disc, H, {{0, 20}}, 64},
      {K::Seam, A, {{-96, 20}, {-66, 20}, {66, 20}, {96, 20}, {0, -80}, {0, -46}}, 0, 0, {}, false},
      {K::Disc, T, {{0, 20}}, 40},
      {K::Cockpit, nullptr, {{0, 20}}, 28, 28, l.eye},
      {K::Lamp, nullptr, {{214, -142}, {222, 74}}, 2.5, 0, l.eye},
  };
}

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

// Boss4, the scene-4 boss: a charcoal flying wing, its leading edges striped in warning colours and its
// trailing edge cut in teeth.
Craft Arrowhead(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Engine, nullptr, {{0, 164}, {76, 188}, {190, 186}}, 20, 0, kEnemyFlame},
      {K::Hull,
       H,
       {{0, -136},
        {36, -124},
        {120, -10},
        {180, 80},
        {218, 156},
        {212, 184},
        {176, 190},
        {140, 158},
        {100, 190},
        {56, 190},
        {26, 162},
        {0, 162}}},  // the trailing edge cut in teeth
      {K::Stripes, T, {{52, -106}, {200, 124}, {184, 132}, {38, -94}}, 14},
      {K::Hull, A, {{0, -96}, {36, -80}, {100, 0}, {140, 70}, {158, 140}, {110, 150}, {34, 150}, {0, 130}}},
      {K::Seam, A, {{50, -50}, {130, 90}, {70, 146}, {130, 146}}},
      {K::Hull, H, {{0, -128}, {18, -112}, {26, -40}, {28, 120}, {0, 140}}},  // the keel
      {K::Seam, H, {{-20, -40}, {20, -40}, {-24, 100}, {24, 100}}, 0, 0, {}, false},
      {K::Barrel, H, {{0, -124}}, 52, 16},
      {K::Vent, nullptr, {{80, 110}}, 30, 10, l.eye},
      {K::Vent, nullptr, {{78, 172}, {186, 170}}, 30, 8, l.eye},
      {K::Turret, H, {{112, 60}}, 16, 26, l.eye},
      {K::Turret, H, {{56, -30}}, 14, 22, l.eye},
      {K::Disc, T, {{0, 60}}, 40},
      {K::Disc, H, {{0, 60}}, 32},
      {K::Cockpit, nullptr, {{0, 60}}, 24, 24, l.eye},
      {K::Lamp, nullptr, {{214, 160}, {0, -134}}, 2.5, 0, l.eye},
  };
}

// Boss7, the scene-7 boss: an indigo gate on two coil towers, a bolt crackling between their electrodes.
Craft StormGate(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Engine, nullptr, {{60, 198}, {150, 198}}, 18, 0, kEnemyFlame},
      {K::Plate, A, {{108, 160}, {196, 160}, {212, 140}, {212, -146}, {196, -172}, {126, -172}, {108, -146}}},
      {K::Seam, A, {{116, -150}, {204, -150}}},
      {K::Coil, T, {{160, 104}, {160, -140}}, 72, 10, l.eye},
      {K::Hull,
       H,
       {{0, -62},
        {64, -62},
        {96, -44},
        {112, -12},
        {112, 108},
        {206, 116},
        {226, 138},
        {226, 178},
        {206, 198},
        {0, 198}}},
      {K::Plate, A, {{122, 126}, {208, 132}, {214, 176}, {122, 184}}},
      {K::Seam, H, {{30, 120}, {100, 120}, {40, -50}, {100, -20}, {112, 112}, {112, 190}}},
      {K::Vent, nullptr, {{166, 156}}, 60, 10, l.eye},
      {K::Vent, nullptr, {{0, 176}}, 70, 10, l.eye},
      {K::Disc, T, {{160, -168}}, 24},
      {K::Lamp, nullptr, {{160, -168}}, 9, 0, l.eye},
      {K::Bolt, nullptr, {{-142, -168}, {142, -168}}, 2.2, 0, l.eye, false},
      {K::Disc, A, {{0, 36}}, 72},
      {K::Disc, H, {{0, 36}}, 54},
      {K::Seam, A, {{-72, 36}, {-54, 36}, {54, 36}, {72, 36}, {0, -36}, {0, -18}}, 0, 0, {}, false},
      {K::Turret, H, {{66, 150}}, 14, 22, l.eye},
      {K::Turret, H, {{84, -34}}, 13, 20, l.eye},
      {K::Cockpit, nullptr, {{0, 36}}, 34, 34, l.eye},
      {K::Lamp, nullptr, {{226, 160}}, 2.5, 0, l.eye},
  };
}

// Boss9, the scene-9 boss: a graphite horseshoe fortress with a brass ring that rides the whole field.
Craft Colossus(const Livery& l) {
  const HullPalette *H = l.hull, *A = l.armour, *T = l.trim;
  return {
      {K::Barrel, H, {{164, -166}}, 40, 12},
      {K::Plate, H, ArcBand(0, -10, 168, 234, 76, -40)},
      {K::Plate, T, ArcBand(0, -10, 190, 204, 70, -30)},
      {K::Seam, H, {{111, 122}, {148, 166}, {169, 20}, {226, 30}, {156, -83}, {208, -107}}},  // across the band
      {K::Vent, nullptr, {{122, 152}, {206, -40}}, 12, 30, l.eye},
      {K::Plate, H, {{60, 4}, {176, 28}, {180, 96}, {64, 120}}},  // struts that tie the arms to the keel
      {K::Plate, A, {{86, 40}, {150, 50}, {152, 80}, {88, 92}}},
      {K::Vent, nullptr, {{120, 66}}, 40, 10, l.eye},
      {K::Disc, A, {{162, -144}}, 32},
      {K::Turret, H, {{162, -144}}, 18, 30, l.eye},
      {K::Engine, nullptr, {{30, 190}, {110, 176}}, 18, 0, kEnemyFlame},
      {K::Hull, H, {{0, -190}, {24, -162}, {42, -90}, {58, -10}, {76, 80}, {86, 150}, {64, 196}, {0, 200}}},
      {K::Hull, T, {{0, -140}, {20, -104}, {34, -24}, {48, 76}, {40, 138}, {0, 150}}},
      {K::Seam, T, {{14, -96}, {28, -30}, {36, 100}, {20, 140}}},
      {K::Barrel, H, {{0, -150}}, 36, 16},
      {K::Vent, nullptr, {{0, -70}}, 14, 40, l.eye},
      {K::Turret, H, {{200, -10}, {150, 118}}, 16, 26, l.eye},
      {K::Turret, H, {{56, 150}}, 13, 20, l.eye},
      {K::Disc, A, {{0, 40}}, 46},
      {K::Cockpit, nullptr, {{0, 40}}, 28, 28, l.eye},
      {K::Lamp, nullptr, {{232, 40}, {182, -156}, {0, -186}}, 2.5, 0, l.eye},
  };
}

struct BossStyle {
  Craft (*design)(const Livery&);
  const Livery* livery;
  double scale;
  int greebles;        // panel insets, rivet rows and seams scattered over the hull
  double greebleSize;  // a typical panel, pixels
  double weather;      // how much grime darkens the metal (0..1)
};

const BossStyle kBosses[] = {
    {Warden, &kBoss2Livery, 0.98, 260, 14, 0.3},     // BOSS11 440 x 360, Boss2
    {Overlord, &kBoss8Livery, 1.0, 120, 20, 0.15},   // BOSS31 460 x 380, Boss8: polished
    {Hydra, &kBoss5Livery, 0.98, 200, 14, 0.45},     // BOSS41 440 x 380, Boss5: weathered
    {Spire, &kBoss6Livery, 1.0, 320, 12, 0.3},       // BOSS51 380 x 460, Boss6
    {StormGate, &kBoss7Livery, 0.94, 180, 18, 0.2},  // BOSS61 460 x 400, Boss7
    {Leviathan, &kBoss3Livery, 0.98, 220, 16, 0.3},  // BOSS71 500 x 400, Boss3
    {Arrowhead, &kBoss4Livery, 1.0, 300, 10, 0.25},  // BOSS4B 440 x 380, Boss4
    {Colossus, &kBoss9Livery, 1.0, 260, 14, 0.3},    // BOSS9B 480 x 400, Boss9
};

}  // namespace

void PaintBoss(Canvas& c, int variant) {
  const BossStyle& s = kBosses[variant];
  const Craft craft = s.design(*s.livery);
  const double cx = c.Width() / 2.0, cy = c.Height() / 2.0;
  PaintCraft(c.Cr(), craft, cx, cy, M_PI / 2, s.scale, 0.0, Layer::Metal);
  Greeble(c, SeedOf("boss greeble") + static_cast<uint64_t>(variant), s.greebles, s.greebleSize);
  Weather(c, SeedOf("boss") + static_cast<uint64_t>(variant), s.weather, 14.0);
  PaintCraft(c.Cr(), craft, cx, cy, M_PI / 2, s.scale, 0.0, Layer::Lights);
}

}  // namespace assetgen
