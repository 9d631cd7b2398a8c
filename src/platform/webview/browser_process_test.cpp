/*
 * Checks which profile folders BrowserProcess::RemoveLeftProfiles deletes, first on folders laid
 * out by hand and then beside a real browser. The fixture gives a test its own folder below the
 * system's temporary one, and a test plays a running browser's owner by locking a profile's file.
 * The last test needs Chromium installed, because it goes through the factory and a view, and it
 * expects the folder to be empty once both are gone.
 */
#include "platform/webview/browser_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/runtime/runtime.h"
#include "platform/webview/chromium_web_view_factory.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ProfilesFolder : public testing::Test {
 protected:
  // The process id and the test's name keep tests that run side by side apart. What an earlier
  // process with the same id left is cleared first, so the counts start from nothing.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("lumendeck-profiles-" + std::to_string(getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    // Closing the descriptor also gives up the flock; -1 means that the test held none.
    if (held_ >= 0) close(held_);
    fs::remove_all(folder_);
  }

  // The name may hold slashes, as parent folders are made too. The file below Default makes the
  // removal a recursive one.
  fs::path MakeProfile(const std::string& name, bool withLock) {
    const fs::path profile = folder_ / name;
    fs::create_directories(profile / "Default");
    std::ofstream(profile / "Default" / "Cookies") << "x";
    if (withLock) std::ofstream(profile / BrowserProcess::kLockFile);
    return profile;
  }
  // Holds the profile's lock as a running browser's owner does.
  void Hold(const fs::path& profile) {
    // A flock belongs to this one opening of the file, so another open finds it taken even within
    // the same process.
    held_ = open((profile / BrowserProcess::kLockFile).c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(held_, 0);
    ASSERT_EQ(flock(held_, LOCK_EX | LOCK_NB), 0);
  }

  fs::path folder_;
  int held_ = -1;
};

TEST_F(ProfilesFolder, RemovesTheProfilesOfBrowsersThatAreGoneAndKeepsTheRest) {
  const fs::path outside = folder_ / "outside";
  fs::create_directories(outside);
  std::ofstream(outside / "keep") << "x";

  struct Case {
    const char* name;
    bool lockFile;
    bool held;
    bool removed;
  };
  const Case cases[] = {
      {"chromium-dead01", true, false, true},   // a killed run's browser: its lock is free
      {"chromium-nolock", false, false, true},  // killed before the lock was taken
      {"chromium-alive1", true, true, false},   // a running browser's
      {"downloads", false, false, false},       // not a profile
  };
  for (const Case& c : cases) {
    const fs::path profile = MakeProfile(c.name, c.lockFile);
    if (c.held) Hold(profile);
  }
  // The link bears the profile prefix but points outside: it must be neither counted nor followed.
  fs::create_directory_symlink(outside, folder_ / "chromium-link01");

  EXPECT_EQ(BrowserProcess::RemoveLeftProfiles(folder_), 2u);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder_ / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_symlink(folder_ / "chromium-link01"));
  EXPECT_TRUE(fs::exists(outside / "keep"));
}

TEST_F(ProfilesFolder, MissingFolderRemovesNothing) {
  EXPECT_EQ(BrowserProcess::RemoveLeftProfiles(folder_ / "absent"), 0u);
}

TEST_F(ProfilesFolder, RunningBrowserKeepsItsProfileAndAStartClearsALeftOne) {
  ASSERT_EQ(access(BrowserProcess::kDefaultExecutable, X_OK), 0)
      << "headless Chromium is missing at " << BrowserProcess::kDefaultExecutable;
  const fs::path browsers = folder_ / "cache" / "browsers";
  fs::create_directories(browsers);
  const fs::path left = MakeProfile("cache/browsers/chromium-killed", true);

  Runtime runtime(std::make_unique<ManualClock>());
  ChromiumWebViewFactory::Options options;
  options.profilesFolder = browsers;
  auto factory = std::make_unique<ChromiumWebViewFactory>(options);
  // Building the factory is enough to clear the left profile; no view exists yet.
  EXPECT_FALSE(fs::exists(left));

  std::unique_ptr<WebView> view = factory->Create("WebViewObject01");
  ASSERT_TRUE(view) << factory->error();
  size_t profiles = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(browsers)) {
    ++profiles;
    EXPECT_TRUE(fs::exists(e.path() / BrowserProcess::kLockFile));
  }
  EXPECT_EQ(profiles, 1u);
  // A second client's start leaves the running browser's profile alone.
  EXPECT_EQ(BrowserProcess::RemoveLeftProfiles(browsers), 0u);

  view.reset();
  factory.reset();
  EXPECT_TRUE(fs::is_empty(browsers));
}

}  // namespace
}  // namespace platform
