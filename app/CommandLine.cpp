/*
 * Turns the program's arguments into an exit status. Options are parsed and contradictory ones
 * refused before anything touches the disk for a replay or a lock; then the data folder is settled
 * and locked, and the desktop or headless front end runs. The lock and the replay's folder are
 * locals of the function that calls the front end, so they last as long as the game does. The
 * outer function flushes stdout last and can turn a success into a failure.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "content/GameScenes.h"
#include "host/scene/SceneManager.h"
#include "host/storage/DataFolder.h"
#include "host/storage/DataFolderLock.h"

namespace {
// Exit statuses: a bad command line is 2 whichever front end it was meant for; a run that could not be made or
// whose output could not be written is 1; the headless runner adds 3 for a stuck game.
constexpr int kBadInput = 2;
constexpr int kFailed = 1;

bool SceneExists(const std::string& name) {
  SceneRegistry scenes;
  RegisterGameScenes(scenes);
  return scenes.Has(name);
}

int Run(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "slashbound: %s\n%s", error.c_str(), UsageText());
    return kBadInput;
  }
  // Help and version answer before the conflict checks, so --help beside --gles and --headless
  // still prints the usage and returns 0.
  if (options->help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("slashbound %s\n", SLASHBOUND_VERSION);
    return 0;
  }
  if (options->headless && !options->screenshot.empty()) {
    std::fprintf(stderr, "slashbound: --screenshot draws in a window; leave out --headless\n");
    return kBadInput;
  }
  if (options->gles && options->headless) {
    std::fprintf(stderr, "slashbound: --gles chooses how the window draws; leave out --headless\n");
    return kBadInput;
  }
  if (!options->audioOut.empty() && !options->headless) {
    std::fprintf(stderr, "slashbound: --audio-out records a headless run; add --headless\n");
    return kBadInput;
  }
  if (!options->report.empty() && !options->headless) {
    std::fprintf(stderr, "slashbound: --report records a headless run; add --headless\n");
    return kBadInput;
  }
  if (!options->replay.empty() && (options->autoplay || !options->record.empty())) {
    std::fprintf(stderr, "slashbound: --replay plays the recorded input; leave out --autoplay and --record\n");
    return kBadInput;
  }
  if (!options->scene.empty() && !SceneExists(options->scene)) {
    std::fprintf(stderr, "slashbound: no scene named \"%s\"\n", options->scene.c_str());
    return kBadInput;
  }

  std::optional<Recording> recording;
  // Declared outside the branch so that it lives until the run is over; the lock below, declared
  // later, is released first.
  ReplayFolder replayFolder;
  if (!options->replay.empty()) {
    recording = ReadRecording(options->replay, error);
    if (!recording) {
      std::fprintf(stderr, "slashbound: %s\n", error.c_str());
      return kBadInput;
    }
    if (!replayFolder.Make(recording->start, error)) {
      std::fprintf(stderr, "slashbound: %s\n", error.c_str());
      return kFailed;
    }
    options = ReplayOptions(*recording, *options);
  } else if (!options->dataDir.empty()) {
    // Must come before the folder's path is asked for below, or the lock would be taken on another
    // folder. With --replay this branch is skipped.
    DataFolder::SetOverride(options->dataDir);
  }
  const Recording* replay = recording ? &*recording : nullptr;
  const std::string folder = DataFolder::Path().string();
  if (DataFolder::InWorkingFolder())
    std::fprintf(stderr, "slashbound: neither XDG_DATA_HOME nor HOME is set: progress is kept in %s\n", folder.c_str());
  DataFolderLock lock;
  // Only a folder in use stops the run; one that cannot be locked gets a warning and the game
  // starts anyway.
  switch (lock.Acquire(folder, error)) {
    case DataFolderLock::Outcome::Held: break;
    case DataFolderLock::Outcome::InUse:
      std::fprintf(stderr, "slashbound: another copy of the game is using %s; close it or give another --data-dir\n",
                   folder.c_str());
      return kFailed;
    case DataFolderLock::Outcome::Unavailable:
      // The save store says for itself whether progress can be kept there.
      std::fprintf(stderr, "slashbound: cannot lock %s (%s): another copy could share its saves\n", folder.c_str(),
                   error.c_str());
      break;
  }

  if (!options->headless) return RunDesktop(*options, replay);
  RunReport report;
  const int status = RunHeadless(*options, report, replay);
  // A stuck run (3) or a failed one (1) still prints its report; only refused input (2) prints
  // none.
  if (status != kBadInput) std::printf("%s\n", FormatReport(report, options->seed).c_str());
  return status;
}
}  // namespace

int RunSlashbound(int argc, char** argv) {
  const int status = Run(argc, argv);
  // What went to a full disk or a closed pipe did not reach anyone: that is a failure, not a success.
  const bool flushed = std::fflush(stdout) == 0;
  // Kept at once, since later library calls may change errno.
  const int why = errno;
  // The stream's error flag also catches an earlier write that failed although this flush
  // succeeded; no reason is printed then, as errno may be stale. A status of 0 becomes 1, while a
  // 3 stays 3.
  if (!flushed || std::ferror(stdout)) {
    std::fprintf(stderr, "slashbound: cannot write the output%s%s%s\n", flushed ? "" : " (",
                 flushed ? "" : std::strerror(why), flushed ? "" : ")");
    std::clearerr(stdout);
    return status == 0 ? kFailed : status;
  }
  return status;
}
