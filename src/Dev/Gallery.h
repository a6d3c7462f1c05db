#pragma once

#include <string>
#include <vector>

#include "Dev/Driver.h"

namespace Zorvala {

/// The class of every page that the game registers, sorted.
std::vector<std::string> RegisteredPages();

/// Draws each of the pages into the options' shots folder. False when one has no entry, fails or logs an error.
bool RenderGallery(const std::vector<std::string>& pages, const DriverOptions& options);

/// Shows the page in a window, to be used by hand, until the window is closed.
bool OpenByHand(const std::string& page, DriverOptions options);

}  // namespace Zorvala
