// Scenes in test messages and failed expectations by their numbers, as the state lines print them.
#pragma once
#include <ostream>

#include "game/scene.h"

inline std::ostream& operator<<(std::ostream& out, Scene scene) { return out << "scene " << SceneNumber(scene); }
