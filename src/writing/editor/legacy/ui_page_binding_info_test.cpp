// The binding pages over the loopback backend as the sample writer: a book's waiting pages, the binding form and
// its "bind", the bound chapters and a chapter's page list by "pagelistbound".
#include "writing/editor/legacy/ui_page_binding_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "kit/writing/copy_input_field_tmp.h"
#include "net/book_requests.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/editor/legacy/ui_content_binding.h"
#include "writing/editor/legacy/ui_content_binding_chapter_page_info.h"
#include "writing/editor/legacy/ui_contents_unit_binding_binded_chapter_emnt.h"
#include "writing/editor/legacy/ui_contents_unit_binding_chapter_page_info_emnt.h"
#include "writing/editor/legacy/ui_contents_unit_binding_target_page_emnt.h"
#include "writing/editor/legacy/ui_page_binding.h"

namespace {

using UI::UI_Page_Binding;
using UI::UI_Page_Binding_Info;

constexpr const char* kBind = "/api/bind";
constexpr const char* kPagesBound = "/api/pagelistbound";
// SetUp looks the book up by this title, so the sample writer's data must hold it with at least
// three waiting pages.
constexpr const char* kBook = "안개 도서관";
// Long enough that a second tap always comes before the answer, on any machine.
constexpr double kHeldSeconds = 2;

// Starts each test with the page shown but not yet filled; the tests call InitPage themselves with
// waiting_, with an empty reply or with the bound chapters. waiting_ is read once from the
// loopback server and stays as it was, even after a test has bound those pages.
class BindingPagesTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    std::shared_ptr<BookChapterStateParam> chapter = testhost::NextChapterOf(host(), kBook);
    ASSERT_TRUE(chapter);
    bookKey_ = chapter->book_key;
    waiting_ = Call(&BookRequests::ReqPageListToBind, int32_t{20}, int32_t{1}, bookKey_);
    ASSERT_EQ(waiting_.result.err, 0);
    // Three pages give the run two different ends and a page between them, so a key list made from
    // the ends alone would be noticed.
    ASSERT_GE(waiting_.list.data.size(), 3u);
    page_ = gm().ShowUI<UI_Page_Binding_Info>();
    ASSERT_TRUE(page_);
    host().RunFrames(2);
    // Drops the requests made while setting up, so that the tests count just their own.
    ForgetRequests();
  }
  void TearDown() override { server().Stop(); }

  // Asks the server anew on each call, so after a bind it shows what was really stored.
  ChapterInfoList_Ack Bound() { return Call(&BookRequests::ReqChapterListBound, int32_t{30}, int32_t{1}, bookKey_); }
  // Reached through page_, so it must not be used once a test has destroyed the page.
  UI_Page_Binding* Form() { return page_->contentBinding->pageBinding; }
  bool FormShown() { return page_->contentBinding->gameObject().activeSelf(); }
  bool ChapterPagesShown() { return page_->bindChapterPageInfo->gameObject().activeSelf(); }
  // Goes through the host's tap, which has to report a click, and not straight to the handler. A
  // miss is recorded as a failure and returned as false, so the caller can stop with ASSERT_TRUE.
  // The frame afterwards lets the click take effect.
  bool TapNode(platform::Component* c) {
    if (!c || host().Tap(&c->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing";
      return false;
    }
    host().RunFrames(1);
    return true;
  }
  bool TapGameObject(platform::GameObject* go) {
    if (!go || host().Tap(go) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the tap reached nothing";
      return false;
    }
    host().RunFrames(1);
    return true;
  }
  // Opens the form over the waiting pages and types both texts.
  void OpenForm(const std::string& title, const std::string& words) {
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on.
    ASSERT_TRUE(TapGameObject(page_->objBindButtonOn));
    ASSERT_TRUE(FormShown());
    Form()->inputChapterTitle->SetText(title);
    Form()->inputWriterWords->SetText(words);
  }
  // Builds the expected page_list independently of the form: the keys in server order with commas
  // between them and none at the end, as in 11,12,13.
  std::string WaitingKeys() {
    std::string keys;
    for (const BindPageInfo& p : waiting_.list.data) keys += (keys.empty() ? "" : ",") + std::to_string(p.page_key);
    return keys;
  }
  // Needs a filled waiting_, which SetUp has made sure of.
  const BindPageInfo& first() const { return waiting_.list.data.front(); }
  // Closes the message popup the error showed, if any.
  void CloseAnyPopup() {
    // A popup can be loaded without being on screen, so its visibility is tested before the tap; a
    // tap on a hidden one would count as a failure.
    if (auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>(); p && p->gameObject().activeInHierarchy())
      TapNode(p->btnConfirm);
    host().RunFrames(2);
  }
  // Writes the key straight into the main state, from which the page reads its book, so a test can
  // choose an own book, a foreign one or none (0).
  void SetCurBookKey(int32_t key) {
    auto* main = gm().FindState<GameState::StateMain>(true);
    ASSERT_TRUE(main);
    main->curBookKey = key;
  }

  int32_t bookKey_ = 0;
  PageListToBind_Ack waiting_;
  UI_Page_Binding_Info* page_ = nullptr;
};

