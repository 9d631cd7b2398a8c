#include "platform/webview/browser_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/base/owner_only_files.h"

extern char** environ;

namespace platform {

namespace {

constexpr std::chrono::milliseconds kExitPoll{10};
// Descriptors the browser finds the protocol on, by the switch's convention.
constexpr int kBrowserReads = 3;
constexpr int kBrowserWrites = 4;
// Where the pipe ends wait in the child before they are put in place.
constexpr int kOutOfTheWay = 10;

void CloseQuietly(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// Makes a fresh profile folder in `parent` and takes its lock; the lock's descriptor, or -1 with the folder gone.
int MakeLockedProfile(const std::filesystem::path& parent, std::filesystem::path& profile) {
  std::string folder = (parent / (std::string(BrowserProcess::kProfilePrefix) + "XXXXXX")).string();
  if (!mkdtemp(folder.data())) return -1;
  profile = folder;
  const std::string lockFile = (profile / BrowserProcess::kLockFile).string();
  const int lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0) return lock;
  if (lock >= 0) close(lock);
  std::error_code ec;
  std::filesystem::remove_all(profile, ec);
  return -1;
}

// Whether a profile folder's browser is gone: its lock file is missing, or nobody holds its lock.
bool ProfileIsLeft(const std::filesystem::path& profile) {
  const std::string lockFile = (profile / BrowserProcess::kLockFile).string();
  const int lock = open(lockFile.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (lock < 0) return errno == ENOENT;
  const bool free = flock(lock, LOCK_EX | LOCK_NB) == 0;
  close(lock);
  return free;
}

}  // namespace

size_t BrowserProcess::RemoveLeftProfiles(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> left;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Only real folders of our naming: a link or anything else here is not ours to remove.
    if (!it->path().filename().string().starts_with(kProfilePrefix)) continue;
    if (!it->is_directory(ec) || it->is_symlink(ec)) continue;
    if (ProfileIsLeft(it->path())) left.push_back(it->path());
  }
  size_t removed = 0;
  for (const std::filesystem::path& profile : left) removed += std::filesystem::remove_all(profile, ec) > 0;
  return removed;
}

std::vector<std::string> BrowserProcess::Arguments(const std::filesystem::path& profile, bool asRoot) {
  std::vector<std::string> args = {
      "--headless=new",
      "--remote-debugging-pipe",
      "--user-data-dir=" + profile.string(),
      "--no-first-run",
      "--no-default-browser-check",
      // Nothing leaves the machine on the browser's own account.
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-domain-reliability",
      "--disable-client-side-phishing-detection",
      "--disable-sync",
      "--disable-breakpad",
      "--disable-default-apps",
      "--disable-extensions",
      "--disable-features=Translate,MediaRouter,OptimizationHints,AutofillServerCommunication",
      "--metrics-recording-only",
      "--password-store=basic",
      "--use-mock-keychain",
      // Every view is a tab, and a tab in the background would run its timers once a second.
      "--disable-background-timer-throttling",
      "--disable-backgrounding-occluded-windows",
      "--disable-renderer-backgrounding",
      "--mute-audio",
      "--hide-scrollbars",
  };
  if (asRoot) args.push_back("--no-sandbox");
  return args;
}

std::unique_ptr<BrowserProcess> BrowserProcess::Start(const Options& options, std::string& error) {
  const std::string executable = options.executable.string();
  if (access(executable.c_str(), X_OK) != 0) {
    error = "headless Chromium is missing (" + executable +
            "): install the Debian package \"chromium\" (scripts/setup does)";
    return nullptr;
  }

  std::error_code ec;
  std::filesystem::path profiles = options.profilesFolder;
  bool ready = true;
  if (profiles.empty()) {
    profiles = std::filesystem::temp_directory_path(ec);
    ready = !ec;
  } else {
    ready = OwnerOnlyFiles::Folder(profiles).ok();
  }
  std::filesystem::path profile;
  const int lock = ready ? MakeLockedProfile(profiles, profile) : -1;
  if (lock < 0) {
    error = "no profile folder could be made for Chromium";
    return nullptr;
  }

  std::vector<std::string> args = Arguments(profile, geteuid() == 0);
  args.insert(args.end(), options.extraArguments.begin(), options.extraArguments.end());
  // The first tab is a blank one, not the browser's start page.
  args.push_back("about:blank");
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(executable.c_str()));
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int commands[2] = {-1, -1};
  int answers[2] = {-1, -1};
  const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (devNull < 0 || pipe2(commands, O_CLOEXEC) != 0 || pipe2(answers, O_CLOEXEC) != 0) {
    int fds[] = {devNull, commands[0], commands[1], answers[0], answers[1], lock};
    for (int& fd : fds) CloseQuietly(fd);
    std::filesystem::remove_all(profile, ec);
    error = "no pipes could be made for Chromium";
    return nullptr;
  }

  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    // Between fork and exec only async-signal-safe calls.
    const int reads = fcntl(commands[0], F_DUPFD, kOutOfTheWay);
    const int writes = fcntl(answers[1], F_DUPFD, kOutOfTheWay);
    if (reads < 0 || writes < 0) _exit(127);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(devNull, STDERR_FILENO);
    if (dup2(reads, kBrowserReads) < 0 || dup2(writes, kBrowserWrites) < 0) _exit(127);
    if (syscall(SYS_close_range, kBrowserWrites + 1, ~0u, 0) != 0) {
      for (int fd = kBrowserWrites + 1; fd < 4096; ++fd) close(fd);
    }
    // Its own group, so that whatever it starts can be ended with it; and it dies with us.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }

  const int forkError = errno;
  close(devNull);
  close(commands[0]);
  close(answers[1]);
  if (pid < 0) {
    close(commands[1]);
    close(answers[0]);
    std::filesystem::remove_all(profile, ec);
    close(lock);
    error = std::string("Chromium could not be started: ") + std::strerror(forkError);
    return nullptr;
  }
  return std::unique_ptr<BrowserProcess>(new BrowserProcess(pid, commands[1], answers[0], std::move(profile), lock));
}

BrowserProcess::~BrowserProcess() {
  CloseQuietly(toBrowser_);
  CloseQuietly(fromBrowser_);
  // Waited for without reaping, so that its group cannot be another's while its helpers are ended.
  const auto deadline = std::chrono::steady_clock::now() + kExitGrace;
  siginfo_t info{};
  while (true) {
    info.si_pid = 0;
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 && errno != EINTR) break;
    if (info.si_pid == pid_ || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kExitPoll);
  }
  kill(-pid_, SIGKILL);
  kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  std::error_code ec;
  std::filesystem::remove_all(profile_, ec);
  CloseQuietly(lock_);
}

int BrowserProcess::TakeToBrowser() {
  const int fd = toBrowser_;
  toBrowser_ = -1;
  return fd;
}

int BrowserProcess::TakeFromBrowser() {
  const int fd = fromBrowser_;
  fromBrowser_ = -1;
  return fd;
}

}  // namespace platform
