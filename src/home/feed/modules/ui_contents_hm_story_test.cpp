/*
 * Runs the book strip inside a started app against a scripted backend, then checks the rows and
 * chips it shows and the list requests it sends. A test builds a module with Make, gives it a
 * first page through SetData, scripts later answers with Serve, and then taps a chip, reaches the
 * end or calls a handler directly. Quiet waits for the reply before results are read. The answer
 * table is shared between the test and the server's route under one mutex, and requests are told
 * apart from the feed's own by kKey.
 */
#include "home/feed/modules/ui_contents_hm_story.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "home/story_cell_data.h"
#include "home/ui_contents_unit_book_horizontal_small_pairs.h"
#include "net/messages/book_writing_messages.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_HM_Story;

// A key no sample module uses, so that the test's requests stand apart from the feed's own.
constexpr int kKey = 9101;

// Keys are ten times the position, counted from one: Genres(3) gives 10, 20 and 30. The chip at
// index i therefore carries genre 10 * (i + 1), which is why tests pair unitGenre[1] with genre
// 20.
std::vector<GenreInfo> Genres(int count) {
  std::vector<GenreInfo> genres;
  for (int i = 1; i <= count; ++i) {
    GenreInfo g;
    g.tag_genre_key = 10 * i;
    g.genre_nm = "장르" + std::to_string(i);
    genres.push_back(g);
  }
  return genres;
}

// Keys run on from `first`, so Books(20) holds 1 to 20. These are far below the keys of the
// backend's replies, so the first key of a strip tells whether it still shows the books given by
// SetData.
std::vector<BookMainStructure> Books(int count, int first = 1) {
  std::vector<BookMainStructure> books;
  for (int i = 0; i < count; ++i) {
    BookMainStructure b;
    b.book_key = first + i;
    b.book_nm = "책 " + std::to_string(first + i);
    books.push_back(b);
  }
  return books;
}

// The books are written whatever `err` is. A refused reply can thus carry a full list, and a
// module that looked at the list alone would be caught showing it.
std::string BookListReply(int count, int first, int err = 0) {
  nlohmann::json data = nlohmann::json::array();
  for (int i = 0; i < count; ++i)
    data.push_back({{"book_key", first + i}, {"book_nm", "책 " + std::to_string(first + i)}, {"nick_nm", "작가"}});
  return nlohmann::json{{"result", {{"err", err}, {"msg", ""}}}, {"booklist", {{"data", data}}}}.dump();
}

// A module of the feed under the canvas, its genres set as start-up leaves them, and a backend that answers
// its list requests with as many books as the test says for each (genre, page).
class HMStoryTest : public testhost::FeatureFixture {
 protected:
  // The defaults describe a successful but empty page. Cases fill the fields in order: {27, 7} is
  // 27 books under error 7, and {0, 0, 500} is an HTTP failure.
  struct Answer {
    int count = 0;
    int err = 0;
    int status = 200;
  };

  // Start-up is left to settle before the route is added and the request log emptied, so that a
  // test begins with a quiet wire and no earlier requests on record.
  void SetUp() override {
    Boot();
    ASSERT_TRUE(Settle());
    // The route shares the answers, so that one still under way when the test ends reads no freed memory.
    server().AddRoute("POST", "/api/home/hometablist", [answers = answers_](const backend::RecordedRequest& r) {
      // A missing field reads as 0, a pair that no test serves, and so gets the empty default
      // answer.
      const int genre = std::stoi(r.Field("tag_genre_key").value_or("0"));
      const int page = std::stoi(r.Field("page").value_or("0"));
      std::lock_guard<std::mutex> lock(answers->mutex);
      auto found = answers->byGenreAndPage.find({genre, page});
      // A pair without a scripted answer succeeds with no books. A test that forgets a Serve
      // therefore sees an end of data, not an error.
      const Answer a = found != answers->byGenreAndPage.end() ? found->second : Answer{};
      if (a.status != 200) return backend::Reply{a.status, R"({"result":{"err":500,"msg":"down"}})"};
      // The first key encodes the origin: genre 20, page 1 starts at 20100 and genre 10, page 2 at
      // 10200. With at most 27 books to a page, the hundred keys between pages keep them from
      // overlapping.
      return backend::Reply{200, BookListReply(a.count, genre * 1000 + page * 100, a.err)};
    });
    ForgetRequests();
  }

