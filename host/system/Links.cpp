/*
 * Checks an address, then hands it to the installed opener or to a spawned xdg-open, whose pid is
 * kept so that a later open can reap it.
 */
#include "host/system/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "host/log/Log.h"

extern char** environ;

namespace {
Links::Opener opener;
std::vector<pid_t> openers;  // started and not yet reaped

bool Plain(const std::string& url) {
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  return web && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// waitpid returns 0 only while a child still runs; any other result, an error included, drops the
// pid. Without this, ended openers would stay as zombies.
void SystemOpen(const std::string& url) {
  // Openers run on their own; the ones that ended are reaped at the next open.
  std::erase_if(openers, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
  std::string program = "xdg-open", argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0)
    Log::Line("links: the system's opener (xdg-open) could not be started");
  else
    openers.push_back(child);
}
}  // namespace

namespace Links {
bool Open(const std::string& url) {
  if (!Plain(url)) {
    Log::Line("links: not an http or https link; not opened");
    return false;
  }
  if (opener)
    opener(url);
  else
    SystemOpen(url);
  return true;
}

void SetOpener(Opener o) { opener = std::move(o); }
}  // namespace Links
