/*
 * Runs the world-entry list in a test host against a server whose replies are set per case. Most
 * tests follow one path: MakeList mounts a list with a choice and a snapshot, JobSet gives it a
 * first page, then taps or scroll ends drive it. Results are read in three places: the list's data
 * rows, its live cells, and the requests that reached the server. The caller's shared choice list
 * shows what taps changed, and the fixture's reports gather what the list told its owner after
 * them.
 */
#include "kit/world/ui_contents_unit_world_setting_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"
#include "kit/world/ui_contents_unit_world_category_list_v2.h"
#include "kit/world/ui_contents_unit_world_category_list_v3.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_ContentsUnit_World_SettingList;
using UI::WorldEntryList;
using UI::WorldEntryListPtr;
using Cell = UI::UI_ContentsUnit_World_CategoryDetail_Simple_V2;

constexpr const char* kWorldList = "/api/studio/plot/list";
constexpr const char* kBookList = "/api/studio/plot/booklist";
// Stamped on entries and passed to FillWorld, so the request's world_list_key and the key given to
// onSearch can be checked against one value.
constexpr int32_t kWorldListKey = 3011;

// A chapterPlot of 0 makes an unsaved entry, while another value, such as 7, makes one already
// saved. The confirm cases depend on that difference. A catalog of 0 means the entry has no kind.
StudioWorldBuildingData Entry(int32_t key, int32_t catalog = 2, int32_t chapterPlot = 0) {
  StudioWorldBuildingData entry;
  entry.world_list_detail_key = key;
  entry.catalog_key = catalog;
  entry.chapter_plot_key = chapterPlot;
  entry.world_list_key = kWorldListKey;
  entry.title = "설정 " + std::to_string(key) + " 🌙";
  return entry;
}

// By default this is page 1 of 3, so a further page remains to be asked unless a test says
// otherwise. The total of 42 has nothing to do with the number of entries passed; the full list's
// count text is checked against it.
StudioWorldBuilding Page(std::vector<StudioWorldBuildingData> entries, int32_t current = 1, int32_t last = 3) {
  StudioWorldBuilding page;
  page.data = std::move(entries);
  page.current_page = current;
  page.last_page = last;
  page.total = 42;
  return page;
}

WorldEntryListPtr Entries(std::vector<StudioWorldBuildingData> entries) {
  auto list = std::make_shared<WorldEntryList>();
  for (auto& e : entries) list->push_back(std::make_shared<StudioWorldBuildingData>(std::move(e)));
  return list;
}

// Keeps the list's order, so comparing the result also checks the order in which entries were
// chosen.
std::vector<int32_t> Keys(const WorldEntryList& list) {
  std::vector<int32_t> keys;
  for (const auto& e : list) keys.push_back(e->world_list_detail_key);
  return keys;
}

// A page reply of the world category list, as the server would give it.
std::string WorldPageReply(int err, int current, int last, const std::vector<int>& keys) {
  std::string data;
  for (int key : keys) {
    // A comma goes before each object except the first, so no keys give an empty data array and
    // {2, 3} gives two objects with one comma between them.
    if (!data.empty()) data += ",";
    data += platform::text::Format(R"({{"world_list_detail_key":{0},"catalog_key":2,"title":"항목 {0}"}})", key);
  }
  return platform::text::Format(
      R"({{"result":{{"err":{0}}},"catalog_key":2,"title":"인물","character":{{"current_page":{1},"last_page":{2},"total":9,"data":[{3}]}}}})",
      err, current, last, data);
}

class SettingListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Start(Who::SampleUser); }

  template <class List>
  List* Make() {
    auto* list = MountTemplate<List>("List");
    list->InitAfterCreation(&gm());
    host().RunFrames(1);
    return list;
  }
  // Null stands for a choice or snapshot the test doesn't care about. A test that passes its own
  // selected list keeps a pointer to the same vector and so sees what taps do to it. The callback
  // writes to the fixture, so reports from several lists in one test land in the same vector.
  UI_ContentsUnit_World_SettingList* MakeList(WorldEntryListPtr selected, WorldEntryListPtr original, bool multi) {
    auto* list = Make<UI_ContentsUnit_World_SettingList>();
    list->Initialize(std::move(selected), std::move(original), multi);
    list->onClickUnit = [this](bool canConfirm) { reports.push_back(canConfirm); };
    return list;
  }
  // The 20 is the page size, which the paging test expects back in the request as paginate. The
  // frames run before a test looks for live cells.
  void FillWorld(UI_ContentsUnit_World_SettingList* list, eWorldDetailCategory kind, const StudioWorldBuilding& page) {
    list->JobSet(7, kWorldListKey, kind, "나의 분류", page, 20, nullptr);
    host().RunFrames(2);
  }
  // The live cell showing the entry; null when none does.
  Cell* CellOf(UI_ContentsUnit_World_SettingList* list, int32_t key) {
    // Searches live cells only. Cells are recycled, so an entry that is on the list but scrolled
    // away gives null here although RowOf still finds its row. Children with no cell component, or
    // with a cell that has no data yet, are passed over.
    platform::GameObject* content = list->ScrollView()->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* cell = content->child(i)->GetComponent<Cell>();
      if (cell && cell->ScrlData() && cell->ScrlData()->world_list_detail_key == key) return cell;
    }
    return nullptr;
  }
  void TapEntry(UI_ContentsUnit_World_SettingList* list, int32_t key) {
    Cell* cell = CellOf(list, key);
    // A fatal assertion leaves only this helper, so after a missing cell the calling test is
    // marked failed but runs on.
    ASSERT_NE(cell, nullptr) << key;
    cell->btnDetail->OnPointerClick();
  }
  // Reads the data behind the list rather than its cells, so rows out of sight are counted too.
  std::vector<int32_t> RowKeys(UI_ContentsUnit_World_SettingList* list) {
    std::vector<int32_t> keys;
    for (const UI::CellRow& row : list->ScrollView()->Datas())
      keys.push_back(row->Data<StudioWorldBuildingData>()->world_list_detail_key);
    return keys;
  }
  // Gives null for a key that isn't on the list; the tests dereference the result directly, so
  // they ask only for keys they filled in.
  UI::CellRow RowOf(UI_ContentsUnit_World_SettingList* list, int32_t key) {
    for (const UI::CellRow& row : list->ScrollView()->Datas())
      if (row->Data<StudioWorldBuildingData>()->world_list_detail_key == key) return row;
    return nullptr;
  }
  size_t AskedAfterEnds(UI_ContentsUnit_World_SettingList* list, const char* path, int ends) {
    // Earlier requests are dropped first, so the count covers only the ends made here.
    ForgetRequests();
    // All ends are made before any waiting. With two, the second arrives while the first one's
    // request is still out.
    for (int i = 0; i < ends; ++i) list->OnReachEndOfScroll();
    WaitForQuietWire("the pages asked");
    return RequestsTo(path).size();
  }

  std::vector<bool> reports;
};

