// The SDL backend where the machine is not as expected: no display at all, and a window that is not the size
// of the desktop. SDL's own drivers stand in for the machine (no real display is needed).
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/detail.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"
#include "platform/window.h"

namespace {

TEST(VideoDriver, InvisibleDriversAreRefusedUnlessNamedAlone) {
  struct Case {
    const char* driver;
    const char* asked;  // SDL_VIDEODRIVER, or null when not set
    bool refused;
  };
  const Case cases[] = {
      {"x11", nullptr, false},           {"wayland", "wayland", false},
      {"offscreen", nullptr, true},  // the fallback SDL takes with no display
      {"offscreen", "", true},           {"offscreen", "x11,offscreen", true},  // a list to try wishes for a display
      {"offscreen", "offscreen", false},                                        // asked for: runs unseen on purpose
      {"dummy", "DUMMY", false},         {"dummy", "offscreen", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::detail::RefuseVideoDriver(c.driver, c.asked), c.refused)
        << c.driver << " asked " << (c.asked ? c.asked : "(unset)");
  }
}

// The game started where there is no display: it says why on stderr and ends at once, with an error status,
// before it takes the one-copy lock (so a later start on the real desktop is not turned away).
TEST(VideoDriver, TheGameRefusesToRunUnseen) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("zantorex-nodisplay-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string err = (dir / "stderr.txt").string();
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11,offscreen SDL_AUDIODRIVER=none "
      "XDG_RUNTIME_DIR=" +
      dir.string() + " timeout 20 " ZANTOREX_BIN_DIR "/zantorex 2>" + err;
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream in(err);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("there is no display to show the game on"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("'offscreen'"), std::string::npos) << text.str();
  EXPECT_FALSE(std::filesystem::exists(dir / "ZANTOREX:ZoMutex.lock"));
  std::filesystem::remove_all(dir);
}

// SDL's dummy display, asked for by name: a desktop of 1024x768 without a window manager.
class DummyDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(plat::Init(plat::Backend::Sdl));
    ASSERT_TRUE(plat::OpenWindow("ZANTOREX"));
  }
  void TearDown() override {
    plat::Shutdown();
    unsetenv("SDL_VIDEODRIVER");
  }

  static uint32_t WindowPixel(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(plat::detail::sdl::Window());
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
  }
};

TEST_F(DummyDisplay, TheFrameFollowsTheWindowItReallyHas) {
  std::vector<uint16_t> frame(static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight, 0xFFFF);
  frame[0] = 0xF800;  // the top-left pixel red
  plat::PresentFrame(frame.data(), plat::kFrameWidth);
  EXPECT_NE(plat::DescribePresent().find("window 1024x768, frame 1024x768 at 0,0"), std::string::npos)
      << plat::DescribePresent();

  // Smaller than the desktop (a window manager's doing, or a player's): the picture scales down into it,
  // letterboxed, at once and at every present after.
  SDL_Window* window = plat::detail::sdl::Window();
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, 640, 400);
  plat::Event event;
  while (plat::PollEvent(event)) {
  }
  plat::PresentFrame(frame.data(), plat::kFrameWidth);
  EXPECT_NE(plat::DescribePresent().find("window 640x400, frame 533x400 at 53,0"), std::string::npos)
      << plat::DescribePresent();
  EXPECT_EQ(WindowPixel(52, 200), 0x000000u);  // the left bar
  EXPECT_EQ(WindowPixel(53, 0), 0xFF0000u);    // the frame's first pixel
  EXPECT_EQ(WindowPixel(300, 200), 0xFFFFFFu);
  EXPECT_EQ(WindowPixel(585, 399), 0xFFFFFFu);  // the frame's last column
  EXPECT_EQ(WindowPixel(586, 200), 0x000000u);  // the right bar

  // The mouse follows the same letterbox.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(window);
  motion.motion.x = 53 + 266;
  motion.motion.y = 399;
  SDL_PushEvent(&motion);
  bool moved = false;
  while (plat::PollEvent(event)) {
    if (event.type != plat::EventType::MouseMove) continue;
    moved = true;
    EXPECT_EQ(event.x, 400);
    EXPECT_EQ(event.y, 599);
  }
  EXPECT_TRUE(moved);
}

}  // namespace
