/*
 * Drives the paid status through the real settings screen of a sample writer, against the test
 * backend. The first group hands statuses straight to the page and reads the block and the notice
 * popups; the second taps through the request page and follows the requests sent. OpenSettings is
 * the usual start, and later calls of SetStatusData stand for fresh data on the same screen. What
 * was shown before is kept in preferences, so tests that repeat a status pick their book keys with
 * care.
 */
#include "writing/novels/settings/novel_paid_status.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_g.h"
#include "app/popups/ui_popup_common_g2.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "writing/novels/novel_edit_state_param.h"
#include "writing/novels/settings/state_edit_novel.h"
#include "writing/novels/settings/ui_contents_my_status.h"
#include "writing/novels/settings/ui_page_novel_edit.h"
#include "writing/novels/settings/ui_page_request_charge.h"

namespace {

using UI::UI_Contents_MyStatus;
using UI::UI_Page_NovelEdit;

// A book of the signed-in writer's sample shelf, which may ask for a paid serialisation; it needs 10 chapters.
constexpr int kOwnBook = 5104;
// Matches the chapters this book needs, so that Chapters(kOwnBookTarget, 0) is just enough to turn
// the request button on.
constexpr int kOwnBookTarget = 10;
constexpr const char* kBookName = "달의 정원";

// The finished chapters come first: Chapters(3, 2) gives keys 9000 to 9004 and numbers 1 to 5,
// with finish_yn 1 on the first three and 0 on the other two.
std::vector<ChapterStructure> Chapters(int finished, int unfinished) {
  std::vector<ChapterStructure> list;
  for (int i = 0; i < finished + unfinished; ++i) {
    ChapterStructure c;
    c.chapter_key = 9000 + i;
    c.chapter_no = i + 1;
    c.chapter_title = platform::text::Format("{0}화", i + 1);
    c.finish_yn = i < finished ? 1 : 0;
    list.push_back(c);
  }
  return list;
}

// The defaults describe a book with no new request allowed, no date and no reason, so a test names
// only what it is about.
MyBookPaidStatusStructure Status(int paidChapter, int status, int weekchk = 0, std::string dt = "",
                                 std::string reason = "") {
  MyBookPaidStatusStructure s;
  s.paid_chapter = paidChapter;
  s.book_status = status;
  s.weekchk = weekchk;
  s.status_dt = std::move(dt);
  s.status_reason = std::move(reason);
  return s;
}

// A fault of that kind on every request of its path, answering 200 with body where it answers.
backend::Fault FaultOf(backend::Fault::Kind kind, std::string body = "") { return {kind, 200, std::move(body), 0, -1}; }

// Looks at the whole chain of parents, so a part inside a hidden group counts as not shown, and so
// does a missing object.
bool Shown(const platform::GameObject* go) { return go && go->activeInHierarchy(); }

// Opens the settings screen with made-up book data and reads popups as the writer sees them:
// loaded and active.
class NovelPaidStatusTest : public testhost::FeatureFixture {
 protected:
  // The main screen's first-run tutorial would cover the screens under test.
  inline static const Configure kNoTutorial = WithPreference("Tutorial", 1);
  // The settings screen of the writer's own book, with the status and chapters given.
  UI_Page_NovelEdit* OpenSettings(const MyBookPaidStatusStructure& status, std::vector<ChapterStructure> chapters,
                                  std::string linkUrl = "") {
    // The novel's data comes from this param and not from a request, which lets a test choose
    // status and chapters freely.
    auto param = std::make_shared<NovelEditStateParam>();
    param->novelInfo.book.book_key = kOwnBook;
    param->novelInfo.book.book_nm = kBookName;
    param->novelInfo.book.link_url = std::move(linkUrl);
    param->book_status = status;
    param->chapterList = std::move(chapters);
    // The screen counts the book's characters once it is shown.
    if (!Open("StateEditNovel", param) || !WaitForQuietWire("the first count")) return nullptr;
    // Null also when the screen opened but its page is not loaded, so callers assert the result
    // before they use it.
    return gm().GetUILoaded<UI_Page_NovelEdit>();
  }
  template <class T>
  T* ShownPopup() {
    // A popup hidden earlier may still be loaded, hence the second check.
    auto* p = gm().GetUILoaded<T>();
    return p && Shown(&p->gameObject()) ? p : nullptr;
  }
  // Pairs each title with its content and skips rows without a title, so the result holds only the
  // rows the notice filled in, in their order.
  static std::vector<std::pair<std::string, std::string>> Rows(const UI::UI_Popup_Common_G& popup) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (size_t i = 0; i < popup.titles.size() && i < popup.contents.size(); ++i)
      if (!popup.titles[i]->text.empty()) rows.emplace_back(popup.titles[i]->text, popup.contents[i]->text);
    return rows;
  }
};

