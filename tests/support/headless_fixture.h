// A fresh headless engine for each test: virtual clock at 0, empty event queue, no boxes, quit not yet run.
#pragma once
#include <gtest/gtest.h>

#include "engine/draw/present.h"
#include "engine/system.h"
#include "platform/headless.h"
#include "platform/platform.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Init(plat::Backend::Headless);
    RestartFrameClock();
    gQuitDone = 0;
    gQuitState = 0;
    gErrorFlag = 0;
    gKey = gLastKey = gMouseButton = gLastMouseButton = 0;
    gKeyCapture = 0;
    gKeyStrokeState = 0;
    gWipeCounter = gWipeStep = 0;
    gTileOverlay = 0;
    for (auto& wait : gWaits) wait = {};
  }

  // Events queued by the game so far, oldest first (drains the queue).
  static std::vector<plat::Event> DrainEvents() {
    std::vector<plat::Event> events;
    plat::Event event;
    while (plat::PollEvent(event)) events.push_back(event);
    return events;
  }
};
