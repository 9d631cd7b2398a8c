/*
 * Takes the wizard's title step from an empty input through the name check to the cover step, with
 * the server answering normally, late, unreadably or with a refusal. The tests follow one rule
 * through these cases: Next works only while the input holds a text that passed its check, and
 * only such a text enters the record. They also cover the length limit, who may choose the age
 * rating, and what is kept when the writer comes back or when an earlier step has a record of its
 * own.
 */
#include "writing/novels/wizard/title/state_make_novel_title.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "testing/novel_step_fixture.h"
#include "writing/novels/wizard/title/state_make_novel_with.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_title.h"
#include "writing/novels/wizard/title/ui_page_make_novel_title.h"

namespace {

using GameState::StateMakeNovel_Title;
using GameState::StateMakeNovel_With;

const std::string kPage = novelsteps::kPages + "UI_Page_MakeNovel_Title/";
const std::string kInput = kPage + "Content/TitleRow/InputTitle";
const std::string kCheck = kPage + "Content/TitleRow/BtnCheckDup";
const std::string kNext = kPage + "TopBar/BtnNext";
constexpr const char* kNameCheck = "/api/booknmcheck";
constexpr const char* kIllusts = "/api/illustlist";

class StateMakeNovelTitleTest : public novelsteps::StepFixture {
 protected:
  StateMakeNovel_Title* OpenStep(std::shared_ptr<MakeNovelStateParam> record = nullptr) {
    return Push<StateMakeNovel_Title>(record ? record : NewRecord(), "StateMakeNovel_Title");
  }
  UI::UI_Contents_MakeNovel_Title& Form(StateMakeNovel_Title& step) { return *step.stateUI->content; }
  // Runs no frame itself, so a caller that has just typed or checked must run one first to see the
  // button's new state.
  bool NextLit(StateMakeNovel_Title& step) { return step.stateUI->topBar->objNextOn->activeSelf(); }

