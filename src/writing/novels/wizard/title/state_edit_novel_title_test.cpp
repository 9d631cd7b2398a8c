/*
 * Runs the rename screen against a test host and server: a name is typed, checked, then saved,
 * refused or abandoned, and the tests compare what was sent, which screen is current and which
 * name each side holds. The first two tests push the step directly over a record kept in record_,
 * so a write that leaked out of the step's own copy would show there. The last one enters through
 * the settings screen, so that the screen's reload after each outcome is covered as well.
 */
#include "writing/novels/wizard/title/state_edit_novel_title.h"

#include <gtest/gtest.h>

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "testing/novel_step_fixture.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/settings/ui_contents_edit_novel_v2.h"
#include "writing/novels/settings/ui_page_novel_edit.h"
#include "writing/novels/wizard/title/ui_contents_make_novel_title.h"
#include "writing/novels/wizard/title/ui_page_edit_novel_title.h"

namespace {

using GameState::StateEditNovel_Title;

const std::string kPage = novelsteps::kPages + "UI_Page_EditNovel_Title/";
const std::string kInput = kPage + "Content/TitleRow/InputTitle";
const std::string kCheck = kPage + "Content/TitleRow/BtnCheckDup";
const std::string kComplete = kPage + "TopBar/ObjComplete/BtnComplete";
const std::string kBack = kPage + "TopBar/BtnBack";
constexpr const char* kBook = "달의 뒷면에서";
constexpr const char* kNameEdit = "/api/booknmedit";

class StateEditNovelTitleTest : public novelsteps::StepFixture {
 protected:
  // Keeps the very record that is handed to the step, so that a test can tell whether the step
  // wrote to its caller's data.
  StateEditNovel_Title* OpenEdit() {
    record_ = EditRecord(kBook);
    return Push<StateEditNovel_Title>(record_, "StateEditNovel_Title");
  }
  UI::UI_Contents_MakeNovel_Title& Form(StateEditNovel_Title& edit) { return *edit.stateUI->content; }
  // One frame runs before the look, so that a change made by the last tap or answer has had time
  // to reach the button.
  bool CompleteLit(StateEditNovel_Title& edit) {
    host().RunFrames(1);
    return edit.stateUI->topBar->objCompleteOn->activeSelf();
  }
  // Leaves the name checked and the success popup closed, the state Complete needs before it sends
  // anything. A failed ASSERT here ends only this helper, not the calling test.
  void TypeAndCheck(const std::string& name) {
    ASSERT_TRUE(Type(kInput, name));
    ASSERT_TRUE(Tap(kCheck));
    ASSERT_TRUE(WaitForQuietWire("the name check"));
    ASSERT_EQ(ShownText<UI::UI_Popup_Common_AB>(), TxtMgr::Get("Alert_Check_Novel_Title_Success"));
    Confirm<UI::UI_Popup_Common_AB>();
  }

  std::shared_ptr<NovelEditStateParam> record_;
};

TEST_F(StateEditNovelTitleTest, OpensWithTheBooksNameAndNothingToSave) {
  StateEditNovel_Title* edit = OpenEdit();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(Form(*edit).Title(), kBook);
  EXPECT_FALSE(Form(*edit).IsCheckEnabled());
  EXPECT_FALSE(Form(*edit).IsTipShown());
  EXPECT_FALSE(Form(*edit).IsGradeShown());
  EXPECT_FALSE(CompleteLit(*edit));
  EXPECT_EQ(edit->stateUI->topBar->txtTitle->text, TxtMgr::Get("Title_Edit_Novel_Title"));
  // OnClickComplete returns early while isNameChecked is false, as it is until a check passes, so
  // the tap must lead to neither a request nor a change of screen.
  ASSERT_TRUE(Tap(kComplete));
  host().RunFrames(3);
  EXPECT_TRUE(RequestsTo(kNameEdit).empty());
  EXPECT_EQ(CurrentStateName(), "StateEditNovel_Title");
}

TEST_F(StateEditNovelTitleTest, ARenameIsTheBooksOnlyOnceSaved) {
  struct Case {
    const char* name;
    std::string typed;
    std::string refusal;  // empty: the server takes it
    bool cancel;
    std::string popup;
    std::string after;  // the book's name on a second read
  } cases[] = {
      {"refused", "달의 앞면에서", "{\"result\":{\"err\":111,\"msg\":\"수정할 수 없는 작품입니다\"}}", false,
       "수정할 수 없는 작품입니다(111)", kBook},
      {"cancelled", "달의 옆면에서", "", true, "", kBook},
      {"saved", "달의 앞면에서 🌓", "", false, "", "달의 앞면에서 🌓"},
  };
  // The order matters: the refused and cancelled rows expect the server still to hold kBook, and
  // the saved row, which really renames the book, has to come last.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StateEditNovel_Title* edit = OpenEdit();
    ASSERT_NE(edit, nullptr);
    TypeAndCheck(c.typed);
    ASSERT_TRUE(CompleteLit(*edit));
    // The check alone changes nothing the settings screen holds.
    EXPECT_EQ(record_->novelInfo.book.book_nm, kBook);
    if (!c.refusal.empty()) server().SetFault(kNameEdit, testhost::Replying(c.refusal));
    if (c.cancel) {
      ASSERT_TRUE(Tap(kBack));
      host().RunFrames(2);
      Confirm<UI::UI_Popup_Common_B>();
    } else {
      ASSERT_TRUE(Tap(kComplete));
      // A second tap while the save is out sends nothing more (the loading cover may take it first).
      host().Tap(kComplete);
      ASSERT_TRUE(WaitForQuietWire("the rename"));
      ASSERT_EQ(RequestsTo(kNameEdit).size(), 1u);
      EXPECT_EQ(*Field(kNameEdit, "book_nm"), c.typed);
      EXPECT_EQ(*Field(kNameEdit, "book_key"), std::to_string(record_->novelInfo.book.book_key));
    }
    if (!c.popup.empty()) {
      host().RunFrames(2);
      // The server's message is shown with its error code in brackets: err 111 with its msg
      // becomes the message followed by (111).
      EXPECT_EQ(ShownText<UI::UI_Popup_Common_AB>(), c.popup);
      Confirm<UI::UI_Popup_Common_AB>();
      EXPECT_EQ(CurrentStateName(), "StateEditNovel_Title");
      // A refusal ends JobComplete before it closes completeLatch_ and leaves the name checked, so
      // the typed text stays and Complete can be tapped again.
      EXPECT_EQ(Form(*edit).Title(), c.typed);
      EXPECT_TRUE(CompleteLit(*edit));
      server().ClearFaults();
      // A refused rename leaves the step open, so the test has to leave it; the other two outcomes
      // return to the main screen by themselves.
      BackToMain();
    } else {
      ASSERT_TRUE(WaitForState("StateMain"));
      ASSERT_TRUE(Settle());
    }
    if (c.cancel) {
      EXPECT_TRUE(RequestsTo(kNameEdit).empty());
    }
    // Holds after a save too: JobComplete puts the new name into the step's deep copy, never into
    // the record pushed here.
    EXPECT_EQ(record_->novelInfo.book.book_nm, kBook);
    EXPECT_EQ(BookPage(c.after).book.book_nm, c.after);
    // Requests are counted per row. Without this, the refused row's rename would still be listed
    // when the cancelled row expects none.
    ForgetRequests();
  }
}

