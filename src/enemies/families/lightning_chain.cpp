/*
 * A lightning chain runs on the aimed-line machinery. LightningLine builds an AimedLineShotRow
 * from the chain's nodes, shooter, muzzle and turn, with fixed speeds, aim and box. Fire and move
 * therefore act as a single line that ends together with record 0 and leaves its records in place.
 * Drawing ignores that row's sprite and instead joins consecutive nodes with lines of a flickering
 * colour.
 */
#include "enemies/families/lightning_chain.h"

#include <array>

#include "engine/random.h"
#include "engine/text/shapes.h"
#include "game/whole_pixels.h"

namespace {

// One green base per segment between consecutive nodes.
constexpr std::array<int32_t, kLightningNodes - 1> kSegmentGreen = {230, 220, 210, 200, 230};
constexpr int32_t kRedTop = 250, kBlue = 5, kTailPen = 5, kShades = 100;

}  // namespace

AimedLineShotRow LightningLine(const LightningChainRow& row) {
  return {
      .records = row.nodes,
      .shooter = row.shooter,
      .firstSlot = 0,
      .muzzle = row.muzzle,
      .speeds = {260.0f, 280.0f, 300.0f, 320.0f, 340.0f, 360.0f},
      .aim = 25.0f,
      .turn = row.turn,
      .swerve = Swerve::None,
      .end = LineEnd::WithRecordZero,
      .area = {20.0f, 800.0f},
      .bombClear = false,
      .freed = Freed::LeftInPlace,
      .box = {10.0f, 30.0f, 20.0f, 30.0f},
      .draw = LineDraw::TurnedLive,
      .sprite = {},
  };
}

void FireLightningChain(const LightningChainRow& row) { FireAimedLineShot(LightningLine(row)); }

void MoveLightningChain(const LightningChainRow& row) { MoveAimedLineShot(LightningLine(row)); }

void DrawLightningChain(const LightningChainRow& row) {
  // Fresh a and b each call (0 to 99) make the colour flicker: red runs 151 to 250, green is the
  // segment's base minus b, and blue stays 5.
  const int32_t a = Rand() % kShades;
  const int32_t b = Rand() % kShades;
  const BulletSlot60* nodes = row.nodes.line(0);
  // Nothing is drawn until record 0 is live; with WithRecordZero the whole chain leaves together.
  if (nodes[0].active == 0) return;
  for (int s = 0; s < kLightningNodes - 1; ++s) {
    // Red sits in the low byte, green in the next byte and blue in the third; for example, a = 30
    // and b = 10 on segment 0 give red 220 and green 220.
    const uint32_t colour = static_cast<uint32_t>(kRedTop - a) | static_cast<uint32_t>(kSegmentGreen[s] - b) << 8 |
                            static_cast<uint32_t>(kBlue) << 16;
    // The pen widens along the chain, from 5 on the first segment by one per segment.
    zoDraw::DrawLine(WholePixel(nodes[s].x), WholePixel(nodes[s].y), WholePixel(nodes[s + 1].x),
                     WholePixel(nodes[s + 1].y), colour, kTailPen + s);
  }
}
