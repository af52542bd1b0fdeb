// zoDraw, all of it: the display and its objects, the blits, the blends, the rotations, the effects and the
// present.
#pragma once
#include "engine/draw/blend.h"
#include "engine/draw/blit.h"
#include "engine/draw/colour_filter.h"
#include "engine/draw/picture_pack.h"
#include "engine/draw/pixel_effects.h"
#include "engine/draw/present.h"
#include "engine/draw/rotate.h"
#include "engine/draw/row_effects.h"
#include "engine/draw/surface.h"
#include "engine/draw/tunnel.h"
