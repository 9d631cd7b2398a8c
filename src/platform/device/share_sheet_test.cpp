/*
 * Runs both share sheets against a manually ticked runtime and a temporary data folder of the
 * test's own. Each request is checked before and after a Tick to show that the answer waits for
 * the next frame. The journal is read back from disk, so the exact JSON line and the absence of
 * any line are both tested.
 */
#include "platform/device/share_sheet.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

const ShareContent kWorldLink{"루멘덱", "https://lumendeck.example/?fm_from%3Dshare",
                              "https://lumendeck.example/?fm_from%3Dshare"};

class ShareSheetTest : public testing::Test {
 protected:
  // The process id and test name keep runs side by side out of each other's folders. The data path
  // is set before a test builds its LocalShareSheet, whose default constructor opens its journal
  // in the data folder.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("lumendeck-share-" + std::to_string(::getpid()) + "-" +
                                                        testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    runtime_.SetPersistentDataPath(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A journal that was never created cannot be opened, so the result is empty, the same as for a
  // file with no lines.
  std::vector<std::string> JournalLines() const {
    std::ifstream in(folder_ / LocalShareSheet::kJournalFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The answer once the next frame ran; none before it.
  static std::optional<ShareResult> Answer(const Task<ShareResult>& task) {
    // An unfinished task compares unequal to every ShareResult, so a late answer fails the check
    // without its result being read.
    if (!task.IsCompleted()) return std::nullopt;
    return task.Result();
  }

  std::filesystem::path folder_;
  Runtime runtime_{std::make_unique<ManualClock>()};
};

TEST_F(ShareSheetTest, TheLocalSheetJournalsWhatItSharesAndAnswersAtTheNextFrame) {
  LocalShareSheet sheet;
  Task<ShareResult> task = sheet.Share(kWorldLink);
  EXPECT_FALSE(task.IsCompleted());
  runtime_.Tick();
  EXPECT_EQ(Answer(task), ShareResult::Shared);
  ASSERT_EQ(sheet.shared.size(), 1u);
  EXPECT_EQ(sheet.shared[0].url, kWorldLink.url);
  const auto lines = JournalLines();
  ASSERT_EQ(lines.size(), 1u);
  // The whole line is compared, so the order of the keys matters as well as their values.
  EXPECT_EQ(lines[0], R"({"event":"share","subject":"루멘덱","text":")" + kWorldLink.text + R"(","url":")" +
                          kWorldLink.url + R"("})");
}

TEST_F(ShareSheetTest, NothingToShareIsNotShownByEitherSheet) {
  // Wholly empty content, and content with only a subject.
  const ShareContent empties[] = {{}, {"제목만", "", ""}};
  for (const ShareContent& content : empties) {
    SCOPED_TRACE(content.subject);
    LocalShareSheet local;
    ScriptedShareSheet scripted;
    // Held on purpose: the refusal must arrive anyway and leave nothing in the queue.
    scripted.holdAnswers = true;
    Task<ShareResult> fromLocal = local.Share(content);
    Task<ShareResult> fromScripted = scripted.Share(content);
    runtime_.Tick();
    EXPECT_EQ(Answer(fromLocal), ShareResult::NothingToShare);
    EXPECT_EQ(Answer(fromScripted), ShareResult::NothingToShare);
    EXPECT_TRUE(local.shared.empty());
    EXPECT_EQ(scripted.heldCount(), 0u);
    EXPECT_EQ(scripted.requests.size(), 1u);
  }
  EXPECT_TRUE(JournalLines().empty());
}

TEST_F(ShareSheetTest, TheScriptedSheetAnswersWhatTheTestChose) {
  for (ShareResult chosen : {ShareResult::Shared, ShareResult::Dismissed, ShareResult::Unknown}) {
    ScriptedShareSheet sheet;
    sheet.answer = chosen;
    Task<ShareResult> task = sheet.Share(kWorldLink);
    EXPECT_FALSE(task.IsCompleted());
    runtime_.Tick();
    EXPECT_EQ(Answer(task), chosen);
    ASSERT_EQ(sheet.requests.size(), 1u);
    EXPECT_EQ(sheet.requests[0].subject, kWorldLink.subject);
  }
}

TEST_F(ShareSheetTest, HeldAnswersGoOneAtATimeAndAGoneSheetDismissesTheRest) {
  std::vector<Task<ShareResult>> tasks;
  {
    ScriptedShareSheet sheet;
    sheet.holdAnswers = true;
    for (int i = 0; i < 3; ++i) tasks.push_back(sheet.Share(kWorldLink));
    // A frame passing must not release held answers; only AnswerNext or the destructor does.
    runtime_.Tick();
    EXPECT_FALSE(tasks[0].IsCompleted());
    EXPECT_TRUE(sheet.AnswerNext(ShareResult::Shared));
    EXPECT_EQ(Answer(tasks[0]), ShareResult::Shared);
    EXPECT_FALSE(tasks[1].IsCompleted());
    EXPECT_EQ(sheet.heldCount(), 2u);
  }
  // No Tick since the sheet went: its destructor has answered the two left of three before the
  // block ended.
  EXPECT_EQ(Answer(tasks[1]), ShareResult::Dismissed);
  EXPECT_EQ(Answer(tasks[2]), ShareResult::Dismissed);
}

}  // namespace
}  // namespace platform
