#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/event_journal.h"

namespace platform {

struct UserReportScreenshot {
  int width = 0;
  int height = 0;
};

// One report as the service builds it and the app fills it in.
struct UserReport {
  std::string projectIdentifier;
  std::string summary;
  // What the service knows of the device ("Platform", "Version", ...).
  std::vector<std::pair<std::string, std::string>> deviceMetadata;
  std::vector<std::pair<std::string, std::string>> dimensions;
  std::vector<std::pair<std::string, std::string>> fields;
  std::vector<UserReportScreenshot> screenshots;

  // The first metadata value of that name, or fallback.
  std::string Metadata(std::string_view name, std::string_view fallback) const;
};

// The user-report service: screenshots, reports made ready and uploaded. Its callbacks come from its per-frame
// work (Update), on the main thread.
class UserReportService {
 public:
  virtual ~UserReportService() = default;
  virtual void Configure() = 0;
  // The service's per-frame work; the app calls it once a frame.
  virtual void Update() = 0;
  // Taken with the next report made ready.
  virtual void TakeScreenshot(int width, int height) = 0;
  // onReady gets the new report, or none when the service could not make one.
  virtual void CreateUserReport(std::function<void(std::shared_ptr<UserReport>)> onReady) = 0;
  // onDone(true) once uploaded, onDone(false) when the upload failed.
  virtual void SendUserReport(std::shared_ptr<UserReport> report, std::function<void(float)> onProgress,
                              std::function<void(bool)> onDone) = 0;
};

// The user-report service of this machine: reports "uploaded" are recorded and journaled as JSON lines, a
// screenshot as a placeholder of its size. Tests choose how uploads end and may hold them.
class LocalUserReportService final : public UserReportService {
 public:
  LocalUserReportService(EventJournal journal, std::vector<std::pair<std::string, std::string>> deviceMetadata);

  enum class Upload { Succeed, Fail, Hold };
  Upload upload = Upload::Succeed;
  // The next reports asked for come out empty.
  bool failCreate = false;
  std::string projectIdentifier = "lumendeck-local";

  // Ends every held upload.
  void ReleaseUploads(bool succeeded);
  size_t heldUploads() const { return held_.size(); }

  struct Sent {
    UserReport report;
    bool succeeded = false;
  };
  std::vector<Sent> sent;
  bool configured = false;
  int screenshotsTaken = 0;

  void Configure() override;
  void Update() override;
  void TakeScreenshot(int width, int height) override;
  void CreateUserReport(std::function<void(std::shared_ptr<UserReport>)> onReady) override;
  void SendUserReport(std::shared_ptr<UserReport> report, std::function<void(float)> onProgress,
                      std::function<void(bool)> onDone) override;

 private:
  struct Uploading {
    std::shared_ptr<UserReport> report;
    std::function<void(float)> onProgress;
    std::function<void(bool)> onDone;
  };
  void Finish(Uploading job, bool succeeded);

  EventJournal journal_;
  std::vector<std::pair<std::string, std::string>> deviceMetadata_;
  std::vector<UserReportScreenshot> screenshots_;
  std::deque<std::function<void(std::shared_ptr<UserReport>)>> creating_;
  std::deque<Uploading> uploading_;
  std::deque<Uploading> held_;
};

}  // namespace platform
