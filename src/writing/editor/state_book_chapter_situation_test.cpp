/*
 * Drives the stage through its page and the state stack, and judges it by the requests sent, the
 * current state and what the page or popup shows. The fixture boots the app and begins a sample
 * chapter; OpenStage then brings up the stage and waits until its read is over. Faults on the
 * server replace a reply or hold it back, which opens a window for acting in the middle of a
 * request. Table cases share one booted app, so each returns to the main screen before the next,
 * and the request record is cleared before the part being counted.
 */
#include "writing/editor/state_book_chapter_situation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/states/state_messages.h"
#include "backend/server/fault.h"
#include "content/texts/txt_mgr.h"
#include "net/reading_requests.h"
#include "platform/rx/message_broker.h"
#include "testing/feature_fixture.h"
#include "testing/sample_chapter.h"
#include "testing/writer_chapter.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/editor/state_book_list.h"
#include "writing/editor/ui_page_chapter_writing_situation.h"

namespace {

using GameState::AbstractGameState;
using GameState::StateBookChapterEditor;
using GameState::StateBookChapterSituation;
using GameState::StateBookChapterWorldBuilding;
using GameState::StateBookList;
using Page = UI::UI_Page_ChapterWriting_Situation;

// The read made on load and resume, then the two saves made by Next in the order they are sent.
constexpr const char* kStepList = "/api/studio/booksteplist";
constexpr const char* kStepAdd = "/api/studio/bookstepadd";
constexpr const char* kPlanned = "/api/studio/inchapterno";
// Long enough that the stage is left before the answer, on any machine.
constexpr double kHeldSeconds = 2;

// An error reply carries the two values as well, so the refused case (111, 3, 12) proves that the
// page ignores them when err is set.
std::string StepListReply(int err, int booksteps, int inChapterNo) {
  return "{\"result\":{\"err\":" + std::to_string(err) + ",\"msg\":\"" + (err ? "없는 회차입니다" : "") +
         "\"},\"booksteps\":" + std::to_string(booksteps) + ",\"in_chapter_no\":" + std::to_string(inChapterNo) + "}";
}

// Has the result block alone, which is enough for the two saves: the stage reads nothing else from
// their replies.
std::string Refusal(int err, const std::string& msg) {
  return "{\"result\":{\"err\":" + std::to_string(err) + ",\"msg\":\"" + msg + "\"}}";
}

// The options that show as chosen, by position.
std::vector<int> Chosen(const Page& page) {
  std::vector<int> on;
  // Collects positions instead of stopping at the first, so two options lit together would show up
  // as a longer list and none as an empty one.
  for (size_t i = 0; i < page.situations.size(); ++i)
    if (page.situations[i].IsActive()) on.push_back(static_cast<int>(i));
  return on;
}

// Holds the chapter and its book as the server gave them, so that tests can compare the keys in
// requests with the real ones.
class StateBookChapterSituationTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // Past the main screen's first-run tutorial, which would lie over the stage.
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    testhost::AnswerAsEditorPage(host());
    BeginChapter();
  }

  // A failed ASSERT returns from this method alone, not from its caller; it is the last step of
  // SetUp, so nothing there runs on without a chapter.
  void BeginChapter() {
    platform::Result<testhost::SampleChapter> sample = testhost::SampleChapter::Begin(host());
    ASSERT_TRUE(sample.ok()) << sample.error();
    book_ = sample->book;
    chapter_ = sample->chapter;
    // Beginning the chapter sends requests of its own, which must not count in a test.
    ForgetRequests();
  }

  // The state's Back reads senderStateId from this record; tests about leaving overwrite it before
  // they push.
  std::shared_ptr<BookChapterStateParam> Record(AbstractGameState* sender) {
    return BookChapterStateParam::FromEmptyChapter(chapter_, book_.book_key, book_.title, sender);
  }

  // Pushes the stage with its page, as the world-building stage does, and waits until it has read the chapter.
  StateBookChapterSituation* OpenStage(std::shared_ptr<BookChapterStateParam> param) {
    gm().PushStateAsync<StateBookChapterSituation>(param);
    // The order matters: first the state must be current, then its movement over, then its
    // requests answered. A failure gives null, since ASSERT cannot be used in a method that
    // returns a value; callers assert on the result.
    if (!WaitForState("StateBookChapterSituation") || !Settle() || !WaitForQuietWire("the saved stage")) return nullptr;
    return Current<StateBookChapterSituation>();
  }
  // The sender is whichever state is current, which is the main screen when a test has opened
  // nothing else.
  StateBookChapterSituation* OpenStage() { return OpenStage(Record(gm().CurrentState())); }

  // A tap that reaches the control, as the writer's would.
  void Press(platform::GameObject* node) { EXPECT_EQ(host().Tap(node), platform::TapResult::Clicked) << node->name(); }
  void TapNext(StateBookChapterSituation& stage) {
    // Stops a null page from being dereferenced, but ends this helper only; the test itself goes
    // on.
    ASSERT_NE(stage.uiSituation(), nullptr);
    Press(&stage.uiSituation()->TopBar()->btnNext->gameObject());
  }

  UI::UI_Popup_Common_AB* Popup() { return testhost::ShownTitlePopup(host()); }
  // Empty when no popup is shown, which the load cases use to say that none is expected.
  std::string PopupText() { return testhost::ShownTitlePopupText(host()); }

  BookStructure book_;
  EmptyChapter_Ack chapter_;
};

