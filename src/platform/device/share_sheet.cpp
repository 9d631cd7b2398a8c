/*
 * Answers share requests without a phone: one sheet records and journals them, the other follows a
 * test's script. Both refuse empty content first and send their ordinary answers through one
 * helper that defers them to the next frame. Held answers bypass that helper and finish inside
 * AnswerNext, oldest first.
 */
#include "platform/device/share_sheet.h"

#include <utility>

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// A subject alone does not count.
bool HasSomethingToShare(const ShareContent& content) { return !content.text.empty() || !content.url.empty(); }

// Answers at the next frame, as the phone does once its sheet closes; at once when no main loop runs.
Task<ShareResult> AnswerLater(ShareResult result) {
  // The posted callback owns a copy of the source and nothing of the sheet, so the answer still
  // arrives if the sheet is destroyed before the next frame.
  TaskSource<ShareResult> source;
  Task<ShareResult> task = source.GetTask();
  if (Runtime* runtime = Runtime::TryInstance()) {
    runtime->Post([source, result] { source.SetResult(result); });
  } else {
    source.SetResult(result);
  }
  return task;
}

}  // namespace

LocalShareSheet::LocalShareSheet() : journal_(EventJournal::InDataFolder(kJournalFile)) {}

LocalShareSheet::LocalShareSheet(EventJournal journal) : journal_(std::move(journal)) {}

Task<ShareResult> LocalShareSheet::Share(ShareContent content) {
  if (!HasSomethingToShare(content)) return AnswerLater(ShareResult::NothingToShare);
  journal_.Write(
      JournalEntry("share").Add("subject", content.subject).Add("text", content.text).Add("url", content.url));
  shared.push_back(std::move(content));
  return AnswerLater(ShareResult::Shared);
}

ScriptedShareSheet::~ScriptedShareSheet() {
  while (AnswerNext(ShareResult::Dismissed)) {
  }
}

Task<ShareResult> ScriptedShareSheet::Share(ShareContent content) {
  // Checked before content is moved into requests, which also keeps refused ones.
  const bool shown = HasSomethingToShare(content);
  requests.push_back(std::move(content));
  // Refusal comes before the hold, so empty content never waits in held_.
  if (!shown) return AnswerLater(ShareResult::NothingToShare);
  if (!holdAnswers) return AnswerLater(answer);
  TaskSource<ShareResult> source;
  Task<ShareResult> task = source.GetTask();
  held_.push_back(std::move(source));
  return task;
}

bool ScriptedShareSheet::AnswerNext(ShareResult result) {
  if (held_.empty()) return false;
  TaskSource<ShareResult> source = std::move(held_.front());
  held_.pop_front();
  source.SetResult(result);
  return true;
}

}  // namespace platform
