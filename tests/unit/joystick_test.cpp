#include <cmath>
#include <cstring>

#include "engine/draw/draw.h"
#include "engine/joystick.h"
#include "support/headless_fixture.h"

namespace {

constexpr int kMiddle = plat::kPadAxisMiddle;
constexpr int kRight = plat::kPadAxisMax;

class Joystick : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    gFrameSeconds = 0.0f;
  }
  // Pad 0 at rest at set-up, then at (x, y) with the buttons.
  static void Pad(int x, int y, uint32_t buttons = 0, int pad = 0) { plat::headless::SetPad(pad, {x, y, buttons}); }
  static void StartWithPadsAtRest() {
    Pad(kMiddle, kMiddle);
    Pad(kMiddle, kMiddle, 0, 1);
    zoSystem::InitJoystick();
  }
};

TEST_F(Joystick, APadThatIsNotThereReadsCentredAndReleased) {
  zoSystem::InitJoystick();
  EXPECT_EQ(gJoyCentreX[0], 0u);
  EXPECT_EQ(zoSystem::GetJoyPadKey(0), 5);
  int a = -9, b = -9, c = -9, d = -9;
  zoSystem::GetJoyPosition(0, &a, &b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  zoSystem::GetJoyButtons(0, &a, &b, &c, &d);
  EXPECT_EQ(a + b + c + d, 0);
  EXPECT_EQ(zoSystem::IsJoyButtonDown(0, 1), 0);
  EXPECT_EQ(zoSystem::GetJoyButtonState(0, 1), 0);
}

// The display set-up reads the centres, as the last of the engine's modules.
TEST_F(Joystick, DisplaySetUpReadsTheCentres) {
  Pad(20000, 45000);
  ASSERT_EQ(zoDraw::Screen(800, 600, 2), 1);
  EXPECT_EQ(gJoyCentreX[0], 20000u);
  EXPECT_EQ(gJoyCentreY[0], 45000u);
  EXPECT_EQ(gJoyCentreX[1], 0u);
  int x = 0, y = 0;
  zoSystem::GetJoystickCentre(0, &x, &y);
  EXPECT_EQ(x, 20000);
  EXPECT_EQ(y, 45000);
  zoDraw::Release();
}

TEST_F(Joystick, DirectionThresholdsAreHalfAndOneAndAHalfCentres) {
  Pad(kMiddle + 100, kMiddle - 100);  // inside the dead zone: the centre reads as the middle
  zoSystem::InitJoystick();
  ASSERT_EQ(gJoyCentreX[0], 32767u);
  const struct {
    int position;
    int direction;
  } cases[] = {{0, -1}, {16383, -1}, {16384, 0}, {32767, 0}, {49149, 0}, {49150, 1}, {65535, 1}};
  for (const auto& c : cases) {
    Pad(c.position, c.position);
    int dx = 9, dy = 9;
    zoSystem::GetJoyDirection(0, &dx, &dy);
    EXPECT_EQ(dx, c.direction) << c.position;
    EXPECT_EQ(dy, c.direction) << c.position;
  }
  const struct {
    int x, y, key;
  } keys[] = {{0, 0, 7},       {kMiddle, 0, 8},       {kRight, 0, 9},
              {0, kMiddle, 4}, {kMiddle, kMiddle, 5}, {kRight, kMiddle, 6},
              {0, kRight, 1},  {kMiddle, kRight, 2},  {kRight, kRight, 3}};
  for (const auto& k : keys) {
    Pad(k.x, k.y);
    EXPECT_EQ(zoSystem::GetJoyPadKey(0), k.key) << k.x << "," << k.y;
  }
  // Pad 1 has its own centre.
  Pad(20000, 20000, 0, 1);
  zoSystem::ReadJoystickCentres();
  Pad(29999, 30000, 0, 1);
  int dx = 0, dy = 0;
  zoSystem::GetJoyDirection(1, &dx, &dy);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 1);
}