TEST_F(SettingListTest, RowsStopAtACustomCategorysFirstEntryOfNoKindButNotInABooksLinks) {
  // Entry 3 has no kind. A custom world category stops there, so entry 4 is left out although its
  // own kind is 2; a book's links show all four.
  const StudioWorldBuilding page = Page({Entry(1, 2), Entry(2, 2), Entry(3, 0), Entry(4, 2)});
  auto* world = MakeList(nullptr, nullptr, true);
  FillWorld(world, eWorldDetailCategory::Custom, page);
  EXPECT_EQ(RowKeys(world), (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(world->txtEmpty->gameObject().activeSelf());

  auto* book = MakeList(nullptr, nullptr, true);
  book->JobSet(12, eWorldDetailCategory::Custom, page, 20, nullptr);
  EXPECT_EQ(RowKeys(book), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(book->book_key, 12);
}

TEST_F(SettingListTest, RowsTakeTheSnapshotsSavedKeysAndTheChoicesMarks) {
  // The page's own Entry(5) carries 0 for its chapter key, so the 7 and 3 read from the row can
  // only have come from this snapshot record.
  StudioWorldBuildingData saved = Entry(5, 2, 7);
  saved.book_plot_key = 3;
  auto* list = MakeList(Entries({Entry(6)}), Entries({saved}), true);
  FillWorld(list, eWorldDetailCategory::Character, Page({Entry(5), Entry(6), Entry(8)}));
  auto five = RowOf(list, 5)->Data<StudioWorldBuildingData>();
  EXPECT_EQ(five->chapter_plot_key, 7);
  EXPECT_EQ(five->book_plot_key, 3);
  EXPECT_EQ(RowOf(list, 8)->Data<StudioWorldBuildingData>()->chapter_plot_key, 0);
  // Being in the snapshot doesn't mark a row; only the current choice does. Entry 5 is saved but
  // not chosen, entry 6 the reverse.
  EXPECT_FALSE(RowOf(list, 5)->isSelected);
  EXPECT_TRUE(RowOf(list, 6)->isSelected);
  ASSERT_NE(CellOf(list, 6), nullptr);
  EXPECT_TRUE(CellOf(list, 6)->IsChoice());
}

TEST_F(SettingListTest, AnEmptyFirstPageShowsTheEmptyTextAndAsksNothing) {
  auto* list = MakeList(nullptr, nullptr, true);
  // This page still claims to be 1 of 3, so it is its emptiness, not its page numbers, that stops
  // the paging.
  FillWorld(list, eWorldDetailCategory::Character, Page({}));
  EXPECT_TRUE(list->txtEmpty->gameObject().activeSelf());
  EXPECT_EQ(list->txtEmpty->text, TxtMgr::Get("Wcategory_Empty"));
  EXPECT_TRUE(list->ScrollView()->Datas().empty());
  EXPECT_EQ(AskedAfterEnds(list, kWorldList, 1), 0u);
}

TEST_F(SettingListTest, APlaceOrAnEventTakesOneEntryWhateverTheOwnerAllowed) {
  for (eWorldDetailCategory kind : {eWorldDetailCategory::Place, eWorldDetailCategory::Event}) {
    SCOPED_TRACE(static_cast<int>(kind));
    auto selected = Entries({});
    // Multiple choice is allowed here, and filling the list with either kind turns it off.
    auto* list = MakeList(selected, nullptr, true);
    FillWorld(list, kind, Page({Entry(1, 3), Entry(2, 3)}));
    EXPECT_FALSE(list->allowMultiSelection);
    TapEntry(list, 1);
    TapEntry(list, 2);
    EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{2}));
    EXPECT_FALSE(CellOf(list, 1)->IsChoice());
    EXPECT_FALSE(RowOf(list, 1)->isSelected) << "a row scrolled back shows no stale mark";
    EXPECT_TRUE(CellOf(list, 2)->IsChoice());
    // Tapping the chosen entry again takes it out, so a single choice can also go back to none.
    TapEntry(list, 2);
    EXPECT_TRUE(selected->empty());
  }
}

TEST_F(SettingListTest, ASingleChoiceUnmarksARowScrolledOutOfSight) {
  auto selected = Entries({});
  auto* list = MakeList(selected, nullptr, true);
  std::vector<StudioWorldBuildingData> entries;
  for (int32_t key = 1; key <= 40; ++key) entries.push_back(Entry(key, 3));
  // Page 1 of 1, so scrolling near the end asks the server for nothing.
  FillWorld(list, eWorldDetailCategory::Place, Page(entries, 1, 1));
  TapEntry(list, 1);
  // Rows count from 0, so row 35 holds key 36, the entry tapped next.
  list->ScrollView()->RecyclingScrollRect()->RefillCells(35);
  host().RunFrames(2);
  ASSERT_EQ(CellOf(list, 1), nullptr) << "the first row's cell went to another row";
  TapEntry(list, 36);
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{36}));
  // Entry 1 has no cell at this point, so its mark must be cleared on the row itself; otherwise
  // the cell bound to it later would show it as chosen.
  EXPECT_FALSE(RowOf(list, 1)->isSelected);
  list->ScrollView()->RecyclingScrollRect()->RefillCells(0);
  host().RunFrames(2);
  ASSERT_NE(CellOf(list, 1), nullptr);
  EXPECT_FALSE(CellOf(list, 1)->IsChoice()) << "scrolled back, the replaced entry shows no mark";
}