  // Checks the typed title and waits for the answer's popup, whose text it returns after closing it.
  std::string CheckTyped() {
    // EXPECT is used here because the ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(Tap(kCheck));
    // The request is awaited before the quiet wire, since the wire is also quiet before the check
    // has gone out.
    EXPECT_TRUE(WaitForRequest(kNameCheck));
    EXPECT_TRUE(WaitForQuietWire("the name check"));
    const std::string text = ShownText<UI::UI_Popup_Common_AB>();
    if (Shown<UI::UI_Popup_Common_AB>()) Confirm<UI::UI_Popup_Common_AB>();
    // Clears the list so that the next call waits for its own request and is not satisfied by this
    // one.
    ForgetRequests();
    return text;
  }
};

TEST_F(StateMakeNovelTitleTest, OpensEmptyWithTheCheckAndNextOff) {
  StateMakeNovel_Title* step = OpenStep();
  ASSERT_NE(step, nullptr);
  UI::UI_Contents_MakeNovel_Title& form = Form(*step);
  EXPECT_EQ(form.Title(), "");
  EXPECT_FALSE(form.IsCheckEnabled());
  EXPECT_FALSE(NextLit(*step));
  EXPECT_TRUE(form.IsTipShown());
  EXPECT_EQ(form.inputTitle->PlaceHolderText(), TxtMgr::Get("Story_Make_Title_1"));
  EXPECT_EQ(form.textTitleCount->text, "0 / 15");
  // Next shown off does nothing.
  ASSERT_TRUE(Tap(kNext));
  EXPECT_EQ(CurrentStateName(), "StateMakeNovel_Title");
  EXPECT_TRUE(RequestsTo(kIllusts).empty());
  // Closing the tip is kept in the record.
  ASSERT_TRUE(Tap(kPage + "Content/ObjTip/BtnTipClose"));
  EXPECT_FALSE(form.IsTipShown());
  EXPECT_TRUE(step->Record()->isTitleTipClosed);
}

TEST_F(StateMakeNovelTitleTest, ACheckCountsOnlyForTheTextStillInTheInput) {
  StateMakeNovel_Title* step = OpenStep();
  ASSERT_NE(step, nullptr);
  ASSERT_TRUE(Type(kInput, "새벽 정원"));
  EXPECT_TRUE(Form(*step).IsCheckEnabled());
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  // Only the first check is held. The one for the longer title further down has to be answered at
  // once.
  hold.times = 1;
  server().SetFault(kNameCheck, hold);
  ASSERT_TRUE(Tap(kCheck));
  ASSERT_TRUE(WaitForRequest(kNameCheck));
  // A second tap while the check is out sends nothing more.
  ASSERT_TRUE(Tap(kCheck));
  // Typed on while the first text is checked.
  ASSERT_TRUE(Type(kInput, "새벽 정원사"));
  // The answer for the shorter title arrives while the input already holds the longer one. It must
  // be dropped whole: no popup, no checked flag and nothing written to the record.
  server().ReleaseHeld(kNameCheck);
  ASSERT_TRUE(WaitForQuietWire("the first check"));
  EXPECT_EQ(RequestsTo(kNameCheck).size(), 1u);
  EXPECT_EQ(*Field(kNameCheck, "book_nm"), "새벽 정원");
  EXPECT_EQ(Shown<UI::UI_Popup_Common_AB>(), nullptr);
  EXPECT_FALSE(step->IsNameChecked());
  EXPECT_EQ(step->Record()->novelTitle, "");
  EXPECT_FALSE(NextLit(*step));
  EXPECT_TRUE(Form(*step).IsCheckEnabled());
  ForgetRequests();

  EXPECT_EQ(CheckTyped(), TxtMgr::Get("Alert_Check_Novel_Title_Success"));
  EXPECT_TRUE(step->IsNameChecked());
  EXPECT_EQ(step->Record()->novelTitle, "새벽 정원사");
  // A text that has passed needs no second check, so the button goes off until the input changes.
  EXPECT_FALSE(Form(*step).IsCheckEnabled());
  host().RunFrames(1);
  EXPECT_TRUE(NextLit(*step));

  // Typing after the check takes Next away until the new text is checked; an empty input has no check.
  ASSERT_TRUE(Type(kInput, "새벽 정원사의"));
  host().RunFrames(1);
  EXPECT_FALSE(NextLit(*step));
  EXPECT_TRUE(Form(*step).IsCheckEnabled());
  ASSERT_TRUE(Type(kInput, ""));
  EXPECT_FALSE(Form(*step).IsCheckEnabled());
}

// The limit is 15 UTF-16 units and a moon takes two. Eight moons make 16, so seven stay and the
// counter shows 14. Fourteen Korean letters and a moon also make 16; the moon is dropped whole
// instead of leaving half of it in the fifteenth place.
TEST_F(StateMakeNovelTitleTest, TitlesAreCutAt15UnitsAndATakenOneIsRefused) {
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
    std::string counter;
    std::string answer;
  } cases[] = {
      {"Korean past the limit", "가나다라마바사아자차카타파하거너", "가나다라마바사아자차카타파하거", "15 / 15",
       "Alert_Check_Novel_Title_Success"},
      {"emoji past the limit", "🌙🌙🌙🌙🌙🌙🌙🌙", "🌙🌙🌙🌙🌙🌙🌙", "14 / 15", "Alert_Check_Novel_Title_Success"},
      {"emoji ending at the limit", "달빛🌙🌙🌙🌙🌙🌙", "달빛🌙🌙🌙🌙🌙🌙", "14 / 15", "Alert_Check_Novel_Title_Success"},
      {"an emoji that would be cut in half", "가나다라마바사아자차카타파하🌙", "가나다라마바사아자차카타파하", "14 / 15",
       "Alert_Check_Novel_Title_Success"},
      {"taken", "안개 도서관", "안개 도서관", "6 / 15", "Alert_Book_Name_Dup"},
  };
  // One step serves all the rows, so each new text also has to undo the checked state left by the
  // row before it.
  StateMakeNovel_Title* step = OpenStep();
  ASSERT_NE(step, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Type(kInput, c.typed));
    EXPECT_EQ(Form(*step).Title(), c.kept);
    EXPECT_EQ(Form(*step).textTitleCount->text, c.counter);
    EXPECT_EQ(CheckTyped(), TxtMgr::Get(c.answer));
    const bool free = std::string(c.answer) == "Alert_Check_Novel_Title_Success";
    EXPECT_EQ(step->IsNameChecked(), free);
    host().RunFrames(1);
    EXPECT_EQ(NextLit(*step), free);
    EXPECT_EQ(step->Record()->novelTitle, free ? c.kept : step->Record()->novelTitle);
  }
}

