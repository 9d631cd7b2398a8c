#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/device/event_journal.h"
#include "platform/runtime/task.h"

namespace platform {

// What the phone's share sheet is opened with.
struct ShareContent {
  std::string subject;
  std::string text;
  std::string url;
};

// How a share sheet closed. Unknown: it was shown, and the phone does not say what the user did.
enum class ShareResult { Shared, Dismissed, Unknown, NothingToShare };

// The phone's share sheet. The answer comes back on the main thread, after the call that asked has returned;
// content with neither text nor address is not shown and answers NothingToShare.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual Task<ShareResult> Share(ShareContent content) = 0;
};

// The share sheet of this machine: what is shared is recorded and written to its journal as a JSON line, and
// the answer is Shared, since the record is where it went.
class LocalShareSheet final : public ShareSheet {
 public:
  static constexpr const char* kJournalFile = "share_sheet.jsonl";

  // The journal of the running app's data folder.
  LocalShareSheet();
  explicit LocalShareSheet(EventJournal journal);

  Task<ShareResult> Share(ShareContent content) override;

  // What was shared, in order.
  std::vector<ShareContent> shared;

 private:
  EventJournal journal_;
};

// A share sheet for tests: it records every request and answers what the test chose, at the next frame or,
// while answers are held, when the test lets the oldest go.
class ScriptedShareSheet final : public ShareSheet {
 public:
  ScriptedShareSheet() = default;
  // Requests still held are answered as dismissed, so no one waits on a sheet that is gone.
  ~ScriptedShareSheet() override;
  ScriptedShareSheet(const ScriptedShareSheet&) = delete;
  ScriptedShareSheet& operator=(const ScriptedShareSheet&) = delete;

  Task<ShareResult> Share(ShareContent content) override;

  // What the next sheets answer.
  ShareResult answer = ShareResult::Shared;
  // While set, answers wait for AnswerNext().
  bool holdAnswers = false;
  // Answers the oldest held request with result; false when none waits.
  bool AnswerNext(ShareResult result);
  size_t heldCount() const { return held_.size(); }

  // Every request, the refused ones too.
  std::vector<ShareContent> requests;

 private:
  std::deque<TaskSource<ShareResult>> held_;
};

}  // namespace platform
