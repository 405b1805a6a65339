// Starting programs with posix_spawn(). The caller's Windows-style command
// line is split by the Windows rules into the argument vector, and this
// process's own arguments are joined back the same way.
#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/Text.h"

extern char** environ;

namespace platform {
namespace {

// A started program; its status is collected by whichever call sees it end.
class PosixProcess final : public Process {
 public:
  explicit PosixProcess(pid_t pid) : pid_(pid) {
#ifdef SYS_pidfd_open
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
  }

  ~PosixProcess() override {
    if (!TryReap()) {
      // The program goes on after the object; a waiting thread collects it
      // so it does not linger as a zombie.
      const pid_t pid = pid_;
      std::thread([pid] {
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
      }).detach();
    }
    if (pidfd_ >= 0) ::close(pidfd_);
  }

  bool Wait(std::uint32_t timeoutMs) override {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int pause = 1;
    for (;;) {
      if (TryReap()) return true;
      int remaining = -1;
      if (timeoutMs != kInfinite) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        remaining = static_cast<int>(left);
      }
      if (pidfd_ >= 0) {
        pollfd entry{pidfd_, POLLIN, 0};
        ::poll(&entry, 1, remaining);
      } else {
        SleepMs(static_cast<std::uint32_t>(remaining >= 0 && remaining < pause ? remaining : pause));
        if (pause < 10) ++pause;
      }
    }
  }

  bool ExitCode(std::uint32_t& code) const override {
    if (!TryReap()) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    code = exitCode_;
    return true;
  }

  bool Terminate(std::uint32_t code) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reaped_) return false;
    if (::kill(pid_, SIGKILL) != 0) return false;
    terminated_ = true;
    terminateCode_ = code;
    return true;
  }

  std::uint32_t Id() const override { return static_cast<std::uint32_t>(pid_); }

 private:
  bool TryReap() const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (reaped_) return true;
    int status = 0;
    pid_t result;
    do {
      result = ::waitpid(pid_, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result != pid_) return false;
    reaped_ = true;
    if (WIFEXITED(status)) {
      exitCode_ = static_cast<std::uint32_t>(WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
      // Terminate() sets the code as TerminateProcess does; any other signal
      // reads as the shell shows it.
      exitCode_ = terminated_ ? terminateCode_ : 128u + static_cast<std::uint32_t>(WTERMSIG(status));
    }
    return true;
  }

  pid_t pid_;
  int pidfd_ = -1;
  mutable std::mutex mutex_;
  mutable bool reaped_ = false;
  mutable std::uint32_t exitCode_ = 0;
  bool terminated_ = false;
  std::uint32_t terminateCode_ = 0;
};

// Spawns `path` (searched in PATH when `search`) with `arguments`; the child
// gets default signal handling and none of this process's files but the
// standard three, as CreateProcess without inherited handles does.
pid_t Spawn(const std::string& path, bool search, const std::vector<std::string>& arguments,
            const std::string& workDir) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attributes) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  bool ok = true;
  if (!workDir.empty()) ok = posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str()) == 0;
  if (ok) ok = posix_spawn_file_actions_addclosefrom_np(&actions, 3) == 0;
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  if (ok) ok = posix_spawnattr_setsigdefault(&attributes, &all) == 0;
  if (ok) ok = posix_spawnattr_setsigmask(&attributes, &none) == 0;
  if (ok) ok = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;
  pid_t pid = -1;
  if (ok) {
    const int result = search ? posix_spawnp(&pid, path.c_str(), &actions, &attributes, argv.data(), environ)
                              : posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), environ);
    if (result != 0) pid = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::mutex gCommandLineMutex;
bool gCommandLineSet = false;
std::u16string gCommandLine;

}  // namespace

std::unique_ptr<Process> Process::Start(std::string_view program, std::string_view commandLine,
                                        std::string_view workDir) {
  std::vector<std::string> arguments = SplitCommandLine(commandLine);
  std::string path(program);
  if (arguments.empty()) {
    if (path.empty()) return nullptr;
    arguments.push_back(path);
  }
  bool search = false;
  if (path.empty()) {
    // No program given: the first word names it, looked up on the PATH.
    path = arguments.front();
    if (path.empty()) return nullptr;
    search = path.find('/') == std::string::npos;
  } else if (path.front() != '/' && !workDir.empty()) {
    // A relative program is found from this process's folder, not the child's.
    char* cwd = ::getcwd(nullptr, 0);
    if (cwd == nullptr) return nullptr;
    path = std::string(cwd) + "/" + path;
    std::free(cwd);
  }
  const pid_t pid = Spawn(path, search, arguments, std::string(workDir));
  if (pid <= 0) return nullptr;
  return std::make_unique<PosixProcess>(pid);
}

std::uint32_t CurrentProcessId() { return static_cast<std::uint32_t>(::getpid()); }

std::u16string CommandLine() {
  {
    std::lock_guard<std::mutex> lock(gCommandLineMutex);
    if (gCommandLineSet) return gCommandLine;
  }
  std::ifstream file("/proc/self/cmdline", std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<std::u16string> arguments;
  std::size_t start = 0;
  while (start < raw.size()) {
    std::size_t end = raw.find('\0', start);
    if (end == std::string::npos) end = raw.size();
    arguments.push_back(Utf8ToUtf16(std::string_view(raw).substr(start, end - start)));
    start = end + 1;
  }
  return JoinCommandLine(arguments);
}

void SetCommandLine(std::u16string_view commandLine) {
  std::lock_guard<std::mutex> lock(gCommandLineMutex);
  gCommandLine.assign(commandLine);
  gCommandLineSet = true;
}

bool ShellOpen(std::string_view target) {
  if (target.empty()) return false;
  // Only the desktop's own opener is used, and the target goes to it as one
  // argument, never through a shell.
  const char* pathList = std::getenv("PATH");
  std::string opener;
  std::string_view paths = pathList != nullptr ? pathList : "/usr/local/bin:/usr/bin:/bin";
  while (opener.empty()) {
    const std::size_t colon = paths.find(':');
    const std::string_view folder = paths.substr(0, colon);
    if (!folder.empty()) {
      const std::string candidate = std::string(folder) + "/xdg-open";
      if (::access(candidate.c_str(), X_OK) == 0) opener = candidate;
    }
    if (colon == std::string_view::npos) break;
    paths.remove_prefix(colon + 1);
  }
  if (opener.empty()) return false;
  const pid_t pid = Spawn(opener, false, {"xdg-open", std::string(target)}, std::string());
  if (pid <= 0) return false;
  PosixProcess reaper(pid);  // collects the opener when it ends
  return true;
}

}  // namespace platform
