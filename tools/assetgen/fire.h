// Fire, smoke and surface texture worked pixel by pixel on a canvas.
#pragma once
#include <cstdint>

#include "canvas.h"
#include "random_field.h"

namespace assetgen {

// Colour of fire at a heat from 0 (cold smoke) to 1 (white hot); `smoke` tints the cold end.
Rgb FireColour(double heat, Rgb smoke = {0.32, 0.27, 0.24});

struct Fireball {
  double x, y;    // centre in canvas pixels
  double radius;  // outer edge of the cloud
  double age;     // 0 = the first flash, 1 = burnt out
  double turbulence = 1.0;
  double stretchY = 1.0;  // >1 makes a tall flame
  Rgb smoke{0.32, 0.27, 0.24};
  uint64_t seed = 1;
};

// Adds one billowing fireball onto the canvas (brightest wins, so overlapping puffs merge).
void PaintFireball(Canvas& canvas, const Fireball& f);

// Multiplies every painted pixel by a noise texture between (1 - amount) and 1: grime, wear, rock.
void Weather(Canvas& canvas, uint64_t seed, double amount, double scale);

// Scatters panel insets, seams and rivet rows over whatever is already painted (and only there):
// the small detail that makes big hulls read as machinery. `size` is a typical panel in pixels.
void Greeble(Canvas& canvas, uint64_t seed, int count, double size);

}  // namespace assetgen