  // A second call for the same pair replaces the first, which lets a test fail a page and then
  // have it succeed. The lock is needed because the route reads the same map while answering.
  void Serve(int genre, int page, Answer a) {
    std::lock_guard<std::mutex> lock(answers_->mutex);
    answers_->byGenreAndPage[{genre, page}] = a;
  }
  // The genres go into the world before Initialize, which builds the chips from them. The canvas
  // owns the module, and nothing here removes an earlier one, so a test that calls this in a loop
  // leaves the modules of past cases in place.
  UI_Contents_HM_Story* Make(int genreCount) {
    world().SetStoryGenre(std::make_shared<const std::vector<GenreInfo>>(Genres(genreCount)));
    platform::GameObject* go = gm().UICanvas()->Adopt(UI_Contents_HM_Story::BuildTemplate());
    auto* m = go->GetComponent<UI_Contents_HM_Story>();
    m->Initialize(&gm());
    host().RunFrames(1);
    return m;
  }
  // The list requests of the test's module, as (genre, page, size), in order.
  std::vector<std::vector<int>> Asked() {
    std::vector<std::vector<int>> asked;
    for (const auto& r : server().Requests()) {
      // Modules of the feed use the same path, so the path alone is not enough; a request without
      // the key compares unequal and is skipped too.
      if (r.path != "/api/home/hometablist" || r.Field("hometab_key") != std::to_string(kKey)) continue;
      // A field that was not sent shows as -1, which no expected triple contains.
      asked.push_back({std::stoi(r.Field("tag_genre_key").value_or("-1")), std::stoi(r.Field("page").value_or("-1")),
                       std::stoi(r.Field("paginate").value_or("-1"))});
    }
    return asked;
  }
  // The module's own flag is awaited first, then the rest of the app, so that the effects of the
  // reply are in place when the test reads them.
  bool Quiet(UI_Contents_HM_Story* m) {
    return RunUntil([m] { return !m->isReqStoryList; }, "the module's request to end") && Settle();
  }
  // The row sizes show how books were cut: 12 books read as {9, 3}. Rows of another cell type are
  // left out of the result.
  static std::vector<size_t> RowSizes(const UI_Contents_HM_Story* m) {
    std::vector<size_t> sizes;
    for (const auto& row : m->scrollView->Datas())
      if (auto* books = dynamic_cast<const UI::StoryCellData*>(row.get())) sizes.push_back(books->datas.size());
    return sizes;
  }
  // Gives -1 for an empty strip, a key that neither Books nor the backend hands out here.
  static int FirstBook(const UI_Contents_HM_Story* m) {
    const auto& rows = m->scrollView->Datas();
    auto* books = rows.empty() ? nullptr : dynamic_cast<const UI::StoryCellData*>(rows.front().get());
    return books && !books->datas.empty() ? books->datas.front().book_key : -1;
  }
  // Fires the list's end callback without scrolling. No frame runs inside, so two calls in a row
  // reach the module before it can receive a reply to the first.
  static void ReachEnd(UI_Contents_HM_Story* m) { m->scrollView->RecyclingScrollRect()->onEndItem(); }
  // Returns a list rather than one key so that two chips selected at once, or none, fail the
  // comparison. Hidden chips are skipped, since they stand for no genre on screen.
  static std::vector<int> SelectedChips(const UI_Contents_HM_Story* m) {
    std::vector<int> selected;
    for (auto* chip : m->unitGenre)
      if (chip->gameObject().activeSelf() && chip->IsSelected()) selected.push_back(chip->GenreKey());
    return selected;
  }
  // A cover object that does not exist yet counts as not shown.
  bool CoverShown() {
    platform::GameObject* cover = host().Find("UICanvas/Loading");
    return cover && cover->activeSelf();
  }

