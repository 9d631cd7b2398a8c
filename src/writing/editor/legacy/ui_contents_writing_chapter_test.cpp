/*
 * Drives the chapter title panel through a real runtime, typing a title and ticking to let Update
 * apply its rule and its count.
 */
#include "writing/editor/legacy/ui_contents_writing_chapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene.h"

namespace UI {
namespace {

TEST(ChapterTitlePanelTest, ALeadingSpaceEmptiesTheTitleAndTheCountShowsItsLength) {
  platform::Runtime runtime(std::make_unique<platform::ManualClock>());
  UI_Contents_Writing_Chapter* panel = UI_Contents_Writing_Chapter::BuildUnder(&runtime.scene().root());
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
    int count;
  } const cases[] = {
      {"a space first", " 첫 장", "", 0},
      {"a title", "첫 장", "첫 장", 3},
      {"an emoji counts two", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", 2},
      {"a space inside stays", "a b", "a b", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->inputField->SetText(c.typed);
    runtime.Tick();
    EXPECT_EQ(panel->inputField->text(), c.kept);
    // A second tick is needed: the first writes the count before it empties the title, so \" 첫 장\"
    // would still be counted with its four characters.
    runtime.Tick();
    EXPECT_EQ(panel->textInputCount->text, TxtMgr::Get("WorldInfo_MemberCount", c.count, 20));
  }
}

}  // namespace
}  // namespace UI