// ---- the block ------------------------------------------------------------------------------------

TEST_F(NovelPaidStatusTest, StatusTableSetsThePartsTheSliderAndTheButton) {
  Boot(Who::SampleWriter, kNoTutorial);
  // The opening status only brings up the page; the cases below replace it through SetStatusData.
  UI_Page_NovelEdit* page = OpenSettings(Status(kOwnBookTarget, 0), Chapters(0, 0));
  ASSERT_NE(page, nullptr);
  UI_Contents_MyStatus* block = page->myStatus;
  ASSERT_TRUE(Shown(&block->gameObject()));
  // None means that the button is hidden, Off that it shows but cannot be pressed, On that it can.
  enum Button { None, Off, On };
  struct Case {
    const char* name;
    int paidChapter, finished, unfinished;
    // False passes no list at all, which is not the same as an empty one, though both count as
    // nothing finished.
    bool withList;
    int status, weekchk;
    std::string statusDt;
    // What shows.
    bool remain;
    // Needed minus finished, and not held at zero: 5 needed and 7 finished give "-2".
    std::string remaining;
    // Finished over needed, within limits: 3 of 5 is 0.6, 7 of 5 stays at 1, none of 5 shows the
    // minimum, and nothing needed counts as full.
    float slider;
    Button button;
    bool apply, done, reject;
    // Compared only in the cases that show the rejection; the time of day is dropped, and a date
    // that cannot be read leaves it empty.
    std::string rejectDate;
  };
  // The first six cases vary the chapters with no request made; the others have enough finished
  // chapters and vary the status: 1 requested, 2 accepted, 3 rejected. With status 3, weekchk 1
  // brings the button back in place of the rejection.
  const Case cases[] = {
      {"5 needed, 3 finished", 5, 3, 2, true, 0, 0, "", true, "2", 0.6f, Off, false, false, false, ""},
      {"5 needed, 5 finished", 5, 5, 1, true, 0, 0, "", false, "0", 1, On, false, false, false, ""},
      {"more finished than needed", 5, 7, 0, true, 0, 0, "", false, "-2", 1, On, false, false, false, ""},
      {"none finished", 5, 0, 3, true, 0, 0, "", true, "5", UI_Contents_MyStatus::kSliderMinimum, Off, false, false,
       false, ""},
      {"no chapter list", 5, 4, 0, false, 0, 0, "", true, "5", UI_Contents_MyStatus::kSliderMinimum, Off, false, false,
       false, ""},
      {"none needed: full", 0, 0, 0, true, 0, 0, "", false, "0", 1, On, false, false, false, ""},
      {"requested", 5, 5, 0, true, 1, 0, "2026-11-02 09:00:00", false, "0", 1, None, true, false, false, ""},
      {"accepted", 5, 5, 0, true, 2, 0, "2026-11-02 09:00:00", false, "0", 1, None, false, true, false, ""},
      {"rejected, a new request allowed", 5, 5, 0, true, 3, 1, "2026-11-03 14:20:00", false, "0", 1, On, false, false,
       false, ""},
      {"rejected", 5, 5, 0, true, 3, 0, "2026-11-03 14:20:00", false, "0", 1, None, false, false, true, "2026.11.03"},
      {"rejected, the date alone", 5, 5, 0, true, 3, 0, "2026-11-03", false, "0", 1, None, false, false, true,
       "2026.11.03"},
      {"rejected, an unreadable date", 5, 5, 0, true, 3, 0, "11/03/2026", false, "0", 1, None, false, false, true, ""},
  };
  int bookKey = 70000;  // a book key per case, so that no notice is held back by an earlier one
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept in a variable of its own because the page takes a pointer to it.
    const std::vector<ChapterStructure> chapters = Chapters(c.finished, c.unfinished);
    page->SetStatusData(++bookKey, kBookName, "", Status(c.paidChapter, c.status, c.weekchk, c.statusDt),
                        c.withList ? &chapters : nullptr);
    EXPECT_EQ(Shown(block->objRemainText), c.remain);
    // The two texts exclude each other: the remaining count shows while chapters are lacking, the
    // other one from the moment the target is reached.
    EXPECT_EQ(Shown(block->objMaxText), !c.remain);
    EXPECT_EQ(block->textRemainChapterToPayment->text, c.remaining);
    EXPECT_EQ(block->textTargetPayment->text, std::to_string(c.paidChapter));
    // Without a list the block must show 0, even though the case names four finished chapters.
    const int completed = c.withList ? c.finished : 0;
    EXPECT_EQ(block->textChapterCompleteCount->text, std::to_string(completed));
    EXPECT_EQ(block->textSliderChapterCompleteCount->text, std::to_string(completed));
    EXPECT_FLOAT_EQ(block->sliderChapterCount->value(), c.slider);
    EXPECT_EQ(block->textTargetPaymentDesc->text, TxtMgr::Get("Desc_Playment_Notice", c.paidChapter));
    EXPECT_FALSE(Shown(block->rtSliderTargetGroup));
    EXPECT_EQ(Shown(&block->btnRequestPayment->gameObject()), c.button != None);
    // The state of a hidden button is left unchecked, since nobody can see or press it.
    if (c.button != None) {
      EXPECT_EQ(block->btnRequestPayment->interactable, c.button == On);
      EXPECT_EQ(Shown(block->objButtonOn), c.button == On);
      EXPECT_EQ(Shown(block->objButtonOff), c.button == Off);
    }
    EXPECT_EQ(Shown(block->objPayApply), c.apply);
    EXPECT_EQ(Shown(block->objPayDone), c.done);
    EXPECT_EQ(Shown(block->objPayReject), c.reject);
    if (c.reject) {
      EXPECT_EQ(block->textRejectDesc->text, TxtMgr::Get("Desc_Novel_Status_Reject", c.rejectDate));
    }
    // The accepted and the final rejected cases each open a notice, because their book keys are
    // new; it is put away before the next case.
    for (auto* popup : {static_cast<UI::Base*>(gm().GetUILoaded<UI::UI_Popup_Common_G>()),
                        static_cast<UI::Base*>(gm().GetUILoaded<UI::UI_Popup_Common_G2>())})
      if (popup) popup->Hide();
  }
}

