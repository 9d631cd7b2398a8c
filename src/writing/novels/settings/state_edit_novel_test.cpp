/*
 * Drives the novel settings screen from outside: each test opens it over a test server, taps its
 * buttons and checks the page, the state stack and the requests sent. Opening gathers its data in
 * a fixed chain of requests and asks for the character count separately, so a failed chain leaves
 * the workroom in place while a failed count still leaves the screen open. The fixture's helpers
 * share one order of calls: set a fault or forget the requests, act, wait until the wire is quiet,
 * then read. Faults stay on the server until ClearFaults, so loops clear them before the next
 * case.
 */
#include "writing/novels/settings/state_edit_novel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "net/book_requests.h"
#include "net/reading_requests.h"
#include "platform/text/format.h"
#include "reading/ui_page_novel.h"
#include "testing/feature_fixture.h"
#include "testing/writer_chapter.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/state_book_chapter_situation.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/novels/settings/novel_edit_flow.h"
#include "writing/novels/settings/ui_contents_edit_novel_v2.h"
#include "writing/novels/settings/ui_contents_my_status.h"
#include "writing/novels/settings/ui_contents_unit_chapter_list.h"
#include "writing/novels/settings/ui_page_novel_edit.h"
#include "writing/novels/wizard/cover/state_edit_novel_image_with.h"

namespace {

using GameState::StateEditNovel;
using UI::UI_Contents_Edit_Novel_V2;
using UI::UI_ContentsUnit_ChapterList;
using UI::UI_Page_NovelEdit;

// The sample writer's books: an outside-link novel, one with a published chapter, one with a chapter in writing,
// one with linked characters.
constexpr int kLinkBook = 3001;
constexpr int kPublishedBook = 3003;
constexpr int kDraftBook = 3004;
constexpr int kCharacterBook = 3005;
constexpr const char* kPublishedTitle = "1화. 우체국의 밤";
constexpr const char* kDraftTitle = "1화. 쓰다 만 편지";

// The first four paths stand in the order in which the workroom row's opening asks for them. The
// count is not part of that chain, which is why ChainAsked leaves it out.
constexpr const char* kChapterList = "/api/bookchapterlist";
constexpr const char* kPaidStatus = "/api/mybookpaidstatus_V1";
constexpr const char* kBookPage = "/api/bookpage";
constexpr const char* kGenreList = "/api/genrelist";
constexpr const char* kCount = "/api/studio/plot/bookplotcnt";

// Null counts as not shown, and so does an object that is active itself but lies under an inactive
// parent.
bool Shown(const platform::GameObject* go) { return go && go->activeInHierarchy(); }

// The doubled braces are literal ones for Format, so Refusing(7) replies with err 7 and the
// message 거부. The reply is well formed; only its err marks it as a refusal.
backend::Fault Refusing(int err) {
  return testhost::Replying(platform::text::Format(R"({{"result":{{"err":{0},"msg":"거부"}}}})", err));
}

// The body breaks off right after the key, so it can't be parsed as JSON. This tests a different
// path from Refusing, whose answer parses and then says no.
backend::Fault Unreadable() {
  backend::Fault f;
  f.kind = backend::Fault::Garbage;
  f.body = "{\"result\":";
  return f;
}

class StateEditNovelTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    testhost::AnswerAsEditorPage(host());
  }
  void TearDown() override { server().Stop(); }

  GameState::StateMain* Main() { return gm().FindState<GameState::StateMain>(true); }
  StateEditNovel* Settings() { return Current<StateEditNovel>(); }
  // Passes a null Settings on instead of dereferencing it. Tests that put another state on top
  // look the settings up with FindState.
  UI_Page_NovelEdit* Page() { return Settings() ? Settings()->uiPage() : nullptr; }

  // The workroom row's way in; the screen with its first count in, or null with the test failed.
  UI_Page_NovelEdit* OpenFromWorkroom(int bookKey) {
    Main()->ResetPageBindInfo(bookKey, nullptr);
    if (!WaitForState("StateEditNovel") || !WaitForQuietWire("the settings' first count")) return nullptr;
    // These frames let the page take in what the last answer brought before a test reads its rows
    // and texts.
    host().RunFrames(2);
    return Page();
  }
  // The chain's requests among those since the last forgetting, in order.
  std::vector<std::string> ChainAsked() {
    // Paths outside the chain are dropped but repeats are kept, so comparing with the full list
    // catches a second gathering as well as a missing or misplaced request.
    static const std::vector<std::string> chain = {kChapterList, kPaidStatus, kBookPage, kGenreList};
    std::vector<std::string> asked;
    for (const std::string& p : PathsInOrder())
      if (std::find(chain.begin(), chain.end(), p) != chain.end()) asked.push_back(p);
    return asked;
  }
  // The chapter rows shown, by title.
  std::vector<UI_ContentsUnit_ChapterList*> Rows() {
    // Walks the list's object tree with an explicit stack. A cell counts only if it is visible and
    // holds a chapter, which leaves out cells that are hidden or empty. Children are pushed in
    // order and popped from the back, so rows come out last child first: look them up by title,
    // not by index.
    std::vector<UI_ContentsUnit_ChapterList*> rows;
    std::vector<platform::GameObject*> stack = {&Page()->scrollView->gameObject()};
    while (!stack.empty()) {
      platform::GameObject* go = stack.back();
      stack.pop_back();
      if (auto* row = go->GetComponent<UI_ContentsUnit_ChapterList>(); row && Shown(go) && row->Chapter())
        rows.push_back(row);
      for (size_t i = 0; i < go->childCount(); ++i) stack.push_back(go->child(i));
    }
    return rows;
  }
  UI_ContentsUnit_ChapterList* RowTitled(const std::string& title) {
    // The first match wins and null means that no visible row has the title. Cells are recycled,
    // so look the row up again after the list has changed.
    for (UI_ContentsUnit_ChapterList* row : Rows())
      if (row->Chapter()->chapter_title == title) return row;
    return nullptr;
  }
  std::vector<std::string> ListedTitles() {
    std::vector<std::string> titles;
    // Reads the page's own chapter data, not the cells, so the result doesn't depend on which rows
    // have a visible cell.
    for (const auto& chapter : Page()->ListedChapters()) titles.push_back(chapter->chapter_title);
    return titles;
  }
  bool Press(platform::Button* button) {
    // The tap goes through the host, so a button that can't be clicked fails the test instead of
    // having its handler run anyway. ADD_FAILURE lets the test go on; callers that can't continue
    // wrap the call in ASSERT_TRUE.
    if (!button || host().Tap(&button->gameObject()) != platform::TapResult::Clicked) {
      ADD_FAILURE() << "the button took no tap";
      return false;
    }
    host().RunFrames(1);
    return true;
  }
  UI::UI_Popup_Common_AB* TitlePopup() { return testhost::ShownTitlePopup(host()); }
  std::vector<EGameState> Stack() {
    std::vector<EGameState> ids;
    // Inserting at the front reverses the order of GetAllStates, so the current state ends up last
    // and a test can compare the tail of the result.
    for (const StatePtr& s : gm().GetAllStates(true)) ids.insert(ids.begin(), s->GameState());
    return ids;
  }
};

