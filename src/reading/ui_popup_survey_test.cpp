/*
 * Drives the survey popup through the booted app and its test server, from opening to the count it
 * reports. Most tests store an earlier answer or set a server fault, open the popup, tap through
 * its buttons and then look at the requests sent and the popups shown. The shared list of reports
 * gets one entry for each completion callback, so comparing it with a whole vector checks both the
 * count and that it came once. Waiting is done by running frames until a condition holds, and
 * requests are forgotten just before the step whose traffic is counted.
 */
#include "reading/ui_popup_survey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_c.h"
#include "content/texts/txt_mgr.h"
#include "net/reading_requests.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "reading/ui_page_survey_example.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Popup_Survey;

// A sample chapter every signed-in reader may read.
constexpr int kChapter = 5001;
constexpr const char* kList = "/api/studio/survey/list";
constexpr const char* kAdd = "/api/studio/survey/chapteradd";
constexpr const char* kWhisper = "/api/studio/whisper/send";
// The sample survey's options: 12 is "20대" of the age question, 21 "여성" of the sex question.
constexpr int kTwenties = 12;
constexpr int kWoman = 21;

class SurveyPopupTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser); }

  // Opens a new popup over the chapter, as the reader does.
  void Open(int surveyedTotal = 3) {
    // The pointer is borrowed from the game manager and is not cleared when the popup closes, so
    // code that runs after closing should ask the manager instead.
    popup = gm().GetUI<UI_Popup_Survey>();
    ASSERT_NE(popup, nullptr);
    popup->Show(kChapter, surveyedTotal, [this](int count) { reports.push_back(count); });
  }
  bool Alive() { return gm().IsUIActive(std::string(UI_Popup_Survey::kTypeName)) && popup; }
  // Until the popup shows with all three questions and no cover.
  bool WaitShown() {
    return RunUntil(
        [&] {
          return !gm().IsLoadingBlockingTouch() && popup->gameObject().activeSelf() &&
                 popup->times[0]->txtSelect->text == "아침";
        },
        "the survey shown");
  }
  bool WaitClosed() {
    // Waits for both the report and the unloading, as either could come first. Stale entries in
    // reports would satisfy half of it at once, so a test that opens twice clears them between.
    return RunUntil([&] { return !reports.empty() && !gm().GetUILoaded<UI_Popup_Survey>(); }, "the survey closed");
  }
  // Taps through the button's own event, so the lock on an answered question is exercised and not
  // bypassed. The key must be 1, 2 or 3, because ElementsOf gives null for others.
  void Choose(int key, size_t index) {
    UI_Popup_Survey::Element* e = (*popup->ElementsOf(key))[index];
    e->btnSelect->onClick().OnNext();
  }
  bool Chosen(int key, size_t index) { return (*popup->ElementsOf(key))[index]->on->activeSelf(); }
  void Submit() { popup->btnEnd->onClick().OnNext(); }
  // Sends the answer straight to the server, past the popup, which stands for an answer given
  // earlier or on another device.
  void Answer(int surveyListKey) {
    StudioCharacterSurveyAdd_Ack a = Call(&ReadingRequests::ReqStudioCharacterSurveyAdd, kChapter, surveyListKey);
    ASSERT_EQ(a.result.err, 0);
  }
  // The lookup needs a concrete type, so the name is mapped by hand; a name other than C or A ends
  // up at AB.
  UI::UI_Popup_Default* Front(std::string_view type) {
    if (type == UI::UI_Popup_Common_C::kTypeName) return gm().GetUILoaded<UI::UI_Popup_Common_C>();
    if (type == UI::UI_Popup_Common_A::kTypeName) return gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  }
  bool PopupShows(std::string_view type) {
    UI::UI_Popup_Default* p = Front(type);
    return p && p->gameObject().activeSelf();
  }
  void Answer(std::string_view type, UI::ePopupResult result) {
    UI::UI_Popup_Default* p = Front(type);
    ASSERT_NE(p, nullptr);
    platform::Button* button = result == UI::ePopupResult::Yes  ? p->btnYes
                               : result == UI::ePopupResult::No ? p->btnNo
                                                                : p->btnConfirm;
    ASSERT_NE(button, nullptr);
    button->onClick().OnNext();
  }

  UI_Popup_Survey* popup = nullptr;
  // One entry per call of onComplete, in order.
  std::vector<int> reports;
};

