// The object reset: before a new game and after every boss, ResetObjectsA and then at once ResetObjectsB put
// every pool back into its parked, idle state and every boss back to its start energy. They write chosen fields
// and leave the others, whose values carry over.
#pragma once

// Seeds the random generator from the wall clock, resets the ship and stage state, the lock-on markers, the
// homing weapons, the player's pools and every enemy kind with its bullets.
void ResetObjectsA();
// The bosses, their intros, shot kinds and defeat blasts, and the star streaks.
void ResetObjectsB();
