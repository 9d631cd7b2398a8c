/*
 * Drives the support history screen against a test server, from opening it to answering a support
 * in the detail popup. The fixture boots an account, opens the state and looks up list rows and
 * the popup through what is active in the scene. Server faults replace, garble or hold replies,
 * while the recorded requests show what the client sent. ForgetRequests has to run before the
 * action whose requests are counted, and the wait for a quiet wire has to come after it, because
 * answers arrive asynchronously.
 */
#include "economy/support/state_support_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/ui_contents_unit_support_detail.h"
#include "economy/support/ui_contents_unit_support_fmeticon_detail.h"
#include "economy/support/ui_contents_unit_support_list.h"
#include "economy/support/ui_page_support_history.h"
#include "economy/support/ui_popup_support_detail.h"
#include "net/home_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/shop_fixture.h"

namespace {

using GameState::StateSupportHistory;
using UI::UI_ContentsUnit_Support_List;
using UI::UI_Page_Support_History;
using UI::UI_Popup_Support_Detail;

constexpr const char* kCount = "/api/support/getheartcnt";
constexpr const char* kReceived = "/api/support/getheartlist";
constexpr const char* kSent = "/api/support/sendheartlist";
constexpr const char* kSubmit = "/api/support/getheartsubmit";
constexpr const char* kWriter = "응원받는작가";
constexpr int kSampleHeart = 9005;

// Builds one row of a heart list as JSON text. The prices are fixed, so a row built here shows
// 1,200 whatever its type, answer state or block flag.
std::string Heart(int key, int type, int accept, int block, const std::string& date, int emoticon = 0) {
  return "{\"support_key\":" + std::to_string(key) + ",\"emoticon\":" + std::to_string(emoticon) +
         ",\"nick_nm\":\"궁정기록관\",\"item_nm\":\"응원 하트\",\"item_type\":" + std::to_string(type) +
         ",\"img_url\":\"\",\"accetp_type\":" + std::to_string(accept) +
         ",\"message\":\"힘내요\",\"coin\":1200,\"price\":1200,\"writerprice\":840,\"create_dt\":\"" + date +
         "\",\"user_block_type\":" + std::to_string(block) + "}";
}
backend::Fault FaultOf(backend::Fault::Kind kind) {
  backend::Fault fault;
  fault.kind = kind;
  return fault;
}
// Wraps rows in a successful reply, putting a comma before each row but the first: two rows A and
// B give data:[A,B], and no rows give data:[]. The total stays 0 whatever the number of rows.
std::string Hearts(const std::vector<std::string>& rows) {
  std::string body = R"({"result":{"err":0,"msg":""},"heartlist":{"last_page":1,"total":0,"data":[)";
  for (size_t i = 0; i < rows.size(); ++i) body += (i ? "," : "") + rows[i];
  return body + "]}}";
}

class SupportHistoryTest : public testhost::ShopFixture {
 protected:
  // A failed ASSERT returns from this helper alone, so the calling test goes on. The requests of
  // booting are forgotten here to keep them out of later counts.
  void BootWriter() {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_TRUE(GoToMain());
    ForgetRequests();
  }
  bool OpenHistory() {
    return Open("StateSupportHistory", std::make_shared<LoadStateParam>()) &&
           Entered("StateSupportHistory", "the support history");
  }
  // Null when another state is current, so tests call this only while the history screen is up.
  UI_Page_Support_History* Page() {
    auto* state = Current<StateSupportHistory>();
    return state ? state->uiPage() : nullptr;
  }
  // Finds the shown row for the entry at a position in the page's data. Scroll children are
  // matched by support_key instead of by child index, and inactive children are passed over. The
  // result is null when the position is past the end or no active child carries that entry.
  UI_ContentsUnit_Support_List* Row(int tab, size_t at) {
    UI::InfinityScrollView* list = tab == 0 ? Page()->scrollReceived : Page()->scrollSent;
    platform::GameObject* content = list->RecyclingScrollRect()->content();
    const std::vector<HeartListStructure> rows = Page()->Rows(tab);
    if (at >= rows.size()) return nullptr;
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* row = content->child(i)->GetComponent<UI_ContentsUnit_Support_List>();
      if (row && row->gameObject().activeSelf() && row->Data && row->Data->support_key == rows[at].support_key)
        return row;
    }
    return nullptr;
  }
  // Taps the row and waits out the slide. A popup that is loaded but not active in the hierarchy
  // counts as not opened, and a null row gives null, so Row's result can be passed straight in.
  UI_Popup_Support_Detail* OpenDetail(UI_ContentsUnit_Support_List* row) {
    if (!row || !Tap(row->btnMain->gameObject().Path())) return nullptr;
    AdvanceSeconds(kSlideSeconds);
    auto* popup = gm().GetUILoaded<UI_Popup_Support_Detail>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
};

TEST_F(SupportHistoryTest, ANonWriterSeesOnlyWhatTheySentWithoutTabsAndAPullReloadsIt) {
  BootWithCoins(0);
  // The receiving writer must exist before the support is sent further down, since its userKey is
  // looked up from this seeded account.
  backend::Account writer;
  writer.nickname = kWriter;
  server().SeedAccount(writer);
  ASSERT_TRUE(OpenHistory());
  EXPECT_FALSE(Page()->tabBar->gameObject().activeSelf());
  EXPECT_TRUE(Page()->objSent->activeSelf());
  EXPECT_FALSE(Page()->objReceived->activeSelf());
  EXPECT_TRUE(Page()->txtSentTitle->gameObject().activeSelf());
  EXPECT_TRUE(Page()->objEmptySent->activeSelf());
  EXPECT_EQ(Page()->txtEmptySent->text, TxtMgr::Get("Empty_Send_Support"));
  EXPECT_EQ(Page()->TabIndex(), UI_Page_Support_History::kSentTab);

  const int writerKey = server().FindAccount(kWriter)->userKey;
  // The support is sent by a direct request, behind the page's back, so the page keeps its empty
  // list until the reload message below.
  ASSERT_EQ(Call(&HomeRequests::ReqUseSupportItem, kSampleHeart, writerKey, std::string("응원")).result.err, 0);
  ForgetRequests();
  // This is the message the page's onPull produces, so it takes the pull's way through
  // OnReceiveMessage into JobLoad(true).
  gm().SendMessage(ReloadMessage(eReloadTarget::SupportHistory), true);
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  EXPECT_TRUE(RequestsTo(kReceived).empty());
  // The sent tab is current for a non-writer, so the reload skips the received list and asks for
  // the sent one once, with kPageSize as its page length.
  EXPECT_EQ(RequestsTo(kSent).size(), 1u);
  EXPECT_EQ(Field(kSent, "paginate"), "30");
  EXPECT_FALSE(Page()->objEmptySent->activeSelf());
  UI_ContentsUnit_Support_List* row = Row(1, 0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->txtName->text, std::string("To. ") + kWriter);
  EXPECT_EQ(row->txtPrice->text, "100");
}

TEST_F(SupportHistoryTest, AWriterLandsOnTheReceivedTabWithItsCountAndABlockedSenderDimmed) {
  BootWriter();
  ASSERT_TRUE(OpenHistory());
  EXPECT_TRUE(Page()->tabBar->gameObject().activeSelf());
  EXPECT_TRUE(Page()->objReceived->activeSelf());
  EXPECT_FALSE(Page()->objSent->activeSelf());
  EXPECT_FALSE(Page()->txtSentTitle->gameObject().activeSelf());
  const std::vector<HeartListStructure> rows = Page()->Rows(0);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(Page()->txtCount->text, "4");
  // Records that a blocked sender really occurred. Without this check the test would also pass on
  // data in which every sender is unblocked and the dimming is never looked at.
  bool sawBlocked = false;
  for (size_t i = 0; i < rows.size(); ++i) {
    UI_ContentsUnit_Support_List* row = Row(0, i);
    ASSERT_NE(row, nullptr);
    // A user_block_type of 0 means the sender's own name at full opacity; another value swaps in
    // the blocked nickname text and the reduced alpha.
    if (rows[i].user_block_type == 0) {
      EXPECT_EQ(row->txtName->text, "From. " + rows[i].nick_nm);
      EXPECT_FLOAT_EQ(row->txtName->color.a, 1.0f);
      continue;
    }
    sawBlocked = true;
    EXPECT_EQ(row->txtName->text, "From. " + TxtMgr::Get("Blocked_Nickname"));
    EXPECT_FLOAT_EQ(row->txtName->color.a, UI_ContentsUnit_Support_List::kBlockedAlpha);
  }
  EXPECT_TRUE(sawBlocked);
}

TEST_F(SupportHistoryTest, ARowShowsItsAnswerAndDayAndKeepsWhatItCannotRead) {
  BootWriter();
  // The three rows differ in answer state: 0 is unanswered, 1 is answered with emoticon 2, and 2
  // is a state the row has no text for. The last one also carries a date that cannot be parsed.
  server().SetFault(kReceived, testhost::Replying(Hearts({
                                   Heart(1, 3, 0, 0, "2024-08-01 13:22:10"),
                                   Heart(2, 4, 1, 0, "2024-07-28 09:10:00", 2),
                                   Heart(3, 3, 2, 0, "not a date"),
                               })));
  ASSERT_TRUE(OpenHistory());
  struct Case {
    size_t at;
    std::string status;
    bool read;
    bool notRead;
    std::string date;
  };
  // An unreadable date leaves the template's text standing, so the expected value is taken from a
  // freshly built template and not written out.
  const std::string templateDate =
      UI_ContentsUnit_Support_List::BuildTemplate()->GetComponent<UI_ContentsUnit_Support_List>()->txtDate->text;
  // The date keeps two digits of the year and loses its time: 2024-08-01 13:22:10 is shown as
  // 24.08.01.
  const Case cases[] = {
      {0, TxtMgr::Get("Support_Not_Read"), false, true, "24.08.01"},
      {1, TxtMgr::Get("Support_Read"), true, false, "24.07.28"},
      // An answer state it does not know, and a day it cannot read, leave the row's texts as they were.
      {2, "", false, true, templateDate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    UI_ContentsUnit_Support_List* row = Row(0, c.at);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txtPrice->text, "1,200");
    EXPECT_EQ(row->txtDate->text, c.date);
    // For the unknown answer state only price and date are compared; the other expectations in
    // that case are fillers.
    if (c.at == 2) continue;
    EXPECT_EQ(row->txtStatus->text, c.status);
    EXPECT_EQ(row->objRead->activeSelf(), c.read);
    EXPECT_EQ(row->objNotRead->activeSelf(), c.notRead);
  }
}

TEST_F(SupportHistoryTest, EmptyListsShowTheirNotices) {
  BootWriter();
  server().SetFault(kReceived, testhost::Replying(Hearts({})));
  ASSERT_TRUE(OpenHistory());
  EXPECT_TRUE(Page()->objEmptyReceived->activeSelf());
  EXPECT_EQ(Page()->txtEmptyReceived->text, TxtMgr::Get("Empty_Received_Support"));
  // Tab_1 is the sent list. Its reply is not replaced, so the notice below depends on the sample
  // writer having sent no support.
  ASSERT_TRUE(Tap(Page()->tabBar->gameObject().Path() + "/Tab_1"));
  EXPECT_TRUE(Page()->objSent->activeSelf());
  EXPECT_TRUE(Page()->objEmptySent->activeSelf());
}

TEST_F(SupportHistoryTest, AnsweringWithTheThirdEmoticonMarksTheSupportReadAndRefetchesTheReceivedList) {
  BootWriter();
  ASSERT_TRUE(OpenHistory());
  size_t unanswered = 0;
  const std::vector<HeartListStructure> rows = Page()->Rows(0);
  // Looks for an unanswered support of item type 3, because the checks below expect the heart
  // block and an enabled reply button. The assertion after the loop catches data that has no such
  // row.
  while (unanswered < rows.size() && (rows[unanswered].accetp_type != 0 || rows[unanswered].item_type != 3))
    ++unanswered;
  ASSERT_LT(unanswered, rows.size());
  const int key = rows[unanswered].support_key;
  UI_Popup_Support_Detail* popup = OpenDetail(Row(0, unanswered));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtDesc->text, TxtMgr::Get("Desc_Support_Item_Recv"));
  EXPECT_TRUE(popup->heartBlock->gameObject().activeSelf());
  EXPECT_FALSE(popup->fmeticonBlock->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnReply->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnReply->interactable);
  EXPECT_TRUE(popup->heartBlock->objNotAnswered->activeSelf());
  EXPECT_FALSE(popup->heartBlock->btnTo->interactable);
  EXPECT_TRUE(popup->heartBlock->btnFrom->interactable);
  ASSERT_TRUE(Tap(popup->btnReply->gameObject().Path()));
  ASSERT_TRUE(popup->objSelector->activeSelf());
  // Placed after the popup has opened and before the emoticon is chosen, so the counts below cover
  // just the answer and the refetch it causes.
  ForgetRequests();
  // The button index is the value sent: btnEmoticons[2] is the third button and goes out as
  // emoticon 2.
  ASSERT_TRUE(Tap(popup->btnEmoticons[2]->gameObject().Path()));
  // A second choice while the answer is out sends nothing.
  popup->OnClickEmoji(2);
  // A different emoticon is tried as well, so the guard cannot be one that merely ignores a repeat
  // of the same choice.
  popup->OnClickEmoji(3);
  ASSERT_TRUE(WaitForQuietWire("the answer and the refetch"));
  EXPECT_EQ(RequestsTo(kSubmit).size(), 1u);
  EXPECT_EQ(Field(kSubmit, "emoticon"), "2");
  EXPECT_EQ(Field(kSubmit, "support_key"), std::to_string(key));
  EXPECT_FALSE(popup->objSelector->activeSelf());
  EXPECT_FALSE(popup->btnReply->interactable);
  EXPECT_TRUE(popup->objReplyOff->activeSelf());
  EXPECT_TRUE(popup->heartBlock->objAnswered->activeSelf());
  // One request for the list and one for the count match JobRefreshReceived, which the popup's
  // answer sets off through a refresh message.
  EXPECT_EQ(RequestsTo(kReceived).size(), 1u);
  EXPECT_EQ(RequestsTo(kCount).size(), 1u);
  const std::vector<HeartListStructure> after = Page()->Rows(0);
  ASSERT_EQ(after.size(), rows.size());
  // The page's data is read again after the refetch, so this checks what the server stored and not
  // just how the popup redrew itself.
  EXPECT_EQ(after[unanswered].accetp_type, 1);
  EXPECT_EQ(after[unanswered].emoticon, 2);
  UI_ContentsUnit_Support_List* row = Row(0, unanswered);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->txtStatus->text, TxtMgr::Get("Support_Read"));
}

