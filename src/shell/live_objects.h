// How many objects are in play, by family: what the headless runner reports in its state lines.
#pragma once

struct LiveObjects {
  int shots = 0;     // both weapons
  int missiles = 0;  // the bomb volley's
  int homing = 0;    // homing missiles and beams
  int enemies = 0;   // enemy slots alive
  int bullets = 0;   // enemy and boss bullets in flight
  int capsule = 0;
};

LiveObjects CountLiveObjects();
