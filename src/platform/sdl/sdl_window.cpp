// The SDL window and the present of a finished frame. Two ways to the screen:
// - with a graphics processor, SDL's accelerated renderer scales a 16-bit streaming texture;
// - without one, we convert and scale the frame ourselves straight into the window's own pixels (SDL's
//   renderers would either start a rasteriser on the processor or scale pixel by pixel in a generic loop).
// Either way the frame fills the window the game really has, aspect kept, nearest pixel, black bars beside it.
#include "platform/sdl/sdl_window.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/detail.h"
#include "platform/window.h"

namespace plat::detail::sdl {
namespace {

enum class Path { None, Pixels, Renderer };

SDL_Window* gWindow = nullptr;
Path gPath = Path::None;
bool gVSync = false;

// The renderer path.
SDL_Renderer* gRenderer = nullptr;
SDL_Texture* gTexture = nullptr;

// The pixel path: the window surface as we last set the scaler up for it.
FrameScaler gScaler;
SDL_Surface* gSurface = nullptr;
int gSurfaceWidth = 0;
int gSurfaceHeight = 0;
Uint32 gSurfaceFormat = 0;
Viewport gPixelViewport;
bool gWholeSurfaceDue = false;  // the bars are not on the screen yet: the next present sends every pixel

// The last frame, kept to draw it again at another size or after an expose.
std::vector<uint16_t> gLast;

bool OnSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") || std::strstr(text, "Software Rasterizer");
}

// Whether a graphics processor can draw for us, decided without starting a renderer: a renderer asked for by
// name (SDL_RENDER_DRIVER) is used as asked; the console's video driver draws only through one; on a desktop, a
// graphics processor shows itself as a render node we may open.
bool GraphicsProcessor() {
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) return true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  if (std::strcmp(driver, "kmsdrm") == 0) return true;
  if (std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0) return false;
  for (int node = 128; node < 136; ++node) {
    const std::string path = "/dev/dri/renderD" + std::to_string(node);
    if (access(path.c_str(), R_OK | W_OK) == 0) return true;
  }
  return false;
}

bool OpenRenderer(Uint32 flags) {
  gRenderer = SDL_CreateRenderer(gWindow, -1, flags);
  if (!gRenderer) return false;
  gTexture = SDL_CreateTexture(gRenderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kFrameWidth,
                               kFrameHeight);
  if (!gTexture) {
    SDL_DestroyRenderer(gRenderer);
    gRenderer = nullptr;
    return false;
  }
  SDL_RenderSetVSync(gRenderer, gVSync ? 1 : 0);
  gPath = Path::Renderer;
  return true;
}

Uint32 PackColour(void* format, uint8_t r, uint8_t g, uint8_t b) {
  return SDL_MapRGB(static_cast<SDL_PixelFormat*>(format), r, g, b);
}

// The window's pixels, with the scaler set up for their size and format; null when the window has none that
// we can fill. A new surface (a resize) is cleared to black, bars and all, and sent whole at the next present.
SDL_Surface* PixelSurface() {
  SDL_Surface* surface = SDL_GetWindowSurface(gWindow);
  if (!surface) return nullptr;
  if (surface != gSurface || surface->w != gSurfaceWidth || surface->h != gSurfaceHeight ||
      surface->format->format != gSurfaceFormat) {
    gPixelViewport = FitFrame(surface->w, surface->h);
    if (!gScaler.Setup(gPixelViewport.width, gPixelViewport.height, surface->format->BytesPerPixel, PackColour,
                       surface->format)) {
      return nullptr;
    }
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    gSurface = surface;
    gSurfaceWidth = surface->w;
    gSurfaceHeight = surface->h;
    gSurfaceFormat = surface->format->format;
    gWholeSurfaceDue = true;
  }
  return surface;
}

void PresentPixels() {
  SDL_Surface* surface = PixelSurface();
  if (!surface) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  const Viewport& v = gPixelViewport;
  auto* origin = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(v.y) * surface->pitch +
                 static_cast<ptrdiff_t>(v.x) * surface->format->BytesPerPixel;
  gScaler.Draw(gLast.data(), kFrameWidth, origin, surface->pitch);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  if (gWholeSurfaceDue) {
    SDL_UpdateWindowSurface(gWindow);
    gWholeSurfaceDue = false;
  } else {
    const SDL_Rect rect{v.x, v.y, v.width, v.height};
    SDL_UpdateWindowSurfaceRects(gWindow, &rect, 1);
  }
}

void PresentRenderer() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(gRenderer, &width, &height) != 0) return;
  const Viewport v = FitFrame(width, height);
  const SDL_Rect rect{v.x, v.y, v.width, v.height};
  SDL_RenderClear(gRenderer);
  SDL_RenderCopy(gRenderer, gTexture, nullptr, &rect);
  SDL_RenderPresent(gRenderer);
}

}  // namespace