TEST_F(NovelPaidStatusTest, OutsideLinkNovelsShowNoStatusBlock) {
  Boot(Who::SampleWriter, kNoTutorial);
  // Status 2 on an ordinary novel would raise the accepted notice, so its absence shows that the
  // outside link holds back the notice as well as the block.
  UI_Page_NovelEdit* page = OpenSettings(Status(5, 2), Chapters(5, 0), "https://novel.example.com/book/1");
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(Shown(&page->myStatus->gameObject()));
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_G>(), nullptr) << "no notice either";
}

// ---- one-time notices ----------------------------------------------------------------------------

TEST_F(NovelPaidStatusTest, TheAcceptedAndRejectedNoticesShowOncePerNovel) {
  Boot(Who::SampleWriter, kNoTutorial);
  // Opened with status 1, which has no notice, so that the preference of this book is still
  // unwritten when the accepted status arrives.
  UI_Page_NovelEdit* page = OpenSettings(Status(5, 1), Chapters(5, 0));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_G>(), nullptr) << "a request under review tells nothing";
  const std::vector<ChapterStructure> chapters = Chapters(5, 0);

  // The same book goes from requested to accepted on the open page, as it would with fresh data
  // from the server.
  page->SetStatusData(kOwnBook, kBookName, "", Status(5, 2, 0, "2026-11-02 09:05:00"), &chapters);
  auto* accepted = ShownPopup<UI::UI_Popup_Common_G>();
  ASSERT_NE(accepted, nullptr);
  EXPECT_EQ(accepted->Title()->text, TxtMgr::Get("Noti_Request_Charge_Confirmed"));
  // The minutes and hours are passed as plain numbers: "09:05" is read as 9 and 5, and the text's
  // format decides how they look.
  EXPECT_EQ(Rows(*accepted),
            (std::vector<std::pair<std::string, std::string>>{
                {TxtMgr::Get("Alert_Req_Charge_Title"), kBookName},
                {TxtMgr::Get("Alert_Req_Charge_TargetChapter"), TxtMgr::Get("Alert_Req_Charge_TargetChapter_Desc")},
                {TxtMgr::Get("Alert_Req_Charge_StartDate"), TxtMgr::Get("Format_Date_H_M", 2026, 11, 2, 9, 5)}}));
  // The mark is what holds the notice back in a later run, so it is checked apart from the popup.
  EXPECT_TRUE(Utilities::HasPrefs(UI::NovelPaidStatus::AppliedKey(kOwnBook)));
  // Hidden first, or the popup still standing would be taken for a second notice.
  accepted->Hide();
  page->SetStatusData(kOwnBook, kBookName, "", Status(5, 2, 0, "2026-11-02 09:05:00"), &chapters);
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_G>(), nullptr) << "once per novel";

  // With weekchk 1 no mark may be written either; the next call, with the same book and weekchk 0,
  // would show nothing if it were.
  page->SetStatusData(kOwnBook, kBookName, "", Status(5, 3, 1, "2026-11-03 10:00:00", "표지 규정 위반"), &chapters);
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_G2>(), nullptr) << "a rejection that may be asked again tells nothing";
  // The accepted mark of this book is already set and must not hold back the rejection: the two
  // notices have separate keys.
  page->SetStatusData(kOwnBook, kBookName, "", Status(5, 3, 0, "2026-11-03 10:00:00", "표지 규정 위반"), &chapters);
  auto* rejected = ShownPopup<UI::UI_Popup_Common_G2>();
  ASSERT_NE(rejected, nullptr);
  EXPECT_EQ(rejected->Title()->text, TxtMgr::Get("Alert_Novel_Status_Reject_Title"));
  EXPECT_EQ(rejected->desc->text, TxtMgr::Get("Alert_Novel_Status_Reject_Desc"));
  EXPECT_EQ(Rows(*rejected), (std::vector<std::pair<std::string, std::string>>{
                                 {TxtMgr::Get("Alert_Req_Charge_Title"), kBookName},
                                 {TxtMgr::Get("Alert_Req_Charge_Title_Reason"), "표지 규정 위반"}}));
  rejected->Hide();
  page->SetStatusData(kOwnBook, kBookName, "", Status(5, 3, 0, "2026-11-03 10:00:00", "표지 규정 위반"), &chapters);
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_G2>(), nullptr) << "once per novel";

  // Both marks of kOwnBook are set by now, so a notice here proves that the key holds the book's
  // number.
  page->SetStatusData(kOwnBook + 1, "다른 작품", "", Status(5, 2, 0, "not a date"), &chapters);
  accepted = ShownPopup<UI::UI_Popup_Common_G>();
  ASSERT_NE(accepted, nullptr) << "another novel has its own notice";
  // The row keeps its title and has an empty content; only the date is missing, not the line.
  EXPECT_EQ(Rows(*accepted).back(), std::make_pair(TxtMgr::Get("Alert_Req_Charge_StartDate"), std::string()))
      << "an unreadable date is left out";
}

