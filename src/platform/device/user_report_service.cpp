/*
 * Queues report work and carries it out in Update, which makes reports first and ends uploads
 * second. A new report takes the screenshots gathered so far, goes to the app to be filled in, and
 * comes back through SendUserReport. An upload then ends in Update or, if held, in ReleaseUploads;
 * both go through Finish, which journals, records and calls back.
 */
#include "platform/device/user_report_service.h"

namespace platform {

namespace {

JournalEntry Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
  JournalEntry object;
  for (const auto& [key, value] : pairs) object.Add(key, value);
  return object;
}

}  // namespace

// Searches in order and returns a copy, so the result does not depend on the report or on fallback
// staying alive.
std::string UserReport::Metadata(std::string_view name, std::string_view fallback) const {
  for (const auto& [key, value] : deviceMetadata)
    if (key == name) return value;
  return std::string(fallback);
}

LocalUserReportService::LocalUserReportService(EventJournal journal,
                                               std::vector<std::pair<std::string, std::string>> deviceMetadata)
    : journal_(std::move(journal)), deviceMetadata_(std::move(deviceMetadata)) {}

void LocalUserReportService::Configure() {
  configured = true;
  journal_.Write(JournalEntry("configure"));
}

void LocalUserReportService::TakeScreenshot(int width, int height) {
  ++screenshotsTaken;
  screenshots_.push_back({width, height});
}

void LocalUserReportService::CreateUserReport(std::function<void(std::shared_ptr<UserReport>)> onReady) {
  creating_.push_back(std::move(onReady));
}

void LocalUserReportService::SendUserReport(std::shared_ptr<UserReport> report, std::function<void(float)> onProgress,
                                            std::function<void(bool)> onDone) {
  uploading_.push_back({std::move(report), std::move(onProgress), std::move(onDone)});
}

// Work is taken out of the queues before anyone is called back, so a callback may queue more.
void LocalUserReportService::Update() {
  // Runs every frame: moving a deque out allocates a fresh one, so an idle frame returns before that.
  if (creating_.empty() && uploading_.empty()) return;
  // A report asked for inside onReady waits for the next Update, but one sent there is queued
  // before uploading_ is taken below, so it is handled in this same Update.
  auto creating = std::move(creating_);
  creating_.clear();
  for (auto& onReady : creating) {
    std::shared_ptr<UserReport> report;
    if (!failCreate) {
      report = std::make_shared<UserReport>();
      report->projectIdentifier = projectIdentifier;
      report->deviceMetadata = deviceMetadata_;
      // The first report made takes all the shots: with two shots and two requests waiting, the
      // first gets both and the second none. When creation fails they stay for a later report.
      report->screenshots = std::move(screenshots_);
      screenshots_.clear();
    }
    if (onReady) onReady(std::move(report));
  }
  auto uploading = std::move(uploading_);
  uploading_.clear();
  for (auto& job : uploading) {
    // Read again for each job, so a callback that changes upload affects the jobs after it.
    if (upload == Upload::Hold) {
      held_.push_back(std::move(job));
      continue;
    }
    Finish(std::move(job), upload == Upload::Succeed);
  }
}

// The callbacks run inside this call, not in Update.
void LocalUserReportService::ReleaseUploads(bool succeeded) {
  auto held = std::move(held_);
  held_.clear();
  for (auto& job : held) Finish(std::move(job), succeeded);
}

// Journals and records before calling back, so onDone already finds the report in sent. Without a
// report nothing is written, yet both callbacks still run. Progress goes to 1 even when the upload
// failed.
void LocalUserReportService::Finish(Uploading job, bool succeeded) {
  if (job.report) {
    std::vector<JournalEntry> shots;
    for (const auto& s : job.report->screenshots)
      shots.push_back(JournalEntry().Add("width", s.width).Add("height", s.height).Add("image", "placeholder"));
    journal_.Write(JournalEntry("report")
                       .Add("uploaded", succeeded)
                       .Add("project", job.report->projectIdentifier)
                       .Add("summary", job.report->summary)
                       .Add("dimensions", Pairs(job.report->dimensions))
                       .Add("fields", Pairs(job.report->fields))
                       .Add("screenshots", std::move(shots)));
    // A copy, so later changes the app makes through its shared pointer do not reach the record.
    // It also keeps deviceMetadata, which the journal line leaves out.
    sent.push_back({*job.report, succeeded});
  }
  if (job.onProgress) job.onProgress(1.f);
  if (job.onDone) job.onDone(succeeded);
}

}  // namespace platform