TEST_F(SupportHistoryTest, ARefusedAnswerLeavesThePopupAsItWas) {
  BootWriter();
  // This support exists in the replaced reply and not through a support sent on the server, which
  // is why answering it is expected to be refused.
  server().SetFault(kReceived, testhost::Replying(Hearts({Heart(77, 3, 0, 0, "2024-08-01 13:22:10")})));
  ASSERT_TRUE(OpenHistory());
  UI_Popup_Support_Detail* popup = OpenDetail(Row(0, 0));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Tap(popup->btnReply->gameObject().Path()));
  ForgetRequests();
  ASSERT_TRUE(Tap(popup->btnEmoticons[1]->gameObject().Path()));
  ASSERT_TRUE(WaitForQuietWire("the refused answer"));
  EXPECT_EQ(RequestsTo(kSubmit).size(), 1u);
  EXPECT_TRUE(popup->btnReply->interactable);
  EXPECT_TRUE(popup->heartBlock->objNotAnswered->activeSelf());
  // No refetch follows a refusal, and the reply button stays enabled so that the user can choose
  // again.
  EXPECT_TRUE(RequestsTo(kReceived).empty());
}

TEST_F(SupportHistoryTest, ASentEmoticonSupportShowsItsItemWithoutAReplyAndTheOwnNameUntappable) {
  BootWriter();
  // Type 4 selects the emoticon block of the popup, where type 3 selects the heart block.
  server().SetFault(kSent, testhost::Replying(Hearts({Heart(5, 4, 0, 0, "2024-08-01 13:22:10")})));
  ASSERT_TRUE(OpenHistory());
  ASSERT_TRUE(Tap(Page()->tabBar->gameObject().Path() + "/Tab_1"));
  UI_Popup_Support_Detail* popup = OpenDetail(Row(1, 0));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->txtDesc->text, "");
  EXPECT_FALSE(popup->btnReply->gameObject().activeSelf());
  EXPECT_TRUE(popup->fmeticonBlock->gameObject().activeSelf());
  EXPECT_FALSE(popup->heartBlock->gameObject().activeSelf());
  EXPECT_EQ(popup->fmeticonBlock->txtItemName->text, "응원 하트");
  EXPECT_EQ(popup->fmeticonBlock->txtTo->text, "To. <U>궁정기록관");
  // On a sent support the receiver's name can be tapped, while the From side is the user's own
  // name and cannot.
  EXPECT_TRUE(popup->fmeticonBlock->btnTo->interactable);
  EXPECT_FALSE(popup->fmeticonBlock->btnFrom->interactable);
}