TEST_F(SurveyPopupTest, ARefusedOrUnreadableFirstListClosesAndReportsOnce) {
  struct Case {
    const char* name;
    backend::Fault fault;
  };
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  const Case cases[] = {
      {"refused", testhost::Replying(R"({"result":{"err":9,"msg":"x"}})")},
      {"not JSON", garbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    server().SetFault(kList, c.fault);
    Open();
    ASSERT_TRUE(WaitClosed());
    // Gives a second report time to arrive before the list is compared. The expected vector holds
    // one element, the number zero; it is not empty.
    AdvanceSeconds(1);
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    server().ClearFaults();
  }
}

TEST_F(SurveyPopupTest, AnEarlierAnswerShowsChosenAndLocked) {
  Answer(kTwenties);
  Open();
  ASSERT_TRUE(WaitShown());
  EXPECT_EQ(popup->txtAgeTitle->text, "연령");
  EXPECT_EQ(popup->txtSexSub->text, "독자님의 성별을 알려 주세요.");
  EXPECT_TRUE(Chosen(1, 1));
  // The stored answer counts from the opening on, before anything is submitted.
  EXPECT_EQ(popup->curSurveyCount, 1);
  Choose(1, 0);
  EXPECT_TRUE(Chosen(1, 1));
  EXPECT_FALSE(Chosen(1, 0));
  // An option of an open question moves with the taps.
  Choose(2, 0);
  Choose(2, 1);
  EXPECT_FALSE(Chosen(2, 0));
  EXPECT_TRUE(Chosen(2, 1));
  // A back key reports the earlier answer, once.
  platform::Runtime::Instance().input().PressKey(platform::KeyCode::Escape);
  // The frame between the two presses makes them separate key events, so the second one meets a
  // popup that is already closing.
  host().RunFrames(1);
  platform::Runtime::Instance().input().PressKey(platform::KeyCode::Escape);
  ASSERT_TRUE(WaitClosed());
  AdvanceSeconds(1);
  EXPECT_EQ(reports, std::vector<int>{1});
}

TEST_F(SurveyPopupTest, SubmittingCountsEachQuestionOnce) {
  struct Case {
    const char* name;
    int earlier;     // an answer stored before the opening; 0 for none
    bool answerAge;  // choose an age now
    bool answerSex;  // choose a sex now
    bool asks;       // "Popup_Survey_01" first
    int reported;
  };
  const Case cases[] = {
      {"two of three on a first visit", 0, true, true, true, 2},
      // The earlier answer is in both terms of the check: 1 + 1 new is still below 3.
      {"one earlier, one new", kTwenties, false, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new start, because the first one stores a sex answer that would lock the
    // question the second has to choose.
    TearDown();
    reports.clear();
    Start(Who::SampleUser);
    ASSERT_TRUE(GoToMain());
    if (c.earlier) Answer(c.earlier);
    Open();
    ASSERT_TRUE(WaitShown());
    if (c.answerAge) Choose(1, 0);
    if (c.answerSex) Choose(2, 0);
    // The setup answer goes to the same address as the submission, so it has to be forgotten
    // before the requests are counted.
    ForgetRequests();
    Submit();
    host().RunFrames(2);
    ASSERT_EQ(PopupShows(UI::UI_Popup_Common_C::kTypeName), c.asks);
    // No keeps the survey open with the choices as they were.
    Answer(UI::UI_Popup_Common_C::kTypeName, UI::ePopupResult::No);
    host().RunFrames(2);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Chosen(2, 0));
    EXPECT_TRUE(RequestsTo(kAdd).empty());
    Submit();
    host().RunFrames(2);
    Answer(UI::UI_Popup_Common_C::kTypeName, UI::ePopupResult::Yes);
    ASSERT_TRUE(RunUntil([&] { return PopupShows(UI::UI_Popup_Common_A::kTypeName); }, "the end popup"));
    // Earlier answers are not sent again: two new choices make two requests, while one stored and
    // one new make a single request. Both cases report 2.
    EXPECT_EQ(RequestsTo(kAdd).size(), c.earlier ? 1u : 2u);
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>()->TxtContents()->text, TxtMgr::Get("Popup_Survey_06"));
    Answer(UI::UI_Popup_Common_A::kTypeName, UI::ePopupResult::Confirm);
    ASSERT_TRUE(WaitClosed());
    EXPECT_EQ(reports, std::vector<int>{c.reported});
    // A second read shows the answers stored.
    StudioCharacterSurveyList_Ack sex = Call(&ReadingRequests::ReqStudioCharacterSurveyList, 2, kChapter);
    // The first option of the sex question was chosen, and the server holds exactly that one
    // answer.
    ASSERT_EQ(sex.survey_list_key.size(), 1u);
    EXPECT_EQ(sex.survey_list_key[0].survey_list_key, kWoman);
  }
}

