#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "app/host/user_report.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"

class IGame;
namespace platform {
class Component;
class UserReportService;
struct UserReport;
}  // namespace platform

// The host's queue of user reports: reports worth a look on the live server target wait here and go to the
// user-report service one at a time, the next only once the last upload has ended (well or not). Reports still
// queued when the host goes are lost. Main thread only.
class UserReportQueue : public platform::Owner {
 public:
  static constexpr int kScreenshotSize = 1024;
  static constexpr const char* kDefaultSummary = "Report";

  explicit UserReportQueue(IGame& game);
  ~UserReportQueue() override;

  // Sets the report service up (once); from then on the queue routine runs on the host's routine runner.
  void Setup(platform::Component& host);
  // Both queue nothing unless the server target is Live.
  void Add(eUserReportCategory category, const std::string& summary, const std::string& description,
           bool isAttachScreenshot);
  void Add(eUserReportCategory category, const std::string& summary, const std::map<std::string, std::string>& fields,
           bool isAttachScreenshot);
  // The report service's per-frame work.
  void Update();

  const std::deque<UserReportData>& userReports() const { return userReports_; }
  bool isSubmitting() const { return isSubmitting_Report; }
  // The report service of this machine once set up; tests and the driver drive it.
  platform::UserReportService* service() { return service_.get(); }

 private:
  void Queue(UserReportData report);
  void StartQueue();
  platform::Routine JobQueue();
  void CreateUserReport(UserReportData data);
  void Fill(platform::UserReport& report, const UserReportData& data);
  void SubmitUserReport(std::shared_ptr<platform::UserReport> report);

  IGame& game_;
  std::deque<UserReportData> userReports_;
  bool isSubmitting_Report = false;
  bool isInitialized_UGS = false;
  // Made by Setup; while it exists, Update drives it.
  std::unique_ptr<platform::UserReportService> service_;
  // The host whose runner the queue routine runs on, from Setup. The routine runs while reports wait, so that
  // none polls an empty queue and an idle host leaves its frame loop asleep.
  platform::Component* host_ = nullptr;
  platform::RoutineHandle job_;
};