SDL_Window* Window() { return gWindow; }

std::vector<uint16_t> ShownFrame() { return gLast; }

Viewport WindowViewport() {
  int width = kFrameWidth, height = kFrameHeight;
  if (gWindow) SDL_GetWindowSize(gWindow, &width, &height);
  return FitFrame(width, height);
}

bool OpenWindow(const char* title) {
  // The window is made at the size and place of the whole screen, so that it covers it even where no window
  // manager is there to honour the full-screen request.
  SDL_Rect screen{0, 0, kFrameWidth, kFrameHeight};
  SDL_GetDisplayBounds(0, &screen);
  gWindow = SDL_CreateWindow(title, screen.x, screen.y, screen.w, screen.h, SDL_WINDOW_BORDERLESS);
  if (!gWindow) {
    std::fprintf(stderr, "zantorex: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  // Full screen is the window manager's to grant, and SDL waits a tenth of a second for its answer: where no
  // manager runs, no answer comes, and the window covers the screen already.
  if (WindowManagerPresent(gWindow)) SDL_SetWindowFullscreen(gWindow, SDL_WINDOW_FULLSCREEN_DESKTOP);
  gLast.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight, 0);
  if (GraphicsProcessor() && OpenRenderer(SDL_RENDERER_ACCELERATED) && OnSoftwareGl(gRenderer)) {
    // A render node, but the renderer runs on the processor after all (a virtual desktop): our own path is
    // far cheaper than a rasteriser's threads.
    SDL_DestroyTexture(gTexture);
    SDL_DestroyRenderer(gRenderer);
    gTexture = nullptr;
    gRenderer = nullptr;
    gPath = Path::None;
  }
  if (gPath == Path::None) {
    // The window's pixels must stay plain memory, not a texture of a renderer SDL would start for them.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (PixelSurface()) gPath = Path::Pixels;
  }
  if (gPath == Path::None && !OpenRenderer(SDL_RENDERER_SOFTWARE)) {
    std::fprintf(stderr, "zantorex: cannot draw to the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(gWindow);
    gWindow = nullptr;
    return false;
  }
  if (gRenderer) {
    SDL_SetRenderDrawColor(gRenderer, 0, 0, 0, 255);
    RepresentLast();
  }
  // The window's own pixels wait, black, for the first frame: sending a whole black screen first would only
  // put that frame off.
  return true;
}

void DestroyWindow() {
  if (gTexture) SDL_DestroyTexture(gTexture);
  if (gRenderer) SDL_DestroyRenderer(gRenderer);
  if (gWindow) SDL_DestroyWindow(gWindow);
  gTexture = nullptr;
  gRenderer = nullptr;
  gWindow = nullptr;
  gSurface = nullptr;
  gSurfaceWidth = gSurfaceHeight = 0;
  gSurfaceFormat = 0;
  gPath = Path::None;
}

namespace {

void Show() {
  if (gPath == Path::Pixels) {
    PresentPixels();
  } else if (gPath == Path::Renderer) {
    PresentRenderer();
  }
}

}  // namespace

void RepresentLast() {
  gWholeSurfaceDue = true;  // an expose may have lost any part of the window, bars included
  Show();
}

void Present(const uint16_t* pixels, int pitch) {
  if (gPath == Path::None) return;
  if (pixels) {
    for (int y = 0; y < kFrameHeight; ++y) {
      std::memcpy(gLast.data() + static_cast<size_t>(y) * kFrameWidth, pixels + static_cast<ptrdiff_t>(y) * pitch,
                  kFrameWidth * sizeof(uint16_t));
    }
    if (gPath == Path::Renderer) SDL_UpdateTexture(gTexture, nullptr, gLast.data(), kFrameWidth * 2);
  }
  Show();
}

void SetVSync(bool on) {
  if (on == gVSync) return;
  gVSync = on;
  // The window's own pixels have no vertical blank to wait for.
  if (gRenderer) SDL_RenderSetVSync(gRenderer, on ? 1 : 0);
}

std::string DescribePresent() {
  if (!gWindow || gPath == Path::None) return "no window";
  int width = 0, height = 0;
  std::string how;
  if (gPath == Path::Pixels) {
    how = "own scaler into the window's pixels";
    width = gSurfaceWidth;
    height = gSurfaceHeight;
  } else {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(gRenderer, &info);
    how = std::string("SDL renderer ") + (info.name ? info.name : "?");
    SDL_GetRendererOutputSize(gRenderer, &width, &height);
  }
  const Viewport v = FitFrame(width, height);
  return how + ", window " + std::to_string(width) + "x" + std::to_string(height) + ", frame " +
         std::to_string(v.width) + "x" + std::to_string(v.height) + " at " + std::to_string(v.x) + "," +
         std::to_string(v.y);
}

}  // namespace plat::detail::sdl
