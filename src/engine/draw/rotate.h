// zoDraw: the rotated and transformed software blits onto the back buffer. The rotated ones take a destination
// rectangle, an angle in whole degrees (any angle: it is taken modulo 360, counterclockwise on the screen for a
// positive one) and the source rectangle; the picture sits centred in the destination rectangle, which cuts it.
// Source pixels of value 0 are skipped (except by BltRipple). Each returns 1 when done (also with nothing to
// draw) and 0 when there is no picture or no back buffer. Pixels outside the picture are never read.
#pragma once

namespace zoDraw {

int BltRotated(int left, int top, int right, int bottom, int angle, int handle, int srcLeft, int srcTop, int srcRight,
               int srcBottom);
// Every destination pixel takes a source pixel: the picture repeats beyond its edges, mirrored left of and
// above its first column and row.
int BltRotatedTiled(int left, int top, int right, int bottom, int angle, int handle, int srcLeft, int srcTop,
                    int srcRight, int srcBottom);
int BltRotatedScaled(int left, int top, int right, int bottom, int angle, float scale, int handle, int srcLeft,
                     int srcTop, int srcRight, int srcBottom);
int BltRotatedScaledTiled(int left, int top, int right, int bottom, int angle, float scale, int handle, int srcLeft,
                          int srcTop, int srcRight, int srcBottom);
// Tiled, with x and y scales that grow by their steps from one destination row to the next, and each level
// multiplied by its channel's factor (held to 0..31).
int BltRotatedPlane(int left, int top, int right, int bottom, int angle, float scaleX, float scaleXStep, float scaleY,
                    float scaleYStep, float redFactor, float greenFactor, float blueFactor, int handle, int srcLeft,
                    int srcTop, int srcRight, int srcBottom);

// Every step-th source pixel of every step-th row plotted on a cosine ripple, sheared and scaled; pixels of
// value 0 are plotted too.
int BltRipple(int x, int y, int amplitude, int frequency, int step, float scale, float shear, int handle, int srcLeft,
              int srcTop, int srcRight, int srcBottom);
// The picture with its column index repeated to the right (mode 0) or to the left (1), or its row index
// downwards (2) or upwards (3); modes 1 and 3 also fill from the back buffer's edge.
int BltStretchEdge(int x, int y, int mode, int index, int handle, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Moves the back buffer's pixels under the picture up by the picture's red levels, less 31 - 31 * strength.
int BltRefract(int x, int y, float strength, int handle, int srcLeft, int srcTop, int srcRight, int srcBottom);

}  // namespace zoDraw