TEST_F(StateMakeNovelTitleTest, AnUnreadableCheckIsToldAndLeavesTheTitleUnchecked) {
  StateMakeNovel_Title* step = OpenStep();
  ASSERT_NE(step, nullptr);
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  server().SetFault(kNameCheck, garbage);
  ASSERT_TRUE(Type(kInput, "은빛 나침반"));
  ASSERT_TRUE(Tap(kCheck));
  ASSERT_TRUE(WaitForQuietWire("the unreadable check"));
  // The popup may come some frames after the wire has gone quiet, so it is waited for and not
  // expected at once.
  EXPECT_TRUE(RunUntil([&] { return Shown<UI::UI_Popup_Common_AB>() != nullptr; }, "the failure told"));
  // Only the opening bracket is looked for, which keeps the test independent of the message's
  // wording.
  EXPECT_NE(ShownText<UI::UI_Popup_Common_AB>().find("("), std::string::npos) << ShownText<UI::UI_Popup_Common_AB>();
  CloseAllPopups();
  EXPECT_FALSE(step->IsNameChecked());
  EXPECT_EQ(step->Record()->novelTitle, "");
  // The failed check leaves its button on, so the writer can try the same title again without
  // retyping it.
  EXPECT_TRUE(Form(*step).IsCheckEnabled());
  EXPECT_EQ(CurrentStateName(), "StateMakeNovel_Title");
}