// ---- opening --------------------------------------------------------------------------------------

TEST_F(StateEditNovelTest, EachOpenerStopsAtTheFirstBadAnswerWithNothingShown) {
  struct Opener {
    // The chain is what this opener asks for when nothing fails. With four requests for the row,
    // two for the book page and two kinds of bad answer, the loops below make twelve runs.
    const char* name;
    std::vector<std::string> chain;
    bool fromBookPage;
  };
  const Opener openers[] = {
      {"workroom row", {kChapterList, kPaidStatus, kBookPage, kGenreList}, false},
      {"book page", {kPaidStatus, kGenreList}, true},
  };
  const struct {
    const char* name;
    backend::Fault fault;
  } answers[] = {{"refused", Refusing(7)}, {"unreadable", Unreadable()}};
  for (const Opener& opener : openers)
    for (const auto& answer : answers)
      for (size_t cut = 0; cut < opener.chain.size(); ++cut) {
        SCOPED_TRACE(std::string(opener.name) + " " + answer.name + " at " + opener.chain[cut]);
        server().SetFault(opener.chain[cut], answer.fault);
        // Forgetting here limits ChainAsked to this run; otherwise the requests of earlier runs
        // would be counted too.
        ForgetRequests();
        if (opener.fromBookPage) {
          // The pieces already carry chapters and the novel's info, so the chain skips the chapter
          // list and the book page and asks only for the paid status and the genres.
          GameState::StateEditNovel::OpenPieces pieces;
          pieces.bookKey = kPublishedBook;
          pieces.chapters.emplace();
          pieces.novelInfo.emplace();
          pieces.novelInfo->book.book_key = kPublishedBook;
          host().StartOnHost(StateEditNovel::JobOpen(gm(), std::move(pieces)));
        } else {
          Main()->ResetPageBindInfo(kPublishedBook, nullptr);
        }
        // The request has to be seen before waiting for quiet, since the wire is also quiet before
        // the chain has begun.
        ASSERT_TRUE(WaitForRequest(opener.chain[cut]));
        ASSERT_TRUE(WaitForQuietWire("the chain"));
        // The expected list includes the failing request and nothing after it. For the workroom
        // row with cut 2, that is chapter list, paid status and book page, and the genre list must
        // not be asked for.
        EXPECT_EQ(ChainAsked(),
                  std::vector<std::string>(opener.chain.begin(), opener.chain.begin() + static_cast<long>(cut) + 1));
        EXPECT_EQ(CurrentStateName(), "StateMain");
        // A fault left in place would stop the next run at this earlier request, before it reached
        // its own cut.
        server().ClearFaults();
      }
}

