/*
 * Checks the halving search on bare components without a host, and the avatar capture inside a
 * test host that supplies a camera and a data folder. The capture is tried both by direct call and
 * through simulated keys, and its result is judged by whether the file exists, not by its pixels.
 */
#include "testscenes/jx2_test_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/host/game_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "testing/test_host.h"

namespace {

using Assets::Scripts::Test::Jx2_Test;

TEST(Jx2TestTest, BinarySearchFindsOrStopsWhereTheValueWouldBe) {
  struct Case {
    const char* name;
    std::vector<int> values;
    int find;
    bool isSorted;
    int expected;
  };
  // The missing values pin down the end position: for 4 in {1, 3, 5} the search goes from index 1
  // to index 2 and stops there, although 5 is larger.
  const Case cases[] = {
      {"empty", {}, 5, false, 0},
      {"found first", {1, 3, 5, 7, 9}, 1, true, 0},
      {"found middle", {1, 3, 5, 7, 9}, 5, true, 2},
      {"found last", {1, 3, 5, 7, 9}, 9, true, 4},
      {"found after sorting", {9, 1, 7, 3, 5}, 7, false, 3},
      {"missing below all", {1, 3, 5, 7, 9}, 0, true, 0},
      {"missing between", {1, 3, 5}, 4, true, 2},
      {"missing above all", {1, 3, 5, 7, 9}, 10, true, 4},
      {"one element missing", {4}, 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Jx2_Test search;
    search.sourceArray = c.values;
    EXPECT_EQ(search.BinarySearch(c.find, c.isSorted), c.expected);
  }
}

TEST(Jx2TestTest, SearchLogFindsEveryValueOfTheSortedArray) {
  Jx2_Test search;
  // Given unsorted on purpose: the expected indices 0, 1, 2 hold only after SearchLog has sorted
  // the array.
  search.sourceArray = {30, 10, 20};
  EXPECT_EQ(search.SearchLog(), (std::vector<std::string>{"[10] => result:0", "[20] => result:1", "[30] => result:2"}));
}

TEST(Jx2TestTest, AvatarCaptureIsWrittenInsideTheDataFolder) {
  testhost::TestHost host;
  const std::filesystem::path folder = platform::Runtime::Instance().persistentDataPath();
  // An empty folder would turn the paths below into relative ones and make the checks meaningless.
  ASSERT_FALSE(folder.empty());
  Jx2_Test capture;
  EXPECT_FALSE(capture.CaptureAvatar());  // no camera
  capture.targetCamera = host.host().CameraForCapture();
  ASSERT_NE(capture.targetCamera, nullptr);
  ASSERT_TRUE(capture.CaptureAvatar());
  EXPECT_TRUE(std::filesystem::exists(folder / "avatar_9x9.png"));
  // The same name two levels higher must stay absent, which shows the write did not climb out of
  // the folder.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path().parent_path() / "avatar_9x9.png"));
}

// In its scene the capture follows the A key's release, each time, and nothing else.
TEST(Jx2TestTest, ReleasingTheAKeyCapturesTheAvatar) {
  testhost::TestHost host;
  const std::filesystem::path file = platform::Runtime::Instance().persistentDataPath() / "avatar_9x9.png";
  std::filesystem::remove(file);
  platform::GameObject* go = platform::GameObject::Create("Jx2", host.host().UICanvas());
  auto* capture = go->AddComponent<Jx2_Test>();
  capture->targetCamera = host.host().CameraForCapture();
  // Start has to run before the first key step, because it starts the routine that waits for the
  // release.
  host.RunFrames(2);
  platform::Input& input = platform::Runtime::Instance().input();
  struct Step {
    const char* name;
    std::function<void()> act;
    bool written;
  };
  // The last step releases A without pressing it again, so it is the release alone that counts.
  const Step steps[] = {
      {"another key released", [&] { input.ReleaseKey(platform::KeyCode::B); }, false},
      {"A pressed", [&] { input.PressKey(platform::KeyCode::A); }, false},
      {"A released", [&] { input.ReleaseKey(platform::KeyCode::A); }, true},
      {"A released again", [&] { input.ReleaseKey(platform::KeyCode::A); }, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Without this the file from the third step would still be there and the fourth would pass
    // without a capture.
    std::filesystem::remove(file);
    s.act();
    host.RunFrames(2);
    EXPECT_EQ(std::filesystem::exists(file), s.written);
  }
}

}  // namespace
