// A book's reader messages over real HTTP, as the sample writer: pages of 30 (29 end the list, 30 ask the next,
// a failed page asked again), the shown dates, a reader's message read back first, and a sender blocked through the
// report flow: the cell turns grey without its menu, stays so when it is scrolled away and back, and the same
// message on the book's dashboard below turns too.
#include "reading/state_dashboard_message.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/ui_contents_unit_report.h"
#include "kit/boards/ui_popup_report.h"
#include "net/reading_requests.h"
#include "net/service_requests.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/text/format.h"
#include "reading/state_dashboard_story.h"
#include "reading/ui_contents_dashboard_message.h"
#include "reading/ui_contents_unit_message.h"
#include "reading/ui_page_dashboard_message.h"
#include "reading/ui_page_dashboard_story.h"
#include "testing/feature_fixture.h"
#include "testing/paged_route.h"

namespace {

using GameState::StateDashboard_Message;
using UI::UI_ContentsUnit_Message;
using UI::UI_Page_Dashboard_Message;

constexpr const char* kMessages = "/api/studio/whisper/booklist";
constexpr const char* kSampleBook = "겨울 숲의 노래";
// Exactly ten characters with the two spaces counted: 3 + 1 + 2 + 1 + 3.
constexpr const char* kTenCharacters = "욕설이 너무 심해요";

// Wraps a payload in a reply without error. rest is pasted right behind the result object, so a
// non-empty one must begin with its own comma.
std::string Ok(const std::string& rest) { return R"({"result":{"err":0,"msg":""})" + rest + "}"; }

// Walks the tree depth first, parents before children, and skips an inactive node with everything
// under it, so cells that are switched off are not counted as shown.
void Collect(platform::GameObject* node, std::vector<UI_ContentsUnit_Message*>& into) {
  if (!node || !node->activeSelf()) return;
  if (auto* unit = node->GetComponent<UI_ContentsUnit_Message>()) into.push_back(unit);
  for (size_t i = 0; i < node->childCount(); ++i) Collect(node->child(i), into);
}

// Runs the message screen against the test server. Tests either read the server's own sample
// messages or call ServeMessages first, which puts pages_ in charge of the list's route.
class StateDashboardMessageTest : public testhost::FeatureFixture {
 protected:
  // Looks up the book's key by its name, because the requests take keys. The requests of the boot
  // and of this lookup are then forgotten, so that tests count only their own.
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    ASSERT_TRUE(WaitForQuietWire("the main screen's load"));
    const MyBookList_Ack shelf = Call(&ServiceRequests::ReqMyMainBookList, true, 1, 100);
    for (const BookStructure& b : shelf.booklist.data)
      if (b.book_nm == kSampleBook) book_ = b.book_key;
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  // Opens the screen the way a caller does, with the book in the parameter, and returns its page
  // once the first list has been answered. Null means that the state did not open or its load did
  // not settle, so tests assert on it.
  UI_Page_Dashboard_Message* OpenMessages() {
    auto param = std::make_shared<DashboardStoryStateParam>();
    param->book_key = book_;
    if (!Open("StateDashboard_Message", param) || !WaitForQuietWire("the message list")) return nullptr;
    auto* state = Current<StateDashboard_Message>();
    return state ? state->uiDashboard() : nullptr;
  }
  // Answers the list with as many made-up rows as pages_ is told for a page. Keys stay distinct
  // across pages: the third row of page 2 gets 2 * 100 + 2 + 1 = 203. createDt goes into each row
  // unchanged, so a test can send a date that does not read.
  void ServeMessages(const std::string& createDt = "2024-05-02 21:14:05") {
    pages_.Serve(server(), kMessages, [createDt](int page, int count) {
      std::string data;
      for (int i = 0; i < count; ++i)
        data += (i ? "," : "") + platform::text::Format(R"({{"whisper_key":{0},"chapter_title":"{1}화",)"
                                                        R"("content":"속삭임","create_dt":"{2}"}})",
                                                        page * 100 + i + 1, i + 1, createDt);
      return Ok(R"(,"whisper":{"data":[)" + data + "]}");
    });
  }
  // Page numbers in the order they were asked since the last ForgetRequests; a request without the
  // field shows up as "?" instead of being dropped.
  std::vector<std::string> PagesAsked() {
    std::vector<std::string> pages;
    for (const auto& r : RequestsTo(kMessages)) pages.push_back(r.Field("page").value_or("?"));
    return pages;
  }
  // Calls the page's end-of-scroll handler directly, without moving the list. It also serves where
  // no request is expected, as waiting for a quiet wire does not demand one.
  void ReachEnd(UI_Page_Dashboard_Message* page) {
    page->OnReachEndOfScroll();
    ASSERT_TRUE(WaitForQuietWire("the next page"));
  }
  static std::vector<UI_ContentsUnit_Message*> ShownUnits(platform::GameObject& root) {
    std::vector<UI_ContentsUnit_Message*> units;
    Collect(&root, units);
    return units;
  }
  // Finds a message by its key among the cells shown now. Null also covers a message that is in
  // the list but scrolled out of view.
  static UI_ContentsUnit_Message* UnitShowing(platform::GameObject& root, int whisperKey) {
    for (UI_ContentsUnit_Message* unit : ShownUnits(root))
      if (unit->Data && unit->Data->whisper_key == whisperKey) return unit;
    return nullptr;
  }
  // Only a tap that ends as a click counts, so a covered or inactive node fails the test with its
  // name. The frame run afterwards lets the click take effect before the caller looks.
  bool TapNode(platform::GameObject* node, const std::string& what) {
    if (!node || host().Tap(node) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap on " << what << " reached nothing";
      return false;
    }
    host().RunFrames(1);
    return true;
  }
  // The report flow from the modal menu to the closed notice: the first reason, ten characters, confirmed.
  void Block() {
    // Each step needs the one before it: the rows exist only after the reasons have been answered,
    // and the text can be typed only once the tap has opened the input.
    ASSERT_TRUE(WaitForState("StateReport"));
    ASSERT_TRUE(WaitForQuietWire("the reasons"));
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Report>();
    ASSERT_NE(popup, nullptr);
    UI::UI_ContentsUnit_Report* row = popup->ActiveUnits().front();
    ASSERT_TRUE(TapNode(&row->gameObject(), "a reason"));
    ASSERT_TRUE(TapNode(&row->inputCustom->gameObject(), "the reason's input"));
    ASSERT_TRUE(row->inputCustom->nativeInput->Type(kTenCharacters));
    host().RunFrames(1);
    ASSERT_TRUE(TapNode(&popup->btnAction->gameObject(), "report"));
    auto* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_TRUE(ask && ask->gameObject().activeSelf());
    ASSERT_TRUE(TapNode(&ask->btnYes->gameObject(), "the confirmation"));
    // The notice is looked for only after the block request has been answered.
    ASSERT_TRUE(WaitForQuietWire("the block"));
    auto* notice = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    ASSERT_TRUE(notice && notice->gameObject().activeSelf());
    EXPECT_EQ(notice->Title()->text, TxtMgr::Get("Alert_Reported"));
    ASSERT_TRUE(TapNode(&notice->btnConfirm->gameObject(), "the notice"));
  }