TEST_F(StateEditNovelTest, ABookOfFourTagsFillsThreeSlotsAndATagWithoutAGenreLeavesItsSlotHidden) {
  // The genre names come from the server's catalogue, so the first and third tags below are sure
  // to match an entry while the second is not.
  const GenreList_Ack catalogue = Call(&BookRequests::ReqGenreList);
  ASSERT_GE(catalogue.genrelist.size(), 2u);
  const std::string genres = catalogue.genrelist[0].genre_nm;
  const std::string second = catalogue.genrelist[1].genre_nm;
  // Four tags go out: a known genre, an unknown one, a second known genre, then the first again.
  // Three slots come back: the unknown tag keeps its place with key -1 instead of letting the next
  // one move up, and the fourth tag is dropped.
  server().SetFault(kBookPage, testhost::Replying(platform::text::Format(
                                   R"({{"result":{{"err":0}},"book":{{"book_key":{0},"book_nm":"고양이 탐정",)"
                                   R"("illust_img_url":"illust/cover/3.png","book_summary":"소개"}},)"
                                   R"("tag":["{1}","없는 장르","{2}","{1}"]}})",
                                   kPublishedBook, genres, second)));
  UI_Page_NovelEdit* page = OpenFromWorkroom(kPublishedBook);
  ASSERT_NE(page, nullptr);
  const std::vector<GenreInfo>& slots = Settings()->Param()->genreList;
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].genre_nm, genres);
  EXPECT_EQ(slots[1].tag_genre_key, -1);
  EXPECT_EQ(slots[2].genre_nm, second);
  UI_Contents_Edit_Novel_V2* block = page->editNovel;
  EXPECT_TRUE(Shown(block->objGenres[0]));
  EXPECT_FALSE(Shown(block->objGenres[1]));
  EXPECT_TRUE(Shown(block->objGenres[2]));
  EXPECT_EQ(block->txtGenres[2]->text, second);
  // The cover path in the reply contains the illustrations' folder, so the block names it an
  // official cover.
  EXPECT_EQ(block->txtCover->text, TxtMgr::Get("Cover_Image_Official"));
  EXPECT_EQ(block->txtIntro->text, "소개");
}

TEST_F(StateEditNovelTest, TheBookPageOpensTheSettingsWithTheBookItHolds) {
  BookPage_Ack book = Call(&ReadingRequests::ReqBookPage, kPublishedBook);
  ASSERT_TRUE(Open("StateNovel"));
  auto* novel = gm().GetUILoaded<UI::UI_Page_Novel>();
  ASSERT_NE(novel, nullptr);
  novel->SetBookData(book, {});
  ForgetRequests();
  // The writer's menu: its settings row, tapped twice; the second tap falls on the cover of the gathering.
  ASSERT_TRUE(RunUntil([&] { return !gm().IsLoadingBlockingTouch(); }, "the page"));
  ASSERT_TRUE(Press(novel->TopBar()->btnMenu));
  platform::Button* settingsRow = novel->modalMenu->units[UI::UI_Page_Novel::kMenuEdit]->btnAction;
  ASSERT_TRUE(RunUntil([&] { return settingsRow->gameObject().activeInHierarchy(); }, "the settings row"));
  ASSERT_TRUE(Press(settingsRow));
  // Tapped through the host directly, because Press would report a failure when this tap doesn't
  // land as a click.
  host().Tap(&settingsRow->gameObject());
  ASSERT_TRUE(WaitForState("StateEditNovel"));
  ASSERT_TRUE(WaitForQuietWire("the settings"));
  EXPECT_EQ(ChainAsked(), (std::vector<std::string>{kChapterList, kPaidStatus, kBookPage, kGenreList}))
      << "one gathering, though two taps";
  EXPECT_EQ(Settings()->Param()->novelInfo.book.book_nm, book.book.book_nm);
  EXPECT_EQ(ListedTitles(), std::vector<std::string>{kPublishedTitle});
}

