// The Story sub-tab on the main page over real HTTP, its book lists scripted per genre. Node paths the driver
// can use:
//   UICanvas/PagePanel/UI_Page_Main/ContentHome/TabStrip/TabBar/Tab_6      the Story sub-tab
//   UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Story/ScrollView/Content/ObjPersonalize/BtnAction_Personalize
//                                                                          the recommendation entry
//   .../Tabs/Story/ScrollView/Content/UnitTitleWithGenre/ScrollGenre/...   the genre chips
#include "home/story/ui_home_tab_contents_story.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "home/home_tab_state_param.h"
#include "home/story/ui_contents_unit_title_with_genre.h"
#include "home/story_cell_data.h"
#include "home/ui_contents_unit_tag.h"
#include "net/messages/book_writing_messages.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using testhost::FeatureFixture;

constexpr const char* kStory = "UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Story";
constexpr const char* kStoryTab = "UICanvas/PagePanel/UI_Page_Main/ContentHome/TabStrip/TabBar/Tab_6";
// Books answers this module key with the catalog; a request with another hometab_key gets an empty
// list.
constexpr int kStoryModule = 602;

// One book-list request as the server got it.
struct Asked {
  std::string genre;
  std::string page;
  std::string paginate;
  // Lets whole lists of requests be compared with EXPECT_EQ; the operator below makes a mismatch
  // readable.
  bool operator==(const Asked&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Asked& a) {
  return os << "{" << a.genre << ", " << a.page << ", " << a.paginate << "}";
}

// Boots the app with three genres and a server route that cuts its pages from catalog_. Tests
// drive the tab by chip taps or by calling its end-of-list handler, then compare the requests sent
// with the rows shown. The helpers that use Story() directly need the tab to exist, so OpenStory
// comes first.
class StoryTabTest : public FeatureFixture {
 protected:
  // Books per genre; book n (from 1) of genre g has the key g * 1000 + n.
  void BootWith(std::map<int, int> catalog) {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    SetNativeAds(false);
    catalog_ = std::move(catalog);
    auto genres = std::make_shared<std::vector<GenreInfo>>();
    for (auto [key, name] : {std::pair{1, "로맨스"}, {2, "판타지"}, {3, "SF"}}) {
      GenreInfo g;
      g.tag_genre_key = key;
      g.genre_nm = name;
      genres->push_back(g);
    }
    world().SetStoryGenre(genres);
    server().AddRoute("POST", "/api/home/hometablist", [this](const backend::RecordedRequest& r) { return Books(r); });
    // Drops what was recorded during the boot, so the first AskedPages holds just what the tab
    // asked.
    ForgetRequests();
  }
  // Serves one page as a real server would, with the size the client asked for. A missing field
  // falls back to genre 0, page 1 or size 18, and a genre outside the catalog has no books.
  backend::Reply Books(const backend::RecordedRequest& r) {
    if (r.Field("hometab_key") != std::to_string(kStoryModule))
      return {200, R"({"result":{"err":0,"msg":""},"booklist":{"data":[]}})"};
    const int genre = std::stoi(r.Field("tag_genre_key").value_or("0"));
    const int page = std::stoi(r.Field("page").value_or("1"));
    const int size = std::stoi(r.Field("paginate").value_or("18"));
    std::lock_guard lock(mutex_);
    const int count = catalog_.count(genre) ? catalog_[genre] : 0;
    std::string data;
    // Page 3 at 27 a page starts at n = 55. With 60 books it ends at 60 and holds 6; a page past
    // the end comes back empty.
    for (int n = (page - 1) * size + 1; n <= page * size && n <= count; ++n) {
      if (!data.empty()) data += ",";
      data += R"({"book_key":)" + std::to_string(genre * 1000 + n) + R"(,"book_nm":"책 )" + std::to_string(n) +
              R"(","nick_nm":"달빛작가","lv":3})";
    }
    return {200, R"({"result":{"err":0,"msg":""},"booklist":{"data":[)" + data + "]}}"};
  }
  UI::UI_HomeTab_Contents_Story* Story() {
    platform::GameObject* node = host().Find(kStory);
    return node ? node->GetComponent<UI::UI_HomeTab_Contents_Story>() : nullptr;
  }
  bool OpenStory() {
    return Tap(kStoryTab) && RunUntil([this] { return Story()->IsLoaded(); }, "the Story tab") &&
           WaitForQuietWire("the first page");
  }
  // Leaves out the requests of other modules on the same route. A "?" stands for a field that was
  // not sent, so a missing field cannot pass for a real value.
  std::vector<Asked> AskedPages() {
    std::vector<Asked> out;
    for (const backend::RecordedRequest& r : RequestsTo("/api/home/hometablist"))
      if (r.Field("hometab_key") == std::to_string(kStoryModule))
        out.push_back(
            {r.Field("tag_genre_key").value_or("?"), r.Field("page").value_or("?"), r.Field("paginate").value_or("?")});
    return out;
  }
  // The rows after the header rows: how many books each holds.
  std::vector<size_t> RowSizes() {
    std::vector<size_t> sizes;
    const std::vector<UI::CellRow>& rows = Story()->scrollView->Datas();
    for (size_t i = static_cast<size_t>(Story()->scrollView->PrecedeCellCount()); i < rows.size(); ++i)
      sizes.push_back(static_cast<UI::StoryCellData*>(rows[i].get())->datas.size());
    return sizes;
  }
  // Header rows need no skipping here, unlike in RowSizes: their StoryCellData holds no books and
  // adds no keys.
  std::vector<int> BookKeys() {
    std::vector<int> keys;
    for (const UI::CellRow& row : Story()->scrollView->Datas())
      for (const BookMainStructure& b : static_cast<UI::StoryCellData*>(row.get())->datas) keys.push_back(b.book_key);
    return keys;
  }
  // Looks at visible chips only, and returns null when none has the genre; TapChip then reports
  // false instead of tapping.
  UI::UI_ContentsUnit_Tag* Chip(int genre) {
    for (UI::UI_ContentsUnit_Tag* chip : Story()->unitTitleWithGenre->unitGenre)
      if (chip->GenreKey() == genre && chip->gameObject().activeSelf()) return chip;
    return nullptr;
  }
  bool TapChip(int genre) {
    UI::UI_ContentsUnit_Tag* chip = Chip(genre);
    return chip && host().Tap(&chip->btnAction->gameObject()) == platform::TapResult::Clicked;
  }
  int SelectedChip() {
    for (UI::UI_ContentsUnit_Tag* chip : Story()->unitTitleWithGenre->unitGenre)
      if (chip->gameObject().activeSelf() && chip->IsSelected()) return chip->GenreKey();
    return 0;
  }
  // Calls the handler directly, so no scrolling is needed. When the list is at its end no request
  // starts, the flag is already down and the wait is over at once, which lets a test check that
  // nothing is asked.
  bool EndOfList() {
    Story()->OnReachEndOfScroll();
    return RunUntil([this] { return !Story()->isReqStoryList; }, "the next page") && WaitForQuietWire("the page");
  }
  // Both ends are included: KeysOf(2, 1, 18) gives 2001 to 2018.
  static std::vector<int> KeysOf(int genre, int from, int to) {
    std::vector<int> keys;
    for (int n = from; n <= to; ++n) keys.push_back(genre * 1000 + n);
    return keys;
  }

  std::mutex mutex_;
  std::map<int, int> catalog_;
};