TEST_F(Joystick, RampMovesAtTheAxisSpeedAndComesBack) {
  StartWithPadsAtRest();
  zoSystem::SetJoystickSpeeds(0, 200.0f, 0.0f);
  gFrameSeconds = 0.25f;
  const struct {
    int x, y, rampX, rampY;
  } frames[] = {
      {kRight, 0, 50, -50},        {kRight, 0, 100, -100},   {kRight, 0, 100, -100},    // held over: to the limits
      {kMiddle, kMiddle, 50, -50}, {kMiddle, kMiddle, 0, 0}, {kMiddle, kMiddle, 0, 0},  // released: back to 0
  };
  for (const auto& f : frames) {
    Pad(f.x, f.y);
    int x = 0, y = 0;
    zoSystem::GetJoyAnalog(0, &x, &y);
    EXPECT_EQ(x, f.rampX);
    EXPECT_EQ(y, f.rampY);
  }
  // Unplugged: 0, 0, and the values wait where they were.
  Pad(kRight, kRight);
  int x = 0, y = 0;
  zoSystem::GetJoyAnalog(0, &x, &y);
  plat::headless::UnplugPad(0);
  zoSystem::GetJoyAnalog(0, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(gJoyPads[0].axisX, 50.0f);
  zoSystem::ResetJoystick();
  EXPECT_EQ(gJoyPads[0].axisX, 0.0f);
  EXPECT_EQ(gJoyPads[0].axisSpeed, 200.0f);
  // Speeds of no number, or the wrong way, cannot take the ramp out of its range.
  Pad(kRight, kMiddle);
  zoSystem::SetJoystickSpeeds(0, std::nanf(""), 0.0f);
  zoSystem::GetJoyAnalog(0, &x, &y);
  EXPECT_EQ(x, 0);
  zoSystem::SetJoystickSpeeds(0, -1e30f, 0.0f);
  zoSystem::GetJoyAnalog(0, &x, &y);
  EXPECT_EQ(x, -100);
  Pad(kMiddle, kMiddle);
  zoSystem::GetJoyAnalog(0, &x, &y);
  EXPECT_EQ(x, -100);
}

TEST_F(Joystick, ButtonEdgeStates) {
  StartWithPadsAtRest();
  const struct {
    uint32_t buttons;
    int wipe;
    int state1, state2;
  } frames[] = {
      {0b01, 0, 1, 0},  {0b01, 0, 3, 0},  {0b11, 0, 3, 1}, {0b10, 0, 2, 3},
      {0b00, 0, 0, 2},  {0b01, 0, 1, 0},  {0b00, 0, 2, 0}, {0b01, 0, 3, 0},  // again right after the release: 3
      {0b01, 26, 0, 0}, {0b01, 25, 0, 0}, {0b01, 0, 1, 0},                   // held through a transition
  };
  // Pad 0 is read a button at a time, pad 1 four at a time; both hold the same buttons.
  for (const auto& f : frames) {
    Pad(kMiddle, kMiddle, f.buttons);
    Pad(kMiddle, kMiddle, f.buttons, 1);
    gWipeCounter = f.wipe;
    EXPECT_EQ(zoSystem::GetJoyButtonState(0, 1), f.state1);
    int s1 = 9, s2 = 9, s3 = 9, s4 = 9;
    zoSystem::GetJoyButtonStates(1, &s1, &s2, &s3, &s4);
    EXPECT_EQ(s1, f.state1);
    EXPECT_EQ(s2, f.state2);
    EXPECT_EQ(s3 + s4, 0);
  }
  gWipeCounter = 0;
  // A pad that stops answering reads 0 and keeps its states.
  Pad(kMiddle, kMiddle, 0b1);
  ASSERT_EQ(zoSystem::GetJoyButtonState(0, 1), 3);
  plat::headless::UnplugPad(0);
  EXPECT_EQ(zoSystem::GetJoyButtonState(0, 1), 0);
  EXPECT_EQ(gJoyPads[0].buttonState[0], 3u);
  Pad(kMiddle, kMiddle, 0b1);
  EXPECT_EQ(zoSystem::GetJoyButtonState(0, 1), 3);
}

TEST_F(Joystick, HoldGaugeFillsAtItsRateAndEmptiesOnRelease) {
  StartWithPadsAtRest();
  zoSystem::SetJoystickSpeeds(0, 0.0f, 50.0f);
  gFrameSeconds = 0.5f;
  const struct {
    uint32_t buttons;
    int gauge;
  } frames[] = {{1, 25}, {1, 50}, {1, 75}, {1, 100}, {1, 100}, {0, 0}, {1, 25}};
  // Pad 0 is read a gauge at a time, pad 1 four at a time, its buttons 1 and 4 held.
  zoSystem::SetJoystickSpeeds(1, 0.0f, 50.0f);
  for (const auto& f : frames) {
    Pad(kMiddle, kMiddle, f.buttons);
    Pad(kMiddle, kMiddle, f.buttons | (f.buttons << 3), 1);
    EXPECT_EQ(zoSystem::GetJoyButtonGauge(0, 1), f.gauge);
    int g1 = -1, g2 = -1, g3 = -1, g4 = -1;
    zoSystem::GetJoyButtonGauges(1, &g1, &g2, &g3, &g4);
    EXPECT_EQ(g1, f.gauge);
    EXPECT_EQ(g2 + g3, 0);
    EXPECT_EQ(g4, f.gauge);
  }
  // Unplugged: the single gauge counts the button as released; the four-gauge read leaves them alone.
  plat::headless::UnplugPad(0);
  plat::headless::UnplugPad(1);
  int g1 = -1, g2 = -1, g3 = -1, g4 = -1;
  zoSystem::GetJoyButtonGauges(1, &g1, &g2, &g3, &g4);
  EXPECT_EQ(g4, 0);
  EXPECT_EQ(gJoyPads[1].holdGauge[3], 25.0f);
  EXPECT_EQ(zoSystem::GetJoyButtonGauge(0, 1), 0);
  EXPECT_EQ(gJoyPads[0].holdGauge[0], 0.0f);
}

// Pad and button numbers out of range read as a pad that does not answer and change nothing.
TEST_F(Joystick, NumbersOutOfRangeChangeNothing) {
  StartWithPadsAtRest();
  Pad(kRight, kRight, 0xFFFFFFFFu);
  Pad(kRight, kRight, 0xFFFFFFFFu, 1);
  zoSystem::SetJoystickSpeeds(0, 100.0f, 100.0f);
  zoSystem::SetJoystickSpeeds(1, 100.0f, 100.0f);
  gFrameSeconds = 0.1f;
  JoyPadState before[kJoyPads];
  std::memcpy(before, gJoyPads, sizeof(before));
  for (int pad : {-1, 2, 1000, INT32_MIN}) {
    int a = 7, b = 7, c = 7, d = 7;
    zoSystem::SetJoystickSpeeds(pad, 5.0f, 5.0f);
    zoSystem::GetJoystickCentre(pad, &a, &b);
    EXPECT_EQ(a + b, 0);
    zoSystem::GetJoyPosition(pad, &a, &b);
    EXPECT_EQ(a + b, 0);
    zoSystem::GetJoyDirection(pad, &a, &b);
    EXPECT_EQ(a + b, 0);
    zoSystem::GetJoyAnalog(pad, &a, &b);
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(zoSystem::GetJoyPadKey(pad), 5);
    EXPECT_EQ(zoSystem::IsJoyButtonDown(pad, 1), 0);
    EXPECT_EQ(zoSystem::GetJoyButtonState(pad, 1), 0);
    EXPECT_EQ(zoSystem::GetJoyButtonGauge(pad, 1), 0);
    zoSystem::GetJoyButtons(pad, &a, &b, &c, &d);
    zoSystem::GetJoyButtonStates(pad, &a, &b, &c, &d);
    zoSystem::GetJoyButtonGauges(pad, &a, &b, &c, &d);
    EXPECT_EQ(a + b + c + d, 0);
  }
  for (int button : {0, 5, -1, 33, INT32_MIN}) {
    EXPECT_EQ(zoSystem::GetJoyButtonState(0, button), 0);
    EXPECT_EQ(zoSystem::GetJoyButtonGauge(0, button), 0);
  }
  EXPECT_EQ(std::memcmp(before, gJoyPads, sizeof(before)), 0);
  // Any of the 32 buttons can be asked whether it is down; there are no more.
  EXPECT_EQ(zoSystem::IsJoyButtonDown(0, 32), 1);
  EXPECT_EQ(zoSystem::IsJoyButtonDown(0, 33), 0);
  EXPECT_EQ(zoSystem::IsJoyButtonDown(0, 0), 0);
  // Callers may leave out what they do not want.
  zoSystem::GetJoyButtons(0, nullptr, nullptr, nullptr, nullptr);
  zoSystem::GetJoyAnalog(0, nullptr, nullptr);
}

}  // namespace