 private:
  // Kept apart from the fixture so that the route can hold it through a shared pointer after the
  // fixture is gone. The mutex guards the map.
  struct Answers {
    std::mutex mutex;
    std::map<std::pair<int, int>, Answer> byGenreAndPage;
  };
  std::shared_ptr<Answers> answers_ = std::make_shared<Answers>();
};

// A page is the last one when it has fewer than 27 books, whether or not its rows are full: 18
// books fill two rows and still end the data, while exactly 27 leave the end open. All cases use
// one module, so each SetData must also drop the rows of the case before.
TEST_F(HMStoryTest, AFirstPageIsCutIntoRowsOfNineAndAShortOneIsTheEnd) {
  struct Case {
    int books;
    bool showGenre;
    std::vector<size_t> rows;
    bool end;
  };
  const Case cases[] = {
      {20, true, {9, 9, 2}, true}, {27, true, {9, 9, 9}, false}, {18, false, {9, 9}, true}, {0, true, {}, true}};
  UI_Contents_HM_Story* m = Make(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.books);
    m->SetData(kKey, Books(c.books), c.showGenre);
    EXPECT_EQ(RowSizes(m), c.rows);
    EXPECT_EQ(m->isEndOfData, c.end);
    EXPECT_EQ(m->curPage, 1);
    EXPECT_EQ(m->objGenre->activeSelf(), c.showGenre);
  }
}

