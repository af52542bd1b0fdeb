// Start-up loading of every picture and sound.
#pragma once

// Sets up the display, loads everything, sets the high score and selects the title.
void LoadAssets();
