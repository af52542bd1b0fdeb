// One running copy of the program per user.
#pragma once
#include <string>

namespace plat {

// Takes the lock named name (a file lock under $XDG_RUNTIME_DIR, or /tmp with the user id).
// Returns true when this is the only copy. When another copy holds it, asks that copy to raise its window
// (it receives a RaiseRequest event) and returns false.
bool AcquireInstanceLock(const std::string& name);

// Gives the lock up; safe without one.
void ReleaseInstanceLock();

}  // namespace plat
