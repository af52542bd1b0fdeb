// The move and draw that every boss shot kind has over its family's row, each taking one argument it does not
// read: ZANTOREX_MOVE_AND_DRAW(Boss5Shot48, VolleyShot, kVolleys[0]) defines MoveBoss5Shot48 and DrawBoss5Shot48.
#pragma once

#define ZANTOREX_MOVE_AND_DRAW(kind, family, row) \
  void Move##kind(int) { Move##family(row); } \
  void Draw##kind(int) { Draw##family(row); }
