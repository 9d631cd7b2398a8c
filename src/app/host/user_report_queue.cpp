/*
 * Stores reports made on the live target and hands them to the report service one at a time. Add
 * builds the data, Queue filters and stores it, and JobQueue takes the front report to
 * CreateUserReport, whose callback runs Fill and SubmitUserReport. isSubmitting_Report spans that
 * chain, from before the service is asked until the upload ends or no report could be made.
 * Nothing is sent before Setup, and Update must then be called every frame to drive the service.
 */
#include "app/host/user_report_queue.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/config/app_version.h"
#include "net/pelko_network.h"
#include "platform/device/user_report_service.h"
#include "platform/log/debug.h"
#include "platform/scene/component.h"
#include "platform/text/format.h"

namespace {

constexpr const char* kJournalFile = "user_reports.jsonl";

std::string CategoryName(eUserReportCategory category) {
  switch (category) {
    case eUserReportCategory::Bug:
      return "Bug";
    case eUserReportCategory::Error:
      return "Error";
    case eUserReportCategory::ServerException:
      return "ServerException";
    case eUserReportCategory::Analysis:
      return "Analysis";
  }
  // Reached only by a value outside the enum, which is reported as its number: 7 gives "7".
  return std::to_string(static_cast<int32_t>(category));
}

bool OnLiveTarget() { return PelkoNetwork::Transaction::TARGE == PelkoNetwork::Transaction::eTarget::Live; }

}  // namespace

UserReportQueue::UserReportQueue(IGame& game) : game_(game) {}

UserReportQueue::~UserReportQueue() = default;

void UserReportQueue::Setup(platform::Component& host) {
  // A second call changes nothing: the first host and service stay in use.
  if (isInitialized_UGS) return;
  isInitialized_UGS = true;
  // The client presents itself as its Android build everywhere else too.
  service_ = std::make_unique<platform::LocalUserReportService>(
      platform::EventJournal::InDataFolder(kJournalFile),
      std::vector<std::pair<std::string, std::string>>{{"Platform", "Android"}, {"Version", std::string(kAppVersion)}});
  service_->Configure();
  host_ = &host;
  // Reports added before Setup have been waiting in the deque; this starts them, and needs host_
  // to be set first.
  StartQueue();
}

void UserReportQueue::StartQueue() {
  // At most one routine runs, since a running one reaches new reports by itself. With a disabled
  // host the reports stay queued until a later call finds it enabled.
  if (host_ && host_->isActiveAndEnabled() && !userReports_.empty() && !job_.IsRunning())
    job_ = host_->StartRoutine(JobQueue());
}

void UserReportQueue::Add(eUserReportCategory category, const std::string& summary, const std::string& description,
                          bool isAttachScreenshot) {
  Queue({category, summary, description, std::nullopt, isAttachScreenshot});
}

void UserReportQueue::Add(eUserReportCategory category, const std::string& summary,
                          const std::map<std::string, std::string>& fields, bool isAttachScreenshot) {
  // The fields are set here even when the map is empty, so Fill never falls back to the
  // description.
  Queue({category, summary, "", fields, isAttachScreenshot});
}

void UserReportQueue::Queue(UserReportData report) {
  if (!OnLiveTarget()) return;
  if (report.summary.empty()) report.summary = kDefaultSummary;
  userReports_.push_back(std::move(report));
  StartQueue();
}

void UserReportQueue::Update() {
  if (service_) service_->Update();
}

platform::Routine UserReportQueue::JobQueue() {
  // The first report goes on the frame after it was queued, never inside the call that queued it.
  platform::NextFrame next;
  co_await next;
  // The routine ends once the last report is handed over, even if its upload is still running. A
  // later Add starts a new routine, which then waits below for that upload.
  while (!userReports_.empty()) {
    platform::Until ready{[this] { return !userReports_.empty() && !isSubmitting_Report; }};
    co_await ready;
    // Removed before it is submitted, so userReports() counts only the waiting reports and not the
    // one in flight.
    UserReportData next = std::move(userReports_.front());
    userReports_.pop_front();
    CreateUserReport(std::move(next));
  }
}

void UserReportQueue::CreateUserReport(UserReportData data) {
  // JobQueue has already waited for the flag, and it can only run after Setup has made the
  // service.
  if (isSubmitting_Report || !service_) return;
  isSubmitting_Report = true;
  if (data.isAttachScreenshot) service_->TakeScreenshot(kScreenshotSize, kScreenshotSize);
  // The callback uses this, so it is bound to the queue's lifetime through Ref().
  service_->CreateUserReport(platform::BindToOwner<std::shared_ptr<platform::UserReport>>(
      Ref(), [this, data = std::move(data)](std::shared_ptr<platform::UserReport> report) {
        // A null report is passed on all the same, because SubmitUserReport is what logs it and
        // frees the queue.
        if (report) Fill(*report, data);
        SubmitUserReport(std::move(report));
      }));
}

void UserReportQueue::Fill(platform::UserReport& report, const UserReportData& data) {
  if (report.projectIdentifier.empty()) Debug::LogError("UserReport - the project identifier is empty");
  const std::string platformName = report.Metadata("Platform", "Unknown");
  const std::string version = report.Metadata("Version", "0.0");
  const std::string category = CategoryName(data.category);
  // With neither value in the metadata this gives "[Unknown]-v0.0".
  report.dimensions.emplace_back("Platform.Version", platform::text::Format("[{0}]-v{1}", platformName, version));
  report.summary = data.summary;
  report.dimensions.emplace_back("Category", category);
  report.fields.emplace_back("Category", category);
  if (auto* user = game_.GetWorld<IWorldUser>()) report.fields.emplace_back("Nickname", user->NickNameForTracking());
  if (data.fields) {
    // The map iterates in key order, so "api" comes before "code" however the caller listed them.
    for (const auto& [name, value] : *data.fields) report.fields.emplace_back(name, value);
  } else if (!data.description.empty()) {
    report.fields.emplace_back("Description", data.description);
  }
}

void UserReportQueue::SubmitUserReport(std::shared_ptr<platform::UserReport> report) {
  if (!report) {
    Debug::LogError("SubmitUserReport - report is null!!!!!");
    // No upload will follow to clear the flag; left set, it would keep JobQueue waiting for good.
    isSubmitting_Report = false;
    return;
  }
  // The result is ignored: a failed upload is not retried and frees the queue just as a successful
  // one does.
  service_->SendUserReport(
      std::move(report), [](float) {},
      platform::BindToOwner<bool>(Ref(), [this](bool) { isSubmitting_Report = false; }));
}
