// The numbers along the top edge of the play field: the score in large digits, then the high score, the energy
// and the bomb count in small ones, with their labels.
#pragma once

// Text buffer each number is formatted into before it is drawn.
extern char gPanelText[32];

// Once per stage frame (and in the ending's first part) before the present.
void DrawScorePanel();
