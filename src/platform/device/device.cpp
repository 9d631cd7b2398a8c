#include "platform/device/device.h"

#include "platform/base/owner_only_files.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// The runtime's device: a local one until one is set.
struct DevicePart {
  explicit DevicePart(Runtime&) {}
  std::unique_ptr<Device> device = std::make_unique<LocalDevice>();
};

std::string JsonEscape(const std::string& s) {
  std::string out;
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out;
}
}  // namespace

LocalDevice::LocalDevice(DeviceProfile profile, std::optional<std::filesystem::path> journal)
    : profile_(std::move(profile)), journal_(std::move(journal)) {}

void LocalDevice::OpenURL(const std::string& url) {
  openedUrls.push_back(url);
  // The journal is a file anyone with the data folder can read: the address goes in without its query and with the
  // device's identifier masked (the external-browser sign-in puts it in the path).
  std::string logged = url.substr(0, url.find('?'));
  if (!profile_.identifier.empty())
    for (size_t at = logged.find(profile_.identifier); at != std::string::npos;
         at = logged.find(profile_.identifier, at + 1))
      logged.replace(at, profile_.identifier.size(), "<device-id>");
  Journal("open_url", logged);
}

void LocalDevice::Quit() {
  quitRequested = true;
  Journal("quit", "");
}

void LocalDevice::SetResolution(int width, int height, bool full) {
  if (width <= 0 || height <= 0) return;
  profile_.screenWidth = width;
  profile_.screenHeight = height;
  fullScreen = full;
  Journal("set_resolution", std::to_string(width) + "x" + std::to_string(height) + (full ? " full" : " window"));
}

void LocalDevice::Journal(const std::string& event, const std::string& value) {
  if (!journal_) return;
  // Lost on a write failure like any journal line.
  static_cast<void>(OwnerOnlyFiles::Append(
      *journal_, "{\"event\":\"" + JsonEscape(event) + "\",\"value\":\"" + JsonEscape(value) + "\"}\n"));
}

Device& Runtime::device() { return *Part<DevicePart>().device; }

void Runtime::SetDevice(std::unique_ptr<Device> device) { Part<DevicePart>().device = std::move(device); }

}  // namespace platform
