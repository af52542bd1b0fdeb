// A fresh headless engine for each test (virtual clock at 0, empty event queue, no boxes, quit not yet run, as
// every test starts) with the frame clock running at 60 frames a second.
#pragma once
#include <gtest/gtest.h>

#include "engine/system.h"
#include "platform/headless.h"
#include "platform/platform.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { RestartFrameClock(); }

  // Events queued by the game so far, oldest first (drains the queue).
  static std::vector<plat::Event> DrainEvents() {
    std::vector<plat::Event> events;
    plat::Event event;
    while (plat::PollEvent(event)) events.push_back(event);
    return events;
  }
};
