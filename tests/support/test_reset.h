// Every test starts from the state of a program that has just started, whatever ran before it: ResetForTest runs
// before each test (a listener of the test program calls it), so no test depends on another having run, or not.
#pragma once

// Releases what the engine holds (pictures, text, sounds, music, the audio device, fonts), brings the headless
// backend back to its fresh state, clears every record of every pool the object resets list (what those resets
// keep as well) and puts every other global of the game, the engine's state and the picture handles back to the
// values they had when the test program started.
void ResetForTest();
