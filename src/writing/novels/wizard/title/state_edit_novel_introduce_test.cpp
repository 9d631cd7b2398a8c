/*
 * Drives the introduction edit through its real page against a test server, by typing, tapping and
 * confirming popups. The first test covers when complete lights up. The second runs a refusal, a
 * cancel and a save from the main screen and compares the pushed record with the backend's book.
 * The third opens the edit from the settings screen and checks what that screen shows after each
 * outcome.
 */
#include "writing/novels/wizard/title/state_edit_novel_introduce.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "platform/text/utf16.h"
#include "testing/novel_step_fixture.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/settings/ui_contents_edit_novel_v2.h"
#include "writing/novels/settings/ui_page_novel_edit.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_introduce.h"
#include "writing/novels/wizard/title/ui_page_edit_novel_introduce.h"

namespace {

using GameState::StateEditNovel_Introduce;

const std::string kPage = novelsteps::kPages + "UI_Page_EditNovel_Introduce/";
const std::string kInput = kPage + "Contents/InputField";
const std::string kComplete = kPage + "TopBar/ObjComplete/BtnComplete";
const std::string kBack = kPage + "TopBar/BtnBack";
constexpr const char* kBook = "겨울 숲의 노래";
constexpr const char* kIntroEdit = "/api/bookintroedit";

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class StateEditNovelIntroduceTest : public novelsteps::StepFixture {
 protected:
  // The pushed record is kept in record_, so that a test can tell it apart from the copy the edit
  // works on.
  StateEditNovel_Introduce* OpenEdit() {
    record_ = EditRecord(kBook);
    return Push<StateEditNovel_Introduce>(record_, "StateEditNovel_Introduce");
  }
  UI::UI_Contents_MakeNovel_Introduce& Form(StateEditNovel_Introduce& edit) { return *edit.stateUI->contents; }
  // A frame runs first, so that the button has a chance to follow the text typed just before.
  bool CompleteLit(StateEditNovel_Introduce& edit) {
    host().RunFrames(1);
    return edit.stateUI->topBar->objCompleteOn->activeSelf();
  }

  std::shared_ptr<NovelEditStateParam> record_;
};

TEST_F(StateEditNovelIntroduceTest, OpensWithTheSavedIntroductionAndCompleteWaitsForAChange) {
  StateEditNovel_Introduce* edit = OpenEdit();
  ASSERT_NE(edit, nullptr);
  const std::string saved = record_->novelInfo.book.book_summary;
  EXPECT_EQ(Form(*edit).InputString(), saved);
  EXPECT_FALSE(Form(*edit).IsTipShown());
  EXPECT_FALSE(CompleteLit(*edit));
  EXPECT_EQ(edit->stateUI->topBar->txtTitle->text, TxtMgr::Get("Title_Edit_Novel_Introduce"));
  // Three spaces differ from the saved text, yet blank text must not light complete.
  ASSERT_TRUE(Type(kInput, "   "));
  EXPECT_FALSE(CompleteLit(*edit));
  ASSERT_TRUE(Type(kInput, "눈 덮인 숲에서 노래하는 늑대."));
  EXPECT_TRUE(CompleteLit(*edit));
  // Typing changes nothing the settings screen holds.
  EXPECT_EQ(record_->novelInfo.book.book_summary, saved);
}

TEST_F(StateEditNovelIntroduceTest, AnIntroductionIsTheBooksOnlyOnceSaved) {
  // Each moon takes two UTF-16 units, so 100 of them are exactly the 200 units the field may hold.
  // The last case types 130, which is 260 units, and expects the field to keep the first 100
  // whole.
  const std::string moons = Repeat("🌙", 100);
  struct Case {
    const char* name;
    std::string typed;
    std::string refusal;  // empty: the server takes it
    bool cancel;
    std::string popup;
    bool saved;
  } cases[] = {
      {"refused", "거절될 소개", "{\"result\":{\"err\":111,\"msg\":\"수정할 수 없는 작품입니다\"}}", false,
       "수정할 수 없는 작품입니다(111)", false},
      {"cancelled", "취소될 소개", "", true, "", false},
      {"200 units of emoji", Repeat("🌙", 130), "", false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateEditNovel_Introduce* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    const std::string before = record_->novelInfo.book.book_summary;
    ASSERT_TRUE(Type(kInput, c.typed));
    // Later checks compare with what the field kept, not with what was typed, since the field may
    // have cut it.
    const std::string shown = Form(*edit).InputString();
    EXPECT_LE(platform::text::Utf16Length(shown), 200u);
    ASSERT_TRUE(CompleteLit(*edit));
    if (!c.refusal.empty()) {
      // The fault is set only for this round's save and cleared again below, so that the next
      // round meets a normal server.
      server().SetFault(kIntroEdit, testhost::Replying(c.refusal));
    }
    if (c.cancel) {
      ASSERT_TRUE(Tap(kBack));
      host().RunFrames(2);
      Confirm<UI::UI_Popup_Common_B>();
    } else {
      ASSERT_TRUE(Tap(kComplete));
      // A second tap follows at once and its result is not checked. Whatever becomes of it, at
      // least one request must have gone out, carrying the text the field showed.
      host().Tap(kComplete);
      ASSERT_TRUE(WaitForQuietWire("the save"));
      EXPECT_GE(RequestsTo(kIntroEdit).size(), 1u);
      EXPECT_EQ(*Field(kIntroEdit, "intro"), shown);
    }
    host().RunFrames(3);
    if (!c.saved && !c.cancel) {
      // Refused, the edit stays with what was typed and says why.
      EXPECT_EQ(ShownText<UI::UI_Popup_Common_AB>(), c.popup);
      CloseAllPopups();
      EXPECT_EQ(CurrentStateName(), "StateEditNovel_Introduce");
      EXPECT_EQ(Form(*edit).InputString(), shown);
      server().ClearFaults();
      BackToMain();
    } else {
      ASSERT_TRUE(WaitForState("StateMain"));
      ASSERT_TRUE(Settle());
    }
    if (c.cancel) {
      EXPECT_TRUE(RequestsTo(kIntroEdit).empty());
    }
    // This holds for the saved round too, because the edit writes the new text into its own copy
    // and never into the record it was given.
    EXPECT_EQ(record_->novelInfo.book.book_summary, before);
    // The expected text can be moons because the emoji round is the only one that saves; another
    // saving case would need its own expected text.
    EXPECT_EQ(BookPage(kBook).book.book_summary, c.saved ? moons : before);
    // Without this the cancelled round would still see the refused round's request and fail its
    // check that nothing was sent.
    ForgetRequests();
  }
}

TEST_F(StateEditNovelIntroduceTest, TheSettingsScreenShowsTheBackendsIntroductionAfterEachOutcome) {
  std::shared_ptr<NovelEditStateParam> book = EditRecord(kBook);
  const std::string saved = book->novelInfo.book.book_summary;
  // The settings screen is reached through the main state, so that the edit has a real screen
  // beneath it to go back to.
  gm().FindState<GameState::StateMain>(true)->ResetPageBindInfo(book->novelInfo.book.book_key, nullptr);
  ASSERT_TRUE(WaitForState("StateEditNovel"));
  ASSERT_TRUE(WaitForQuietWire("the settings"));
  // The saving case has to stay last: the two before it expect the text read at the start, which a
  // save replaces on the backend.
  struct Case {
    const char* name;
    std::string typed;
    bool refuse;
    bool cancel;
    std::string shown;
  } cases[] = {
      {"refused", "거절될 소개", true, false, saved},
      {"cancelled", "취소될 소개", false, true, saved},
      {"saved", "늑대가 부르는 겨울 노래. 🐺", false, false, "늑대가 부르는 겨울 노래. 🐺"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* settings = Current<GameState::StateEditNovel>();
    ASSERT_NE(settings, nullptr);
    // The edit gets the settings screen's own record, so a change leaking into it would show up in
    // the checks below.
    ASSERT_TRUE(Open("StateEditNovel_Introduce", settings->Param()));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Type(kInput, c.typed));
    if (c.refuse) server().SetFault(kIntroEdit, testhost::Replying("{\"result\":{\"err\":111,\"msg\":\"거절\"}}"));
    if (c.cancel) {
      ASSERT_TRUE(Tap(kBack));
      host().RunFrames(2);
      Confirm<UI::UI_Popup_Common_B>();
    } else {
      ASSERT_TRUE(Tap(kComplete));
      ASSERT_TRUE(WaitForQuietWire("the save"));
    }
    // A refusal leaves the edit open, so this round closes the popup and then leaves by back and
    // its question, as the cancelled one does.
    if (c.refuse) {
      host().RunFrames(2);
      EXPECT_EQ(ShownText<UI::UI_Popup_Common_AB>(), "거절(111)");
      CloseAllPopups();
      server().ClearFaults();
      ASSERT_TRUE(Tap(kBack));
      host().RunFrames(2);
      Confirm<UI::UI_Popup_Common_B>();
    }
    ASSERT_TRUE(WaitForState("StateEditNovel"));
    // The settings load again after the return; reading their texts earlier could catch the old
    // ones.
    ASSERT_TRUE(WaitForQuietWire("the settings' reload"));
    host().RunFrames(3);
    // The state is looked up afresh after the return instead of relying on the pointer from before
    // the edit.
    settings = Current<GameState::StateEditNovel>();
    ASSERT_NE(settings, nullptr);
    // The drawn text, the record behind the screen and the backend's book must all agree, so a
    // screen that merely kept its old text fails the saved round.
    EXPECT_EQ(settings->uiPage()->editNovel->txtIntro->text, c.shown);
    EXPECT_EQ(settings->Param()->novelInfo.book.book_summary, c.shown);
    EXPECT_EQ(BookPage(kBook).book.book_summary, c.shown);
    ForgetRequests();
  }
}

}  // namespace