// Fills the same page twice, first with the waiting pages and then with nothing, to see both looks
// of the button and what happens to rows no longer needed.
TEST_F(BindingPagesTest, WaitingPagesFillRowsAndTheBindButtonIsOnExactlyWhenThereArePages) {
  page_->InitPage(kBook, waiting_, Bound());
  ASSERT_EQ(page_->bindTargetPool.size(), waiting_.list.data.size());
  const BindPageInfo& first = waiting_.list.data.front();
  EXPECT_EQ(page_->bindTargetPool[0]->txtChapterPageNum->text,
            TxtMgr::Get("Novel_Chapter_Page_Num", first.chapter_no, first.page_no));
  EXPECT_EQ(page_->bindTargetPool[0]->txtWriteDayBefore->text, TxtMgr::Get("DayBefore_Empty"));
  EXPECT_EQ(page_->bindTargetPool[0]->txtContent->text, first.content);
  EXPECT_EQ(page_->topBar->txtTitle->text, kBook);
  EXPECT_TRUE(page_->objBindButtonOn->activeSelf());
  EXPECT_FALSE(page_->objBindButtonOff->activeSelf());
  // The root is as high as its visible rows together: with three pages, three times kRowHeight.
  EXPECT_FLOAT_EQ(page_->objBindTargetPageRoot->transform().sizeDelta.y,
                  UI::UI_ContentsUnit_Binding_TargetPageEmnt::kRowHeight * waiting_.list.data.size());
  EXPECT_FALSE(FormShown());
  EXPECT_FALSE(ChapterPagesShown());

  // A book without waiting pages: the dimmed button, and a second fill hides the spare rows instead of destroying
  // them.
  auto* spare = page_->bindTargetPool.back();
  PageListToBind_Ack none;
  UI_Page_Binding_Info* fresh = page_;
  fresh->InitPage(kBook, none, ChapterInfoList_Ack{});
  // The pool keeps its size when the list shrinks, and its last row must be the same object as
  // before.
  EXPECT_EQ(fresh->bindTargetPool.size(), waiting_.list.data.size());
  EXPECT_EQ(fresh->bindTargetPool.back(), spare);
  EXPECT_FALSE(spare->gameObject().activeSelf());
  EXPECT_EQ(spare->gameObject().parent(), &fresh->gameObject()) << "put back under the page";
  EXPECT_FALSE(fresh->objBindButtonOn->activeSelf());
  EXPECT_TRUE(fresh->objBindButtonOff->activeSelf());
  EXPECT_FLOAT_EQ(fresh->objBindTargetPageRoot->transform().sizeDelta.y, 0);
  // Called directly, since a real tap cannot reach a hidden button. The page still holds the pages
  // of the first fill, so it is the unlit look that has to stop the handler.
  fresh->objBindButtonOn->GetComponent<platform::Button>()->OnPointerClick();
  EXPECT_FALSE(FormShown()) << "the dimmed button opens no form";
}