TEST_F(SettingListTest, EachTapReportsWhetherTheChoiceCanBeConfirmed) {
  struct Case {
    const char* name;
    std::vector<StudioWorldBuildingData> original;
    std::vector<int32_t> taps;
    std::vector<int32_t> chosen;
    bool last;
  };
  // An empty choice can't be confirmed, even when a saved entry was dropped to reach it. Otherwise
  // any difference from the snapshot counts, but order doesn't: {1, 2} with 1 tapped twice becomes
  // {2}, then {2, 1}, and reports false. An unsaved entry counts as a difference even if the
  // snapshot holds it, so {1} with 2 tapped twice reports true.
  const Case cases[] = {
      {"the only saved entry unmarked", {Entry(1, 2, 7)}, {1}, {}, false},
      {"a second entry marked", {Entry(1, 2, 7)}, {2}, {1, 2}, true},
      {"back to the saved entries", {Entry(1, 2, 7), Entry(2, 2, 8)}, {1, 1}, {2, 1}, false},
      {"back to a snapshot with an unsaved entry", {Entry(1, 2, 0)}, {2, 2}, {1}, true},
      {"a saved entry swapped for another", {Entry(1, 2, 7)}, {1, 3}, {3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    // The choice below copies this vector but shares its records, so taps add to or remove from
    // the choice without changing the snapshot's list.
    auto original = Entries(c.original);
    // The picker starts with its snapshot's records chosen.
    auto selected = std::make_shared<WorldEntryList>(*original);
    auto* list = MakeList(selected, original, true);
    FillWorld(list, eWorldDetailCategory::Character, Page({Entry(1), Entry(2), Entry(3)}));
    for (int32_t key : c.taps) TapEntry(list, key);
    EXPECT_EQ(Keys(*selected), c.chosen);
    // Must be fatal, because back() on an empty vector is undefined.
    ASSERT_EQ(reports.size(), c.taps.size());
    EXPECT_EQ(reports.back(), c.last);
    list->gameObject().SetActive(false);
  }
}

TEST_F(SettingListTest, TheEndOfTheListAsksTheNextPageOnceAndStopsAtTheLast) {
  auto* list = MakeList(nullptr, nullptr, true);
  // Page 1 of 2 is in, so the next end has to ask page 2, whose reply then closes the list.
  FillWorld(list, eWorldDetailCategory::Character, Page({Entry(1)}, 1, 2));
  server().SetFault(kWorldList, testhost::Replying(WorldPageReply(0, 2, 2, {2, 3})));
  // Both ends come before the reply can: the first request is still on its way.
  ASSERT_EQ(AskedAfterEnds(list, kWorldList, 2), 1u) << "an end while a page is out asks nothing";
  const std::vector<backend::RecordedRequest> asked = RequestsTo(kWorldList);
  EXPECT_EQ(asked[0].Field("page"), "2");
  EXPECT_EQ(asked[0].Field("paginate"), "20");
  EXPECT_EQ(asked[0].Field("world_list_key"), std::to_string(kWorldListKey));
  EXPECT_EQ(RowKeys(list).size(), 3u);
  EXPECT_EQ(AskedAfterEnds(list, kWorldList, 1), 0u) << "the last page came";
}

TEST_F(SettingListTest, AFailedPageIsAskedAgainAtTheNextEnd) {
  struct Case {
    const char* name;
    backend::Fault fault;
  } cases[] = {
      {"refused", testhost::Replying(WorldPageReply(9, 0, 0, {}))},
      {"refused with a page", testhost::Replying(WorldPageReply(111, 2, 3, {5}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* list = MakeList(nullptr, nullptr, true);
    FillWorld(list, eWorldDetailCategory::Character, Page({Entry(1)}, 1, 3));
    server().SetFault(kWorldList, c.fault);
    ASSERT_EQ(AskedAfterEnds(list, kWorldList, 1), 1u);
    EXPECT_EQ(RowKeys(list), (std::vector<int32_t>{1})) << "a refused page adds no rows";
    server().SetFault(kWorldList, testhost::Replying(WorldPageReply(0, 2, 2, {2})));
    // Drops the refused request, so the one found below is the retry. It must ask page 2 again,
    // not page 3.
    ForgetRequests();
    list->OnReachEndOfScroll();
    WaitForQuietWire("the page again");
    ASSERT_EQ(RequestsTo(kWorldList).size(), 1u);
    EXPECT_EQ(RequestsTo(kWorldList)[0].Field("page"), "2");
    EXPECT_EQ(RowKeys(list), (std::vector<int32_t>{1, 2}));
    list->gameObject().SetActive(false);
  }
}

TEST_F(SettingListTest, ABooksLinksAskTheBookListWithTheKindAndTheSearchText) {
  auto* list = MakeList(nullptr, nullptr, true);
  // In a world category a place would force a single choice, so this kind shows that the book form
  // leaves the mode alone.
  list->JobSet(12, eWorldDetailCategory::Place, Page({Entry(1, 3)}, 1, 2), 10, nullptr);
  // The text is only typed and btnSearch is never pressed, yet the page request must carry it.
  list->inpSearch->SetText("성 🏰");
  server().SetFault(
      kBookList, testhost::Replying(
                     R"({"result":{"err":0},"catalog_key":3,"book_plot":{"current_page":2,"last_page":2,"data":[]}})"));
  ASSERT_EQ(AskedAfterEnds(list, kBookList, 1), 1u);
  const backend::RecordedRequest asked = RequestsTo(kBookList)[0];
  EXPECT_EQ(asked.Field("book_key"), "12");
  EXPECT_EQ(asked.Field("catalog_key"), "3");
  EXPECT_EQ(asked.Field("searchtitle"), "성 🏰");
  EXPECT_EQ(asked.Field("page"), "2");
  EXPECT_TRUE(list->allowMultiSelection) << "the book form keeps the owner's choice mode";
}

TEST_F(SettingListTest, OnlyAChangedSearchTextIsReported) {
  auto* list = MakeList(nullptr, nullptr, true);
  FillWorld(list, eWorldDetailCategory::Character, Page({Entry(1)}));
  std::vector<std::string> searched;
  list->onSearch = [&](int32_t key, const std::string& text) {
    EXPECT_EQ(key, kWorldListKey);
    searched.push_back(text);
  };
  // The field is still empty, like the list's starting search word, so this press reports nothing.
  // The next press reports the new text, the repeat is silent, and emptying the field counts as a
  // change and reports an empty text.
  list->btnSearch->OnPointerClick();
  list->inpSearch->SetText("용");
  list->btnSearch->OnPointerClick();
  list->btnSearch->OnPointerClick();
  list->inpSearch->SetText("");
  list->btnSearch->OnPointerClick();
  EXPECT_EQ(searched, (std::vector<std::string>{"용", ""}));
}

TEST_F(SettingListTest, ClearStopsPagingUntilTheNextFill) {
  auto* list = MakeList(nullptr, nullptr, true);
  // With page 1 of 3 in, an end would ask page 2 if Clear emptied the rows but left the paging as
  // it was.
  FillWorld(list, eWorldDetailCategory::Character, Page({Entry(1)}, 1, 3));
  list->Clear();
  EXPECT_TRUE(list->ScrollView()->Datas().empty());
  EXPECT_EQ(AskedAfterEnds(list, kWorldList, 1), 0u);
}

TEST_F(SettingListTest, TheCategoryRowAndTheFullListTitleThemselves) {
  struct Case {
    eWorldDetailCategory kind;
    std::vector<StudioWorldBuildingData> entries;
    std::string title;
  };
  // A built-in kind takes its title from the text table and ignores the one passed in. A custom
  // one uses the passed title, but only when it has entries.
  const Case cases[] = {
      {eWorldDetailCategory::Character, {Entry(1)}, TxtMgr::Get("Category_Character")},
      {eWorldDetailCategory::Custom, {Entry(1)}, "나의 분류"},
      {eWorldDetailCategory::Custom, {}, ""},
  };
  for (const Case& c : cases) {
    auto* row = Make<UI::UI_ContentsUnit_World_CategoryList_V2>();
    // Cleared first, so an empty title afterwards shows that JobSet wrote none, not that the
    // template's text was empty.
    row->txtTitle->text.clear();
    row->JobSet(7, kWorldListKey, c.kind, "나의 분류", Page(c.entries), 10, nullptr);
    EXPECT_EQ(row->txtTitle->text, c.title) << static_cast<int>(c.kind);
    row->gameObject().SetActive(false);
  }
  auto* full = Make<UI::UI_ContentsUnit_World_CategoryList_V3>();
  EXPECT_TRUE(full->txtListCount->text.empty());
  full->JobSet(7, kWorldListKey, eWorldDetailCategory::Character, "", Page({Entry(1)}), 20, nullptr);
  // The count is the page's total of 42, not the single row it carries.
  EXPECT_EQ(full->txtListCount->text, TxtMgr::Get("Count_11", 42));
}

}  // namespace
