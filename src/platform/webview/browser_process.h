#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One headless Chromium of our own: a fresh profile folder, no background traffic, and the
// DevTools protocol on a pair of pipes (the browser's descriptors 3 and 4). When this object goes,
// the browser is given kExitGrace to end by itself (after the protocol's Browser.close), then
// killed with whatever it started, and its profile folder is removed. The folder's lock file stays
// locked while this object lives, and the browser dies with our process, so a folder whose lock is
// free belongs to a browser that is gone (a client killed outright leaves one behind).
class BrowserProcess {
 public:
  static constexpr const char* kDefaultExecutable = "/usr/bin/chromium";
  static constexpr std::chrono::milliseconds kExitGrace{2000};
  // Profile folders are named kProfilePrefix and six random characters; each holds kLockFile.
  static constexpr const char* kProfilePrefix = "chromium-";
  static constexpr const char* kLockFile = "lumendeck.lock";

  struct Options {
    std::filesystem::path executable = kDefaultExecutable;
    // Appended after ours, for tests and for trying a switch.
    std::vector<std::string> extraArguments;
    // Where profile folders are made (created owner-only when missing); empty: the system's temporary folder.
    std::filesystem::path profilesFolder;
  };

  // Starts the browser; nothing, with the reason in error, when it cannot be started. A missing
  // executable is named with the package that brings it.
  static std::unique_ptr<BrowserProcess> Start(const Options& options, std::string& error);
  // The switches the browser starts with, before the extra ones; without a sandbox only for root,
  // which Chromium refuses to sandbox.
  static std::vector<std::string> Arguments(const std::filesystem::path& profile, bool asRoot);
  // Removes the profile folders in `folder` whose lock is free or missing; returns how many went.
  static size_t RemoveLeftProfiles(const std::filesystem::path& folder);

  ~BrowserProcess();
  BrowserProcess(const BrowserProcess&) = delete;
  BrowserProcess& operator=(const BrowserProcess&) = delete;

  // Hands over our ends of the pipes, once: commands go to the first, answers come from the second.
  int TakeToBrowser();
  int TakeFromBrowser();
  pid_t pid() const { return pid_; }
  const std::filesystem::path& profile() const { return profile_; }

 private:
  BrowserProcess(pid_t pid, int toBrowser, int fromBrowser, std::filesystem::path profile, int lock)
      : pid_(pid), toBrowser_(toBrowser), fromBrowser_(fromBrowser), profile_(std::move(profile)), lock_(lock) {}

  pid_t pid_;
  int toBrowser_;
  int fromBrowser_;
  std::filesystem::path profile_;
  int lock_;
};

}  // namespace platform