TEST_F(HMStoryTest, TheChipsShowTheFirstGenresWithTheFirstSelected) {
  struct Case {
    int genres;
    int shown;
  };
  // Ten genres exceed the eight chip slots, so the last two get no chip; five leave three slots
  // hidden.
  for (const Case& c : {Case{5, 5}, Case{10, 8}}) {
    SCOPED_TRACE(c.genres);
    UI_Contents_HM_Story* m = Make(c.genres);
    int shown = 0;
    for (size_t i = 0; i < m->unitGenre.size(); ++i) {
      auto* chip = m->unitGenre[i];
      // Hidden slots are passed over but keep their index, so the checks below still match slot i
      // with genre i + 1.
      if (!chip->gameObject().activeSelf()) continue;
      ++shown;
      EXPECT_EQ(chip->txtOn->text, "장르" + std::to_string(i + 1));
      EXPECT_EQ(chip->GenreKey(), static_cast<int>(10 * (i + 1)));
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(SelectedChips(m), std::vector<int>{10});
    EXPECT_EQ(m->genre_key, 10);
  }
}

// The first tap hits the chip Make left selected and must cost no request. The second checks both
// moments of a change: the chip and cover before the reply, and the new strip after it.
TEST_F(HMStoryTest, TheSelectedChipSendsNothingAndAnotherReplacesTheStrip) {
  UI_Contents_HM_Story* m = Make(5);
  m->SetData(kKey, Books(27), true);
  host().Tap(&m->unitGenre[0]->gameObject());
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(Asked().empty());

  // Twelve books make rows of 9 and 3 and, being short of 27, also end the data for the new genre.
  Serve(20, 1, {12});
  ASSERT_EQ(host().Tap(&m->unitGenre[1]->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(SelectedChips(m), std::vector<int>{20}) << "selected at once";
  EXPECT_TRUE(CoverShown());
  ASSERT_TRUE(Quiet(m));
  EXPECT_EQ(Asked(), (std::vector<std::vector<int>>{{20, 1, 27}}));
  EXPECT_EQ(RowSizes(m), (std::vector<size_t>{9, 3}));
  EXPECT_EQ(FirstBook(m), 20100);
  EXPECT_EQ(m->ShownGenre(), 20);
  EXPECT_TRUE(m->isEndOfData);
  EXPECT_FALSE(CoverShown());
}

TEST_F(HMStoryTest, PagingAppendsRowsOneRequestAtATimeUntilAShortPage) {
  UI_Contents_HM_Story* m = Make(5);
  m->SetData(kKey, Books(27), true);
  Serve(10, 2, {27});
  Serve(10, 3, {4});
  // The second call comes while page 2 is still out and must be ignored; otherwise the log would
  // hold two requests after the wait.
  ReachEnd(m);
  ReachEnd(m);
  ASSERT_TRUE(Quiet(m));
  EXPECT_EQ(Asked(), (std::vector<std::vector<int>>{{10, 2, 27}}));
  ReachEnd(m);
  ASSERT_TRUE(Quiet(m));
  // Page 3 brought 4 books, so the end is known and this call must send nothing. The strip then
  // holds 27 + 27 + 4 = 58 books, six full rows and one of 4.
  ReachEnd(m);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Asked(), (std::vector<std::vector<int>>{{10, 2, 27}, {10, 3, 27}}));
  EXPECT_EQ(RowSizes(m), (std::vector<size_t>{9, 9, 9, 9, 9, 9, 4}));
  EXPECT_TRUE(m->isEndOfData);
  EXPECT_FALSE(CoverShown()) << "paging shows no cover";
}

TEST_F(HMStoryTest, AFailedPageIsAskedAgain) {
  struct Case {
    const char* name;
    Answer failure;
  };
  // The refused reply still carries 27 books, so only its error code says that they must not be
  // appended. The other case fails at the HTTP level.
  const Case cases[] = {{"refused", {27, 7}}, {"server down", {0, 0, 500}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Contents_HM_Story* m = Make(5);
    m->SetData(kKey, Books(27), true);
    // The log is shared by the cases and kKey is the same in both, so the requests of the first
    // case have to go before the second counts its own.
    ForgetRequests();
    Serve(10, 2, c.failure);
    ReachEnd(m);
    ASSERT_TRUE(Quiet(m));
    // The page number moves only with a page that arrived. Had it become 2 here, the next end
    // would ask for page 3 and leave a gap of 27 books.
    EXPECT_EQ(m->curPage, 1);
    EXPECT_EQ(RowSizes(m), (std::vector<size_t>{9, 9, 9}));
    Serve(10, 2, {5});
    ReachEnd(m);
    ASSERT_TRUE(Quiet(m));
    EXPECT_EQ(Asked(), (std::vector<std::vector<int>>{{10, 2, 27}, {10, 2, 27}}));
    EXPECT_EQ(m->curPage, 2);
    EXPECT_EQ(RowSizes(m), (std::vector<size_t>{9, 9, 9, 5}));
  }
}

// Covers both kinds of request that can be out when a chip is tapped: a further page of genre 10,
// or a change to genre 20. In either case genre 30 has to wait its turn and still win.
TEST_F(HMStoryTest, GenreTappedDuringARequestIsAskedAfterIt) {
  struct Case {
    const char* name;
    bool duringPaging;
  };
  for (const Case& c : {Case{"during a page", true}, Case{"during another change", false}}) {
    SCOPED_TRACE(c.name);
    UI_Contents_HM_Story* m = Make(5);
    m->SetData(kKey, Books(27), true);
    ForgetRequests();
    Serve(10, 2, {27});
    Serve(20, 1, {15});
    Serve(30, 1, {9});
    if (c.duringPaging)
      ReachEnd(m);
    else
      m->unitGenre[1]->onClick(20);
    if (c.duringPaging) {
      // A page comes without a cover: the finger reaches the chip.
      ASSERT_EQ(host().Tap(&m->unitGenre[2]->gameObject()), platform::TapResult::Clicked);
    } else {
      // The cover of a change keeps fingers off the chips; the chip's own handler is what a tap would reach.
      m->unitGenre[2]->onClick(30);
    }
    // The tapped chip is selected at once, although its genre has not been asked yet.
    EXPECT_EQ(SelectedChips(m), std::vector<int>{30});
    // Both requests must have been seen before Quiet is called, so that a pause between the first
    // reply and the follow-up cannot pass for the end.
    ASSERT_TRUE(RunUntil([this] { return Asked().size() == 2; }, "the tapped genre to be asked"));
    ASSERT_TRUE(Quiet(m));
    const std::vector<int> first = c.duringPaging ? std::vector<int>{10, 2, 27} : std::vector<int>{20, 1, 27};
    EXPECT_EQ(Asked(), (std::vector<std::vector<int>>{first, {30, 1, 27}}));
    EXPECT_EQ(m->ShownGenre(), 30);
    // 30100 is genre 30, page 1. Had the earlier reply been left on the strip, the key would be 1
    // or 20100.
    EXPECT_EQ(FirstBook(m), 30100);
    EXPECT_EQ(RowSizes(m), std::vector<size_t>{9});
    EXPECT_EQ(SelectedChips(m), std::vector<int>{30});
    EXPECT_FALSE(CoverShown());
  }
}

TEST_F(HMStoryTest, AFailedChangeSelectsTheChipOfTheShownGenreAgain) {
  struct Case {
    const char* name;
    Answer failure;
  };
  // The refused change brings 12 books along with error 3; they must not replace the strip, whose
  // first key stays 1 from Books(20).
  const Case cases[] = {{"refused", {12, 3}}, {"server down", {0, 0, 500}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Contents_HM_Story* m = Make(5);
    m->SetData(kKey, Books(20), true);
    Serve(20, 1, c.failure);
    m->unitGenre[1]->onClick(20);
    ASSERT_TRUE(Quiet(m));
    EXPECT_EQ(SelectedChips(m), std::vector<int>{10});
    EXPECT_EQ(m->genre_key, 10);
    EXPECT_EQ(m->ShownGenre(), 10);
    EXPECT_EQ(FirstBook(m), 1);
    EXPECT_FALSE(CoverShown());
  }
}

// Clear has to lower the cover by itself, because the reply that would normally do so no longer
// reaches the module.
TEST_F(HMStoryTest, AClearedModuleDropsTheReplyItWaitedForAndItsCover) {
  UI_Contents_HM_Story* m = Make(5);
  m->SetData(kKey, Books(20), true);
  Serve(20, 1, {12});
  m->unitGenre[1]->onClick(20);
  EXPECT_TRUE(CoverShown());
  m->Clear();
  EXPECT_FALSE(CoverShown());
  // The request may leave after Clear has run. Waiting until the backend has it, then settling and
  // running some frames, gives the reply time to arrive; without that the empty strip would prove
  // nothing.
  ASSERT_TRUE(RunUntil([this] { return !Asked().empty(); }, "the change to go out"));
  ASSERT_TRUE(Settle());
  host().RunFrames(10);
  EXPECT_TRUE(m->scrollView->Datas().empty());
  EXPECT_FALSE(m->isReqStoryList);
}

TEST_F(HMStoryTest, AModuleThatGoesWithARequestOutTakesItsCoverAlong) {
  struct Case {
    const char* name;
    bool bookTap;
  };
  for (const Case& c : {Case{"a genre change", false}, Case{"a book tap", true}}) {
    SCOPED_TRACE(c.name);
    UI_Contents_HM_Story* m = Make(5);
    m->SetData(kKey, Books(20), true);
    Serve(20, 1, {12});
    ForgetRequests();
    if (c.bookTap) {
      // Cells are made as frames run, not by SetData itself, so the first row has to exist before
      // its click handler can be called.
      ASSERT_TRUE(RunUntil([m] { return m->scrollView->RecyclingScrollRect()->content()->childCount() > 0; },
                           "the first row's cell"));
      m->scrollView->RecyclingScrollRect()
          ->content()
          ->child(0)
          ->GetComponent<UI::UI_ContentsUnit_Book_Horizontal_small_Pairs>()
          ->onClickUnit(3);
    } else {
      m->unitGenre[1]->onClick(20);
    }
    EXPECT_TRUE(CoverShown());
    platform::GameObject::Destroy(&m->gameObject());
    // The destroyed object needs a frame to go, and its cover with it.
    host().RunFrames(1);
    EXPECT_FALSE(CoverShown());
    // Leaves time for the reply to come in after the module is gone. It must neither raise the
    // cover again nor open the book's page, hence the check that the state is still StateMain.
    host().RunFor(1);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(CoverShown());
    EXPECT_EQ(CurrentStateName(), "StateMain");
  }
}

// The strip sits inside a tab that scrolls vertically. A vertical drag that starts on the strip
// must reach that outer list instead of being swallowed.
TEST_F(HMStoryTest, AnUpwardDragOnTheStripMovesTheTabsList) {
  platform::GameObject* tab = platform::GameObject::Create("Tab", gm().UICanvas());
  tab->transform().sizeDelta = {1080, 1600};
  platform::GameObject* content = platform::GameObject::Create("Content", tab);
  content->transform().sizeDelta = {1080, 4000};
  auto* list = tab->AddComponent<CustomScrollRect>();
  list->SetContent(content);
  list->horizontal = false;
  // Without limits or inertia, a change in the content's position comes from the drag itself and
  // not from a spring back or a glide.
  list->movementType = platform::ScrollRect::MovementType::Unrestricted;
  list->inertia = false;
  UI_Contents_HM_Story* m = Make(5);
  // The name is part of the path given to Drag below, so the two must agree.
  m->gameObject().SetName("Story");
  m->gameObject().SetParent(content);
  m->SetData(kKey, Books(27), true);
  host().RunFrames(1);

  const float before = content->transform().anchoredPosition.y;
  ASSERT_TRUE(Drag("UICanvas/Tab/Content/Story/ScrollView", 0, 300));
  host().RunFrames(3);
  EXPECT_NE(content->transform().anchoredPosition.y, before) << "the tab's list moved";
}

TEST_F(HMStoryTest, ABookWhosePageIsRefusedShowsTheCommonErrorPopup) {
  UI_Contents_HM_Story* m = Make(5);
  // The refusal comes as HTTP 200 with error 5 in the body, so it takes the path of a reply and
  // not that of a failed connection.
  server().AddRoute("POST", "/api/bookpagenauth", [](const backend::RecordedRequest&) {
    return backend::Reply{200, R"({"result":{"err":5,"msg":"refused"}})"};
  });
  m->SetData(kKey, Books(3), true);
  ASSERT_TRUE(RunUntil([m] { return m->scrollView->RecyclingScrollRect()->content()->childCount() > 0; },
                       "the first row's cell"));
  auto* cell = m->scrollView->RecyclingScrollRect()->content()->child(0)->GetComponent<LoopCellBase>();
  auto* pairs = dynamic_cast<UI::UI_ContentsUnit_Book_Horizontal_small_Pairs*>(cell);
  ASSERT_NE(pairs, nullptr);
  pairs->onClickUnit(2);
  EXPECT_TRUE(CoverShown());
  ASSERT_TRUE(RunUntil(
      [this] {
        // The popup may be loaded yet hidden, so being active is checked as well.
        auto* p = gm().GetUILoaded<UI::UI_Popup_Common_A>();
        return p && p->gameObject().activeSelf();
      },
      "the common error popup"));
  EXPECT_EQ(gm().GetUILoaded<UI::UI_Popup_Common_A>()->txtContents->text, TxtMgr::Get("Popup_Desc_Server_Err", 5));
  // The cover must be down once the popup is up, and the refused book must not have changed the
  // screen.
  EXPECT_FALSE(CoverShown());
  EXPECT_EQ(CurrentStateName(), "StateMain");
}

}  // namespace
