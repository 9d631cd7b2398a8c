#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/image/texture.h"
#include "platform/runtime/routine.h"

namespace platform {
class Component;
}

// One picture fetched from a full address and decoded, at most one at a time per holder. The download runs on
// a runner the holder names (so that it goes on while the holder is hidden); starting another, Stop, or the
// holder going drops the one on its way, and its answer then reaches nobody.
class PictureDownload {
 public:
  static constexpr double kTimeoutSeconds = 30;

  // texture: the decoded picture, or null when the download or the decoding failed (then failure names the
  // kind: "ConnectionError", "ProtocolError" or "DataProcessingError").
  using Done = std::function<void(std::shared_ptr<platform::Texture> texture, const std::string& failure)>;

  PictureDownload() = default;
  ~PictureDownload() { Stop(); }
  PictureDownload(const PictureDownload&) = delete;
  PictureDownload& operator=(const PictureDownload&) = delete;

  void Start(platform::Component& runner, const std::string& url, Done done);
  void Stop();
  bool IsRunning() const { return routine_.IsRunning(); }

 private:
  platform::RoutineHandle routine_;
};
