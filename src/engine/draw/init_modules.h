// The engine's other modules, started by zoDraw::Screen once the display is up.
#pragma once

void InitEngineModules();
