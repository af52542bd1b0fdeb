// zoDraw: effects that change a rectangle of the back buffer in place, after the frame is drawn and before it is
// presented. They take no picture and ignore the clip rectangle. Rectangles are x, y, width, height; the part
// outside the back buffer is cut off (for the rising blurs, also the last row when the row below it does not
// exist), and a rectangle with nothing left draws nothing. Each returns 1, or 0 when there is no back buffer.
// Levels are 5-bit; a pixel computed through levels loses the lowest bit of the 6-bit green.
#pragma once

namespace zoDraw {

// The area moves up one row; about a quarter of its pixels, chosen by the noise table, become the mean of their
// four neighbours instead of a copy. The noise position and the pixel counter carry over from call to call.
int BlurUp(int x, int y, int width, int height);
// The same, the averaged pixels' chosen levels (flag non-zero) lowered by 1.
int BlurUpFade(int red, int green, int blue, int x, int y, int width, int height);
// Every inner pixel becomes the mean of its four neighbours, in place from the top left.
int Blur(int x, int y, int width, int height);
int BlurFade(int red, int green, int blue, int x, int y, int width, int height);
// The rectangle enlarged two or four times from its top-left corner through object 0, drawn back with
// BltOpaque (so cut to the clip rectangle). Mode 0 fills every block; other modes set one pixel of each 2x2
// block, or the top-left 2x2 of each 4x4 block, and leave the rest of object 0 as it was. The rectangle is cut
// so that its enlargement fits object 0.
int Zoom2x(int x, int y, int width, int height, int mode);
int Zoom4x(int x, int y, int width, int height, int mode);
// Inside the circle, square blocks laid from the top-left of the circle's box take the colour of their top-left
// pixel. A block size below 1 or a radius below 1 draws nothing.
int MosaicCircle(int centreX, int centreY, int radius, int blockSize);
// A noise value (0, 1 or 2) shifted left by shift (held to 0 and up; 16 bits) added to each level, held at 31.
int AddNoise(int shift, int x, int y, int width, int height);
// The same for the chosen channels only.
int AddNoiseRGB(int red, int green, int blue, int shift, int x, int y, int width, int height);

}  // namespace zoDraw
