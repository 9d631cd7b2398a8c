// Notices and questions over real HTTP: the first 50 notices from the menu, dates with dots, a notice opened by its
// key (none for -1 and 0), an open card that survives scrolling, the body's links, and question cards that grow
// with their answers.
#include "account/state_setting_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/faq_data_element.h"
#include "account/notice_data_element.h"
#include "account/state_setting_faq.h"
#include "account/state_setting_web_view.h"
#include "account/ui_contents_unit_faq_element.h"
#include "account/ui_contents_unit_notice_element.h"
#include "account/ui_contents_unit_notice_element_top.h"
#include "account/ui_page_settings_faq.h"
#include "account/ui_page_settings_notice.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateSettingNotice;
using UI::UI_ContentsUnit_NoticeElement;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kMenuRows = "UICanvas/PagePanel/UI_Page_Settings/Scroll/Content/";
// The notice whose body carries the links to the terms pages.
constexpr int kLinkNotice = 3100;

class StateSettingNoticeTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    ASSERT_TRUE(Open("StateSetting"));
  }
  void TearDown() override { server().Stop(); }

  UI::InfinityScrollView* List() { return Current<StateSettingNotice>()->stateUI()->scrollView; }
  // Searches the list's data, not its cards, so it also finds a notice that is scrolled out of
  // view.
  std::shared_ptr<NoticeDataElement> Entry(int key) {
    UI::CellRow row =
        List()->Find([key](const UI::CellRow& r) { return r->Data<NoticeDataElement>()->data.notice_key == key; });
    return row ? row->Data<NoticeDataElement>() : nullptr;
  }
  // Looks only at the cards now in use. Inactive children are passed over, since a recycled card
  // may still hold an earlier notice's data. Null means that no card shows the notice at present,
  // even if the list has it.
  UI_ContentsUnit_NoticeElement* Card(int key) {
    platform::GameObject* content = List()->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* cell = content->child(i)->GetComponent<UI_ContentsUnit_NoticeElement>();
      if (cell && content->child(i)->activeSelf() && cell->Data && cell->Data->data.notice_key == key) return cell;
    }
    return nullptr;
  }
  // Starts from the menu and leaves the notice screen current. With a key it opens the screen
  // twice: once to get the rows from the backend, then again with those rows and the key as its
  // parameter.
  bool OpenNotices(std::optional<int> noticeKey = std::nullopt) {
    if (!Tap(std::string(kMenuRows) + "Notices") || !WaitForState("StateSettingNotice")) return false;
    AdvanceSeconds(0.5);
    if (!noticeKey) return true;
    // Opened again with a key, as a push or a home action names one.
    auto param = std::make_shared<SettingNoticeStateParam>();
    // The rows are copied before the pop, because List() reads them from the current notice
    // screen.
    for (const UI::CellRow& row : List()->Datas()) param->datas.push_back(row->Data<NoticeDataElement>()->data);
    param->notice_key = *noticeKey;
    Current<StateSettingNotice>()->PopState();
    if (!WaitForState("StateSetting")) return false;
    if (!Open("StateSettingNotice", param)) return false;
    AdvanceSeconds(0.5);
    return true;
  }
};

TEST_F(StateSettingNoticeTest, MenuListsTheFirstFiftyWithDottedDates) {
  ASSERT_TRUE(OpenNotices());
  // The state lists what it is handed, so the limit of 50 is already set when the menu asks for
  // the notices.
  EXPECT_EQ(List()->Datas().size(), 50u) << "the backend holds 56";
  UI_ContentsUnit_NoticeElement* first = Card(3107);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->textDate[0]->text, "2024.06.10");
  EXPECT_FALSE(first->orgShowObject->activeSelf());
  platform::GameObject* top = List()->RecyclingScrollRect()->header();
  ASSERT_NE(top, nullptr) << "a strip stands above the first card";
  EXPECT_NE(top->GetComponent<UI::UI_ContentsUnit_NoticeElement_Top>(), nullptr);
  // The y position grows upward, so the greater value is the higher one on the screen.
  EXPECT_GT(top->transform().anchoredPosition.y, first->transform().anchoredPosition.y) << "above it";
  EXPECT_EQ(UI_ContentsUnit_NoticeElement::DateText("2024-01-31"), "2024.01.31");
  // An empty date stays empty, with no dots put in.
  EXPECT_EQ(UI_ContentsUnit_NoticeElement::DateText(""), "");
}