TEST_F(SupportHistoryTest, EscapeWithTheSelectorOpenClosesTheWholePopup) {
  BootWriter();
  ASSERT_TRUE(OpenHistory());
  UI_Popup_Support_Detail* popup = OpenDetail(Row(0, 0));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Tap(popup->btnReply->gameObject().Path()));
  // A single press has to close both the emoticon selector and the popup, yet leave the history
  // state current. This fits the state's back key condition, which is false while the popup is
  // open.
  host().PressBack();
  AdvanceSeconds(kSlideSeconds);
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Support_Detail>(), nullptr);
  EXPECT_EQ(CurrentStateName(), "StateSupportHistory");
  // The next key goes back from the screen.
  host().PressBack();
  EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateSupportHistory"; }, "the way back"));
}

TEST_F(SupportHistoryTest, TheUnderlinedNameOpensTheProfileAndThePopupGoesOnceItLoaded) {
  BootWriter();
  ASSERT_TRUE(OpenHistory());
  UI_Popup_Support_Detail* popup = OpenDetail(Row(0, 0));
  ASSERT_NE(popup, nullptr);
  const std::string sender = Page()->Rows(0)[0].nick_nm;
  // Taps the name in the heart block, so the first received row has to be a heart support for this
  // test to work.
  ASSERT_TRUE(Tap(popup->heartBlock->btnFrom->gameObject().Path()));
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  ASSERT_TRUE(Settle());
  AdvanceSeconds(kSlideSeconds);
  // The popup is looked for after the profile state has loaded and settled and the slide has run
  // out, as it stays up until then.
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Support_Detail>(), nullptr);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