// One reply per case is followed into the four places it shows: the lit option, the progress, the
// field and the counter.
TEST_F(StateBookChapterSituationTest, LoadShowsTheSavedStageAndPlannedLastChapter) {
  // The options run from 0 to 4, so -1 and 5 light none and leave the progress at None. A plan of
  // 0 or -3 leaves the field empty.
  struct Case {
    const char* name;
    std::string reply;
    std::vector<int> chosen;
    eBookProgress progress;
    std::string field;
    // Counts the characters in the field, not the chapters: a plan of 12 gives "2/12" and a plan
    // of 1 gives "1/12".
    std::string counter;
    std::string popup;
  } cases[] = {
      {"stage and plan", StepListReply(0, 3, 12), {3}, eBookProgress::Climax, "12", "2/12", ""},
      {"no stage yet", StepListReply(0, -1, 0), {}, eBookProgress::None, "", "0/12", ""},
      {"first stage", StepListReply(0, 0, 1), {0}, eBookProgress::Beginning, "1", "1/12", ""},
      {"stage past the options", StepListReply(0, 5, -3), {}, eBookProgress::None, "", "0/12", ""},
      {"refused", StepListReply(111, 3, 12), {}, eBookProgress::None, "", "0/12", "없는 회차입니다(111)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Must be in place before the stage opens, because the read is part of its load. Each case
    // replaces the fault of the one before.
    server().SetFault(kStepList, testhost::Replying(c.reply));
    StateBookChapterSituation* stage = OpenStage();
    ASSERT_NE(stage, nullptr);
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(Field(kStepList, "chapter_key"));
    EXPECT_EQ(*Field(kStepList, "chapter_key"), std::to_string(chapter_.chapter_key));
    Page* page = stage->uiSituation();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Chosen(*page), c.chosen);
    EXPECT_EQ(page->CurrentProgress(), c.progress);
    EXPECT_EQ(page->FinalEdition(), c.field);
    EXPECT_EQ(page->txtNum->text, c.counter);
    EXPECT_EQ(PopupText(), c.popup);
    // The refusal's popup has to be closed by its button; the stage must still be the current
    // state afterwards.
    if (Popup()) Press(&Popup()->btnYes->gameObject());
    EXPECT_EQ(CurrentStateName(), "StateBookChapterSituation");
    // The stage was pushed straight from the main screen, so one step back ends there.
    stage->Back();
    ASSERT_TRUE(WaitForState("StateMain"));
    ASSERT_TRUE(Settle());
    ForgetRequests();
  }
}