TEST_F(NovelPaidStatusTest, ANoticeShownInAnEarlierRunIsNotShownAgain) {
  // Both marks are in place before the start, as a former run would have left them: accepted for
  // the own book, rejected for the next one. Both joins two settings at a time, hence the nesting.
  Boot(Who::SampleWriter, Both(kNoTutorial, Both(WithPreference(UI::NovelPaidStatus::AppliedKey(kOwnBook), 1),
                                                 WithPreference(UI::NovelPaidStatus::RejectedKey(kOwnBook + 1), 1))));
  UI_Page_NovelEdit* page = OpenSettings(Status(5, 2, 0, "2026-11-02 09:05:00"), Chapters(5, 0));
  ASSERT_NE(page, nullptr);
  // The block must still show the accepted status: the mark silences the notice only.
  EXPECT_TRUE(Shown(page->myStatus->objPayDone));
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_G>(), nullptr);
  const std::vector<ChapterStructure> chapters = Chapters(5, 0);
  // The second book checks the rejected mark on the page that is already open.
  page->SetStatusData(kOwnBook + 1, kBookName, "", Status(5, 3, 0, "2026-11-03 10:00:00", "사유"), &chapters);
  EXPECT_EQ(ShownPopup<UI::UI_Popup_Common_G2>(), nullptr);
}