TEST_F(SurveyPopupTest, AnAnswerRefusedWithErr2IsSkippedAndTheRestGoesOn) {
  // With a total of 2 the two choices made below are enough, so submitting goes on without the
  // question popup.
  Open(2);
  ASSERT_TRUE(WaitShown());
  Choose(1, 0);
  Choose(2, 0);
  // The age question gets answered elsewhere meanwhile: the server keeps the first answer.
  Answer(kTwenties);
  ForgetRequests();
  Submit();
  ASSERT_TRUE(RunUntil([&] { return PopupShows(UI::UI_Popup_Common_A::kTypeName); }, "the end popup"));
  // Both answers went out although the first was refused. The refused one is left out of the
  // count, so the report is 1 and not 2.
  EXPECT_EQ(RequestsTo(kAdd).size(), 2u);
  Answer(UI::UI_Popup_Common_A::kTypeName, UI::ePopupResult::Confirm);
  ASSERT_TRUE(WaitClosed());
  EXPECT_EQ(reports, std::vector<int>{1});
}

TEST_F(SurveyPopupTest, AMessageRefusedWith241KeepsTheSurveyAndItsMessage) {
  // A total of 1 is met by the single age answer, which keeps the question popup out of the way.
  Open(1);
  ASSERT_TRUE(WaitShown());
  Choose(1, 0);
  const std::string message = "작가님 응원해요 💜";
  popup->inpWhisper->SetText(message, true);
  // The text has nine Korean letters and spaces plus an emoji outside the basic plane, which takes
  // two UTF-16 units: 9 + 2 = 11.
  EXPECT_EQ(popup->txtWhisperCount->text, "11/300");
  server().SetFault(kWhisper, testhost::Replying(R"({"result":{"err":241,"msg":"지금은 메시지를 보낼 수 없어요."}})"));
  ForgetRequests();
  Submit();
  ASSERT_TRUE(RunUntil([&] { return PopupShows(UI::UI_Popup_Common_AB::kTypeName); }, "the server's text"));
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_AB>()->TxtContents()->text, "지금은 메시지를 보낼 수 없어요.");
  ASSERT_EQ(RequestsTo(kWhisper).size(), 1u);
  EXPECT_EQ(Field(kWhisper, "content"), message);
  Answer(UI::UI_Popup_Common_AB::kTypeName, UI::ePopupResult::Confirm);
  host().RunFrames(5);
  EXPECT_TRUE(reports.empty());
  // The cover has to be down again, or the reader could not go on editing the message that was
  // kept.
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  EXPECT_EQ(popup->inpWhisper->Text(), message);
  // The answer just stored counts and is locked; a second submit sends the message alone.
  EXPECT_EQ(popup->curSurveyCount, 1);
  Choose(1, 1);
  EXPECT_TRUE(Chosen(1, 0));
  server().ClearFaults();
  ForgetRequests();
  Submit();
  ASSERT_TRUE(RunUntil([&] { return PopupShows(UI::UI_Popup_Common_A::kTypeName); }, "the end popup"));
  EXPECT_TRUE(RequestsTo(kAdd).empty());
  EXPECT_EQ(RequestsTo(kWhisper).size(), 1u);
  Answer(UI::UI_Popup_Common_A::kTypeName, UI::ePopupResult::Confirm);
  ASSERT_TRUE(WaitClosed());
  // Two submissions were made, but the one stored answer is counted once.
  EXPECT_EQ(reports, std::vector<int>{1});
}