TEST_F(BindingPagesTest, TheBindButtonLightsOnlyWithBothTexts) {
  page_->InitPage(kBook, waiting_, Bound());
  struct Case {
    const char* name;
    const char* title;
    const char* words;
    bool can;
  } const cases[] = {
      {"both empty", "", "", false},
      {"only spaces in the title", "   ", "작가의 말", false},
      {"only a line break in the words", "1화", "\n", false},
      {"no words", "1화", "", false},
      {"both, with emoji", "1화 🐈‍⬛", "끝 👋", true},
  };
  // The form is opened once and the rows only change its texts, so the button must follow each
  // change without a new Init.
  ASSERT_TRUE(TapGameObject(page_->objBindButtonOn));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form()->inputChapterTitle->SetText(c.title);
    Form()->inputWriterWords->SetText(c.words);
    EXPECT_EQ(Form()->CheckCanBind(), c.can);
    EXPECT_EQ(Form()->btnBindOn->activeSelf(), c.can);
    EXPECT_EQ(Form()->btnBindOff->activeSelf(), !c.can);
    if (!c.can) {
      // The tap itself must land: the dimmed button still takes clicks, and it is the handler that
      // refuses.
      ASSERT_TRUE(TapNode(Form()->btnBind));
      // Gives a request sent by mistake some frames to show up before the record is read.
      host().RunFrames(3);
      EXPECT_TRUE(RequestsTo(kBind).empty()) << "a dimmed button sends nothing";
    }
  }
}

TEST_F(BindingPagesTest, BindSendsTheRunOfPagesOnceAndClosesTheFormWhenBound) {
  page_->InitPage(kBook, waiting_, Bound());
  OpenForm("1화 새벽 🌫", "첫 묶음이에요");
  const BindPageInfo& first = waiting_.list.data.front();
  const BindPageInfo& last = waiting_.list.data.back();
  EXPECT_EQ(Form()->txtTargetPages->text,
            TxtMgr::Get("Novel_Chapter_Page_Num", first.chapter_no, first.page_no, last.chapter_no, last.page_no));
  EXPECT_EQ(page_->contentBinding->top->txtCenterTitle->text, kBook);

  // One answer is delayed by kHeldSeconds, so the second tap surely falls into the time the first
  // bind is out.
  server().SetFault(kBind, {backend::Fault::Delay, 200, "", kHeldSeconds, 1});
  ASSERT_TRUE(TapNode(Form()->btnBind));
  EXPECT_TRUE(Form()->IsBinding());
  // This tap also reaches the button; the latch must swallow it, which the count of one request
  // below confirms.
  ASSERT_TRUE(TapNode(Form()->btnBind));
  ASSERT_TRUE(WaitForQuietWire("the bind"));
  // A quiet wire means just that the answer has come; the routine needs frames to go on and close
  // the form.
  host().RunFrames(2);
  std::vector<backend::RecordedRequest> sent = RequestsTo(kBind);
  ASSERT_EQ(sent.size(), 1u) << "two taps, one request";
  EXPECT_EQ(sent[0].Field("chapter_key"), std::to_string(first.chapter_key));
  EXPECT_EQ(sent[0].Field("chapter_title"), "1화 새벽 🌫");
  EXPECT_EQ(sent[0].Field("writer_word"), "첫 묶음이에요");
  EXPECT_EQ(sent[0].Field("page_list"), WaitingKeys());
  EXPECT_FALSE(FormShown()) << "bound: the form closes";
  EXPECT_FALSE(gm().IsAnyPopupActive());

  // Asks the server again, because a closed form alone would not prove that the chapter was
  // stored.
  ChapterInfoList_Ack bound = Bound();
  ASSERT_EQ(bound.list.data.size(), 1u);
  EXPECT_EQ(bound.list.data[0].chapter_title, "1화 새벽 🌫");
}

