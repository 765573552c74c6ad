#pragma once
// Opening a web link in the system: on the desktop the system's opener (xdg-open) gets the address as its one
// argument, never through a shell. Only http and https links are opened. Tests and headless runs put an opener
// of their own in, so nothing is ever launched from them.
#include <functional>
#include <string>

namespace Links {
using Opener = std::function<void(const std::string& url)>;
// False (with a log line) for an address that is not a plain http or https link.
bool Open(const std::string& url);
// Null goes back to the system's opener.
void SetOpener(Opener opener);
}  // namespace Links