TEST_F(SurveyPopupTest, OnlyAMessageSubmitsNothing) {
  Open();
  ASSERT_TRUE(WaitShown());
  // Three spaces and no chosen option: the blank text counts as no message, and the popup does not
  // ask about unanswered questions either.
  popup->inpWhisper->SetText("   ", true);
  ForgetRequests();
  Submit();
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo(kWhisper).empty());
  EXPECT_FALSE(PopupShows(UI::UI_Popup_Common_C::kTypeName));
}

TEST_F(SurveyPopupTest, TwoTapsSendOneAnswerAndAClosedPopupGetsNoReply) {
  Open(1);
  ASSERT_TRUE(WaitShown());
  Choose(1, 0);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kAdd, hold);
  ForgetRequests();
  // The second tap comes while the first submission is under way. The held reply keeps it in that
  // state for as long as the test needs.
  Submit();
  Submit();
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kAdd) == 1; }, "the answer out"));
  host().RunFrames(5);
  EXPECT_EQ(RequestsTo(kAdd).size(), 1u);
  // The popup goes while its answer is out; the reply reaches no one.
  gm().DestroyUI(popup);
  host().RunFrames(2);
  server().ReleaseHeld(kAdd);
  ASSERT_TRUE(WaitForQuietWire("the held answer"));
  host().RunFrames(10);
  EXPECT_FALSE(PopupShows(UI::UI_Popup_Common_A::kTypeName));
  // Destroying the popup is not the same as closing it: onComplete is not called, yet the loading
  // cover it raised is taken down.
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

TEST_F(SurveyPopupTest, TheExamplePageOpensAndCloses) {
  Open();
  ASSERT_TRUE(WaitShown());
  popup->btnExample->onClick().OnNext();
  ASSERT_TRUE(RunUntil([&] { return gm().IsUIActive(std::string(UI::UI_Page_Survey_Example::kTypeName)); },
                       "the example page"));
  auto* page = gm().GetUILoaded<UI::UI_Page_Survey_Example>();
  ASSERT_NE(page, nullptr);
  page->Hide();
  ASSERT_TRUE(RunUntil([&] { return !gm().GetUILoaded<UI::UI_Page_Survey_Example>(); }, "the example page gone"));
  // An empty list shows that leaving the example page did not close the survey beneath it.
  EXPECT_TRUE(reports.empty());
}

}  // namespace

namespace {

// Unlike an answer refused with error 2, an unreadable reply ends the whole submission. One answer
// was stored before and one is new, 1 + 1 = 2, so no question is asked, and the report names the
// earlier one alone.
TEST_F(SurveyPopupTest, AnUnreadableAnswerEndsTheSubmissionWithTheEarlierCount) {
  Answer(kTwenties);
  Open(2);
  ASSERT_TRUE(WaitShown());
  Choose(2, 0);
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  server().SetFault(kAdd, garbage);
  Submit();
  ASSERT_TRUE(WaitClosed());
  AdvanceSeconds(1);
  EXPECT_EQ(reports, std::vector<int>{1});
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

}  // namespace
