#pragma once

#include <filesystem>
#include <string>

/// The conventions of a Linux desktop, to make a `System` from.
namespace Zorvala::Desktop {

/// The game's folder under the user's data directory.
std::filesystem::path UserDataDirectory();

/// Hands the address to the user's browser, without a shell and without waiting.
bool OpenInBrowser(const std::string& url);

}  // namespace Zorvala::Desktop