TEST_F(StateSettingNoticeTest, KeyOpensThatNoticeAndNoKeyOpensNone) {
  struct Case {
    int key;
    int opened;
  };
  // 3080 is in the list and opens. 0 and -1 are not positive, so Focus isn't called. 99999 is
  // positive and does reach Focus, but no row has that key and all stay closed.
  for (const Case& c : {Case{3080, 3080}, Case{0, 0}, Case{-1, 0}, Case{99999, 0}}) {
    ASSERT_TRUE(OpenNotices(c.key)) << c.key;
    // Stays 0 if no row is open, which is the value the cases without a notice expect.
    int open = 0;
    for (const UI::CellRow& row : List()->Datas())
      if (row->Data<NoticeDataElement>()->isOpened) open = row->Data<NoticeDataElement>()->data.notice_key;
    EXPECT_EQ(open, c.opened) << c.key;
    if (c.opened) {
      EXPECT_NE(Card(c.opened), nullptr) << "scrolled into view";
    }
    // OpenNotices taps a row of the menu, so each pass has to end there.
    Current<StateSettingNotice>()->PopState();
    ASSERT_TRUE(WaitForState("StateSetting"));
  }
}

TEST_F(StateSettingNoticeTest, OpenCardSurvivesScrollingAway) {
  ASSERT_TRUE(OpenNotices());
  UI_ContentsUnit_NoticeElement* card = Card(3106);
  ASSERT_NE(card, nullptr);
  card->ForceOpen();
  AdvanceSeconds(0.1);
  EXPECT_TRUE(card->orgShowObject->activeSelf());
  const float closed = UI_ContentsUnit_NoticeElement::kClosedHeight;
  EXPECT_GT(card->transform().sizeDelta.y, closed);
  // Row 45 is far enough down to take the first cards out of view, where the list can reuse them
  // for other notices. The open mark has to live in the row's data to come back.
  List()->RecyclingScrollRect()->ScrollToCell(45, 0);
  AdvanceSeconds(0.1);
  List()->RecyclingScrollRect()->ScrollToCell(0, 0);
  AdvanceSeconds(0.1);
  // The card is looked up again, since the earlier pointer may now show another notice.
  ASSERT_NE(Card(3106), nullptr);
  EXPECT_TRUE(Card(3106)->orgShowObject->activeSelf());
  EXPECT_TRUE(Entry(3106)->isOpened);
}