TEST_F(StateBookChapterSituationTest, OptionsChooseOneStageAndSetSelectsByPosition) {
  StateBookChapterSituation* stage = OpenStage();
  ASSERT_NE(stage, nullptr);
  Page& page = *stage->uiSituation();
  // Guards the fixed indexes up to 4 used below.
  ASSERT_EQ(page.situations.size(), 5u);
  // The text keys count from 1 and the positions from 0, so position 4 shows Chapter_Progress_5.
  EXPECT_EQ(page.situations[0].text->text, TxtMgr::Get("Chapter_Progress_1"));
  EXPECT_EQ(page.situations[4].text->text, TxtMgr::Get("Chapter_Progress_5"));

  Press(&page.situations[1].btn->gameObject());
  // Comparing the whole list also proves that no other option stayed lit.
  EXPECT_EQ(Chosen(page), std::vector<int>{1});
  EXPECT_EQ(page.CurrentProgress(), eBookProgress::Development);
  // A second tap on the same option keeps it chosen.
  Press(&page.situations[1].btn->gameObject());
  EXPECT_EQ(Chosen(page), std::vector<int>{1});
  Press(&page.situations[4].btn->gameObject());
  EXPECT_EQ(Chosen(page), std::vector<int>{4});
  EXPECT_EQ(page.CurrentProgress(), eBookProgress::End);

  // No such position keeps the choice; a plan of 0 keeps the field.
  page.inpNum->SetText("30", true);
  // Values the server sends for a chapter with nothing saved; they must not wipe what the writer
  // has already chosen or typed.
  page.Set(-1, 0);
  EXPECT_EQ(Chosen(page), std::vector<int>{4});
  EXPECT_EQ(page.CurrentProgress(), eBookProgress::End);
  EXPECT_EQ(page.FinalEdition(), "30");
  // Valid values do replace both: position 3 becomes Climax and the field changes from "30" to
  // "12".
  page.Set(3, 12);
  EXPECT_EQ(Chosen(page), std::vector<int>{3});
  EXPECT_EQ(page.CurrentProgress(), eBookProgress::Climax);
  EXPECT_EQ(page.FinalEdition(), "12");
  EXPECT_EQ(page.txtNum->text, "2/12");
}

