/*
 * Decides whether SDL's chosen video driver is one of its invisible ones the game refuses, and
 * builds the sentence shown when no window can open, from the DISPLAY and WAYLAND_DISPLAY
 * variables, the driver SDL fell back on and its error.
 */
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/detail.h"

namespace plat::detail {

bool RefuseVideoDriver(std::string_view driver, const char* asked) {
  if (driver != "offscreen" && driver != "dummy") return false;
  // Asked for means named alone: a list of drivers to try is a wish for a display, not for none.
  if (asked == nullptr) return true;
  const std::string_view named(asked);
  // Only asked is folded to lower case, driver is compared as given: asked "Dummy" with driver
  // "dummy" is accepted, while "x11,dummy" differs in length and is refused.
  if (named.size() != driver.size()) return true;
  for (size_t i = 0; i < named.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(named[i])) != driver[i]) return true;
  }
  return false;
}

std::string NoDisplayText(const char* driver, const char* error) {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  std::string text = "there is no display to show the game on: ";
  // An empty variable counts as unset.
  if ((x == nullptr || *x == '\0') && (wayland == nullptr || *wayland == '\0')) {
    text += "DISPLAY and WAYLAND_DISPLAY are not set";
  } else {
    text += "the desktop at ";
    // With both set the middle reads "the desktop at DISPLAY=a or WAYLAND_DISPLAY=b cannot be
    // opened"; with one set only that one is named.
    if (x && *x) text += std::string("DISPLAY=") + x;
    if (x && *x && wayland && *wayland) text += " or ";
    if (wayland && *wayland) text += std::string("WAYLAND_DISPLAY=") + wayland;
    text += " cannot be opened";
  }
  if (driver) text += std::string(", and the video system offers only its invisible '") + driver + "' driver";
  if (error && *error) text += std::string(" (") + error + ")";
  text += ". Start the game from a desktop session";
  // The hint is only given when a driver is known, since it names that driver.
  if (driver) text += std::string(", or set SDL_VIDEODRIVER=") + driver + " to run it unseen on purpose";
  text += ".";
  return text;
}

}  // namespace plat::detail