// ---- the request page ----------------------------------------------------------------------------

class NovelPaidRequestTest : public NovelPaidStatusTest {
 protected:
  UI::UI_Page_Request_Charge* OpenRequestPage(UI_Page_NovelEdit* page) {
    // Screens still moving could make the tap miss, so they are left to come to rest first.
    if (!Settle()) return nullptr;
    const platform::TapResult tap = host().Tap(&page->myStatus->btnRequestPayment->gameObject());
    EXPECT_EQ(tap, platform::TapResult::Clicked);
    // The expectation above records the wrong result, and this return keeps the test from reading
    // a page that never opened.
    if (tap != platform::TapResult::Clicked) return nullptr;
    auto* request = gm().GetUILoaded<UI::UI_Page_Request_Charge>();
    if (!request || !Shown(&request->gameObject())) return nullptr;
    // Waits out the slide, plus a little, so that the buttons stand in their final place when the
    // caller taps them.
    AdvanceSeconds(UI::UI_Page_Request_Charge::kSlideSeconds + 0.1);
    return request;
  }
  // Stricter than hidden: the page must no longer be loaded.
  bool PageGone() { return gm().GetUILoaded<UI::UI_Page_Request_Charge>() == nullptr; }
};

TEST_F(NovelPaidRequestTest, AnAcceptedRequestRefreshesTheBlockFromTheServer) {
  Boot(Who::SampleWriter, kNoTutorial);
  // Ten finished of ten needed makes the button pressable; the two unfinished chapters must not
  // matter.
  UI_Page_NovelEdit* page = OpenSettings(Status(kOwnBookTarget, 0), Chapters(kOwnBookTarget, 2));
  ASSERT_NE(page, nullptr);
  // Drops the requests made while the settings screen opened, so that the list below holds only
  // what the request page causes.
  ForgetRequests();
  UI::UI_Page_Request_Charge* request = OpenRequestPage(page);
  ASSERT_NE(request, nullptr);
  // The key has gone from SetStatusData through the block's callback to the request page.
  EXPECT_EQ(request->bookKey, kOwnBook);
  EXPECT_EQ(request->topUI->txtLeftTitle->text, TxtMgr::Get("Page_Request_Charge_Title"));
  EXPECT_TRUE(PathsInOrder().empty()) << "the page itself asks nothing";

  ASSERT_EQ(host().Tap(&request->btnRequest->gameObject()), platform::TapResult::Clicked);
  // The page was given status 0, so the requested part can appear only from the server's new
  // status.
  ASSERT_TRUE(RunUntil([&] { return Shown(page->myStatus->objPayApply); }, "the block shows the request"));
  // Status after request, never the other way round, or the block would show the state from before
  // the request.
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/mybookpaid", "/api/mybookpaidstatus_V1"}));
  EXPECT_EQ(Field("/api/mybookpaid", "book_key"), std::to_string(kOwnBook));
  EXPECT_EQ(Field("/api/mybookpaidstatus_V1", "book_key"), std::to_string(kOwnBook));
  // A request under way leaves nothing to ask for, so the button goes.
  EXPECT_FALSE(Shown(&page->myStatus->btnRequestPayment->gameObject()));
  EXPECT_TRUE(RunUntil([&] { return PageGone(); }, "the request page closes"));
}

