#include "testscenes/ui_top_debug.h"

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "testing/test_host.h"

namespace {

// Its stop button is proved where a test scene places it (the test host's tests).
TEST(UITopDebugTest, ShowsFrameRateAndMemoryEveryFrame) {
  testhost::TestHost host;
  constexpr int64_t kMB = 1024 * 1024;
  // 1,234.5 MB reserved, 1,000 MB of it in use.
  host.runtime().memory().Fix(1234 * kMB + kMB / 2, 1000 * kMB);
  platform::GameObject* top = host.Find("UICanvas/TopPanel");
  ASSERT_NE(top, nullptr);
  platform::ObjectRef ref(top->Adopt(UI::UI_Top_Debug::BuildTemplate()));
  auto* view = ref.get()->GetComponent<UI::UI_Top_Debug>();
  view->InitAfterCreation(&host.host());
  host.RunFrames(2);
  EXPECT_EQ(view->txtFPS->text, "60 FPS");
  EXPECT_EQ(view->txtMemory->text, "RM: 1,234.50MB,AM: 1,000.00MB,URM: 234.50MB");

  host.runtime().memory().Fix(2 * kMB, 2 * kMB);
  host.RunFrames(1);
  EXPECT_EQ(view->txtMemory->text, "RM: 2.00MB,AM: 2.00MB,URM: 0.00MB");
}

}  // namespace
