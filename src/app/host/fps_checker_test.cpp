/*
 * Checks the label's arithmetic through the static helpers, then the component itself inside a
 * hosted main scene, where the app configuration is switched on and off between frames.
 */
#include "app/host/fps_checker.h"

#include <gtest/gtest.h>

#include "content/assets/asset_info.h"
#include "content/config/app_config.h"
#include "testing/test_host.h"

namespace {

TEST(FPSCheckerTest, LabelAreaAndFontFollowTheScreen) {
  const platform::Rect area = FPSChecker::AreaFor(1080);
  EXPECT_FLOAT_EQ(area.x, 490);
  EXPECT_FLOAT_EQ(area.y, 70);
  EXPECT_FLOAT_EQ(area.width, 100);
  EXPECT_FLOAT_EQ(area.height, 90);
  EXPECT_EQ(FPSChecker::FontSizeFor(1920), 38);
}

TEST(FPSCheckerTest, LabelReadsFrameTimeAndRate) {
  struct Case {
    float deltaTime;
    const char* label;
  };
  // 0.0167 s is 59.88 frames a second, which rounds to the same label as exactly 1/60 s.
  const Case cases[] = {
      {1.f / 60, "16.7 ms (60 fps)"},
      {0.0167f, "16.7 ms (60 fps)"},
      {0.1f, "100.0 ms (10 fps)"},
      // Before the first frame the average is 0: no division by it.
      {0, "0.0 ms (0 fps)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deltaTime);
    EXPECT_EQ(FPSChecker::Label(c.deltaTime), c.label);
  }
}

TEST(FPSCheckerTest, AverageMovesATenthOfTheWayEachFrame) {
  // From 0 towards 0.1 the step is a tenth of the gap, 0.01; an average equal to the frame time
  // stays put.
  EXPECT_FLOAT_EQ(FPSChecker::Smooth(0, 0.1f), 0.01f);
  EXPECT_FLOAT_EQ(FPSChecker::Smooth(0.02f, 0.02f), 0.02f);
  EXPECT_FLOAT_EQ(FPSChecker::Smooth(0.02f, 0), 0.018f);
}

// Null when the scene lacks the object or the component, which the caller must assert before use.
FPSChecker* MainSceneChecker(testhost::TestHost& host) {
  platform::GameObject* go = host.Find("UICanvas/FPSChecker");
  return go ? go->GetComponent<FPSChecker>() : nullptr;
}

TEST(FPSCheckerTest, MainSceneShowsTheLabelOnlyWhileTheConfigurationAsks) {
  testhost::TestHost::Options o;
  o.device.screenWidth = 1080;
  o.device.screenHeight = 1920;
  testhost::TestHost host(o);
  FPSChecker* checker = MainSceneChecker(host);
  ASSERT_NE(checker, nullptr);
  EXPECT_FLOAT_EQ(checker->m_Area.x, 490);
  EXPECT_EQ(checker->m_FontSize, 38);

  // No configuration yet: nothing drawn, while the average keeps up with the frames.
  host.RunFrames(30);
  EXPECT_EQ(checker->label(), nullptr);
  EXPECT_GT(checker->m_fDeltaTime, 0.f);

  auto config = std::make_shared<AppConfig>();
  config->version_check.show_fps = true;
  // The configuration arrives after 30 frames have run, which proves that the switch is not read
  // just once at start.
  AssetInfo::Instance().Initialize(&host.host());
  host.host().SetConfig(config);
  host.RunFrames(1);
  ASSERT_NE(checker->label(), nullptr);
  // Comparing with the current average is exact, because the label is written after that frame's
  // average is updated.
  EXPECT_EQ(checker->label()->text, FPSChecker::Label(checker->m_fDeltaTime));

  // Changes the object already handed over, so no second SetConfig is needed for the next frame to
  // notice.
  config->version_check.show_fps = false;
  host.RunFrames(1);
  EXPECT_EQ(checker->label(), nullptr);
}

}  // namespace