TEST_F(NovelPaidRequestTest, TheCloseButtonClosesThePageWithoutARequest) {
  Boot(Who::SampleWriter, kNoTutorial);
  UI_Page_NovelEdit* page = OpenSettings(Status(kOwnBookTarget, 0), Chapters(kOwnBookTarget, 0));
  ASSERT_NE(page, nullptr);
  ForgetRequests();
  UI::UI_Page_Request_Charge* request = OpenRequestPage(page);
  ASSERT_NE(request, nullptr);
  ASSERT_EQ(host().Tap(&request->topUI->btnClose->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(RunUntil([&] { return PageGone(); }, "the request page closes"));
  // A second more, so that a request sent late, after the page closed, would still be seen.
  AdvanceSeconds(1);
  EXPECT_TRUE(PathsInOrder().empty());
  // The button is still on, so the writer can open the page again and ask after all.
  EXPECT_TRUE(Shown(page->myStatus->objButtonOn));
}

// The server already holds a request (made elsewhere): "mybookpaid" is refused, and the block keeps what it shows.
TEST_F(NovelPaidRequestTest, ARefusedRequestEndsQuietlyAndKeepsTheBlock) {
  Boot(Who::SampleWriter, kNoTutorial);
  UI_Page_NovelEdit* page = OpenSettings(Status(kOwnBookTarget, 0), Chapters(kOwnBookTarget, 0));
  ASSERT_NE(page, nullptr);
  const std::vector<ChapterStructure> chapters = Chapters(kOwnBookTarget, 0);
  // Both rounds do the same thing; the server accepts the first, and because it remembers that, it
  // refuses the second without any fault set.
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt == 0 ? "accepted" : "refused");
    ForgetRequests();
    // The second time the screen still shows no request, as one opened before the first was made would.
    page->SetStatusData(kOwnBook, kBookName, "", Status(kOwnBookTarget, 0), &chapters);
    UI::UI_Page_Request_Charge* request = OpenRequestPage(page);
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(host().Tap(&request->btnRequest->gameObject()), platform::TapResult::Clicked);
    // Wait for the request to be seen first and for silence after it: the wire is also quiet
    // before anything has been sent, so silence alone would prove too little.
    ASSERT_TRUE(WaitForRequest("/api/mybookpaid"));
    ASSERT_TRUE(WaitForQuietWire("the request"));
    ASSERT_TRUE(RunUntil([&] { return PageGone(); }, "the request page closes"));
    if (attempt == 0) {
      // The first round must succeed, otherwise the second would not be a refusal of a repeated
      // request.
      EXPECT_TRUE(Shown(page->myStatus->objPayApply));
      continue;
    }
    EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/mybookpaid"})) << "no status after a refusal";
    EXPECT_FALSE(Shown(page->myStatus->objPayApply));
    // The block still stands as SetStatusData filled it before the tap, with the button there for
    // another try.
    EXPECT_TRUE(Shown(&page->myStatus->btnRequestPayment->gameObject()));
    EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>(), nullptr) << "no error popup";
  }
}