// Covers three ways for a bind to fail: a refusal by the server's own rules, a body that cannot be
// parsed, and a readable reply with status 200 whose err sits at the top level, the case JobBind
// tests for itself. After each, the form must stay open, keep its texts and accept another tap.
TEST_F(BindingPagesTest, ARefusedOrUnreadableBindKeepsTheFormAndWhatWasTyped) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  } const cases[] = {
      {"pages already bound",
       [&] {
         Call(&BookRequests::ReqBind, first().chapter_key, std::string("먼저"), std::string("말"), WaitingKeys());
       }},
      {"a reply that is no JSON",
       [&] {
         server().SetFault(kBind, {backend::Fault::Garbage, 200, "", 0, 1});
       }},
      {"err in the reply",
       [&] {
         server().SetFault(kBind,
                           {backend::Fault::Status, 200, R"({"err":9,"msg":"잠시 후 다시 시도해 주세요."})", 0, 1});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filling again closes the form left open by the previous row. waiting_ still lists the pages
    // although the first row has bound them, so the button lights in each row.
    page_->InitPage(kBook, waiting_, ChapterInfoList_Ack{});
    OpenForm("2화 ✍️", "다시 묶어요");
    c.arrange();
    // Comes after arrange, because the first row sends a bind of its own there that must not be
    // counted.
    ForgetRequests();
    ASSERT_TRUE(TapNode(Form()->btnBind));
    ASSERT_TRUE(WaitForQuietWire("the refused bind"));
    host().RunFrames(3);
    EXPECT_EQ(RequestsTo(kBind).size(), 1u);
    EXPECT_TRUE(FormShown()) << "not bound: the form stays";
    EXPECT_EQ(Form()->inputChapterTitle->text(), "2화 ✍️");
    EXPECT_EQ(Form()->inputWriterWords->text(), "다시 묶어요");
    EXPECT_TRUE(gm().IsAnyPopupActive()) << "the error is shown";
    EXPECT_FALSE(Form()->IsBinding()) << "the button works again";
    // An open popup would make the next row's check for a shown error pass without a new one.
    CloseAnyPopup();
    // Takes away the row's fault before the next row sets its own.
    server().ClearFaults();
  }
}

// All pages share the chapter key 52100 even where their chapter numbers differ, so the test can
// expect one fixed chapter_key in the request.
BindPageInfo PageOf(int key, int chapterNo, int pageNo) {
  BindPageInfo p;
  p.chapter_key = 52100;
  p.chapter_no = chapterNo;
  p.page_key = key;
  p.page_no = pageNo;
  p.content = "쪽 " + std::to_string(key);
  return p;
}

TEST_F(BindingPagesTest, TheRunOfPagesTravelsAsItsKeysInOrderAndIsNamedByItsEnds) {
  // The page keys are made up and not in the sample data, so the route is answered here with a
  // plain success instead of the server's own check.
  server().AddRoute("POST", kBind, [](const backend::RecordedRequest&) { return backend::Reply{200, R"({"err":0})"}; });
  struct Case {
    const char* name;
    std::vector<BindPageInfo> pages;
    const char* keys;
    std::string named;
  } const cases[] = {
      {"one page", {PageOf(81007, 2, 4)}, "81007", TxtMgr::Get("Novel_Chapter_Page_Num", 2, 4)},
      {"three pages",
       {PageOf(11, 1, 1), PageOf(12, 1, 2), PageOf(13, 2, 1)},
       "11,12,13",
       TxtMgr::Get("Novel_Chapter_Page_Num", 1, 1, 2, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    // Opens the form directly and goes round InitPage, so the run of pages can be chosen freely.
    page_->contentBinding->gameObject().SetActive(true);
    page_->contentBinding->Init(kBook, c.pages, &gm());
    EXPECT_EQ(Form()->txtTargetPages->text, c.named);
    // In the second row the form was used before, so this also shows that Init clears what was
    // typed in the first.
    EXPECT_TRUE(Form()->inputChapterTitle->text().empty()) << "the form starts empty";
    Form()->inputChapterTitle->SetText("제목");
    Form()->inputWriterWords->SetText("말");
    ASSERT_TRUE(TapNode(Form()->btnBind));
    ASSERT_TRUE(WaitForQuietWire("the bind"));
    host().RunFrames(2);
    std::vector<backend::RecordedRequest> sent = RequestsTo(kBind);
    ASSERT_EQ(sent.size(), 1u);
    // Three pages with the keys 11, 12 and 13 travel as 11,12,13, while the label names only the
    // ends, from 1, 1 to 2, 1.
    EXPECT_EQ(sent[0].Field("page_list"), c.keys);
    EXPECT_EQ(sent[0].Field("chapter_key"), "52100");
    EXPECT_FALSE(FormShown());
  }
}

// The button of the page is dimmed without pages, so the form is opened by hand here to test its
// own guard.
TEST_F(BindingPagesTest, AFormWithoutPagesSendsNothing) {
  page_->InitPage(kBook, PageListToBind_Ack{}, ChapterInfoList_Ack{});
  page_->contentBinding->gameObject().SetActive(true);
  page_->contentBinding->Init(kBook, {}, &gm());
  // With both texts filled in, the check for text passes, and only the empty run of pages is left
  // to stop the request.
  Form()->inputChapterTitle->SetText("1화");
  Form()->inputWriterWords->SetText("말");
  EXPECT_TRUE(Form()->txtTargetPages->text.empty());
  ASSERT_TRUE(TapNode(Form()->btnBind));
  host().RunFrames(3);
  EXPECT_TRUE(RequestsTo(kBind).empty());
  EXPECT_FALSE(page_->objBindButtonOn->activeSelf()) << "and the page offers no bind";
}

TEST_F(BindingPagesTest, AFormGoneWhileItsBindIsOutHearsNothing) {
  page_->InitPage(kBook, waiting_, ChapterInfoList_Ack{});
  OpenForm("1화", "말");
  // Hold keeps the answer back until ReleaseHeld, so the page can be destroyed at a known point
  // between request and answer.
  server().SetFault(kBind, {backend::Fault::Hold, 200, "", 0, 1});
  ASSERT_TRUE(TapNode(Form()->btnBind));
  // The request must have arrived before the page goes; otherwise the test might end without any
  // answer to a lost form.
  ASSERT_TRUE(WaitForRequest(kBind));
  gm().DestroyUI(page_);
  host().RunFrames(2);
  server().ReleaseHeld(kBind);
  ASSERT_TRUE(WaitForQuietWire("the held bind"));
  // Leaves time for a late answer to do harm: a routine still running would show a popup by now.
  host().RunFrames(3);
  EXPECT_FALSE(gm().IsAnyPopupActive());
}

TEST_F(BindingPagesTest, AChapterRowOpensItsPagesFromPageOneOfTheMainScreensBook) {
  // Binds all waiting pages by a direct request, so the book has one bound chapter whose pages are
  // known.
  Call(&BookRequests::ReqBind, first().chapter_key, std::string("1화"), std::string("말"), WaitingKeys());
  ChapterInfoList_Ack bound = Bound();
  ASSERT_EQ(bound.list.data.size(), 1u);
  page_->InitPage(kBook, PageListToBind_Ack{}, bound);
  ASSERT_EQ(page_->bindedChapterPool.size(), 1u);
  UI::UI_ContentsUnit_Binding_BindedChapterEmnt* row = page_->bindedChapterPool[0];
  EXPECT_EQ(row->txtChapterNo->text, std::to_string(bound.list.data[0].chapter_no));
  EXPECT_TRUE(row->objShowPageArrow->activeSelf());
  ForgetRequests();

  // Without a book of the main screen nothing is asked.
  SetCurBookKey(0);
  ASSERT_TRUE(TapNode(row->btnShowPages));
  host().RunFrames(3);
  EXPECT_TRUE(RequestsTo(kPagesBound).empty());
  EXPECT_FALSE(ChapterPagesShown());

  SetCurBookKey(bookKey_);
  server().SetFault(kPagesBound, {backend::Fault::Delay, 200, "", kHeldSeconds, 1});
  ASSERT_TRUE(TapNode(row->btnShowPages));
  EXPECT_TRUE(page_->IsAskingPages());
  // The second tap comes while the first request is still delayed, so the latch has to drop it.
  ASSERT_TRUE(TapNode(row->btnShowPages));
  ASSERT_TRUE(WaitForQuietWire("the chapter's pages"));
  host().RunFrames(2);
  std::vector<backend::RecordedRequest> asked = RequestsTo(kPagesBound);
  ASSERT_EQ(asked.size(), 1u) << "two taps, one request";
  // These are the page's own constants for the list, kPageListPaginate and kPageListPage, as they
  // go over the wire.
  EXPECT_EQ(asked[0].Field("paginate"), "20");
  EXPECT_EQ(asked[0].Field("page"), "1");
  EXPECT_EQ(asked[0].Field("book_key"), std::to_string(bookKey_));
  EXPECT_EQ(asked[0].Field("chapter_key"), std::to_string(bound.list.data[0].chapter_key));
  ASSERT_TRUE(ChapterPagesShown());
  auto* list = page_->bindChapterPageInfo;
  // The whole run was bound into this chapter, so its list has as many rows as there were waiting
  // pages.
  ASSERT_EQ(list->pagePool.size(), waiting_.list.data.size());
  EXPECT_EQ(list->pagePool[0]->txtContent->text, first().content);
  EXPECT_EQ(list->chapterHeader->txtChapterTitle->text, "1화");
  EXPECT_FALSE(list->chapterHeader->objShowPageArrow->activeSelf()) << "the header offers no pages";
  EXPECT_FALSE(list->bindChapterPageEmnt->activeSelf());

  // Back closes the page list first, then the page.
  page_->topBar->onClickBack();
  EXPECT_FALSE(ChapterPagesShown());
  EXPECT_TRUE(page_->gameObject().activeSelf());
}

// Two edges of the same request: an answer without pages, which still counts as a success and
// opens the panel, and an answer that comes when the page no longer exists.
TEST_F(BindingPagesTest, AnEmptyPageListShowsTheChapterAloneAndAPageGoneMeanwhileHearsNothing) {
  Call(&BookRequests::ReqBind, first().chapter_key, std::string("1화"), std::string("말"), WaitingKeys());
  ChapterInfoList_Ack bound = Bound();
  ASSERT_EQ(bound.list.data.size(), 1u);
  SetCurBookKey(bookKey_);
  page_->InitPage(kBook, PageListToBind_Ack{}, bound);
  // The err of 0 marks the reply as good; the same empty list with another err is a refusal and is
  // tested further below.
  server().SetFault(kPagesBound, {backend::Fault::Status, 200, R"({"result":{"err":0},"list":{"data":[]}})", 0, 1});
  page_->ShowChapterPageInfo(bound.list.data[0]);
  ASSERT_TRUE(WaitForQuietWire("the empty list"));
  host().RunFrames(2);
  ASSERT_TRUE(ChapterPagesShown());
  EXPECT_EQ(page_->bindChapterPageInfo->chapterHeader->txtChapterTitle->text, "1화");
  EXPECT_TRUE(page_->bindChapterPageInfo->pagePool.empty());

  server().SetFault(kPagesBound, {backend::Fault::Hold, 200, "", 0, 1});
  page_->ShowChapterPageInfo(bound.list.data[0]);
  ASSERT_TRUE(WaitForRequest(kPagesBound));
  // The wait above makes sure the request is out, so the page is destroyed in the middle of its
  // routine.
  gm().DestroyUI(page_);
  host().RunFrames(2);
  server().ReleaseHeld(kPagesBound);
  ASSERT_TRUE(WaitForQuietWire("the held list"));
  host().RunFrames(3);
  // The late answer must not bring the page back either.
  EXPECT_EQ(gm().GetUILoaded<UI_Page_Binding_Info>(), nullptr);
}

TEST_F(BindingPagesTest, ARefusedOrUnreadablePageListStaysClosed) {
  Call(&BookRequests::ReqBind, first().chapter_key, std::string("1화"), std::string("말"), WaitingKeys());
  ChapterInfoList_Ack bound = Bound();
  ASSERT_EQ(bound.list.data.size(), 1u);
  // In the rows, a bookKey of 0 means the writer's own book, and a fault whose last value, times,
  // is 0 means that none is set. The first row thus gets the server's real answer for a foreign
  // book, and the others a prepared one.
  struct Case {
    const char* name;
    int32_t bookKey;
    backend::Fault fault;
  } const cases[] = {
      {"a book not the writer's", 999999, {backend::Fault::Status, 0, "", 0, 0}},
      {"a reply that is no JSON", 0, {backend::Fault::Garbage, 200, "", 0, 1}},
      {"a server error", 0, {backend::Fault::Status, 500, R"({"result":{"err":77,"msg":"점검 중"}})", 0, 1}},
      {"a refusal with an empty list",
       0,
       {backend::Fault::Status, 200, R"({"result":{"err":5,"msg":""},"list":{"data":[]}})", 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fills the page again so that each row starts with the page list closed.
    page_->InitPage(kBook, PageListToBind_Ack{}, bound);
    SetCurBookKey(c.bookKey ? c.bookKey : bookKey_);
    if (c.fault.times != 0) server().SetFault(kPagesBound, c.fault);
    ForgetRequests();
    page_->ShowChapterPageInfo(bound.list.data[0]);
    ASSERT_TRUE(WaitForQuietWire("the page list"));
    host().RunFrames(3);
    // The request must have gone out; otherwise a closed list would prove nothing about how the
    // failure is handled.
    EXPECT_EQ(RequestsTo(kPagesBound).size(), 1u);
    EXPECT_FALSE(ChapterPagesShown());
    // The latch must be free again after a failure, or the chapter rows would stay dead and the
    // next row could not ask.
    EXPECT_FALSE(page_->IsAskingPages());
    CloseAnyPopup();
    server().ClearFaults();
  }
}

}  // namespace
