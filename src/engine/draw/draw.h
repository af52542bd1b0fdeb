// zoDraw, all of it: the display and its objects, the blits, the blends, the rotations and the present.
#pragma once
#include "engine/draw/blend.h"
#include "engine/draw/blit.h"
#include "engine/draw/present.h"
#include "engine/draw/rotate.h"
#include "engine/draw/surface.h"