TEST_F(StateEditNovelTest, AFailedCharacterCountIsToldAndTheScreenStillOpens) {
  // A refused count: the screen's error popup, no count.
  server().SetFault(kCount, Refusing(9));
  UI_Page_NovelEdit* page = OpenFromWorkroom(kCharacterBook);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(TitlePopup(), nullptr);
  // The popup joins the refusal's message and its code: 거부 with err 9 reads 거부(9).
  EXPECT_EQ(TitlePopup()->TxtContents()->text, "거부(9)");
  Press(TitlePopup()->btnYes);
  // No count has reached the block, so it still shows the label that Awake turned on.
  EXPECT_TRUE(Shown(&page->editNovel->txtNoCharacter->gameObject()));
  Settings()->OnClickBack();
  ASSERT_TRUE(WaitForState("StateMain"));

  // A server error: the screen is open under the request layer's retry popup, and a retry brings the count.
  backend::Fault serverError;
  serverError.status = 500;
  server().SetFault(kCount, serverError);
  page = OpenFromWorkroom(kCharacterBook);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown(&page->gameObject()));
  // Declared outside the wait so that the popup found by the lambda can be pressed afterwards.
  UI::UI_Popup_Common_Embedded* retry = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        retry = gm().GetUILoaded<UI::UI_Popup_Common_Embedded>();
        return retry && Shown(&retry->gameObject());
      },
      "the retry popup"));
  // The fault must go before the retry is pressed, or the repeated request would meet the same
  // server error.
  server().ClearFaults();
  Press(retry->btnYes);
  // The page pointer from before the retry is still used: the count arrives on the screen that is
  // already open.
  ASSERT_TRUE(RunUntil([&] { return Shown(&page->editNovel->txtCharacterCount->gameObject()); }, "the count"));
  EXPECT_EQ(page->editNovel->txtCharacterCount->text, TxtMgr::Get("MemberCount", 3));
}

// ---- the rows -------------------------------------------------------------------------------------