TEST_F(StateBookChapterSituationTest, NextSendsTheChosenStageAndAWholePlannedNumberThenOpensTheEditor) {
  // In the last two columns nullopt means that the request must not be sent at all. Option 0 is a
  // real choice and goes out as "0"; only None skips the stage request. "99999999999" is above
  // 2147483647, the largest int32_t, so no plan is sent for it.
  struct Case {
    const char* name;
    int option;  // -1: none chosen
    const char* typed;
    std::optional<std::string> booksteps;
    std::optional<std::string> inchapterno;
  } cases[] = {
      {"stage and plan", 2, "12", "2", "12"},
      {"blanks around", 0, " 7 ", "0", "7"},
      {"no stage", -1, "7", std::nullopt, "7"},
      {"letter after", 3, "7a", "3", std::nullopt},
      {"empty", 4, "", "4", std::nullopt},
      {"past 32 bits", 1, "99999999999", "1", std::nullopt},
      {"nothing", -1, "", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateBookChapterSituation* stage = OpenStage();
    ASSERT_NE(stage, nullptr);
    Page& page = *stage->uiSituation();
    // A stage that was never saved shows none.
    page.SetCurrentProgress(eBookProgress::None);
    // Earlier cases have saved a stage, and OpenStage reads it back. Progress and lit options are
    // both reset, or the cases without a choice would send the old one.
    for (auto& option : page.situations) option.Active(false);
    if (c.option >= 0) Press(&page.situations[c.option].btn->gameObject());
    // Also replaces a plan read back from an earlier case, the empty text included.
    page.inpNum->SetText(c.typed, true);
    // Drops the read made on opening, so that the counts below cover the saves alone.
    ForgetRequests();
    TapNext(*stage);
    ASSERT_TRUE(WaitForState("StateBookChapterEditor"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(RequestsTo(kStepAdd).size(), c.booksteps ? 1u : 0u);
    if (c.booksteps) {
      EXPECT_EQ(Field(kStepAdd, "booksteps"), c.booksteps);
      EXPECT_EQ(Field(kStepAdd, "chapter_key"), std::to_string(chapter_.chapter_key));
    } else {
      EXPECT_TRUE(RequestsTo(kStepAdd).empty());
    }
    if (c.inchapterno) {
      EXPECT_EQ(Field(kPlanned, "inchapterno"), c.inchapterno);
      // The plan is kept per book and so goes by book_key, while the stage above goes by
      // chapter_key.
      EXPECT_EQ(Field(kPlanned, "book_key"), std::to_string(book_.book_key));
    } else {
      EXPECT_TRUE(RequestsTo(kPlanned).empty());
    }
    StateBookChapterEditor* editor = Current<StateBookChapterEditor>();
    ASSERT_NE(editor, nullptr);
    // The stage is still on the stack below the editor, so its pointer is good here. Both must
    // hold the very same record, not equal copies.
    EXPECT_EQ(editor->Param(), stage->Param());
    // An exact comparison, so a flag left over from an earlier step would fail it.
    EXPECT_EQ(editor->Param()->cmd, AbstractGameState::LAST_SIBLING);
    // Back to the main screen for the next case: a sender other than the book pick leaves one state at a time.
    editor->Back();
    ASSERT_TRUE(WaitForState("StateBookChapterSituation") && Settle());
    Current<StateBookChapterSituation>()->Back();
    ASSERT_TRUE(WaitForState("StateMain") && Settle());
  }
}

// Uses no faults: the values go out through the two saves and come back through the step list
// read.
TEST_F(StateBookChapterSituationTest, SavedStageAndPlanShowOnTheNextVisit) {
  StateBookChapterSituation* stage = OpenStage();
  ASSERT_NE(stage, nullptr);
  Press(&stage->uiSituation()->situations[3].btn->gameObject());
  stage->uiSituation()->inpNum->SetText("12", true);
  TapNext(*stage);
  ASSERT_TRUE(WaitForState("StateBookChapterEditor") && Settle());
  Current<StateBookChapterEditor>()->Previous();
  ASSERT_TRUE(WaitForState("StateBookChapterSituation") && Settle());
  Current<StateBookChapterSituation>()->Back();
  ASSERT_TRUE(WaitForState("StateMain") && Settle());

  // This is a new state with a new record, so the values it shows have come from the server's
  // reply.
  stage = OpenStage();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(Chosen(*stage->uiSituation()), std::vector<int>{3});
  EXPECT_EQ(stage->uiSituation()->FinalEdition(), "12");
}

// Covers a refusal at either save: the popup appears, the editor does not open, and the latch is
// free for another try.
TEST_F(StateBookChapterSituationTest, ARefusedSaveKeepsTheWriterOnTheStage) {
  struct Case {
    const char* name;
    const char* path;
    const char* popup;
    // 0 when the stage is refused, since JobNetwork returns before the plan; 1 when the plan
    // itself is refused.
    size_t planned;  // "studio/inchapterno" requests sent
  } cases[] = {
      {"stage refused", kStepAdd, "저장할 수 없습니다(40)", 0},
      {"plan refused", kPlanned, "저장할 수 없습니다(40)", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateBookChapterSituation* stage = OpenStage();
    ASSERT_NE(stage, nullptr);
    Press(&stage->uiSituation()->situations[2].btn->gameObject());
    stage->uiSituation()->inpNum->SetText("20", true);
    server().SetFault(c.path, testhost::Replying(Refusal(40, "저장할 수 없습니다")));
    ForgetRequests();
    TapNext(*stage);
    // No change of state marks the end of a refused save, so the test waits for the requests to
    // finish instead.
    ASSERT_TRUE(WaitForQuietWire("the save") && Settle());
    EXPECT_EQ(PopupText(), c.popup);
    EXPECT_EQ(RequestsTo(kPlanned).size(), c.planned);
    EXPECT_EQ(CurrentStateName(), "StateBookChapterSituation");
    // Next may be pressed again, and sends both from the start.
    Press(&Popup()->btnYes->gameObject());
    // The fault would otherwise refuse the second try as well.
    server().ClearFaults();
    ForgetRequests();
    TapNext(*stage);
    ASSERT_TRUE(WaitForState("StateBookChapterEditor") && Settle());
    // Sent again even where the first try had already saved the stage and only the plan was
    // refused.
    EXPECT_EQ(RequestsTo(kStepAdd).size(), 1u);
    EXPECT_EQ(RequestsTo(kPlanned).size(), 1u);
    Current<StateBookChapterEditor>()->Back();
    ASSERT_TRUE(WaitForState("StateBookChapterSituation") && Settle());
    Current<StateBookChapterSituation>()->Back();
    ASSERT_TRUE(WaitForState("StateMain") && Settle());
  }
}

TEST_F(StateBookChapterSituationTest, TwoTapsOnNextSendOneSave) {
  StateBookChapterSituation* stage = OpenStage();
  ASSERT_NE(stage, nullptr);
  // Without a chosen option JobNetwork would skip this request, and the count of one could not be
  // reached.
  Press(&stage->uiSituation()->situations[1].btn->gameObject());
  backend::Fault held;
  held.kind = backend::Fault::Delay;
  held.delaySeconds = kHeldSeconds;
  // Keeps the first save unanswered while the later taps arrive.
  server().SetFault(kStepAdd, held);
  ForgetRequests();
  // Past the touch-blocking cover too: the button's action itself sends once.
  stage->uiSituation()->TopBar()->btnNext->onClick().OnNext();
  stage->uiSituation()->TopBar()->btnNext->onClick().OnNext();
  // The first two taps fall into the same frame; the third comes two frames later, with the save
  // still waiting.
  host().RunFrames(2);
  stage->uiSituation()->TopBar()->btnNext->onClick().OnNext();
  ASSERT_TRUE(WaitForState("StateBookChapterEditor") && Settle());
  // Reaching the editor shows that the first save went through; one request shows that the other
  // taps added none.
  EXPECT_EQ(RequestsTo(kStepAdd).size(), 1u);
}

TEST_F(StateBookChapterSituationTest, AResumedChapterBuildsTheStageBehindTheEditorWithoutASlide) {
  // The chapter was left at its climax, planned to end at 12.
  ReadingRequests::ReqStudioBookStepAdd(chapter_.chapter_key, 3, nullptr, nullptr, {});
  // The step saved just above is 3, the position of Climax, which the page must light at the end.
  ReadingRequests::ReqStudioInChapterNo(book_.book_key, 12, nullptr, nullptr, {});
  // Both saves must have been answered before the stage reads them back, and before the record of
  // requests is cleared.
  ASSERT_TRUE(WaitForQuietWire("the saved stage"));
  ForgetRequests();
  // As the book pick resumes a chapter: both stages without pages, then the editor over them.
  auto param = Record(gm().CurrentState());
  param->cmd = AbstractGameState::IGNORE_PAUSE;
  gm().PushState<StateBookChapterWorldBuilding>(param);
  // PushState, unlike the PushStateAsync of the other tests, leaves the state without a page, as
  // the null check below confirms.
  gm().PushState<StateBookChapterSituation>(param);
  auto* stage = Current<StateBookChapterSituation>();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->uiSituation(), nullptr);
  // The three states share this record, so the change is seen by the two already pushed as well.
  param->cmd = AbstractGameState::HIDE_SENDER_STATE_UI;
  gm().PushStateAsync<StateBookChapterEditor>(param);
  ASSERT_TRUE(WaitForState("StateBookChapterEditor") && Settle());
  // The stage has had no page so far, so it must not have asked for anything yet.
  EXPECT_TRUE(RequestsTo(kStepList).empty());
  UI::Base* editorPage = Current<StateBookChapterEditor>()->uiOwn();
  ASSERT_NE(editorPage, nullptr);

  // The page is built while the editor's page still shows: hold the read to look at both.
  backend::Fault held;
  held.kind = backend::Fault::Delay;
  held.delaySeconds = kHeldSeconds;
  // OnLoad shows the page before it waits for this reply, so the delay leaves time to look at the
  // page behind the editor's.
  server().SetFault(kStepList, held);
  Current<StateBookChapterEditor>()->Previous();
  // Waits for the page rather than for the state, because the editor is still the current state
  // while the read is held.
  ASSERT_TRUE(RunUntil([&] { return stage->uiSituation() != nullptr; }, "the stage's page"));
  host().RunFrames(3);
  Page* page = stage->uiSituation();
  ASSERT_NE(Current<StateBookChapterEditor>(), nullptr);
  ASSERT_EQ(Current<StateBookChapterEditor>()->uiOwn(), editorPage);
  EXPECT_TRUE(page->gameObject().activeSelf());
  // A lower sibling index is drawn earlier, so the stage's page lies behind the editor's.
  EXPECT_LT(page->gameObject().GetSiblingIndex(), editorPage->gameObject().GetSiblingIndex());
  const platform::Vector2 rest = page->CachedRectTransform().anchoredPosition;
  // A page about to slide in would start off to the side; this one must already be at rest.
  EXPECT_EQ(rest.x, 0);

  ASSERT_TRUE(WaitForState("StateBookChapterSituation") && Settle());
  EXPECT_EQ(Field(kStepList, "chapter_key"), std::to_string(chapter_.chapter_key));
  EXPECT_EQ(Chosen(*page), std::vector<int>{3});
  EXPECT_EQ(page->FinalEdition(), "12");
  // Checked again after the read, since OnLoad would start a slide only once the reply is in.
  EXPECT_EQ(page->CachedRectTransform().anchoredPosition.x, rest.x);
  EXPECT_EQ(stage->Param(), param);
  // OnResume puts these two flags into the shared record before it calls OnLoad.
  EXPECT_TRUE(param->Has(AbstractGameState::STOP_TWEENING));
  EXPECT_TRUE(param->Has(AbstractGameState::FIND_SIBLING));
  // Its buttons are bound: Next opens the editor again.
  TapNext(*stage);
  EXPECT_TRUE(WaitForState("StateBookChapterEditor"));
}

// The same Back tap from the same stack ends in three places, depending on senderStateId alone.
TEST_F(StateBookChapterSituationTest, BackLeavesByTheScreenThatOpenedTheFlow) {
  platform::Lifetime lifetime;
  std::vector<int> workroomTabs;
  // Records the tab of each message; the subscription is tied to the lifetime declared above,
  // which outlasts the loop.
  platform::MessageBroker::Default().Receive<GoToWorkRoomMessage>(
      lifetime, [&](const GoToWorkRoomMessage& m) { workroomTabs.push_back(m.tabIndex); });
  // From the book pick, Back skips the world-building stage and returns to the list. From Main it
  // goes down one state. From the new book notice it goes to the main screen and also asks for
  // workroom tab 1.
  struct Case {
    const char* name;
    EGameState sender;
    const char* landsOn;
    std::vector<int> workroomTabs;
  } cases[] = {
      {"book pick", EGameState::BookList, "StateBookList", {}},
      {"another screen", EGameState::Main, "StateBookChapterWorldBuilding", {}},
      {"novel creation's notice", EGameState::NewBookNotice, "StateMain", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open("StateBookList"));
    auto param = Record(gm().CurrentState());
    // Set before the pushes, and the one record serves both stages.
    param->senderStateId = c.sender;
    gm().PushStateAsync<StateBookChapterWorldBuilding>(param);
    ASSERT_TRUE(WaitForState("StateBookChapterWorldBuilding") && Settle());
    ASSERT_NE(OpenStage(param), nullptr);
    // Leaves only messages sent by the Back tap for the comparison.
    workroomTabs.clear();
    Press(&Current<StateBookChapterSituation>()->uiSituation()->TopBar()->btnBack->gameObject());
    ASSERT_TRUE(WaitForState(c.landsOn) && Settle());
    // Gives a message sent just after the landing time to arrive, and an unexpected one time to
    // show itself.
    host().RunFrames(2);
    EXPECT_EQ(workroomTabs, c.workroomTabs);
    // The landing state differs per case, so the stack is emptied before the next one begins.
    gm().PopAllState(false, false, false);
    ASSERT_TRUE(GoToMain());
  }
}

// No leaves the editor by the sender: to the list from the book pick, one state down otherwise.
// Yes must not leave by itself.
TEST_F(StateBookChapterSituationTest, TheEditorsBackKeyAsksThenLeavesByTheSender) {
  struct Case {
    const char* name;
    EGameState sender;
    UI::ePopupResult answer;
    const char* landsOn;
  } cases[] = {
      {"no, from the book pick", EGameState::BookList, UI::ePopupResult::No, "StateBookList"},
      {"no, from another screen", EGameState::Main, UI::ePopupResult::No, "StateBookChapterSituation"},
      {"yes keeps the writer until the editor saves", EGameState::BookList, UI::ePopupResult::Yes,
       "StateBookChapterEditor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open("StateBookList"));
    auto param = Record(gm().CurrentState());
    param->senderStateId = c.sender;
    // Opened directly over the list, without the world-building stage in between.
    ASSERT_NE(OpenStage(param), nullptr);
    TapNext(*Current<StateBookChapterSituation>());
    ASSERT_TRUE(WaitForState("StateBookChapterEditor") && Settle());
    host().PressBack();
    host().RunFrames(2);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(PopupText(), TxtMgr::Get("Editor_Cancel"));
    ASSERT_NE(Popup(), nullptr);
    // The lambda-free choice works on pointers to the two buttons, so the same tap path serves
    // both answers.
    Press(&(c.answer == UI::ePopupResult::No ? Popup()->btnNo : Popup()->btnYes)->gameObject());
    ASSERT_TRUE(WaitForState(c.landsOn) && Settle());
    EXPECT_EQ(Popup(), nullptr);
    gm().PopAllState(false, false, false);
    ASSERT_TRUE(GoToMain());
  }
}

// Leaves the stage while one of its saves is unanswered, then lets the answer arrive: it must open
// no editor and show no popup.
TEST_F(StateBookChapterSituationTest, AStageLeftMidSaveDropsTheReply) {
  struct Case {
    const char* name;
    const char* heldPath;
    // 0 when the stage save is held, as the state is gone before the plan's turn; 1 when the plan
    // was already on its way.
    size_t planned;  // "studio/inchapterno" requests sent
  } cases[] = {
      {"while saving the stage", kStepAdd, 0},
      {"while saving the plan", kPlanned, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateBookChapterSituation* stage = OpenStage();
    ASSERT_NE(stage, nullptr);
    Press(&stage->uiSituation()->situations[0].btn->gameObject());
    stage->uiSituation()->inpNum->SetText("9", true);
    backend::Fault held;
    held.kind = backend::Fault::Delay;
    held.delaySeconds = kHeldSeconds;
    server().SetFault(c.heldPath, held);
    ForgetRequests();
    TapNext(*stage);
    // The backend records a held request once it has answered it; these frames on the manual clock come first.
    if (std::string(c.heldPath) == kPlanned) {
      // The stage save must be answered first, or the test would leave before the held plan
      // request is sent.
      ASSERT_TRUE(RunUntil([&] { return !RequestsTo(kStepAdd).empty(); }, "the stage saved"));
    }
    // Gives the held request time to go out before the stage is left.
    host().RunFrames(5);
    stage->Back();
    ASSERT_TRUE(WaitForState("StateMain") && Settle());
    // Without waiting for the late answer, the checks below would pass before there was anything
    // to drop.
    ASSERT_TRUE(RunUntil([&] { return !RequestsTo(c.heldPath).empty(); }, "the held reply"));
    ASSERT_TRUE(WaitForQuietWire("the held reply"));
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_EQ(RequestsTo(kPlanned).size(), c.planned);
    EXPECT_EQ(Popup(), nullptr);
    // A hold left on the stage save would also slow the second case, which needs that save
    // answered at once.
    server().ClearFaults();
  }
}

}  // namespace