// A refusal, an unreadable reply or one of the wrong shape at either request ends the request: nothing follows
// it, and the block keeps what it shows.
TEST_F(NovelPaidRequestTest, ABadAnswerAtEitherRequestKeepsTheBlock) {
  // An ordinary reply whose result carries an error, unlike the unreadable ones, which cannot be
  // parsed at all.
  const std::string refusal = R"({"result":{"err":3,"msg":"잠시 후 다시 시도해 주세요."}})";
  struct Case {
    const char* name;
    int bookKey;  // one per case: an applied request stays on the server
    std::string path;
    backend::Fault fault;
    // The requests expected in all: a bad first answer stops after one, a bad second answer comes
    // after both.
    std::vector<std::string> paths;
  };
  // Used where the status request fails, since by then the first request has already been
  // accepted.
  const std::vector<std::string> both{"/api/mybookpaid", "/api/mybookpaidstatus_V1"};
  const Case cases[] = {
      {"request refused", 5101, "/api/mybookpaid", FaultOf(backend::Fault::Status, refusal), {"/api/mybookpaid"}},
      {"request unreadable", 5102, "/api/mybookpaid", FaultOf(backend::Fault::Garbage), {"/api/mybookpaid"}},
      {"status refused", 5103, "/api/mybookpaidstatus_V1", FaultOf(backend::Fault::Status, refusal), both},
      {"status unreadable", 5104, "/api/mybookpaidstatus_V1", FaultOf(backend::Fault::Garbage), both},
      {"status of the wrong shape", 5105, "/api/mybookpaidstatus_V1",
       FaultOf(backend::Fault::Status, R"({"result":{"err":0},"book":{"book_status":"신청"}})"), both},
  };
  Boot(Who::SampleWriter, kNoTutorial);
  UI_Page_NovelEdit* page = OpenSettings(Status(kOwnBookTarget, 0), Chapters(kOwnBookTarget, 0));
  ASSERT_NE(page, nullptr);
  const std::vector<ChapterStructure> chapters = Chapters(kOwnBookTarget, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fault of the case before would otherwise still spoil its path, and a case meant to fail
    // at the second request could stop at the first.
    server().ClearFaults();
    server().SetFault(c.path, c.fault);
    // Sets the block back to no request and gives it this case's book; the key is what the
    // button's callback will pass on.
    page->SetStatusData(c.bookKey, kBookName, "", Status(kOwnBookTarget, 0), &chapters);
    // Comes after the refill and before the tap, so only this case's requests are counted.
    ForgetRequests();
    UI::UI_Page_Request_Charge* request = OpenRequestPage(page);
    ASSERT_NE(request, nullptr);
    ASSERT_EQ(host().Tap(&request->btnRequest->gameObject()), platform::TapResult::Clicked);
    // Waits for the path that has the fault, which for the status cases is the second request.
    ASSERT_TRUE(WaitForRequest(c.path));
    ASSERT_TRUE(WaitForQuietWire("the request"));
    ASSERT_TRUE(RunUntil([&] { return PageGone(); }, "the request page closes"));
    EXPECT_EQ(PathsInOrder(), c.paths);
    // In the status cases the server has taken the request, yet the block does not show it,
    // because no readable status came back.
    EXPECT_FALSE(Shown(page->myStatus->objPayApply));
    EXPECT_TRUE(Shown(page->myStatus->objButtonOn));
    // Puts away an error popup if one is up, so that it cannot cover the button the next case
    // taps.
    for (auto* popup : {static_cast<UI::Base*>(gm().GetUILoaded<UI::UI_Popup_Common_A>()),
                        static_cast<UI::Base*>(gm().GetUILoaded<UI::UI_Popup_Common_AB>())})
      if (popup) popup->Hide();
  }
}

// The writer leaves the settings screen as the request goes out: whichever answer is still on its way finds no one,
// and nothing breaks.
TEST_F(NovelPaidRequestTest, LeavingTheScreenMidRequestDropsTheAnswers) {
  Boot(Who::SampleWriter, kNoTutorial);
  UI_Page_NovelEdit* page = OpenSettings(Status(kOwnBookTarget, 0), Chapters(kOwnBookTarget, 0));
  ASSERT_NE(page, nullptr);
  UI::UI_Page_Request_Charge* request = OpenRequestPage(page);
  ASSERT_NE(request, nullptr);
  ASSERT_EQ(host().Tap(&request->btnRequest->gameObject()), platform::TapResult::Clicked);
  // Called straight after the tap, with no wait between, so the settings screen goes while the
  // request's routine is at work.
  gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
  ASSERT_TRUE(Settle());
  // The answers are given time to arrive after the page is gone, which is the moment this test is
  // about.
  ASSERT_TRUE(WaitForQuietWire("the answers"));
  AdvanceSeconds(1);
  // First makes sure that the screen was really left; otherwise the test would pass without
  // testing anything.
  EXPECT_NE(CurrentStateName(), "StateEditNovel");
  // An answer handled after the page went could have reached the notices, so none may be loaded.
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_G>(), nullptr);
}

}  // namespace