TEST_F(StateEditNovelTest, AChapterRowShowsThePartOfItsState) {
  auto* row = MountTemplate<UI_ContentsUnit_ChapterList>("Row");
  ASSERT_NE(row, nullptr);
  struct Case {
    const char* name;
    bool hasChapter;
    int block;
    int finish;
    bool complete, writing, empty, autoBlock, adminBlock;
  };
  // The block type is looked at before finish: type 1 with finish 1 shows the automatic block, not
  // the completed part. Finish decides only when the type is 0, and an unknown type such as 7
  // shows no part at all, even for a finished chapter.
  const Case cases[] = {
      {"no chapter", false, 0, 0, false, false, true, false, false},
      {"completed", true, 0, 1, true, false, false, false, false},
      {"in writing", true, 0, 0, false, true, false, false, false},
      {"blocked automatically", true, 1, 1, false, false, false, true, false},
      {"blocked by an administrator", true, 2, 0, false, false, false, false, true},
      {"an unknown block", true, 7, 1, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case after a row of another state, as a recycled cell meets it.
    auto before = std::make_shared<ChapterStructure>();
    // The earlier chapter has the opposite finish and a block type other than the case's own. For
    // the completed case it is type 1 with finish 0, so the automatic block part is on and SetData
    // has to turn it off.
    before->finish_yn = c.finish == 1 ? 0 : 1;
    before->block_type = c.block == 1 ? 2 : 1;
    row->SetData(before);
    std::shared_ptr<ChapterStructure> chapter;
    if (c.hasChapter) {
      chapter = std::make_shared<ChapterStructure>();
      chapter->chapter_key = 77;
      chapter->chapter_no = 12;
      chapter->chapter_title = "12화. 밤의 편지";
      chapter->block_type = c.block;
      chapter->finish_yn = c.finish;
    }
    // For the first case this passes a null chapter, which must switch the row to its empty part.
    row->SetData(chapter);
    EXPECT_EQ(row->objComplete->activeSelf(), c.complete);
    EXPECT_EQ(row->objWriting->activeSelf(), c.writing);
    EXPECT_EQ(row->objEmpty->activeSelf(), c.empty);
    EXPECT_EQ(row->objAutoBlock->activeSelf(), c.autoBlock);
    EXPECT_EQ(row->objAdminBlock->activeSelf(), c.adminBlock);
    EXPECT_FALSE(row->objDeletedOrWarning->activeSelf());
    if (!c.hasChapter) continue;
    // Title and number are expected in each case that has a chapter, whichever part is visible, so
    // SetData fills them without regard to the state.
    EXPECT_EQ(row->txtCompleteTitle->text, "12화. 밤의 편지");
    EXPECT_EQ(row->txtWritingNo->text, "12");
    if (c.autoBlock) {
      EXPECT_EQ(row->txtAutoBlock->text, TxtMgr::Get("Desc_Block_Auto"));
    }
    if (c.adminBlock) {
      EXPECT_EQ(row->txtAdminBlock->text, TxtMgr::Get("Desc_Block_Admin"));
    }
  }
}

TEST_F(StateEditNovelTest, TheListShowsTitledChaptersOfOwnNovelsOnly) {
  struct Case {
    const char* name;
    std::vector<ChapterStructure> chapters;
    std::string link;
    bool heading;
    std::vector<std::string> titles;
  };
  // Only the title separates these two chapters: the one without a title is left out of the list.
  ChapterStructure titled;
  titled.chapter_key = 1;
  titled.chapter_title = "1화. 시작";
  ChapterStructure untitled;
  untitled.chapter_key = 2;
  const Case cases[] = {
      {"own novel", {titled, untitled}, "", true, {"1화. 시작"}},
      {"only untitled chapters", {untitled}, "", true, {}},
      {"no chapters", {}, "", true, {}},
      {"outside-link novel", {titled}, "https://blog.naver.com/byeolbit", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The parameter is built by hand and the state opened directly, so no gathering runs and each
    // case controls exactly which chapters and link the screen gets.
    auto param = std::make_shared<NovelEditStateParam>();
    param->novelInfo.book.book_key = kPublishedBook;
    param->novelInfo.book.book_nm = "고양이 탐정";
    param->novelInfo.book.link_url = c.link;
    param->chapterList = c.chapters;
    ASSERT_TRUE(Open("StateEditNovel", param));
    ASSERT_TRUE(WaitForQuietWire("the count"));
    host().RunFrames(2);
    // The heading and the status block depend on the link alone. An own novel with nothing to list
    // still shows them, while a linked one hides them even though it was given a titled chapter;
    // the edit block shows in both.
    EXPECT_EQ(Shown(Page()->objChapterHeading), c.heading);
    EXPECT_EQ(Shown(&Page()->myStatus->gameObject()), c.heading);
    EXPECT_TRUE(Shown(&Page()->editNovel->gameObject()));
    EXPECT_EQ(ListedTitles(), c.titles);
    // Going back to the main state gives the next case a new screen with its own parameter.
    Settings()->OnClickBack();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateEditNovelTest, TheCoverOfAnOutsideLinkNovelIsEditedWithoutTheIllustrations) {
  ASSERT_NE(OpenFromWorkroom(kLinkBook), nullptr);
  EXPECT_TRUE(ListedTitles().empty());
  ForgetRequests();
  Press(Page()->editNovel->btnEditImage);
  ASSERT_TRUE(WaitForState("StateEditNovel_Image_With"));
  // The screen for linked novels opens without asking for the illustration list, unlike the cover
  // edit of an own novel in the next test.
  EXPECT_TRUE(RequestsTo("/api/illustlist").empty());
  auto* edit = Current<GameState::StateEditNovel_Image_With>();
  auto copy = std::dynamic_pointer_cast<NovelEditStateParam>(edit->StateParam);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->novelInfo.book.book_key, kLinkBook);
  // The sender is held weakly, hence the lock; the settings screen is still on the stack, so it
  // can be reached from its copy.
  EXPECT_EQ(copy->senderState.lock()->GameState(), EGameState::NovelEdit);
}

TEST_F(StateEditNovelTest, TheCoverEditGetsTheIllustrationsInItsCopyOnly) {
  ASSERT_NE(OpenFromWorkroom(kPublishedBook), nullptr);
  // Press fails the test unless the tap is a click, so both taps reach the button. The single
  // request below is therefore the result of how the screen handles a second click, not of a cover
  // that swallows it.
  Press(Page()->editNovel->btnEditImage);
  Press(Page()->editNovel->btnEditImage);
  ASSERT_TRUE(WaitForState("StateEditNovel_Image"));
  EXPECT_EQ(RequestsTo("/api/illustlist").size(), 1u) << "two taps, one request";
  auto copy = std::dynamic_pointer_cast<NovelEditStateParam>(gm().CurrentState()->StateParam);
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->illustUrls.empty());
  // The settings are no longer the current state here, so Settings() would not find them.
  auto* below = gm().FindState<StateEditNovel>(false);
  ASSERT_NE(below, nullptr);
  // The illustrations went into the copy alone. If the two states shared one parameter, whatever
  // the edit wrote would show up in the settings before it was saved.
  EXPECT_TRUE(below->Param()->illustUrls.empty());
  EXPECT_NE(below->Param().get(), copy.get());
}

// ---- opening a chapter ------------------------------------------------------------------------------

TEST_F(StateEditNovelTest, AChapterInWritingOpensTheEditorOverBothStagesOnlyWhenTheServerGivesIt) {
  struct Case {
    const char* name;
    std::optional<backend::Fault> fault;
    bool opens;
  };
  // The successful case has to come last: it leaves the editor on top, and the others need the
  // settings screen with its row.
  const Case cases[] = {
      {"refused", Refusing(3), false},
      {"unreadable", Unreadable(), false},
      {"given", std::nullopt, true},
  };
  ASSERT_NE(OpenFromWorkroom(kDraftBook), nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) server().SetFault("/api/emptychapter", *c.fault);
    // Looked up anew for each case, since the screen has handled an answer in between.
    UI_ContentsUnit_ChapterList* row = RowTitled(kDraftTitle);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->objWriting->activeSelf());
    ForgetRequests();
    Press(row->btnContinue);
    // The second tap comes while the draft is asked for, or while the editor is pushed.
    if (c.opens) Press(row->btnContinue);
    ASSERT_TRUE(WaitForRequest("/api/emptychapter"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(WaitForQuietWire("the chapter"));
    // Exactly one request per case, including the last one, where the button was pressed twice.
    EXPECT_EQ(RequestsTo("/api/emptychapter").size(), 1u);
    server().ClearFaults();
    if (!c.opens) {
      EXPECT_EQ(CurrentStateName(), "StateEditNovel");
      continue;
    }
    ASSERT_TRUE(WaitForState("StateBookChapterEditor"));
    const std::vector<EGameState> stack = Stack();
    // Guards the subtraction below: with fewer than four states, end() - 4 would point before the
    // start of the vector.
    ASSERT_GE(stack.size(), 4u);
    // Read from bottom to top: the settings, the two stages, then the editor. The stages are put
    // on the stack although the writer has visited neither.
    EXPECT_EQ(std::vector<EGameState>(stack.end() - 4, stack.end()),
              (std::vector<EGameState>{EGameState::NovelEdit, EGameState::BookChapterWorldBuilding,
                                       EGameState::BookChapterSituation, EGameState::BookChapterEdit}));
    auto param = std::dynamic_pointer_cast<BookChapterStateParam>(gm().CurrentState()->StateParam);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->cmd, GameState::AbstractGameState::HIDE_SENDER_STATE_UI);
    EXPECT_EQ(param->book_key, kDraftBook);
    EXPECT_EQ(param->book_nm, "여름 끝의 편지");
    EXPECT_EQ(param->chapter_title, kDraftTitle);
    // The sender is the settings screen, although the state directly below the editor is the
    // situation stage.
    EXPECT_EQ(param->senderStateId, EGameState::NovelEdit);
    EXPECT_FALSE(param->isPublished);
  }
}

