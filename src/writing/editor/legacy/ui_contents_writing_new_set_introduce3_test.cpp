/*
 * Checks that both buttons of the introduction panel pass on the two texts and the right
 * direction, and that binding twice still gives one call a click.
 */
#include "writing/editor/legacy/ui_contents_writing_new_set_introduce3.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

TEST(IntroductionPanelTest, NextAndPreviousHandOnBothTextsAndTheirDirection) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  auto* panel = UI_Contents_Writing_new_SetIntroduce3::BuildUnder(&runtime.scene().root());
  std::vector<std::string> heard;
  const auto record = [&](const std::string& intro, const std::string& summary, bool always, bool forward) {
    // Joins a call into one string: "11" at the end means the constant flag and forward, "10" the
    // same flag and back.
    heard.push_back(intro + "|" + summary + "|" + (always ? "1" : "0") + (forward ? "1" : "0"));
  };
  panel->Init(record);
  // Were both bindings kept, the two clicks would record four entries instead of two.
  panel->Init(record);
  panel->inputOneIntro->SetText("한 줄 소개 ✨");
  panel->inputSummary->SetText("줄거리");
  panel->btnNext->OnPointerClick();
  panel->btnPrev->OnPointerClick();
  EXPECT_EQ(heard, (std::vector<std::string>{"한 줄 소개 ✨|줄거리|11", "한 줄 소개 ✨|줄거리|10"}))
      << "a second Init binds in place of the first";
}

}  // namespace
}  // namespace UI
