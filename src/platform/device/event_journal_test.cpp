/*
 * Writes journals into a temporary data folder and reads the files back to check their format,
 * masking and permissions. The fixture's Runtime supplies both the folder that InDataFolder
 * resolves and the device whose identifier Write masks. The last test runs outside the fixture,
 * with a Runtime that has no data folder.
 */
#include "platform/device/event_journal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/device/device.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

// Splits at raw line breaks, so a record that spilled over a line would raise the count; a file
// that cannot be opened gives an empty list.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EventJournalTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("lumendeck-journal-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    runtime_.SetPersistentDataPath(folder_);
    DeviceProfile profile;
    // Fifteen characters, above the minimum length of eight at which masking applies.
    profile.identifier = "device-7f3a9c21";
    runtime_.SetDevice(std::make_unique<LocalDevice>(profile));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
  Runtime runtime_{std::make_unique<ManualClock>()};
};

TEST_F(EventJournalTest, EachEventIsOneJsonLineWithItsMembersInOrder) {
  const EventJournal journal = EventJournal::InDataFolder("events.jsonl");
  journal.Write(JournalEntry("report")
                    .Add("summary", "서버 오류")
                    .Add("count", 3)
                    .Add("ok", true)
                    .Add("fields", JournalEntry().Add("a", "b"))
                    .Add("shots", std::vector<JournalEntry>{JournalEntry().Add("width", 1024)}));
  // Holds a byte that is invalid in UTF-8 and a line break: the first must be replaced, the second
  // escaped so that the file still has two lines.
  journal.Write(JournalEntry("bytes").Add("text", std::string("a\xff\nb")));
  const auto lines = Lines(folder_ / "events.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(
      lines[0],
      R"({"event":"report","summary":"서버 오류","count":3,"ok":true,"fields":{"a":"b"},"shots":[{"width":1024}]})");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["text"], "a\xEF\xBF\xBD\nb");
}

TEST_F(EventJournalTest, TheDeviceIdentifierNeverReachesTheFile) {
  const EventJournal journal = EventJournal::InDataFolder("events.jsonl");
  // The identifier occurs twice, so masking has to go on after the first replacement.
  journal.Write(
      JournalEntry("open_url").Add("url", "https://x.example/auth_web/kakao/device-7f3a9c21?again=device-7f3a9c21"));
  const auto lines = Lines(folder_ / "events.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"event":"open_url","url":"https://x.example/auth_web/kakao/<device-id>?again=<device-id>"})");
}

// Journals hold what the user did (user reports among them): only their user reads them, also a journal an older
// build left readable by others.
TEST_F(EventJournalTest, JournalsAreOwnerOnly) {
  const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
  std::ofstream(folder_ / "old.jsonl") << "{\"event\":\"configure\"}\n";
  // Sets the mode explicitly, so that the starting point does not depend on the process's umask.
  std::filesystem::permissions(folder_ / "old.jsonl",
                               ownerOnly | std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  // One name makes Write create the file, the other makes it append to a file that is already
  // there.
  for (const char* name : {"new.jsonl", "old.jsonl"}) {
    EventJournal::InDataFolder(name).Write(JournalEntry("report"));
    EXPECT_EQ(std::filesystem::status(folder_ / name).permissions() & std::filesystem::perms::all, ownerOnly) << name;
    EXPECT_EQ(Lines(folder_ / name).back(), R"({"event":"report"})") << name;
  }
  // LocalDevice appends to its journal without going through EventJournal, so its file is checked
  // separately.
  LocalDevice device(DeviceProfile{}, folder_ / "device.jsonl");
  device.Quit();
  EXPECT_EQ(std::filesystem::status(folder_ / "device.jsonl").permissions() & std::filesystem::perms::all, ownerOnly);
}

TEST(EventJournalWithoutFolderTest, WritesNothingWithoutADataFolder) {
  Runtime runtime(std::make_unique<ManualClock>());
  const EventJournal journal = EventJournal::InDataFolder("events.jsonl");
  EXPECT_TRUE(journal.file().empty());
  // With an empty path Write returns before it builds the line or looks for a device.
  journal.Write(JournalEntry("ignored"));
}

}  // namespace
}  // namespace platform