TEST_F(SupportHistoryTest, UnreadableOrLateRepliesLeaveTheScreenUsable) {
  BootWriter();
  // JobLoad asks for the count, the received list and the sent list in that order. The count is
  // answered normally, the received list is garbled, and the sent list is held back.
  server().SetFault(kReceived, FaultOf(backend::Fault::Garbage));
  server().SetFault(kSent, FaultOf(backend::Fault::Hold));
  ASSERT_TRUE(Open("StateSupportHistory", std::make_shared<LoadStateParam>()));
  // The sent list is the last request, so once it is held the count and the garbled list have
  // already been dealt with and can be checked.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kSent) == 1; }, "the held sent list"));
  EXPECT_TRUE(Page()->Rows(0).empty());
  EXPECT_FALSE(Page()->txtCount->text.empty());
  // Left while its last list is out: the answer reaches nothing.
  AdvanceSeconds(kSlideSeconds);
  host().PressBack();
  ASSERT_TRUE(RunUntil([&] { return CurrentStateName() != "StateSupportHistory"; }, "the way back"));
  // Released after the state was left, so the answer comes back when the screen that asked for it
  // is no longer current.
  server().ReleaseHeld(kSent);
  ASSERT_TRUE(WaitForQuietWire("the late list"));
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
}

TEST_F(SupportHistoryTest, AnAnswerThatComesAfterThePopupWentChangesNothing) {
  BootWriter();
  server().SetFault(kReceived, testhost::Replying(Hearts({Heart(78, 3, 0, 0, "2024-08-01 13:22:10")})));
  ASSERT_TRUE(OpenHistory());
  UI_Popup_Support_Detail* popup = OpenDetail(Row(0, 0));
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(Tap(popup->btnReply->gameObject().Path()));
  // The hold is set up just before the choice, so the requests that open the screen and the popup
  // are answered as usual.
  server().SetFault(kSubmit, FaultOf(backend::Fault::Hold));
  ASSERT_TRUE(Tap(popup->btnEmoticons[0]->gameObject().Path()));
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kSubmit) == 1; }, "the held answer"));
  host().PressBack();
  AdvanceSeconds(kSlideSeconds);
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Support_Detail>(), nullptr);
  // Cleared before the release, so a received list request found below could come from nothing but
  // the late answer.
  ForgetRequests();
  server().ReleaseHeld(kSubmit);
  ASSERT_TRUE(WaitForQuietWire("the late answer"));
  // No refresh comes of it: the popup that asked is gone.
  EXPECT_TRUE(RequestsTo(kReceived).empty());
}

}  // namespace
