/*
 * Types into the wizard's introduction step and checks that the text, its counter and the Next
 * button agree, and that the text reaches both the step's record and that of the title step
 * beneath it. OpenStep builds this two-step stack, since a step on its own could not show the
 * write to an earlier record. The other tests cover when the tip is hidden and that the text
 * survives a move forward and back.
 */
#include "writing/novels/wizard/title/state_make_novel_introduce.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "testing/novel_step_fixture.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_introduce.h"
#include "writing/novels/wizard/title/ui_page_make_novel_introduce.h"

namespace {

using GameState::StateMakeNovel_Introduce;
using GameState::StateMakeNovel_Title;

const std::string kPage = novelsteps::kPages + "UI_Page_MakeNovel_Introduce/";
const std::string kInput = kPage + "Contents/InputField";
const std::string kNext = kPage + "TopBar/BtnNext";

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class StateMakeNovelIntroduceTest : public novelsteps::StepFixture {
 protected:
  // The introduction step over a title step, as the wizard reaches it, so that it has an earlier step to write to.
  StateMakeNovel_Introduce* OpenStep(bool isWith = false) {
    std::shared_ptr<MakeNovelStateParam> record = NewRecord();
    record->isWith = isWith;
    record->novelTitle = "은빛 나침반";
    title_ = Push<StateMakeNovel_Title>(record, "StateMakeNovel_Title");
    if (!title_) return nullptr;
    // The copy keeps the two records apart, so a text found in both must have been written to
    // both. senderState links the new step to the earlier one.
    std::shared_ptr<MakeNovelStateParam> copy = record->Copy();
    copy->senderState = title_->weak_from_this();
    return Push<StateMakeNovel_Introduce>(copy, "StateMakeNovel_Introduce");
  }
  UI::UI_Contents_MakeNovel_Introduce& Form(StateMakeNovel_Introduce& step) { return *step.stateUI->contents; }
  bool NextLit(StateMakeNovel_Introduce& step) {
    host().RunFrames(1);
    return step.stateUI->topBar->objNextOn->activeSelf();
  }

  StateMakeNovel_Title* title_ = nullptr;
};

TEST_F(StateMakeNovelIntroduceTest, TheTextGoesIntoEveryRecordAsTyped) {
  StateMakeNovel_Introduce* step = OpenStep();
  ASSERT_NE(step, nullptr);
  UI::UI_Contents_MakeNovel_Introduce& form = Form(*step);
  EXPECT_EQ(form.inputField->PlaceHolderText(), TxtMgr::Get("Story_Intro_Placeholder"));
  EXPECT_TRUE(form.IsTipShown());
  EXPECT_FALSE(NextLit(*step));
  // The counter takes an emoji as two units and a line break as one. The two-line row gives 3 + 1
  // + 4 = 8, and of 150 moons 100 are kept, which fills 200/200. White space is stored and
  // counted, but does not light Next.
  struct Case {
    const char* name;
    std::string typed;
    std::string stored;
    std::string counter;
    bool next;
  } cases[] = {
      {"twelve characters", "안개 낀 새벽의 도서관.", "안개 낀 새벽의 도서관.", "13/200", true},
      {"two lines", "첫 줄\n둘째 줄", "첫 줄\n둘째 줄", "8/200", true},
      {"white space only", "  \n ", "  \n ", "4/200", false},
      {"cleared", "", "", "0/200", false},
      {"emoji past the limit", Repeat("🌙", 150), Repeat("🌙", 100), "200/200", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Type(kInput, c.typed));
    EXPECT_EQ(NextLit(*step), c.next);
    EXPECT_EQ(form.InputString(), c.stored);
    EXPECT_EQ(step->Record()->introduce, c.stored);
    EXPECT_EQ(title_->Record()->introduce, c.stored);
    for (platform::Text* counter : form.txtInputTextCount) EXPECT_EQ(counter->text, c.counter);
  }
  ASSERT_TRUE(Tap(kPage + "Contents/ObjTip/BtnCloseTip"));
  EXPECT_FALSE(form.IsTipShown());
  EXPECT_TRUE(step->Record()->isIntroduceTipClosed);
  EXPECT_TRUE(title_->Record()->isIntroduceTipClosed);
}

TEST_F(StateMakeNovelIntroduceTest, AnOutsideLinkNovelShowsNoTip) {
  StateMakeNovel_Introduce* step = OpenStep(true);
  ASSERT_NE(step, nullptr);
  // The record differs from the first test's only in isWith, so that flag alone must hide the tip.
  EXPECT_FALSE(Form(*step).IsTipShown());
}

TEST_F(StateMakeNovelIntroduceTest, BackFromTheNextStepKeepsTheIntroduction) {
  StateMakeNovel_Introduce* step = OpenStep();
  ASSERT_NE(step, nullptr);
  ASSERT_TRUE(Type(kInput, "소금 사막을 건너는 여행자의 이야기."));
  ASSERT_TRUE(NextLit(*step));
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForState("StateMakeNovel_Notice"));
  ASSERT_TRUE(Settle());
  std::shared_ptr<MakeNovelStateParam> next = CurrentRecord();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->introduce, "소금 사막을 건너는 여행자의 이야기.");
  gm().PopStateAsync(std::make_shared<LoadStateParam>());
  ASSERT_TRUE(WaitForState("StateMakeNovel_Introduce"));
  ASSERT_TRUE(Settle());
  host().RunFrames(3);
  // Reads through the pointer taken before Next was tapped, which relies on the step staying on
  // the stack beneath the notice step.
  EXPECT_EQ(Form(*step).InputString(), "소금 사막을 건너는 여행자의 이야기.");
  EXPECT_TRUE(NextLit(*step));
}

}  // namespace