TEST_F(StateEditNovelTest, APublishedChapterOpensTheWorldBuildingStageWithItsText) {
  ASSERT_NE(OpenFromWorkroom(kPublishedBook), nullptr);
  UI_ContentsUnit_ChapterList* row = RowTitled(kPublishedTitle);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->objComplete->activeSelf());
  EXPECT_FALSE(Shown(&row->btnDelete->gameObject())) << "only a chapter in writing is deleted";
  // A refused view must leave the settings on top and the row usable, so the same row is pressed
  // again once the fault is cleared.
  server().SetFault("/api/bookchapterview", Refusing(4));
  Press(row->btnCompleteEdit);
  ASSERT_TRUE(WaitForQuietWire("a refused view"));
  EXPECT_EQ(CurrentStateName(), "StateEditNovel");
  server().ClearFaults();
  Press(row->btnCompleteEdit);
  ASSERT_TRUE(WaitForState("StateBookChapterWorldBuilding"));
  auto param = std::dynamic_pointer_cast<BookChapterStateParam>(gm().CurrentState()->StateParam);
  ASSERT_NE(param, nullptr);
  // A published chapter carries no command, where the chapter in writing passes
  // HIDE_SENDER_STATE_UI.
  EXPECT_EQ(param->cmd, 0);
  // Registered and published are separate flags: a finished chapter opened from the settings has
  // the first set and the second not.
  EXPECT_TRUE(param->isRegistered);
  EXPECT_FALSE(param->isPublished);
  EXPECT_EQ(param->finish_yn, 1);
  EXPECT_EQ(param->chapter_title, kPublishedTitle);
  // The text arrives with its markup, exactly as the server holds it.
  EXPECT_EQ(param->content, "<p>별빛 우체국은 자정에만 편지를 받는다.</p>");
  EXPECT_EQ(param->book_key, kPublishedBook);
}

