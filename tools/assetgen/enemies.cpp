// The enemy craft. One design language (gunmetal hulls, bronze armour, red trim, an amber eye,
// orange exhaust), each kind its own silhouette, drawn to fit its cell and heading the way it
// flies in. Designs are nose-up, centred, in pixels.
#include <cmath>

#include "craft.h"
#include "fire.h"
#include "painters.h"
#include "random_field.h"

namespace assetgen {

namespace {

// H, A and T alias the three enemy palettes so the tables below stay short. kEnemyLivery pairs the
// same three, and that pairing is how Repainted finds the parts to swap.
constexpr const HullPalette* H = &kEnemyHull;
constexpr const HullPalette* A = &kEnemyArmour;
constexpr const HullPalette* T = &kEnemyTrim;

using K = PartKind;

// Each Hull's points start and end on x = 0, so the outline closes on the centre line. Here the
// nose is at y -25 and the tail at 21, and every other part sits inside that span.
const Craft kDart{
    // SZAK1: a small diving interceptor
    {K::Plate, T, {{4, 12}, {10, 18}, {10, 24}, {4, 20}}},
    {K::Plate, H, {{5, -5}, {23, 9}, {24, 17}, {17, 18}, {6, 12}}},
    {K::Plate, T, {{9, 1}, {19, 9}, {19, 13}, {9, 9}}},
    {K::Engine, nullptr, {{3, 21}}, 4, 7, kEnemyFlame},
    {K::Hull, H, {{0, -25}, {4, -15}, {6, -2}, {6, 14}, {4, 21}, {0, 21}}},
    {K::Hull, A, {{0, -4}, {4, 0}, {4, 12}, {0, 15}}},
    {K::Cockpit, nullptr, {{0, -9}}, 3, 6, kEnemyEye},
    {K::Lamp, nullptr, {{22, 14}}, 1.2, 0, kRedLamp},
};

// Seam points pair up as end points, so (-20,-9) to (20,-9) is one line straight across the hull.
// mirror is off because the line already spans both sides, and its copy at -x would only lie on
// top of it.
const Craft kPod{
    // SZAK9: an armoured gun pod
    {K::Engine, nullptr, {{9, 29}}, 5, 6, kEnemyFlame},
    {K::Barrel, H, {{8, -24}}, 12, 3.5},
    {K::Plate, A, {{18, -24}, {32, -10}, {32, 12}, {20, 24}, {14, 10}, {14, -10}}},
    {K::Hull, H, {{0, -30}, {13, -27}, {22, -16}, {24, 0}, {22, 16}, {13, 27}, {0, 30}}},
    {K::Seam, H, {{-20, -9}, {20, -9}, {-20, 11}, {20, 11}}, 0, 0, {}, false},
    {K::Disc, T, {{0, 0}}, 11},
    {K::Cockpit, nullptr, {{0, 0}}, 6, 6, kEnemyEye},
    {K::Vent, nullptr, {{27, 0}}, 4, 12, kVentGlow},
};

// The Engine's flame length b is 0. The long flame is drawn on its own by PaintJetFlame.
const Craft kDescender{
    // SZAK10: a long descender with one big rocket (its flame is ZFIRE1)
    {K::Barrel, H, {{17, -4}}, 8, 3},
    {K::Plate, A, {{11, -8}, {21, -2}, {22, 22}, {17, 30}, {12, 26}}},
    {K::Engine, nullptr, {{0, 38}}, 11, 0, kEnemyFlame},
    {K::Hull, H, {{0, -38}, {5, -32}, {9, -18}, {12, 0}, {12, 24}, {9, 34}, {6, 38}, {0, 38}}},
    {K::Hull, T, {{0, -38}, {5, -32}, {7, -25}, {0, -25}}},
    {K::Seam, H, {{-11, 4}, {11, 4}, {-11, 20}, {11, 20}}, 0, 0, {}, false},
    {K::Cockpit, nullptr, {{0, -14}}, 3.5, 6, kEnemyEye},
    {K::Lamp, nullptr, {{17, 24}}, 1.5, 0, kRedLamp},
};

const Craft kBomber{
    // SZAK12, and the risers SZAK3 / SZAK4
    {K::Engine, nullptr, {{6, 46}}, 5, 8, kEnemyFlame},
    {K::Barrel, H, {{24, -2}}, 10, 3},
    {K::Plate, H, {{11, -12}, {36, 6}, {38, 20}, {30, 22}, {12, 18}}},
    {K::Plate, T, {{16, -2}, {32, 10}, {32, 16}, {16, 12}}},
    {K::Plate, A, {{10, 30}, {22, 38}, {22, 44}, {10, 42}}},
    {K::Hull, H, {{0, -46}, {7, -38}, {12, -16}, {14, 24}, {11, 40}, {6, 46}, {0, 46}}},
    {K::Hull, A, {{0, -30}, {6, -24}, {7, 10}, {4, 30}, {0, 32}}},
    {K::Vent, nullptr, {{0, 16}}, 6, 12, kVentGlow},
    {K::Cockpit, nullptr, {{0, -34}}, 3.5, 6, kEnemyEye},
    {K::Lamp, nullptr, {{37, 18}}, 1.5, 0, kRedLamp},
};

const Craft kCrosser{
    // SZAK13: a flying wing that reads the same either way it crosses
    {K::Engine, nullptr, {{20, 11}}, 5, 6, kEnemyFlame},
    {K::Plate, H, {{6, -14}, {38, -2}, {38, 6}, {26, 12}, {8, 14}}},
    {K::Plate, T, {{20, -4}, {36, 2}, {36, 5}, {22, 6}}},
    {K::Hull, A, {{0, -26}, {8, -22}, {12, -10}, {12, 14}, {8, 24}, {0, 26}}},
    {K::Cockpit, nullptr, {{0, -4}}, 7, 7, kEnemyEye},
    {K::Lamp, nullptr, {{37, 2}}, 1.4, 0, kRedLamp},
};

// kEnemies draws this at headings pi/4 and 3pi/4, so one nose-up table gives both the down-right
// and the down-left drifter.
const Craft kTwinBoom{
    // SZAK21 / SZAK22: drifters flying in diagonally
    {K::Engine, nullptr, {{16, 30}}, 5, 7, kEnemyFlame},
    {K::Barrel, H, {{16, -20}}, 8, 2.5},
    {K::Plate, T, {{6, -8}, {30, -2}, {30, 9}, {6, 9}}},
    {K::Plate, H, {{12, -24}, {20, -17}, {21, 26}, {17, 31}, {12, 27}}},
    {K::Hull, A, {{0, -32}, {6, -24}, {9, -4}, {9, 18}, {5, 25}, {0, 25}}},
    {K::Cockpit, nullptr, {{0, -14}}, 3, 6, kEnemyEye},
    {K::Lamp, nullptr, {{27, 4}}, 1.3, 0, kRedLamp},
};

// Not listed in kEnemies. Only PaintSwooperStrip paints it, turning and banking across the cells.
const Craft kSwooper{
    // SZAK30-33: forward-swept fighters that sweep through in formation
    {K::Engine, nullptr, {{4, 34}}, 5, 8, kEnemyFlame},
    {K::Plate, H, {{6, -2}, {34, -16}, {38, -12}, {30, 10}, {8, 14}}},
    {K::Plate, T, {{30, -14}, {38, -12}, {36, -4}, {31, -4}}},
    {K::Plate, H, {{6, 20}, {18, 30}, {18, 36}, {6, 32}}},
    {K::Hull, A, {{0, -40}, {6, -30}, {9, -10}, {9, 20}, {6, 32}, {0, 34}}},
    {K::Seam, A, {{0, -4}, {7, 6}}},
    {K::Cockpit, nullptr, {{0, -18}}, 3.5, 7, kEnemyEye},
    {K::Lamp, nullptr, {{37, -9}}, 1.4, 0, kRedLamp},
};

// Also the source of kBoss6Flypast. Its turrets and cockpit glow kEnemyEye, which lets Repainted
// swap them to the boss livery's eye colour.
const Craft kGunship{
    // SZAK50: twin-nacelle gunship
    {K::Engine, nullptr, {{52, 46}}, 10, 14, kEnemyFlame},
    {K::Engine, nullptr, {{12, 64}}, 7, 10, kEnemyFlame},
    {K::Plate, H, {{20, -20}, {92, 0}, {94, 16}, {60, 22}, {20, 26}}},
    {K::Plate, T, {{64, 4}, {90, 8}, {90, 14}, {64, 16}}},
    {K::Plate, A, {{44, -40}, {60, -34}, {64, 30}, {58, 46}, {46, 46}, {40, 30}}},
    {K::Turret, H, {{52, -18}}, 7, 12, kEnemyEye},
    {K::Hull, H, {{0, -74}, {12, -62}, {22, -36}, {26, 0}, {26, 40}, {18, 62}, {0, 66}}},
    {K::Hull, A, {{0, -56}, {10, -46}, {14, -10}, {12, 30}, {0, 40}}},
    {K::Seam, H, {{-24, -6}, {24, -6}, {-25, 22}, {25, 22}}, 0, 0, {}, false},
    {K::Vent, nullptr, {{19, 8}}, 5, 16, kVentGlow},
    {K::Turret, H, {{0, 10}}, 11, 18, kEnemyEye},
    {K::Cockpit, nullptr, {{0, -44}}, 5, 9, kEnemyEye},
    {K::Lamp, nullptr, {{93, 12}}, 2, 0, kRedLamp},
};

// A Turret entry with two centres paints a turret at each, here both on the centre line. Also the
// source of kBoss2Flypast.
const Craft kCruiser{
    // SZAK51: a heavy cruiser
    {K::Engine, nullptr, {{78, 56}}, 10, 14, kEnemyFlame},
    {K::Engine, nullptr, {{14, 98}}, 9, 12, kEnemyFlame},
    {K::Plate, H, {{30, -30}, {112, 10}, {114, 30}, {86, 40}, {30, 44}}},
    {K::Plate, A, {{40, -18}, {96, 12}, {96, 22}, {40, 24}}},
    {K::Plate, A, {{70, -20}, {84, -14}, {86, 46}, {80, 56}, {70, 50}}},
    {K::Turret, H, {{58, 8}}, 9, 14, kEnemyEye},
    {K::Hull, H, {{0, -100}, {16, -88}, {30, -60}, {38, -20}, {40, 40}, {32, 80}, {18, 98}, {0, 100}}},
    {K::Hull, A, {{0, -80}, {14, -70}, {22, -40}, {24, 30}, {16, 60}, {0, 66}}},
    {K::Seam, H, {{-36, -10}, {36, -10}, {-38, 56}, {38, 56}}, 0, 0, {}, false},
    {K::Seam, H, {{24, -50}, {34, -20}, {30, 70}, {20, 90}}},
    {K::Vent, nullptr, {{30, 14}}, 5, 22, kVentGlow},
    {K::Turret, H, {{0, -40}, {0, 30}}, 13, 22, kEnemyEye},
    {K::Cockpit, nullptr, {{0, -74}}, 5, 9, kEnemyEye},
    {K::Lamp, nullptr, {{112, 26}}, 2.2, 0, kRedLamp},
};

const Craft kDelta{
    // SZAK52: a delta bomber
    {K::Engine, nullptr, {{12, 60}, {48, 50}}, 8, 12, kEnemyFlame},
    {K::Hull, H, {{0, -70}, {20, -40}, {92, 34}, {90, 46}, {50, 50}, {20, 60}, {0, 62}}},
    {K::Plate, T, {{30, -6}, {80, 34}, {72, 40}, {34, 20}}},
    {K::Seam, H, {{22, -30}, {22, 56}, {50, 8}, {50, 48}}},
    {K::Hull, A, {{0, -70}, {10, -56}, {16, -20}, {16, 40}, {10, 58}, {0, 60}}},
    {K::Turret, H, {{42, 24}}, 8, 12, kEnemyEye},
    {K::Vent, nullptr, {{0, 22}}, 8, 18, kVentGlow},
    {K::Cockpit, nullptr, {{0, -46}}, 4, 8, kEnemyEye},
    {K::Lamp, nullptr, {{90, 40}}, 2, 0, kRedLamp},
};

// The core has radius 10 on a disc of radius 25, both at the centre. It glows kBossCore rather
// than the usual eye colour.
const Craft kPlatform{
    // SZAK53: a gun platform with one great cannon
    {K::Engine, nullptr, {{24, 52}, {80, 32}}, 8, 10, kEnemyFlame},
    {K::Plate, A, {{36, -30}, {70, -40}, {92, -20}, {92, 24}, {70, 40}, {36, 30}}},
    {K::Vent, nullptr, {{66, 26}}, 14, 8, kVentGlow},
    {K::Hull, H, {{0, -56}, {24, -52}, {40, -34}, {44, 0}, {40, 34}, {24, 52}, {0, 56}}},
    {K::Barrel, H, {{0, -20}}, 54, 10},
    {K::Seam, H, {{30, -40}, {42, -10}, {30, 40}, {42, 10}}},
    {K::Turret, H, {{66, -8}}, 11, 16, kEnemyEye},
    {K::Disc, T, {{0, 0}}, 25},
    {K::Cockpit, nullptr, {{0, 0}}, 10, 10, kBossCore},
};

const Craft kCatamaran{
    // SZAK54: twin hulls joined by a bridge
    {K::Engine, nullptr, {{40, 64}}, 9, 12, kEnemyFlame},
    {K::Plate, T, {{8, -20}, {30, -24}, {30, 12}, {8, 16}}},
    {K::Plate, H, {{30, -70}, {44, -60}, {50, -20}, {50, 50}, {42, 66}, {30, 60}, {26, 0}}},
    {K::Plate, A, {{32, -50}, {44, -44}, {46, 20}, {34, 24}}},
    {K::Turret, H, {{39, -10}}, 9, 14, kEnemyEye},
    {K::Hull, A, {{0, -40}, {10, -34}, {14, -10}, {12, 20}, {0, 26}}},
    {K::Vent, nullptr, {{0, 8}}, 6, 10, kVentGlow},
    {K::Cockpit, nullptr, {{0, -22}}, 5, 8, kEnemyEye},
    {K::Lamp, nullptr, {{50, 40}}, 2, 0, kRedLamp},
};

const Craft kFortress{
    // SZAK60: a flying fortress
    {K::Hull, H, {{0, -130}, {54, -120}, {100, -80}, {126, -30}, {126, 30}, {100, 80}, {54, 120}, {0, 130}}},
    {K::Plate, A, {{60, -104}, {98, -72}, {80, -50}, {48, -78}}},
    {K::Plate, A, {{60, 104}, {98, 72}, {80, 50}, {48, 78}}},
    {K::Seam, H, {{36, -36}, {90, -90}, {36, 36}, {90, 90}, {50, 0}, {124, 0}}},
    {K::Vent, nullptr, {{104, 0}}, 10, 40, kVentGlow},
    {K::Disc, A, {{0, 0}}, 48},
    {K::Turret, H, {{0, -84}, {0, 84}, {70, -20}, {70, 28}}, 14, 22, kEnemyEye},
    {K::Cockpit, nullptr, {{0, 0}}, 20, 20, kBossCore},
};

// This must be defined before the flypast craft that read it. Within one file, namespace-scope
// objects initialise in the order they are defined.
const Livery kEnemyLivery{H, A, T, kEnemyEye};

// The craft that climb past before a boss comes in wear that boss's livery.
const Craft kBoss2Flypast = Repainted(kCruiser, kEnemyLivery, kBoss2Livery);
// Both flypasts are built during static initialisation from kCruiser and kGunship above. Those are
// defined earlier in this file, so they are ready by then.
const Craft kBoss6Flypast = Repainted(kGunship, kEnemyLivery, kBoss6Livery);

// One kEnemies entry: which design to draw, which way it faces, and the size factor handed to
// PaintCraft as scale.
struct EnemyStyle {
  const Craft* craft;
  double heading;  // where the nose points (radians; pi/2 = down the screen)
  double scale;
};

// Screen y grows downward, so pi/2 points the nose down the screen and -pi/2 points it up.
constexpr double kDown = M_PI / 2, kUp = -M_PI / 2;

// PaintEnemy indexes this directly by variant with no bounds check, so valid variants are 0 to 16.
// The order of these 17 entries fixes which craft each variant draws.
const EnemyStyle kEnemies[] = {
    {&kDart, kDown, 1.0},              // SZAK1
    {&kBomber, kUp, 0.95},             // SZAK3 riser
    {&kBomber, kUp, 1.15},             // SZAK4 riser
    {&kPod, kDown, 1.05},              // SZAK9
    {&kDescender, kDown, 1.0},         // SZAK10
    {&kBomber, kDown, 1.0},            // SZAK12
    {&kCrosser, kDown, 1.0},           // SZAK13
    {&kTwinBoom, M_PI / 4, 0.92},      // SZAK21, flying down-right
    {&kTwinBoom, 3 * M_PI / 4, 0.92},  // SZAK22, flying down-left
    {&kGunship, kDown, 1.0},           // SZAK50
    {&kCruiser, kDown, 0.97},          // SZAK51
    {&kDelta, kDown, 1.0},             // SZAK52
    {&kPlatform, kDown, 1.0},          // SZAK53
    {&kCatamaran, kDown, 1.05},        // SZAK54
    {&kFortress, kDown, 1.1},          // SZAK60
    {&kBoss2Flypast, kUp, 2.05},       // BOS111: a cruiser climbing past before the first boss
    {&kBoss6Flypast, kUp, 2.4},        // BOS511: a gunship climbing past before the fourth boss
};

// Swooper strips: cell 0 flies `from`, cell 4 flies `to`, banking through the turn.
struct SwoopStyle {
  double from, to;
};
// Each strip turns a quarter circle: down turning to 0 or pi, and up turning to 0 or -pi. The last
// uses -pi rather than pi because the heading is interpolated linearly, and -pi/2 to pi would
// sweep three quarters of a turn.
constexpr SwoopStyle kSwoops[] = {{kDown, 0.0}, {kDown, M_PI}, {kUp, 0.0}, {kUp, -M_PI}};

}  // namespace

// The craft is centred in the canvas, so the canvas size, not the design, sets how much margin
// surrounds it.
void PaintEnemy(Canvas& c, int variant) {
  const EnemyStyle& s = kEnemies[variant];
  PaintCraft(c.Cr(), *s.craft, c.Width() / 2.0, c.Height() / 2.0, s.heading, s.scale);
  // Big craft get panel detail in proportion to their area.
  const int panels = c.Width() * c.Height() / 900;
  // The division is integer, so a 100 by 100 canvas gives 11 panels and no greebles, while a 200
  // by 200 canvas gives 44. Below 18900 square pixels a craft stays plain. Adding the variant to
  // the seed gives each variant its own pattern.
  if (panels > 20) Greeble(c, SeedOf("enemy greeble") + static_cast<uint64_t>(variant), panels, 10.0);
  // Weathering runs last, over the craft and any greebles, with its own seed for each variant.
  Weather(c, SeedOf("enemy") + static_cast<uint64_t>(variant), 0.25, 9.0);
}

void PaintSwooperStrip(Canvas& c, int variant) {
  const SwoopStyle& s = kSwoops[variant];
  // Five cells with k from 0 to 4, so t takes 0, 0.25, 0.5, 0.75 and 1. Cell 0 faces exactly from
  // and cell 4 exactly to.
  c.EachCell(100, 100, 5, 5, [&](cairo_t* cr, int k) {
    const double t = k / 4.0;
    // Roll follows sin(pi t): it is 0 in the end cells, about 0.39 at k = 1, and peaks at 0.55 at
    // k = 2, mid-turn. Point 50,50 is the middle of a 100-pixel cell.
    PaintCraft(cr, kSwooper, 50, 50, s.from + (s.to - s.from) * t, 1.0, 0.55 * std::sin(M_PI * t));
  });
  Weather(c, SeedOf("swooper") + static_cast<uint64_t>(variant), 0.2, 9.0);
}

namespace {

// SZAK6: a three-bladed spinner around an eye.
void Spinner(cairo_t* cr, double r) {
  // Three identical blades, each in a frame turned a further 120 degrees. Save and restore keep
  // the rotations from adding up.
  for (int k = 0; k < 3; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * 2 * M_PI / 3);
    // The blade points scale with r and stay within about 0.96 r of the centre, for example (0.92,
    // -0.28). The spinner therefore fits inside the radius it is given.
    PolyPath(
        cr,
        {{0.1 * r, -0.3 * r}, {0.55 * r, -0.62 * r}, {0.92 * r, -0.28 * r}, {0.78 * r, 0.05 * r}, {0.3 * r, 0.12 * r}});
    Plate(cr, *H, 1.1);
    PolyPath(cr, {{0.55 * r, -0.5 * r}, {0.84 * r, -0.26 * r}, {0.74 * r, -0.08 * r}, {0.5 * r, -0.24 * r}});
    Plate(cr, *T, 0.8);
    // The red lamp sits near the blade's outer tip, inside the trim inset.
    Lamp(cr, 0.8 * r, -0.16 * r, 1.6, kRedLamp);
    cairo_restore(cr);
  }
  // Starting a new sub-path stops cairo_arc from joining the circle to any current point with a
  // straight line.
  cairo_new_sub_path(cr);
  // The hub has radius 0.38 r and is drawn after the blades, so it covers their roots, which lie
  // about 0.32 r from the centre.
  cairo_arc(cr, 0, 0, 0.38 * r, 0, 2 * M_PI);
  Plate(cr, *A, 1.2);
  Cockpit(cr, 0, 0, 0.18 * r, 0.18 * r, kEnemyEye);
}

// SZAK40 / SZAK41: a hub with pods on spokes, the whole ring turning.
void Ring(cairo_t* cr, double r, int pods, const HullPalette& pod, Rgb core) {
  // The two circles run in opposite directions. Under cairo's default winding fill rule the inner
  // disc cancels out, leaving a band from 0.6 r to 0.72 r.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 0.72 * r, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 0.6 * r, 2 * M_PI, 0);
  Plate(cr, *H, 1.0);
  // The spokes are spaced evenly, 360/pods degrees apart: 60 degrees for 6 pods and 90 for 4.
  for (int k = 0; k < pods; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * 2 * M_PI / pods);
    // Each spoke runs from y = -0.66 r to -0.26 r. Its inner end hides under the hub of radius 0.3
    // r, and its outer end crosses the ring band.
    cairo_rectangle(cr, -0.05 * r, -0.66 * r, 0.1 * r, 0.4 * r);
    Plate(cr, *A, 0.8);
    // The pod is given as its right half, from its tip at -0.97 r down 0.34 r. It spans -0.97 r to
    // -0.63 r, straddling the ring's outer edge.
    MirrorPath(cr, 0, -0.97 * r,
               {{0, 0}, {0.12 * r, 0.06 * r}, {0.15 * r, 0.22 * r}, {0.1 * r, 0.34 * r}, {0, 0.34 * r}});
    Plate(cr, pod, 1.0);
    Lamp(cr, 0, -0.8 * r, 2.0, kRedLamp);
    cairo_restore(cr);
  }
  cairo_new_sub_path(cr);
  // The hub is drawn last, over the inner ends of the spokes.
  cairo_arc(cr, 0, 0, 0.3 * r, 0, 2 * M_PI);
  Plate(cr, *A, 1.2);
  Cockpit(cr, 0, 0, 0.15 * r, 0.15 * r, core);
}

}  // namespace

void PaintSpinner(Canvas& c, int variant) {
  cairo_t* cr = c.Cr();
  // r is half the width and also serves as the vertical centre, so the canvas is treated as a
  // square of side 2 r.
  const double r = c.Width() / 2.0;
  // The clip sits 1 pixel inside the edge, and the designs get r - 1.5. For example, a 64-pixel
  // canvas gives r 32, a clip radius of 31 and a design radius of 30.5.
  cairo_arc(cr, r, r, r - 1.0, 0, 2 * M_PI);
  cairo_clip(cr);
  // Moving the origin to the centre lets Spinner and Ring draw around 0,0.
  cairo_translate(cr, r, r);
  // Variant 0 is the bladed spinner, 1 is a six-pod ring with trim pods and an eye-coloured core,
  // and any other value is a four-pod ring with hull pods and a violet core.
  switch (variant) {
    case 0: Spinner(cr, r - 1.5); break;
    case 1: Ring(cr, r - 1.5, 6, *T, kEnemyEye); break;
    default: Ring(cr, r - 1.5, 4, kEnemyHull, {0.8, 0.3, 1.0}); break;
  }
  Weather(c, SeedOf("spinner") + static_cast<uint64_t>(variant), 0.2, 9.0);
}

}  // namespace assetgen
