#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What the client asks of the phone itself: identity, memory, screen and system bars, the URL
// opener and the app's display settings.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string DeviceUniqueIdentifier() = 0;
  virtual int SystemMemorySizeMB() = 0;
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  // The system bars as the phone's platform bridge reports them, in pixels.
  virtual int NavigationBarHeightPx() = 0;
  virtual int StatusBarHeightPx() = 0;
  virtual int NativeScreenHeightPx() = 0;

  virtual void OpenURL(const std::string& url) = 0;
  virtual void Quit() = 0;

  // Display settings the host applies at start-up.
  virtual void SetRunInBackground(bool on) = 0;
  virtual void SetNeverSleep(bool on) = 0;
  virtual void SetVSync(bool on) = 0;
  virtual void SetTargetFrameRate(int fps) = 0;
  virtual void SetMultiTouch(bool on) = 0;
  // Off: only the first finger on the screen is reported.
  virtual bool MultiTouchEnabled() = 0;
  // The resolution the app draws at (it becomes the screen size) and whether it covers the whole screen.
  virtual void SetResolution(int width, int height, bool fullScreen) = 0;
  virtual bool IsFullScreen() = 0;
};

struct DeviceProfile {
  std::string identifier = "lumendeck-device-0001";
  int memoryMB = 8192;
  int screenWidth = 1080;
  int screenHeight = 2400;
  int navigationBarPx = 126;
  int statusBarPx = 72;
  int nativeScreenHeightPx = 2400;
};

// The device of this machine: values from a profile, and every outward call recorded (and, with a
// journal file, appended to it as a JSON line) instead of reaching a phone.
class LocalDevice : public Device {
 public:
  explicit LocalDevice(DeviceProfile profile = {}, std::optional<std::filesystem::path> journal = std::nullopt);

  std::string DeviceUniqueIdentifier() override { return profile_.identifier; }
  int SystemMemorySizeMB() override { return profile_.memoryMB; }
  int ScreenWidth() override { return profile_.screenWidth; }
  int ScreenHeight() override { return profile_.screenHeight; }
  int NavigationBarHeightPx() override { return profile_.navigationBarPx; }
  int StatusBarHeightPx() override { return profile_.statusBarPx; }
  int NativeScreenHeightPx() override { return profile_.nativeScreenHeightPx; }

  void OpenURL(const std::string& url) override;
  void Quit() override;
  void SetRunInBackground(bool on) override { runInBackground = on; }
  void SetNeverSleep(bool on) override { neverSleep = on; }
  void SetVSync(bool on) override { vSync = on; }
  void SetTargetFrameRate(int fps) override { targetFrameRate = fps; }
  void SetMultiTouch(bool on) override { multiTouch = on; }
  bool MultiTouchEnabled() override { return multiTouch; }
  // A size without area is refused.
  void SetResolution(int width, int height, bool fullScreen) override;
  bool IsFullScreen() override { return fullScreen; }

  DeviceProfile& profile() { return profile_; }
  std::vector<std::string> openedUrls;
  bool quitRequested = false;
  bool runInBackground = false;
  bool neverSleep = false;
  bool vSync = true;
  int targetFrameRate = 30;
  bool multiTouch = true;
  bool fullScreen = true;

 private:
  void Journal(const std::string& event, const std::string& value);
  DeviceProfile profile_;
  std::optional<std::filesystem::path> journal_;
};

}  // namespace platform