  int book_ = 0;
  testhost::PagedRoute pages_;
};

// A page shorter than 30 rows proves that the list is over, while a full one leaves it open, so 29
// and 30 are the two sides of that limit.
TEST_F(StateDashboardMessageTest, ThirtyMessagesAskTheNextPageAndTwentyNineEndTheList) {
  ServeMessages();
  struct Case {
    int count;
    bool nextAsked;
  };
  for (const Case& c : {Case{29, false}, Case{30, true}}) {
    SCOPED_TRACE(c.count);
    pages_.Answer(1, c.count);
    // Page 2 is there but empty. In the 30 case it ends the list, so the second ReachEnd asks
    // nothing and one request remains.
    pages_.Answer(2, 0);
    UI_Page_Dashboard_Message* page = OpenMessages();
    ASSERT_NE(page, nullptr);
    // The list holds one row more than there are messages: row 0 is not a message, and the first
    // message sits at index 1.
    EXPECT_EQ(page->scrollView->Datas().size(), static_cast<size_t>(c.count) + 1);
    EXPECT_TRUE(page->txtEmpty->text.empty());
    ForgetRequests();
    ReachEnd(page);
    ReachEnd(page);
    EXPECT_EQ(PagesAsked().size(), c.nextAsked ? 1u : 0u);
    // Back to the main screen, so that the next case opens a new message screen and loads page 1
    // again.
    gm().PopStateAsync(nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The page counter may move only when a page has arrived. If the failed try advanced it, the retry
// would ask for page 3 and the rows of page 2 would be lost.
TEST_F(StateDashboardMessageTest, AFailedNextPageIsAskedAgainUnderItsNumber) {
  ServeMessages();
  pages_.Answer(1, 30);
  pages_.Refuse(2, 9);
  UI_Page_Dashboard_Message* page = OpenMessages();
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  ReachEnd(page);
  EXPECT_EQ(page->pager.CurPage(), 1);
  // Still the 30 rows of page 1 and the one extra row; the failure adds nothing and removes
  // nothing.
  EXPECT_EQ(page->scrollView->Datas().size(), 31u);
  pages_.Answer(2, 3);
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), (std::vector<std::string>{"2", "2"}));
  // 1 + 30 + 3 rows. Three is fewer than a full page, so the list ends here as well.
  EXPECT_EQ(page->scrollView->Datas().size(), 34u);
  EXPECT_TRUE(page->pager.IsEndOfData());
}

// The third date has the right shape but month 13 and day 40, so matching the pattern alone would
// not be enough to turn it down.
TEST_F(StateDashboardMessageTest, ADateThatDoesNotReadShowsEmptyAndARefusedListItsNotice) {
  struct Case {
    const char* createDt;
    const char* shown;
  };
  for (const Case& c :
       {Case{"2024-05-02 21:14:05", "24.05.02"}, Case{"어제 밤", ""}, Case{"2024-13-40 99:00:00", ""}}) {
    SCOPED_TRACE(c.createDt);
    // Starts each case with a fresh set of answers; ServeMessages then registers the route again
    // with that case's date.
    pages_ = testhost::PagedRoute();
    ServeMessages(c.createDt);
    pages_.Answer(1, 2);
    UI_Page_Dashboard_Message* page = OpenMessages();
    ASSERT_NE(page, nullptr);
    const std::vector<UI_ContentsUnit_Message*> units = ShownUnits(page->gameObject());
    ASSERT_FALSE(units.empty());
    EXPECT_EQ(units.front()->txtDate->text, c.shown);
    gm().PopStateAsync(nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
  // From here on the list's route answers with an error, whatever pages_ holds.
  server().SetFault(kMessages, testhost::Replying(R"({"result":{"err":40,"msg":""}})"));
  UI_Page_Dashboard_Message* page = OpenMessages();
  ASSERT_NE(page, nullptr);
  // After a refusal even the extra row 0 is absent.
  EXPECT_TRUE(page->scrollView->Datas().empty());
  EXPECT_EQ(page->txtEmpty->text, TxtMgr::Get("Story_DM_Empty"));
  ForgetRequests();
  // A refused first page closes the list, so reaching its end must not start asking for pages.
  ReachEnd(page);
  EXPECT_TRUE(RequestsTo(kMessages).empty());
}

TEST_F(StateDashboardMessageTest, AReadersMessageComesBackFirst) {
  const ChapterList_Ack chapters = Call(&ReadingRequests::ReqChapterList, book_);
  ASSERT_FALSE(chapters.chapter.empty());
  // Index 2 is the third chapter, which the row must later report as chapter_no 3.
  const Default_Ack sent = Call(&ReadingRequests::ReqStudioCharacterSurveyWhisper, chapters.chapter[2].chapter_key,
                                std::string("세 번째 화 최고예요 ✨"));
  ASSERT_EQ(sent.result.err, 0);
  UI_Page_Dashboard_Message* page = OpenMessages();
  ASSERT_NE(page, nullptr);
  ASSERT_GE(page->scrollView->Datas().size(), 2u);
  // Index 1 is the first message, so the newest one is expected ahead of the samples.
  std::shared_ptr<StoryMessageStructure> first = page->scrollView->Datas()[1]->Data<StoryMessageStructure>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->content, "세 번째 화 최고예요 ✨");
  EXPECT_EQ(first->chapter_no, 3);
  EXPECT_FALSE(first->date_Mod.empty());
  // 30 samples and the new one: a second page.
  ForgetRequests();
  ReachEnd(page);
  EXPECT_EQ(PagesAsked(), std::vector<std::string>{"2"});
  // 31 messages and the extra row: 30 came with page 1 and the last with page 2.
  EXPECT_EQ(page->scrollView->Datas().size(), 32u);
}

// Goes through the story dashboard instead of opening the list directly, because that page must
// lie below with the same message on it.
TEST_F(StateDashboardMessageTest, ABlockedSenderGreysTheMessageHereAndOnTheBooksDashboardBelow) {
  auto param = std::make_shared<DashboardStoryStateParam>();
  param->book_key = book_;
  ASSERT_TRUE(Open("StateDashboard_Story", param));
  ASSERT_TRUE(WaitForQuietWire("the story dashboard"));
  // Kept for the end of the test: this page stays loaded under the message list and is looked at
  // again after the pop.
  UI::UI_Page_Dashboard_Story* story = Current<GameState::StateDashboard_Story>()->uiDashboard();
  story->contentsMessage->OnClickSeeMore();
  ASSERT_TRUE(WaitForState("StateDashboard_Message"));
  ASSERT_TRUE(WaitForQuietWire("the message list"));
  UI_Page_Dashboard_Message* page = Current<StateDashboard_Message>()->uiDashboard();
  std::vector<UI_ContentsUnit_Message*> units = ShownUnits(page->gameObject());
  ASSERT_FALSE(units.empty());
  // Key, title and date are copied before the block, since the cell may change or show another row
  // afterwards.
  const int blocked = units.front()->Data->whisper_key;
  const std::string chapter = units.front()->Data->chapter_title;
  const std::string date = units.front()->txtDate->text;
  ForgetRequests();
  ASSERT_TRUE(TapNode(&units.front()->btnMenu->gameObject(), "the message's menu"));
  page->OnClickModalMenu(0);
  // The same entry is chosen a second time at once, as a double tap would; the single userblock
  // request expected below shows that the repeat has no effect.
  page->OnClickModalMenu(0);
  ASSERT_NO_FATAL_FAILURE(Block());
  ASSERT_TRUE(WaitForState("StateDashboard_Message"));
  EXPECT_EQ(RequestsTo("/api/studio/whisper/userblock").size(), 1u);
  EXPECT_EQ(Field("/api/studio/whisper/userblock", "whisper_key"), std::to_string(blocked));
  EXPECT_EQ(Field("/api/studio/whisper/userblock", "c_report_type"), "8");
  EXPECT_EQ(Field("/api/studio/whisper/userblock", "content"), kTenCharacters);
  // What a blocked message must look like: text, colour and menu change, while chapter title and
  // date stay. The ASSERT leaves only this lambda, so it guards the lines under it from a null
  // cell.
  const auto looksBlocked = [&](UI_ContentsUnit_Message* unit) {
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->txtMessage->text, TxtMgr::Get("Blocked_Story_DM"));
    EXPECT_EQ(unit->txtMessage->color, UI_ContentsUnit_Message::COLOR_BLOCKED_TEXT);
    EXPECT_FALSE(unit->btnMenu->gameObject().activeSelf());
    EXPECT_EQ(unit->txtChapterTitle->text, chapter);
    EXPECT_EQ(unit->txtDate->text, date);
  };
  looksBlocked(UnitShowing(page->gameObject(), blocked));
  // Scrolled to the end and back, the row is shown afresh from its record.
  const std::string list = page->scrollView->gameObject().Path();
  ASSERT_TRUE(Drag(list, 0, 6000));
  AdvanceSeconds(2);
  // Proves that the cell was really given up; without this the check after the way back could be
  // looking at a cell that never changed.
  EXPECT_EQ(UnitShowing(page->gameObject(), blocked), nullptr) << "the row scrolled away";
  // Twice the distance of the first drag, so that the list gets back to its top.
  ASSERT_TRUE(Drag(list, 0, -12000));
  AdvanceSeconds(2);
  looksBlocked(UnitShowing(page->gameObject(), blocked));
  // The end of the list asks for the next page; that answer is the list's, not the way back's.
  ASSERT_TRUE(WaitForQuietWire("the next page"));
  ForgetRequests();
  gm().PopStateAsync(nullptr);
  ASSERT_TRUE(WaitForState("StateDashboard_Story"));
  ASSERT_TRUE(WaitForQuietWire("the way back"));
  // Nothing but the workroom's own requests may go out on the way back, so the grey row below
  // cannot come from a reload.
  EXPECT_EQ(PathsInOrderBesideTheWorkroom(), std::vector<std::string>{});
  looksBlocked(UnitShowing(story->gameObject(), blocked));
}

}  // namespace
