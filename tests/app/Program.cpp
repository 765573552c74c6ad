/*
 * Spawns the executable with its output sent to files in a temporary folder, then follows it by
 * pid. A pid_ above 0 with a negative status_ marks a child not yet reaped. Wait reaps it and
 * stores status_, after which Running reports false and Kill does nothing. The destructor kills
 * and reaps a child still unwaited for, so none outlives its Program.
 */
#include "tests/app/Program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace {
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

Program::Program(const ProgramSetup& setup) {
  std::vector<std::string> args = {SLASHBOUND_PROGRAM};
  args.insert(args.end(), setup.args.begin(), setup.args.end());
  // These pointers lead into the strings of args, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Names being set are dropped from the inherited entries too, so "HOME=/x" adds HOME here and
  // the child sees one HOME.
  std::vector<std::string> replaced = setup.unsetEnv, added = setup.setEnv;
  for (const std::string& entry : setup.setEnv) replaced.push_back(entry.substr(0, entry.find('=')));
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    // The "=" keeps HOME from also matching HOMEDIR=.
    const bool dropped = std::any_of(replaced.begin(), replaced.end(),
                                     [&](const std::string& name) { return entry.starts_with(name + "="); });
    if (!dropped) envp.push_back(*e);
  }
  for (std::string& entry : added) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string out = (setup.stdoutFile.empty() ? output_.Path() / "out" : setup.stdoutFile).string();
  const std::string err = (output_.Path() / "err").string();
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!setup.workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, setup.workingFolder.c_str());
  // A failed spawn may leave pid_ unspecified; -1 makes started() false.
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

Program::~Program() {
  if (status_ < 0 && pid_ > 0) {
    Kill();
    Wait();
  }
}

int Program::Wait(double timeoutSeconds) {
  if (status_ >= 0 || pid_ <= 0) return status_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int raw = 0;
  while (waitpid(pid_, &raw, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      Kill();
      waitpid(pid_, &raw, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // A SIGKILL gives 128 + 9 = 137.
  status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return status_;
}

bool Program::Running() const {
  if (pid_ <= 0 || status_ >= 0) return false;
  siginfo_t info{};
  // WNOWAIT leaves an ended child for Wait to reap; si_pid stays 0 while it runs.
  return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

void Program::Kill() {
  // Once reaped, the pid may belong to another process.
  if (pid_ > 0 && status_ < 0) ::kill(pid_, SIGKILL);
}

std::string Program::Out() const { return ReadAll(output_.Path() / "out"); }

std::string Program::Err() const { return ReadAll(output_.Path() / "err"); }