TEST_F(StateSettingNoticeTest, LinksOpenTermsPagesAndOnlyWebAddressesLeaveTheApp) {
  ASSERT_TRUE(OpenNotices());
  // Notice 3107 stands at row 0 and the keys fall by one per row, so 3100 is at row 3107 - 3100 =
  // 7.
  List()->RecyclingScrollRect()->ScrollToCell(7, 0);
  AdvanceSeconds(0.1);
  UI_ContentsUnit_NoticeElement* card = Card(kLinkNotice);
  ASSERT_NE(card, nullptr);
  struct Case {
    const char* link;
    std::vector<std::string> opened;
  };
  // Only the https address reaches the device's browser; the script and the app's own scheme open
  // nothing. All three log the same error, as none of them is a link name the app handles itself.
  for (const Case& c : {Case{"https://lumendeck.kr/event", {"https://lumendeck.kr/event"}},
                        Case{"javascript:alert(1)", {}}, Case{"lumendeck://home", {}}}) {
    // Cleared on every pass, so each comparison sees just the addresses opened by its own link.
    host().device().openedUrls.clear();
    ForgetRequests();
    card->OnClickHyperLink(c.link);
    AdvanceSeconds(0.2);
    EXPECT_EQ(host().device().openedUrls, c.opened) << c.link;
    EXPECT_TRUE(PathsInOrder().empty()) << c.link;
    EXPECT_TRUE(host().log().ContainsError(std::string("link is not managed!:") + c.link)) << c.link;
  }
  // A second tap while the first one's request is out sends nothing.
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  // Just one request is held, so a second one sent by mistake would go through and show up in the
  // count.
  hold.times = 1;
  server().SetFault("/api/viewterms", hold);
  ForgetRequests();
  card->OnClickHyperLink("privacy");
  ASSERT_TRUE(WaitForRequest("/api/viewterms"));
  card->OnClickHyperLink("privacy");
  // Leaves time for a second request to arrive before the first is let go.
  AdvanceSeconds(0.2);
  server().ReleaseHeld("/api/viewterms");
  ASSERT_TRUE(WaitForState("StateSettingWebView"));
  EXPECT_EQ(RequestsTo("/api/viewterms").size(), 1u);
  Current<GameState::StateSettingWebView>()->Back();
  ASSERT_TRUE(WaitForState("StateSettingNotice"));
  AdvanceSeconds(0.3);

  struct Terms {
    const char* link;
    const char* type;
    const char* titleKey;
  };
  // The type numbers don't follow the order of the links: privacy asks for 2, terms for 0,
  // payment-terms for 1 and policy for 3.
  for (const Terms& t : {Terms{"privacy", "2", "Setting_PersonalInfo"}, Terms{"terms", "0", "Setting_Terms"},
                         Terms{"payment-terms", "1", "Setting_PaymentTerms"}, Terms{"policy", "3", "Setting_Policy"}}) {
    ForgetRequests();
    // Fetched anew on each pass, because the list may have given the notice another card while the
    // web page was open.
    UI_ContentsUnit_NoticeElement* shown = Card(kLinkNotice);
    ASSERT_NE(shown, nullptr);
    // The link sits in the body, which has to be unfolded before it can be tapped.
    shown->ForceOpen();
    AdvanceSeconds(0.1);
    const std::string body = shown->textDesc->gameObject().Path();
    // Taps the link in the text itself, where the cases above called the card's handler directly.
    ASSERT_TRUE(TapLink(body, t.link)) << t.link;
    ASSERT_TRUE(WaitForState("StateSettingWebView")) << t.link;
    EXPECT_EQ(RequestsTo("/api/viewterms").size(), 1u) << t.link;
    EXPECT_EQ(Field("/api/viewterms", "terms_type"), t.type) << t.link;
    Current<GameState::StateSettingWebView>()->Back();
    ASSERT_TRUE(WaitForState("StateSettingNotice"));
    AdvanceSeconds(0.3);
  }
}

TEST_F(StateSettingNoticeTest, EmptyListShowsAnEmptyScreen) {
  // The reply is a success with no entries, so the screen still opens; an error would test
  // something else.
  server().SetFault("/api/cs/inquiryList",
                    testhost::Replying(R"({"result":{"err":0},"notice":{"last_page":1,"total":0,"data":[]}})"));
  ASSERT_TRUE(OpenNotices());
  EXPECT_TRUE(List()->Datas().empty());
}

TEST_F(StateSettingNoticeTest, QuestionCardGrowsWithItsAnswer) {
  ASSERT_TRUE(Tap(std::string(kMenuRows) + "FAQ"));
  ASSERT_TRUE(WaitForState("StateSettingFAQ"));
  AdvanceSeconds(0.5);
  UI::InfinityScrollView* list = Current<GameState::StateSettingFAQ>()->stateUI()->scrollView;
  ASSERT_FALSE(list->Datas().empty());
  platform::GameObject* content = list->RecyclingScrollRect()->content();
  UI::UI_ContentsUnit_FaqElement* card = nullptr;
  // Takes the first question card found; children without that component give null and the search
  // goes on.
  for (size_t i = 0; i < content->childCount() && !card; ++i)
    card = content->child(i)->GetComponent<UI::UI_ContentsUnit_FaqElement>();
  ASSERT_NE(card, nullptr);
  card->btnOpen->onClick().OnNext();
  AdvanceSeconds(0.1);
  // Measured after the card is opened, when the answer is laid out.
  const float answer = card->textDesc->preferredHeight();
  // An open card is its open title, the answer and 40 more: a title of 30 and an answer of 100
  // would make 170.
  EXPECT_FLOAT_EQ(card->transform().sizeDelta.y, card->textTitle[0]->preferredHeight() + answer + 40);
  EXPECT_TRUE(card->orgShowObject->activeSelf());
  card->btnClose->onClick().OnNext();
  AdvanceSeconds(0.1);
  // A closed card is the height of the other title plus 25, with no share for the answer: a title
  // of 30 would make 55.
  EXPECT_FLOAT_EQ(card->transform().sizeDelta.y, card->textTitle[1]->preferredHeight() + 25);
}

}  // namespace