TEST_F(StateEditNovelTitleTest, TheSettingsScreenShowsTheBackendsNameAfterEachOutcome) {
  const int32_t bookKey = EditRecord(kBook)->novelInfo.book.book_key;
  gm().FindState<GameState::StateMain>(true)->ResetPageBindInfo(bookKey, nullptr);
  ASSERT_TRUE(WaitForState("StateEditNovel"));
  ASSERT_TRUE(WaitForQuietWire("the settings"));
  struct Case {
    const char* name;
    std::string typed;
    bool refuse;
    bool cancel;
    std::string shown;
  } cases[] = {
      {"refused", "달의 앞면에서", true, false, kBook},
      {"cancelled", "달의 옆면에서", false, true, kBook},
      {"saved", "달의 앞면에서 🌓", false, false, "달의 앞면에서 🌓"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* settings = Current<GameState::StateEditNovel>();
    ASSERT_NE(settings, nullptr);
    // Passes the settings screen's own record, so the check of that record below would also catch
    // a refused or cancelled name written into it.
    ASSERT_TRUE(Open("StateEditNovel_Title", settings->Param()));
    ASSERT_TRUE(Settle());
    TypeAndCheck(c.typed);
    if (c.refuse) server().SetFault(kNameEdit, testhost::Replying("{\"result\":{\"err\":111,\"msg\":\"거절\"}}"));
    if (c.cancel) {
      ASSERT_TRUE(Tap(kBack));
      host().RunFrames(2);
      Confirm<UI::UI_Popup_Common_B>();
    } else {
      ASSERT_TRUE(Tap(kComplete));
      ASSERT_TRUE(WaitForQuietWire("the rename"));
    }
    if (c.refuse) {
      host().RunFrames(2);
      EXPECT_EQ(ShownText<UI::UI_Popup_Common_AB>(), "거절(111)");
      CloseAllPopups();
      server().ClearFaults();
      // The refused step is still open, so it is left through the same question as a cancelled
      // one. All three rows then meet at the settings screen.
      ASSERT_TRUE(Tap(kBack));
      host().RunFrames(2);
      Confirm<UI::UI_Popup_Common_B>();
    }
    ASSERT_TRUE(WaitForState("StateEditNovel"));
    ASSERT_TRUE(WaitForQuietWire("the settings' reload"));
    host().RunFrames(3);
    // Looked up again after the reload instead of trusting the pointer taken before the rename
    // step was opened.
    settings = Current<GameState::StateEditNovel>();
    ASSERT_NE(settings, nullptr);
    // The label, the screen's record and a fresh read from the server must agree; a stale label
    // over a correct record would fail here.
    EXPECT_EQ(settings->uiPage()->editNovel->txtTitle->text, c.shown);
    EXPECT_EQ(settings->Param()->novelInfo.book.book_nm, c.shown);
    EXPECT_EQ(BookPage(c.shown).book.book_nm, c.shown);
    ForgetRequests();
  }
}

}  // namespace
