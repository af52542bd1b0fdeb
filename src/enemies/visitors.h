// Visitors: enemy kinds that a test tool (the headless runner's `spawn`) puts into play in any stage, whether
// or not the stage's own waves use them. Every frame of a stage, after the stage's own roster, each visiting
// kind is moved and drawn and its bullet groups are fired, moved and drawn, so that it flies, fires, can be shot
// down and parks as in play. A kind the stage also runs itself would then move twice a frame: visitors are for
// kinds the stage leaves alone.
#pragma once
#include "game/kind.h"

// While set, the stage frames leave out the stage's own kinds, waves and bullet groups, so that a visitor can be
// watched alone in any stage, whichever kinds that stage runs itself (a test tool's bare stage).
void SetVisitorsOnly(bool on);
bool VisitorsOnly();

// Puts the kind into play (every free slot, or only `slot` when it is 0 or more) and makes it a visitor until
// ClearVisitors. False for a kind that cannot visit yet.
bool AddVisitor(Kind kind, int slot);
// No visitor any more, and the stages run their own kinds again.
void ClearVisitors();
// One frame of every visitor; the stage frame calls it once.
void RunVisitors();