TEST_F(StateMakeNovelTitleTest, OnlyVerifiedAdultsRateTheirNovel) {
  struct Case {
    int minor;
    bool tapAdult;
    bool gradeShown;
    bool isAdult;
  } cases[] = {{1, false, false, false}, {2, false, true, false}, {2, true, true, true}, {0, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("minor " + std::to_string(c.minor) + (c.tapAdult ? ", adult" : ""));
    // Set before the step is opened, because the grade choice is looked at right after opening.
    SetMinor(c.minor);
    StateMakeNovel_Title* step = OpenStep();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(Form(*step).IsGradeShown(), c.gradeShown);
    // The rating starts as not adult even for a user who may choose, so an adult novel always
    // takes a tap.
    EXPECT_FALSE(Form(*step).IsAdultGrade());
    if (c.tapAdult) {
      ASSERT_TRUE(Tap(kPage + "Content/ObjGrade/BtnAdult"));
    }
    ASSERT_TRUE(Type(kInput, "은빛 나침반"));
    ASSERT_EQ(CheckTyped(), TxtMgr::Get("Alert_Check_Novel_Title_Success"));
    host().RunFrames(1);
    ASSERT_TRUE(Tap(kNext));
    ASSERT_TRUE(WaitForState("StateMakeNovel_Image"));
    ASSERT_TRUE(Settle());
    std::shared_ptr<MakeNovelStateParam> next = CurrentRecord();
    ASSERT_NE(next, nullptr);
    // JobNext puts the page's rating into the record before copying it for the cover step. With
    // minor 2 the result is true after the tap on the adult button and false without it.
    EXPECT_EQ(next->isAdult, c.isAdult);
    EXPECT_EQ(next->novelTitle, "은빛 나침반");
    EXPECT_FALSE(next->illustUrls.empty());
    EXPECT_EQ(*Field(kIllusts, "ilust_type"), "1");
    EXPECT_EQ(*Field(kIllusts, "ilust_subtype"), "0");
    // Each row opens its own step for another kind of user, so the stack is emptied before the
    // next one.
    BackToMain();
  }
}

TEST_F(StateMakeNovelTitleTest, ARefusedCoverListKeepsTheStepAndBackFromTheCoverKeepsTheTitle) {
  StateMakeNovel_Title* step = OpenStep();
  ASSERT_NE(step, nullptr);
  ASSERT_TRUE(Type(kInput, "은빛 나침반"));
  ASSERT_EQ(CheckTyped(), TxtMgr::Get("Alert_Check_Novel_Title_Success"));
  host().RunFrames(1);
  server().SetFault(kIllusts, testhost::Replying("{\"result\":{\"err\":111,\"msg\":\"목록이 없습니다\"}}"));
  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForQuietWire("the refused cover list"));
  host().RunFrames(5);
  // A refused list ends JobNext before it pushes anything. The name stays checked, which is why
  // the second tap on Next below needs no new check.
  EXPECT_EQ(CurrentStateName(), "StateMakeNovel_Title");
  server().ClearFaults();
  CloseAllPopups();

  ASSERT_TRUE(Tap(kNext));
  ASSERT_TRUE(WaitForState("StateMakeNovel_Image"));
  ASSERT_TRUE(Settle());
  gm().PopStateAsync(std::make_shared<LoadStateParam>());
  ASSERT_TRUE(WaitForState("StateMakeNovel_Title"));
  ASSERT_TRUE(Settle());
  host().RunFrames(3);
  step = Current<StateMakeNovel_Title>();
  ASSERT_NE(step, nullptr);
  // OnResume fills the form again from the record. The title has to come back as a checked one,
  // with Next lit and the check off, without another request.
  EXPECT_EQ(Form(*step).Title(), "은빛 나침반");
  EXPECT_FALSE(Form(*step).IsCheckEnabled());
  EXPECT_TRUE(NextLit(*step));
}

TEST_F(StateMakeNovelTitleTest, ACheckedTitleIsWrittenBackToTheEarlierStep) {
  std::shared_ptr<MakeNovelStateParam> record = NewRecord();
  // The earlier step is opened for real and left through its own Next, so the link between the two
  // steps is the one the wizard makes and not one set up by the test.
  StateMakeNovel_With* with = Push<StateMakeNovel_With>(record, "StateMakeNovel_With");
  ASSERT_NE(with, nullptr);
  ASSERT_TRUE(Tap(novelsteps::kPages + "UI_Page_MakeNovel_With/Content/Choices/BtnNonWith"));
  host().RunFrames(1);
  ASSERT_TRUE(Tap(novelsteps::kPages + "UI_Page_MakeNovel_With/TopBar/BtnNext"));
  ASSERT_TRUE(WaitForState("StateMakeNovel_Title"));
  ASSERT_TRUE(Settle());
  StateMakeNovel_Title* step = Current<StateMakeNovel_Title>();
  ASSERT_NE(step, nullptr);
  ASSERT_TRUE(Type(kInput, "은빛 나침반"));
  ASSERT_EQ(CheckTyped(), TxtMgr::Get("Alert_Check_Novel_Title_Success"));
  EXPECT_EQ(step->Record()->novelTitle, "은빛 나침반");
  EXPECT_EQ(with->Record()->novelTitle, "은빛 나침반");
  // The two steps hold different record objects, so the equal titles above prove a write to each
  // and not one shared record.
  EXPECT_NE(step->Record(), with->Record());
}

}  // namespace
