// The SDL backend's pads, read from SDL's virtual joysticks (no device or display needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/detail.h"
#include "platform/joystick.h"

namespace {

class SdlPads : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    if (SDL_NumJoysticks() != 0) GTEST_SKIP() << "a real pad is plugged in";
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

  // A pad with two axes and four buttons, at (x, y) in SDL's values with the buttons.
  static int Plug(Sint16 x, Sint16 y, uint32_t buttons) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    SDL_JoystickSetVirtualAxis(pad, 0, x);
    SDL_JoystickSetVirtualAxis(pad, 1, y);
    for (int b = 0; b < 4; ++b) SDL_JoystickSetVirtualButton(pad, b, (buttons >> b) & 1);
    SDL_JoystickClose(pad);
    return index;
  }
};

TEST_F(SdlPads, AxesAndButtonsOfTheFirstTwoJoysticks) {
  ASSERT_EQ(Plug(SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX, 0b0101), 0);
  plat::detail::sdl::RescanPads();
  plat::PadReading reading;
  ASSERT_TRUE(plat::detail::sdl::ReadPad(0, reading));
  EXPECT_EQ(reading.x, 0);
  EXPECT_EQ(reading.y, plat::kPadAxisMax);
  EXPECT_EQ(reading.buttons, 0b0101u);
  EXPECT_FALSE(plat::detail::sdl::ReadPad(1, reading));

  // Unplugged, the pad stops answering; plugged in again, it answers without a rescan.
  SDL_JoystickDetachVirtual(0);
  EXPECT_FALSE(plat::detail::sdl::ReadPad(0, reading));
  ASSERT_EQ(Plug(0, 0, 0b1000), 0);
  ASSERT_TRUE(plat::detail::sdl::ReadPad(0, reading));
  EXPECT_EQ(reading.x, 32768);
  EXPECT_EQ(reading.buttons, 0b1000u);
  SDL_JoystickDetachVirtual(0);
}

}  // namespace