TEST_F(StoryTabTest, TheModulesBecomeTwoHeaderRowsOverRowsOfThree) {
  BootWith({{1, 20}});
  ASSERT_TRUE(OpenStory());
  EXPECT_EQ(Story()->scrollView->PrecedeCellCount(), 2);
  // Twenty books fill six rows and leave two for the seventh; with the two header rows the list
  // has the nine rows checked next.
  EXPECT_EQ(RowSizes(), (std::vector<size_t>{3, 3, 3, 3, 3, 3, 2}));
  EXPECT_EQ(Story()->scrollView->Datas().size(), 9u);
  EXPECT_EQ(AskedPages(), (std::vector<Asked>{{"1", "1", "27"}}));
  EXPECT_EQ(Story()->hometab_key_Personalize, 601);
  EXPECT_EQ(Story()->txtContents_Personalize->text, TxtMgr::Get("Recommend_guide_2"));
  // 20 of 27 asked: there is no next page to ask.
  EXPECT_TRUE(Story()->isEndOfData);
  ForgetRequests();
  Story()->OnReachEndOfScroll();
  host().RunFrames(3);
  EXPECT_TRUE(AskedPages().empty());
}

TEST_F(StoryTabTest, PagingKeepsTheSizeOfTheShownFirstPageSoNoBookRepeats) {
  // Genre 1 splits into 27, 27 and 6 books, so its third page is the short one. Genre 2 has 40, so
  // two pages of 18 still leave 4 and the list is not at its end.
  BootWith({{1, 60}, {2, 40}});
  ASSERT_TRUE(OpenStory());
  struct Step {
    const char* name;
    std::function<bool()> act;
    std::vector<Asked> asked;
    std::vector<int> books;
    bool end;
  };
  // The steps build on each other, so their order matters. If page 2 were asked with 18 after a
  // first page of 27, it would bring books 19 to 36 and show 19 to 27 twice.
  const std::vector<Step> steps = {
      {"the next page after the module's 27",
       [this] { return EndOfList(); },
       {{"1", "2", "27"}},
       KeysOf(1, 1, 54),
       false},
      {"the last, short page", [this] { return EndOfList(); }, {{"1", "3", "27"}}, KeysOf(1, 1, 60), true},
      {"past the end nothing is asked", [this] { return EndOfList(); }, {}, KeysOf(1, 1, 60), true},
      {"another genre starts again with 18",
       [this] { return TapChip(2) && WaitForQuietWire("the genre"); },
       {{"2", "1", "18"}},
       KeysOf(2, 1, 18),
       false},
      {"and pages on with 18", [this] { return EndOfList(); }, {{"2", "2", "18"}}, KeysOf(2, 1, 36), false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    ForgetRequests();
    ASSERT_TRUE(s.act());
    EXPECT_EQ(AskedPages(), s.asked);
    EXPECT_EQ(BookKeys(), s.books);
    EXPECT_EQ(Story()->isEndOfData, s.end);
  }
}

TEST_F(StoryTabTest, TheShownChipSendsNothingAndAGenreTappedInFlightIsAskedAfter) {
  BootWith({{1, 30}, {2, 30}, {3, 30}});
  ASSERT_TRUE(OpenStory());
  EXPECT_EQ(SelectedChip(), 1);
  ForgetRequests();
  ASSERT_TRUE(TapChip(1));
  host().RunFrames(3);
  EXPECT_TRUE(AskedPages().empty()) << "the genre shown is not asked again";

  // A next page goes out without the cover: a chip tapped meanwhile waits for it.
  backend::Fault slow;
  slow.kind = backend::Fault::Delay;
  // The delay keeps the page request out long enough for the chip tap to land before the reply.
  slow.delaySeconds = 0.3;
  server().SetFault("/api/home/hometablist", slow);
  Story()->OnReachEndOfScroll();
  ASSERT_TRUE(Story()->isReqStoryList);
  ASSERT_TRUE(TapChip(2));
  // The chip moves at the tap, while the rows still show genre 1; the request for genre 2 has to
  // wait for the page.
  EXPECT_EQ(SelectedChip(), 2);
  ASSERT_TRUE(WaitForQuietWire("the page, then the genre"));
  host().RunFrames(2);
  // The order shows that the page finished first and that AfterRequest then asked the waiting
  // genre, from page 1 and with 18 books.
  EXPECT_EQ(AskedPages(), (std::vector<Asked>{{"1", "2", "27"}, {"2", "1", "18"}}));
  EXPECT_EQ(Story()->ShownGenre(), 2);
  EXPECT_EQ(SelectedChip(), 2);
  // The late page of genre 1 was still added to its own rows; the first page of genre 2 then
  // replaced them all.
  EXPECT_EQ(BookKeys(), KeysOf(2, 1, 18));
  // A genre change holds the cover: no other chip can be tapped until it ends.
  ASSERT_TRUE(TapChip(3));
  EXPECT_TRUE(gm().OnLoading());
  // The cover takes the tap, so the chip must not report a click while genre 3 loads.
  EXPECT_NE(host().Tap(&Chip(1)->btnAction->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForQuietWire("genre 3"));
  host().RunFrames(2);
  EXPECT_EQ(BookKeys(), KeysOf(3, 1, 18));
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(StoryTabTest, AFailedChangeSelectsTheShownGenreAndAFailedPageIsAskedAgain) {
  BootWith({{1, 60}, {2, 60}});
  ASSERT_TRUE(OpenStory());
  backend::Fault down;
  // A 500 status makes the list requests fail until ClearFaults, so the genre change and the page
  // after it both fail.
  down.status = 500;
  down.body = R"({"message":"down"})";
  server().SetFault("/api/home/hometablist", down);
  ASSERT_TRUE(TapChip(2));
  ASSERT_TRUE(WaitForQuietWire("the failed change"));
  host().RunFrames(2);
  // The tap had set genre_key to 2. The failed request was for that same genre, so AfterRequest
  // puts back 1 and selects its chip.
  EXPECT_EQ(Story()->genre_key, 1);
  EXPECT_EQ(SelectedChip(), 1);
  EXPECT_EQ(BookKeys(), KeysOf(1, 1, 27)) << "the books shown stay";
  EXPECT_FALSE(gm().OnLoading());

  ForgetRequests();
  ASSERT_TRUE(EndOfList());
  EXPECT_EQ(AskedPages(), (std::vector<Asked>{{"1", "2", "27"}}));
  // The page was raised to 2 and lowered again on the error, which is why the retry below asks
  // page 2 and not page 3.
  EXPECT_EQ(Story()->curPage, 1) << "the failed page is taken back";
  server().ClearFaults();
  ForgetRequests();
  ASSERT_TRUE(EndOfList());
  EXPECT_EQ(AskedPages(), (std::vector<Asked>{{"1", "2", "27"}}));
  EXPECT_EQ(BookKeys(), KeysOf(1, 1, 54));
  ForgetRequests();
  ASSERT_TRUE(TapChip(2));
  ASSERT_TRUE(WaitForQuietWire("the change"));
  // This works only because genre_key went back to 1. Had it stayed 2, OnClickGenre would have
  // taken the tap for a repeat and sent nothing.
  EXPECT_EQ(AskedPages(), (std::vector<Asked>{{"2", "1", "18"}})) << "the genre is asked again";
}

TEST_F(StoryTabTest, WithoutGenresTheGenreRowShowsNoChipAndKeyZero) {
  BootWith({});
  // Replaces the three genres BootWith has set. It must happen before SetStory_ByGenre, where the
  // title cell fills its chips.
  world().SetStoryGenre(std::make_shared<std::vector<GenreInfo>>());
  auto* tab = UI::UI_HomeTab_Contents_Story::BuildUnder(gm().UICanvas(), "LoneStory");
  tab->Initialize(&gm(), nullptr);
  host().RunFrames(1);
  std::vector<BookMainStructure> books(4);
  for (size_t i = 0; i < books.size(); ++i) books[i].book_key = static_cast<int>(i) + 1;
  tab->SetStory_ByGenre(kStoryModule, "장르별 스토리", "", books);
  EXPECT_EQ(tab->genre_key, 0);
  for (UI::UI_ContentsUnit_Tag* chip : tab->unitTitleWithGenre->unitGenre)
    EXPECT_FALSE(chip->gameObject().activeSelf());
  // Only the genre title was registered as a header, since SetRecommendStory was not called: 1
  // header row plus rows of 3 and 1 books.
  EXPECT_EQ(tab->scrollView->Datas().size(), 3u) << "one header row and two rows of books";
}

TEST_F(StoryTabTest, TheRecommendationEntryOpensItsModulesRecommendation) {
  BootWith({{1, 5}});
  ASSERT_TRUE(OpenStory());
  ASSERT_TRUE(Tap(std::string(kStory) + "/ScrollView/Content/ObjPersonalize/BtnAction_Personalize"));
  ASSERT_TRUE(WaitForState("StateRecommendStory"));
  auto param = std::dynamic_pointer_cast<HomeTabStateParam>(gm().CurrentState()->StateParam);
  ASSERT_TRUE(param);
  // 601 is the recommendation module's key. The list module's 602 here would mean that the two
  // stored keys had been mixed up.
  EXPECT_EQ(param->hometab_key, 601);
  EXPECT_EQ(RequestsTo("/api/studio/surveylist").size(), 2u);
}

}  // namespace

namespace {

// A clear (a low-memory phone leaving the tab) or the tab's end while a list is out: the late reply places nothing
// and no cover stays up.
TEST_F(StoryTabTest, AClearedOrGoneTabTakesNoLateList) {
  BootWith({{1, 60}, {2, 60}});
  ASSERT_TRUE(OpenStory());
  backend::Fault slow;
  slow.kind = backend::Fault::Delay;
  slow.delaySeconds = 0.3;
  server().SetFault("/api/home/hometablist", slow);
  Story()->OnReachEndOfScroll();
  ASSERT_TRUE(Story()->isReqStoryList);
  // Clear raises the epoch while page 2 is out, so the reply that comes later no longer matches
  // and must add no rows.
  Story()->Clear();
  ASSERT_TRUE(WaitForQuietWire("the late page"));
  host().RunFrames(2);
  EXPECT_TRUE(Story()->scrollView->Datas().empty());
  // The flag is down because Clear lowered it; the dropped reply never gets that far.
  EXPECT_FALSE(Story()->isReqStoryList);

  auto* lone = UI::UI_HomeTab_Contents_Story::BuildUnder(gm().UICanvas(), "LoneStory");
  lone->Initialize(&gm(), nullptr);
  host().RunFrames(1);
  // This tab was given no modules, so its genre is 0 and key 2 counts as a change. That sends a
  // request and raises the cover.
  lone->OnClickGenre(2);
  ASSERT_TRUE(gm().OnLoading());
  // Destroys the tab with its request still out. Its reply can no longer take the cover down, so
  // OnDestroy has to.
  platform::GameObject::Destroy(&lone->gameObject());
  ASSERT_TRUE(WaitForQuietWire("the late genre"));
  host().RunFrames(3);
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