// ---- deleting -------------------------------------------------------------------------------------

TEST_F(StateEditNovelTest, ADeletedChapterLeavesTheListAndASecondReadAndTheScreensAreTold) {
  ASSERT_NE(OpenFromWorkroom(kDraftBook), nullptr);
  // Taken before the delete, since the row is gone by the time the key is compared with the
  // request and the second read.
  const int32_t key = RowTitled(kDraftTitle)->chapterKey();
  // Refused first: the row stays.
  server().SetFault("/api/deleteTemporaryChapter", Refusing(5));
  Press(RowTitled(kDraftTitle)->btnDelete);
  ASSERT_NE(TitlePopup(), nullptr);
  EXPECT_EQ(TitlePopup()->TxtContents()->text, TxtMgr::Get("Alert_Delete_Title"));
  Press(TitlePopup()->btnYes);
  ASSERT_TRUE(WaitForRequest("/api/deleteTemporaryChapter"));
  ASSERT_TRUE(WaitForQuietWire("a refused delete"));
  // The chapter in writing is the only one listed for this book, so the list must be empty after
  // the real delete further down.
  EXPECT_EQ(ListedTitles(), std::vector<std::string>{kDraftTitle});
  server().ClearFaults();
  // No asks nothing.
  ForgetRequests();
  Press(RowTitled(kDraftTitle)->btnDelete);
  Press(TitlePopup()->btnNo);
  ASSERT_TRUE(WaitForQuietWire("no delete"));
  EXPECT_TRUE(RequestsTo("/api/deleteTemporaryChapter").empty());

  Press(RowTitled(kDraftTitle)->btnDelete);
  Press(TitlePopup()->btnYes);
  ASSERT_TRUE(WaitForRequest("/api/deleteTemporaryChapter"));
  // The request's fields are compared as text, so the key is turned into a string.
  EXPECT_EQ(Field("/api/deleteTemporaryChapter", "chapter_key"), std::to_string(key));
  ASSERT_TRUE(WaitForQuietWire("the delete"));
  host().RunFrames(2);
  EXPECT_TRUE(ListedTitles().empty());
  EXPECT_TRUE(Settings()->NeedRefresh()) << "the screen hears its own BookEdit";
  // Asks the server itself, past the screen, to show that the chapter is gone there and was not
  // merely dropped from the shown list.
  const ChapterList_Ack again = Call(&ReadingRequests::ReqChapterList, kDraftBook);
  for (const ChapterStructure& c : again.chapter) EXPECT_NE(c.chapter_key, key);
}

// ---- reloading ------------------------------------------------------------------------------------

