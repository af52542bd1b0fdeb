// zoDraw: a view down a tunnel, drawn from a table that says for every pixel of the view which texel of a texture
// it shows: u, the angle around a centre, and v, a depth from the distance to that centre. Turning the texture is
// raising uOffset; moving along the tunnel is raising vOffset.
#pragma once
#include <cstdint>

// A view of at most 640 x 480 pixels.
constexpr int kTunnelTableEntries = 640 * 480;

struct TunnelEntry {
  uint16_t u;  // 0 .. texture width - 1
  uint16_t v;  // 0 .. texture height - 1
};

extern TunnelEntry gTunnelTable[kTunnelTableEntries];
// The sizes of the last table made; a view of 0 x 0 draws nothing.
extern int32_t gTunnelTexWidth, gTunnelTexHeight, gTunnelWidth, gTunnelHeight;

namespace zoDraw {

// Makes the table. centreX or centreY -1 is half the view's width or height; n -1 is 8 and below 2 is 2 (the
// depth scale is texHeight / (2 tan(pi / 2n))). centreMode moves the centre row by row (1 up from the bottom,
// 2 mirrors the columns, 3 left, 4 right); distanceMode 0..6 and depthMode 0..5 choose the distance and the depth
// scale. A view larger than the table or empty, a texture outside 1..32767 on either side, or a mode outside its
// range makes an empty view. Pixels whose depth divides by zero (the centre itself) show depth 0.
void MakeTunnelTable(int texWidth, int texHeight, int viewWidth, int viewHeight, int centreX, int centreY, int n,
                     int centreMode, int distanceMode, int depthMode);
// Draws the view with its top-left corner at (x, y) of the back buffer, the texture being the handle's picture
// from its top-left corner; any offset, negative ones too, wraps around the texture. Not cut to the clip
// rectangle, only to the back buffer. 1 when done, 0 when there is no back buffer or the picture is smaller
// than the texture.
int DrawTunnel(int x, int y, int uOffset, int vOffset, int handle);

}  // namespace zoDraw
