/*
 * Opens the common popups and the outlink popup through the game manager, closes them by button,
 * back key or time, and checks what is shown and which results reached the caller. PopupTest loads
 * a small text table and collects results in results_ through the handler from Record. A common
 * popup is hidden on closing and the same object is shown again later, so state from an earlier
 * opening can still be there, and several tests check what survives. The outlink popup is
 * destroyed on closing instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_unit_outlink.h"
#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/popups/ui_popup_common_delete_id.h"
#include "app/popups/ui_popup_common_e.h"
#include "app/popups/ui_popup_common_g.h"
#include "app/popups/ui_popup_common_g2.h"
#include "app/popups/ui_popup_common_h.h"
#include "app/popups/ui_popup_outlink.h"
#include "content/texts/txt_mgr.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using UI::ePopupBtnType;
using UI::ePopupResult;
using Results = std::vector<ePopupResult>;

const std::string kPanel = "UICanvas/PopupPanel/";

// Null counts as not shown, but a pointer to a destroyed popup must not be passed, since it is
// read here.
bool Shown(const UI::Base* view) { return view && view->gameObject().activeInHierarchy(); }

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    // Keys left out of this table come back as the key itself, and the placeholder and top bar
    // checks below rely on that. The body text with two lines holds a backslash followed by the
    // letter n, not a line break.
    TxtMgr::SetTable({{"popup_confirm", "확인"},
                      {"popup_yes", "예"},
                      {"popup_no", "아니오"},
                      {"TextInput_Count", "{0}/{1}"},
                      {"Popup_Desc_Two_Lines", "첫 줄\\n둘째 줄"}});
  }

  GameManager& gm() { return host_.host(); }
  // The handler captures the fixture, so handlers given to different popups write to one list in
  // the order the results arrive.
  std::function<void(ePopupResult)> Record() {
    return [this](ePopupResult r) { results_.push_back(r); };
  }
  UI::UI_Popup_Common_A* OpenA(ePopupBtnType kind) {
    auto* popup = gm().ShowUI<UI::UI_Popup_Common_A>();
    popup->Set("제목", "내용", kind);
    popup->onResult = Record();
    return popup;
  }
  // The press and the frame belong together: the checks after Back expect the popups to have
  // handled the key already.
  void Back() {
    host_.PressBack();
    host_.RunFrames(1);
  }

  TestHost host_;
  Results results_;
};

// ---- opening, captions and texts ---------------------------------------------------------

TEST_F(PopupTest, YesOrNoShortcutShowsTheGivenCaptionsAndDeliversNoOnce) {
  auto* popup = gm().OpenPopupYesOrNo("탈퇴", "정말 떠나시겠어요?", "떠나기", "머무르기", Record());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtYes->text, "떠나기");
  EXPECT_EQ(popup->txtNo->text, "머무르기");
  EXPECT_EQ(popup->Title()->text, "탈퇴");
  EXPECT_FALSE(popup->btnConfirm->gameObject().activeSelf());

  EXPECT_EQ(host_.Tap(kPanel + "UI_Popup_Common_B/Box/BtnNo"), platform::TapResult::Clicked);
  EXPECT_FALSE(Shown(popup));
  // Nothing more reaches the caller: the button is gone and the back key is no longer watched.
  EXPECT_EQ(host_.Tap(kPanel + "UI_Popup_Common_B/Box/BtnNo"), platform::TapResult::Inactive);
  Back();
  EXPECT_EQ(results_, Results{ePopupResult::No});
}

TEST_F(PopupTest, YesOrNoShortcutWithoutCallbackStillCloses) {
  auto* popup = gm().OpenPopupYesOrNo("t", "c", "a", "b", nullptr);
  // Closing must not depend on a handler being there, so a null callback has to be skipped and not
  // called.
  EXPECT_EQ(host_.Tap(kPanel + "UI_Popup_Common_B/Box/BtnYes"), platform::TapResult::Clicked);
  EXPECT_FALSE(Shown(popup));
}

TEST_F(PopupTest, ButtonsAndDefaultCaptionsFollowTheKind) {
  struct Case {
    ePopupBtnType kind;
    bool confirm, yes, no;
  };
  // A Timer popup has no button at all, so the user's one way out before the time is up is the
  // back key.
  const Case cases[] = {
      {ePopupBtnType::Confirm, true, false, false},
      {ePopupBtnType::YesOrNo, false, true, true},
      {ePopupBtnType::YesNoConfirm, true, true, true},
      {ePopupBtnType::Timer, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto* popup = gm().ShowUI<UI::UI_Popup_Common_A>();
    // Captions changed by the previous opener do not carry over to one who calls Set.
    popup->SetButtonText("이전", "이전");
    // Both forms are called first, so that Set has old captions to replace whichever buttons the
    // kind shows.
    popup->SetButtonText("이전");
    popup->Set("t", "c", c.kind);
    EXPECT_EQ(popup->btnConfirm->gameObject().activeSelf(), c.confirm);
    EXPECT_EQ(popup->btnYes->gameObject().activeSelf(), c.yes);
    EXPECT_EQ(popup->btnNo->gameObject().activeSelf(), c.no);
    if (c.confirm) {
      EXPECT_EQ(popup->txtConfirm->text, "확인");
    }
    if (c.yes) {
      EXPECT_EQ(popup->txtYes->text, "예");
    }
    if (c.no) {
      EXPECT_EQ(popup->txtNo->text, "아니오");
    }
    popup->Hide();
  }
}

TEST_F(PopupTest, BackslashNInTheBodyBecomesALineBreak) {
  struct Case {
    std::string body, shown;
  };
  // In these literals a doubled backslash is one character. The third body is therefore two
  // backslashes and an n: the second backslash pairs with the n to make the break, and the first
  // one stays. A backslash at the very end or before another letter is kept as it is.
  const Case cases[] = {
      {TxtMgr::Get("Popup_Desc_Two_Lines"), "첫 줄\n둘째 줄"},
      {"a\\nb\\nc", "a\nb\nc"},
      {"\\\\n", "\\\n"},
      {"끝에 역슬래시\\", "끝에 역슬래시\\"},
      {"\\t는 그대로", "\\t는 그대로"},
  };
  for (const Case& c : cases) {
    auto* popup = gm().OpenPopupNormal("t", c.body);
    EXPECT_EQ(popup->TxtContents()->text, c.shown) << c.body;
  }
}

TEST_F(PopupTest, OnlyTitleShortcutsPutTheTextInTheBodyAndKeepTheTemplateTitle) {
  auto* popup = gm().OpenPopupOnlyTitleNormal("저장했습니다");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TxtContents()->text, "저장했습니다");
  EXPECT_EQ(popup->Title()->text, "알림");
  EXPECT_TRUE(popup->btnConfirm->gameObject().activeSelf());

  popup = gm().OpenPopupOnlyTitleYesOrNo("삭제할까요?", "삭제", "취소", Record());
  EXPECT_EQ(popup->TxtContents()->text, "삭제할까요?");
  EXPECT_EQ(popup->Title()->text, "알림");
  EXPECT_EQ(popup->txtYes->text, "삭제");
  EXPECT_EQ(host_.Tap(kPanel + "UI_Popup_Common_AB/Box/BtnYes"), platform::TapResult::Clicked);
  EXPECT_EQ(results_, Results{ePopupResult::Yes});
}

TEST_F(PopupTest, BlockedAccountPopupKeepsItsOwnTitleAndShowsTheExtraLine) {
  auto* popup = gm().ShowUI<UI::UI_Popup_Common_H>();
  popup->Set("무시되는 제목", "운영 정책 위반", ePopupBtnType::Confirm);
  popup->TextAdditionalDesc()->text = "2027-01-01 까지";
  EXPECT_EQ(popup->Title()->text, "이용 제한 안내");
  EXPECT_EQ(popup->TxtContents()->text, "운영 정책 위반");
  // Read through the scene path as well, which proves that the accessor returns the label that is
  // really in the box.
  EXPECT_EQ(host_.Find(kPanel + "UI_Popup_Common_H/Box/TextAdditionalDesc")->GetComponent<platform::Text>()->text,
            "2027-01-01 까지");
}

TEST_F(PopupTest, SetPositionMovesTitleAndBodyExceptOnInputPopups) {
  struct Case {
    UI::UI_Popup_Default* popup;
    bool bodyMoves;
  };
  const Case cases[] = {
      {gm().ShowUI<UI::UI_Popup_Common_A>(), true},
      {gm().ShowUI<UI::UI_Popup_Common_E>(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.popup->gameObject().name());
    const platform::Vector2 title = c.popup->storedTitlePos, body = c.popup->storedContentsPos;
    // Twice: the shift is from the template's place, not from wherever the label is now.
    c.popup->SetPosition();
    c.popup->SetPosition();
    // The template puts the title at 200, so it stands at 180 after both the first and the second
    // call; shifting from the current place would give 160. The input popup moves its title in the
    // same way but leaves the body where it was.
    EXPECT_EQ(c.popup->rtTitle->anchoredPosition, (platform::Vector2{title.x, title.y - 20}));
    EXPECT_EQ(c.popup->rtContents->anchoredPosition, (platform::Vector2{body.x, c.bodyMoves ? body.y - 20 : body.y}));
  }
}

// ---- closing: buttons, back key and timer ------------------------------------------------

TEST_F(PopupTest, BackKeyResultDependsOnTheKind) {
  struct Case {
    ePopupBtnType kind;
    Results delivered;
  };
  // The back key stands for the harmless answer of a kind: confirm where that is the one button,
  // no where there is a choice of two. The other two kinds close without reporting anything.
  const Case cases[] = {
      {ePopupBtnType::Confirm, {ePopupResult::Confirm}},
      {ePopupBtnType::YesOrNo, {ePopupResult::No}},
      {ePopupBtnType::YesNoConfirm, {}},
      {ePopupBtnType::Timer, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    results_.clear();
    auto* popup = OpenA(c.kind);
    Back();
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(results_, c.delivered);
    // A timer ends with the popup, and the handler is gone even for the kinds that report nothing.
    host_.RunFor(3);
    popup->Show();
    // The popup is shown again without Set or a new handler, so a tap now reaches a handler only
    // if the old one was kept. Timer has no active button, so nothing is tapped for it.
    platform::Button* first = popup->btnConfirm->gameObject().activeSelf() ? popup->btnConfirm : popup->btnYes;
    if (first->gameObject().activeSelf()) {
      EXPECT_EQ(host_.Tap(&first->gameObject()), platform::TapResult::Clicked);
    }
    EXPECT_EQ(results_, c.delivered);
    popup->Hide();
  }
}

TEST_F(PopupTest, TimerPopupClosesAfterItsLifeCycleOfGameTimeWithConfirm) {
  host_.runtime().SetTimeScale(0.5);
  auto* popup = OpenA(ePopupBtnType::Timer);
  host_.RunFor(3.9);  // 1.95 s of game time
  EXPECT_TRUE(Shown(popup));
  EXPECT_TRUE(results_.empty());
  // Adds 0.1 s of game time at half speed, 2.05 s in all, so the life cycle has to end between
  // 1.95 and 2.05 s. Measured in real time, the popup would have closed during the first run.
  host_.RunFor(0.2);
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(results_, Results{ePopupResult::Confirm});
}

TEST_F(PopupTest, TheLaterPopupIsInFrontAndOneBackPressClosesBoth) {
  auto* b = gm().OpenPopupYesOrNo("B", "b", "예", "아니오", Record());
  auto* a = OpenA(ePopupBtnType::Confirm);
  // The popup opened last has the higher sibling index, and that order decides which one is in
  // front and takes the touches.
  EXPECT_GT(a->gameObject().GetSiblingIndex(), b->gameObject().GetSiblingIndex());
  EXPECT_TRUE(gm().IsFrontPopup(UIHeader::EName::UI_Popup_Common_A, &a->gameObject()));
  EXPECT_FALSE(gm().IsFrontPopup(UIHeader::EName::UI_Popup_Common_B, &b->gameObject()));
  // The popup behind cannot be touched.
  EXPECT_EQ(host_.Tap(kPanel + "UI_Popup_Common_B/Box/BtnNo"), platform::TapResult::Blocked);

  Back();
  EXPECT_FALSE(Shown(a));
  EXPECT_FALSE(Shown(b));
  // Both popups answer the same key press, and the test does not fix which one comes first, so the
  // results are sorted before the comparison.
  std::sort(results_.begin(), results_.end());
  EXPECT_EQ(results_, (Results{ePopupResult::Confirm, ePopupResult::No}));
}

TEST_F(PopupTest, ShowingAShownPopupAgainStillDeliversTheBackKeyOnce) {
  auto* popup = OpenA(ePopupBtnType::Confirm);
  host_.RunFrames(1);
  // Shows the popup while it is open, without hiding it first. If that made it watch the back key
  // a second time, one press would deliver Confirm twice.
  gm().ShowUI<UI::UI_Popup_Common_A>();
  Back();
  // Two further frames give a second, late delivery the chance to turn up.
  host_.RunFrames(2);
  EXPECT_FALSE(Shown(popup));
  EXPECT_EQ(results_, Results{ePopupResult::Confirm});
}

// A handler that reopens its own popup and gives it a new handler: the new one must answer the
// next close, whichever way the first close came.
TEST_F(PopupTest, HandlerThatReopensTheSameVariantKeepsItsNewHandler) {
  enum class Path { Button, BackKey, Timer };
  struct Case {
    Path path;
    ePopupBtnType kind;
  };
  const Case cases[] = {
      {Path::Button, ePopupBtnType::YesOrNo},
      {Path::BackKey, ePopupBtnType::YesOrNo},
      {Path::Timer, ePopupBtnType::Timer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.path));
    std::vector<std::string> calls;
    // Closes whatever is open in the way the case asks for. The timer path waits 2.05 s at normal
    // speed, just past the life cycle of the popup.
    auto close = [&] {
      switch (c.path) {
        case Path::Button:
          host_.Tap(kPanel + "UI_Popup_Common_A/Box/BtnNo");
          break;
        case Path::BackKey:
          Back();
          break;
        case Path::Timer:
          host_.RunFor(2.05);
          break;
      }
    };
    auto* popup = gm().ShowUI<UI::UI_Popup_Common_A>();
    popup->Set("1", "첫 번째", c.kind);
    // This handler runs while the popup is closing, and it replaces onResult on the same object.
    // The popup therefore has to let go of the old handler before calling it: clearing the field
    // after the call would wipe the new handler, and "second" would be missing from the list.
    popup->onResult = [&](ePopupResult) {
      calls.push_back("first");
      auto* again = gm().ShowUI<UI::UI_Popup_Common_A>();
      again->Set("2", "두 번째", c.kind);
      again->onResult = [&](ePopupResult) { calls.push_back("second"); };
    };
    close();
    EXPECT_TRUE(Shown(popup));
    EXPECT_EQ(popup->TxtContents()->text, "두 번째");
    // The press that closed the first one does not close the second as well.
    host_.RunFrames(2);
    EXPECT_TRUE(Shown(popup));
    close();
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // The handlers refer to locals of this pass of the loop, so none may stay on the popup, which
    // lives on into the next pass.
    popup->onResult = nullptr;
  }
}

TEST_F(PopupTest, KeptHandlerAnswersAgainUntilTheBackKeyDropsIt) {
  auto* popup = gm().ShowUI<UI::UI_Popup_Common_deleteID>();
  // With this flag off, a button result leaves the handler in place, so both early taps report
  // Yes. The back key reports No and drops the handler all the same, so the tap after it adds
  // nothing: four closes give three results.
  popup->resetOnResult = false;
  popup->Set("탈퇴", "닉네임을 입력하세요", ePopupBtnType::YesOrNo);
  popup->onResult = Record();
  const std::string yes = kPanel + "UI_Popup_Common_deleteID/Box/BtnYes";
  host_.Tap(yes);
  // The flow shows the popup again when the nickname does not match, keeping its handler.
  popup->Show();
  host_.Tap(yes);
  popup->Show();
  Back();
  popup->Show();
  host_.Tap(yes);
  EXPECT_EQ(results_, (Results{ePopupResult::Yes, ePopupResult::Yes, ePopupResult::No}));
}

// ---- rows --------------------------------------------------------------------------------

TEST_F(PopupTest, SetTextsFillsOnlyTheRowsThatHaveBothTextsAndLabels) {
  auto* g = gm().ShowUI<UI::UI_Popup_Common_G>();
  // Old text goes into each row first, so a row that SetTexts skips can be told from one that it
  // clears.
  for (size_t i = 0; i < g->titles.size(); ++i) g->titles[i]->text = g->contents[i]->text = "이전";
  // Two titles, three contents and three rows make two filled rows: the third content has no title
  // to go with it, so the last row keeps its old text.
  g->SetTexts({"작품", "회차"}, {"달빛 정원", "12화", "남는 내용"});
  std::vector<std::pair<std::string, std::string>> rows;
  for (size_t i = 0; i < g->titles.size(); ++i) rows.emplace_back(g->titles[i]->text, g->contents[i]->text);
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{
                      {"작품", "달빛 정원"}, {"회차", "12화"}, {"이전", "이전"}}));

  auto* g2 = gm().ShowUI<UI::UI_Popup_Common_G2>();
  // Here the labels are the limit: three texts of each sort meet two rows, and the third pair is
  // dropped.
  g2->SetTexts("반려되었습니다", {"상태", "사유", "남는 제목"}, {"반려", "표지 규정", "남는 내용"});
  rows.clear();
  for (size_t i = 0; i < g2->titles.size(); ++i) rows.emplace_back(g2->titles[i]->text, g2->contents[i]->text);
  EXPECT_EQ(g2->desc->text, "반려되었습니다");
  EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::string>>{{"상태", "반려"}, {"사유", "표지 규정"}}));
}

// ---- input popups ------------------------------------------------------------------------

TEST_F(PopupTest, InputPopupStartsEmptyEachTimeItIsShown) {
  auto* popup = gm().ShowUI<UI::UI_Popup_Common_E>();
  popup->Set("카테고리", "", ePopupBtnType::YesOrNo);
  popup->inputField->nativeInput->Type("판타지");
  EXPECT_EQ(popup->GetInputValue(), "판타지");
  host_.Tap(kPanel + "UI_Popup_Common_E/Box/BtnNo");
  // Shown again without Set, so it is the showing itself that has to clear the typed text.
  gm().ShowUI<UI::UI_Popup_Common_E>();
  EXPECT_EQ(popup->GetInputValue(), "");
  EXPECT_EQ(popup->inputField->PlaceHolderText(), "PlaceHolder_Input_Category");
  EXPECT_TRUE(host_.Find(kPanel + "UI_Popup_Common_E/Box/InputField/Placeholder")->activeSelf());

  auto* del = gm().ShowUI<UI::UI_Popup_Common_deleteID>();
  EXPECT_EQ(del->inputField->PlaceHolderText(), "Placeholder_del_Account");
}

TEST_F(PopupTest, InputLimitCountsUtf16UnitsAndTheCounterShowsTypedAndMax) {
  struct Case {
    // A limit of 0 means no limit, and the counter then shows 0 as the maximum. Both counter
    // numbers are in UTF-16 units, not in bytes or visible characters.
    const char* name;
    int limit;
    std::string typed, kept, counter;
  };
  // Each of these syllables is one UTF-16 unit but three bytes in UTF-8, so a limit counted in
  // bytes would stop after five of them instead of fifteen.
  const std::string hangul17 = "가나다라마바사아자차카타파하거너더";
  const std::string hangul15 = "가나다라마바사아자차카타파하거";
  // The emoji takes two units. After 14 letters it would reach 16, so it is dropped whole and the
  // count stays at 14; after 13 letters it ends at exactly 15 and is kept.
  const Case cases[] = {
      {"cut to the limit", 15, hangul17, hangul15, "15/15"},
      {"a pair is never split", 15, "abcdefghijklmn😀", "abcdefghijklmn", "14/15"},
      {"a pair that fits counts two", 15, "abcdefghijklm😀", "abcdefghijklm😀", "15/15"},
      {"no limit", 0, hangul17 + hangul17, hangul17 + hangul17, "34/0"},
      {"empty", 15, "", "", "0/15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = gm().ShowUI<UI::UI_Popup_Common_E>();
    // The same popup object serves all cases, so the limit is set again each time, before the
    // typing that it has to cut.
    popup->SetMaxTextCount(c.limit);
    popup->inputField->nativeInput->Type(c.typed);
    host_.RunFrames(1);
    EXPECT_EQ(popup->GetInputValue(), c.kept);
    EXPECT_EQ(popup->textMaxCount->text, c.counter);
    popup->Hide();
  }
}

// ---- outlink popup -----------------------------------------------------------------------

class OutlinkPopupTest : public PopupTest {
 protected:
  using Rows = std::vector<std::pair<std::string, std::string>>;
  const std::vector<BookWhiteDomain_Ack> domains_ = {{"네이버 블로그", "blog.naver.com"}, {"유튜브", "youtube.com"}};

  UI::UI_Popup_Outlink* Open() {
    auto* popup = gm().ShowUI<UI::UI_Popup_Outlink>();
    popup->InitPopup(domains_);
    return popup;
  }
  // The rows a user sees, in order.
  Rows ShownRows() {
    Rows rows;
    platform::GameObject* list = host_.Find(kPanel + "UI_Popup_Outlink/Scroll/Content");
    for (size_t i = 0; list && i < list->childCount(); ++i) {
      platform::GameObject* row = list->child(i);
      auto* unit = row->GetComponent<UI::UI_ContentsUnit_Outlink>();
      // The hidden template row is a child of the same list and has the same component, so the
      // active check is what keeps it out of the result.
      if (row->activeSelf() && unit) rows.emplace_back(unit->txtServiceName->text, unit->txtDomain->text);
    }
    return rows;
  }
};

TEST_F(OutlinkPopupTest, ShowsOneRowPerDomainAndTheSameAfterClosingAndReopening) {
  const Rows expected = {{"네이버 블로그", "blog.naver.com"}, {"유튜브", "youtube.com"}};
  Open();
  EXPECT_EQ(ShownRows(), expected);
  EXPECT_EQ(host_.Find(kPanel + "UI_Popup_Outlink/TopBar/TxtLeftTitle")->GetComponent<platform::Text>()->text,
            "Title_Popup_Outlink_Desc");

  EXPECT_EQ(host_.Tap(kPanel + "UI_Popup_Outlink/TopBar/BtnClose"), platform::TapResult::Clicked);
  host_.RunFrames(1);
  EXPECT_EQ(host_.Find(kPanel + "UI_Popup_Outlink"), nullptr);

  // The new opening has to start from the template again. On the old object InitPopup would append
  // to the two rows already there, and four would show.
  Open();
  EXPECT_EQ(ShownRows(), expected);
}

TEST_F(OutlinkPopupTest, EmptyListShowsNoRowsAndTheBackKeyLeavesItOpen) {
  auto* popup = gm().ShowUI<UI::UI_Popup_Outlink>();
  popup->InitPopup({});
  EXPECT_TRUE(ShownRows().empty());
  // Unlike the common popups, this one does not close on the back key; its close button is the way
  // out.
  Back();
  EXPECT_TRUE(Shown(popup));
}

TEST_F(OutlinkPopupTest, CloseButtonDoesNothingBeforeTheTopBarIsGivenItsCallback) {
  auto* popup = gm().ShowUI<UI::UI_Popup_Outlink>();
  // The button takes the tap, but what it should do is set by InitPopup, which this test leaves
  // out, so the popup stays open.
  EXPECT_EQ(host_.Tap(kPanel + "UI_Popup_Outlink/TopBar/BtnClose"), platform::TapResult::Clicked);
  host_.RunFrames(1);
  EXPECT_TRUE(Shown(popup));
}

}  // namespace