TEST_F(StateEditNovelTest, AfterASavedEditTheScreenShowsTheBookAsTheServerHasIt) {
  ASSERT_NE(OpenFromWorkroom(kPublishedBook), nullptr);
  struct Case {
    const char* name;
    std::string cover;
    std::string coverText;
  };
  // The two paths fall on either side of IsOfferedCover: the first contains the illustrations'
  // folder and the second does not.
  const Case cases[] = {
      {"offered cover", "illust/cover/2.png", "Cover_Image_Official"},
      // A picture the image host does not have: the blocks fill all the same.
      {"own cover that never arrives", "book/none/missing.png", "Cover_Image_Custom"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter gives each pass its own name, so a title left over from the first pass can't
    // satisfy the second. The cat lies outside the basic plane and takes four bytes in UTF-8, so
    // the name also has to survive the trip to the server and back whole.
    const std::string name = "새 이름 " + std::to_string(++n) + " 🐈";
    // The edit as the server takes it, then the edit state's way back.
    ASSERT_EQ(Call(&BookRequests::ReqBookNameEdit, kPublishedBook, name).result.err, 0);
    ASSERT_EQ(Call(&BookRequests::ReqBookImageEdit, kPublishedBook, c.cover).result.err, 0);
    ASSERT_TRUE(Open("StateEditNovel_Title", Settings()->Param()));
    // Forgotten after the edit state has opened, so the checks below see only what finishing the
    // edit sets off.
    ForgetRequests();
    NovelEditFlow::FinishEdit(*gm().CurrentState());
    ASSERT_TRUE(WaitForState("StateEditNovel"));
    ASSERT_TRUE(WaitForQuietWire("the reload"));
    host().RunFrames(3);
    EXPECT_EQ(PathsInOrderBesideTheWorkroom().front(), kCount) << "the count first";
    EXPECT_EQ(Page()->editNovel->txtTitle->text, name);
    EXPECT_EQ(Page()->editNovel->txtCover->text, TxtMgr::Get(c.coverText));
    EXPECT_EQ(Settings()->Param()->novelInfo.book.book_nm, name);
    // The reload has used up the refresh mark; after a delete, by contrast, the mark is still set.
    EXPECT_FALSE(Settings()->NeedRefresh());
    EXPECT_TRUE(RequestsTo(kGenreList).empty()) << "the genres are the screen's own";
    EXPECT_TRUE(Shown(&Page()->gameObject()));
  }
}

TEST_F(StateEditNovelTest, AReloadThatMeetsABadAnswerKeepsWhatTheScreenShows) {
  ASSERT_NE(OpenFromWorkroom(kPublishedBook), nullptr);
  // Taken before the first rename, so it is the text that each failed reload has to leave in
  // place.
  const std::string shown = Page()->editNovel->txtTitle->text;
  const struct {
    const char* path;
    backend::Fault fault;
  } cuts[] = {
      {kChapterList, Refusing(3)}, {kPaidStatus, Unreadable()}, {kBookPage, Refusing(8)}, {kBookPage, Unreadable()}};
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.path);
    // The server's name has to differ from the one shown, or an unchanged title would prove
    // nothing: a reload that went through would look the same.
    ASSERT_EQ(Call(&BookRequests::ReqBookNameEdit, kPublishedBook, std::string("바뀐 이름")).result.err, 0);
    server().SetFault(cut.path, cut.fault);
    ASSERT_TRUE(Open("StateEditNovel_Title", Settings()->Param()));
    NovelEditFlow::FinishEdit(*gm().CurrentState());
    ASSERT_TRUE(WaitForState("StateEditNovel"));
    ASSERT_TRUE(WaitForQuietWire("the reload"));
    host().RunFrames(2);
    EXPECT_EQ(Page()->editNovel->txtTitle->text, shown);
    EXPECT_FALSE(gm().OnLoading()) << "no cover stays";
    EXPECT_TRUE(Shown(&Page()->gameObject()));
    // Cleared in each pass, so that the next reload gets as far as its own cut.
    server().ClearFaults();
  }
}

TEST_F(StateEditNovelTest, BackGoesToTheOpenerAndTheBackKeyAlike) {
  // Both ways must end in the main state, which is also where the second pass needs to be to open
  // the screen again.
  for (bool key : {false, true}) {
    SCOPED_TRACE(key ? "back key" : "top bar");
    ASSERT_NE(OpenFromWorkroom(kPublishedBook), nullptr);
    if (key)
      host().PressBack();
    else
      Page()->onClickBack();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

}  // namespace
