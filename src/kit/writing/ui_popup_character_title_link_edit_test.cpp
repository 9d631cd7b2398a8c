/*
 * Drives the picker through a real host against a scripted backend, checking both the requests it
 * sends and the rows and buttons it shows. Most tests script a world with a few categories, open
 * the picker, wait until it settles, then tap rows or buttons and look at the results. The request
 * log is cleared before an opening or a press, so the counts that follow belong to that one step.
 * Reports to the caller are collected in order, which shows both the answer and that it came once.
 */
#include "kit/writing/ui_popup_character_title_link_edit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/host/game_manager.h"
#include "app/lists/infinity_scroll_view.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"
#include "kit/world/ui_contents_unit_world_category_list_v2.h"
#include "kit/world/ui_contents_unit_world_category_list_v3.h"
#include "kit/writing/ui_contents_character_title_link_step.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/text/format.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_Character_TitleLink_Step;
using UI::UI_ContentsUnit_World_SettingList;
using UI::UI_Popup_Character_TitleLink_Edit;
using UI::WorldEntryList;
using UI::WorldEntryListPtr;
using Cell = UI::UI_ContentsUnit_World_CategoryDetail_Simple_V2;

constexpr const char* kItemList = "/api/studio/plot/worlditemlist";
constexpr const char* kWorldList = "/api/studio/plot/list";
constexpr const char* kBookList = "/api/studio/plot/booklist";
// A sample world of the backend with a single category of characters, holding one entry.
constexpr int32_t kSampleWorld = 302;
constexpr int32_t kSampleCharacters = 3021;
constexpr int32_t kSampleEntry = 90021;

// A null entry is written as -1, so a mismatch prints as a list of keys instead of crashing the
// test.
std::vector<int32_t> Keys(const WorldEntryList& list) {
  std::vector<int32_t> keys;
  for (const auto& e : list) keys.push_back(e ? e->world_list_detail_key : -1);
  return keys;
}

// Reads the list's data rather than its cells, so rows scrolled out of view are counted too.
std::vector<int32_t> RowKeys(const UI_ContentsUnit_World_SettingList* list) {
  std::vector<int32_t> keys;
  for (const UI::CellRow& row : list->ScrollView()->Datas())
    keys.push_back(row->Data<StudioWorldBuildingData>()->world_list_detail_key);
  return keys;
}

// A world of the test's own: list key k holds the entries k*100+1 .. k*100+count, titled "항목 <key>"; a search
// word matches the digits of an entry's key. A custom category's entries carry a kind, or its list would end there.
std::string WorldItemReply(const std::vector<int32_t>& listKeys) {
  std::string items;
  for (int32_t key : listKeys) {
    if (!items.empty()) items += ",";
    // Doubled braces are literal ones in the format text; {0} is the key.
    items += platform::text::Format(R"({{"world_list_key":{0}}})", key);
  }
  return platform::text::Format(R"({{"result":{{"err":0}},"worldlist":[{0}]}})", items);
}

// Builds one page of a category after applying the search word. With 25 entries and a size of 20,
// page 1 holds indexes 0 to 19, page 2 holds 20 to 24, and a page past the end has no rows.
std::string ListReply(int32_t listKey, int32_t catalog, int page, int size, int count, const std::string& search) {
  std::vector<int32_t> matching;
  for (int i = 1; i <= count; ++i) {
    const int32_t key = listKey * 100 + i;
    if (search.empty() || std::to_string(key).find(search) != std::string::npos) matching.push_back(key);
  }
  std::string data;
  for (size_t i = static_cast<size_t>((page - 1) * size); i < matching.size() && i < static_cast<size_t>(page * size);
       ++i) {
    if (!data.empty()) data += ",";
    data += platform::text::Format(
        R"({{"world_list_detail_key":{0},"world_list_key":{1},"catalog_key":{2},"title":"항목 {0}","img_url":""}})",
        matching[i], listKey, catalog == 0 ? 2 : catalog);
  }
  const int total = static_cast<int>(matching.size());
  // Rounds up: 25 entries at 20 a page give (25 + 19) / 20 = 2 pages. An empty result still counts
  // as one page.
  const int last = std::max(1, (total + size - 1) / size);
  return platform::text::Format(
      R"({{"result":{{"err":0}},"catalog_key":{0},"title":"분류 {1}","character":{{"current_page":{2},"last_page":{3},"total":{4},"data":[{5}]}}}})",
      catalog, listKey, page, last, total, data);
}

// A missing field reads as 0, the same as a field that holds 0.
int IntField(const backend::RecordedRequest& r, const char* name) {
  const std::optional<std::string> text = r.Field(name);
  return text ? std::atoi(text->c_str()) : 0;
}

// The position in the scripted list is the order in which the item list names the categories.
struct ScriptedCategory {
  int32_t listKey;
  int32_t catalog;
  int count;
};

class TitleLinkPickerTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Start(Who::SampleUser); }

  // Serves the item list and the category lists of a world of the test's own, whatever world is asked.
  // The item list names the categories in order, and each of repeated as many times more.
  void ServeWorld(std::vector<ScriptedCategory> categories, const std::vector<int32_t>& repeated = {}) {
    std::vector<int32_t> keys;
    for (const ScriptedCategory& c : categories) keys.push_back(c.listKey);
    // Repeats go to the end: 703, 701, 702 with 701 repeated makes four names, the last a
    // duplicate of the second.
    keys.insert(keys.end(), repeated.begin(), repeated.end());
    const std::string items = WorldItemReply(keys);
    // The handlers run after this function has returned, so they capture the reply text and the
    // categories by value.
    server().AddRoute("POST", kItemList, [items](const backend::RecordedRequest&) {
      return backend::Reply{200, items};
    });
    server().AddRoute("POST", kWorldList, [categories](const backend::RecordedRequest& r) {
      const int32_t key = IntField(r, "world_list_key");
      for (const ScriptedCategory& c : categories)
        if (c.listKey == key)
          return backend::Reply{200, ListReply(key, c.catalog, IntField(r, "page"), IntField(r, "paginate"), c.count,
                                               r.Field("searchtitle").value_or(""))};
      // A category outside the script is refused the way the backend refuses: HTTP status 200 with
      // an error number in the body.
      return backend::Reply{200, R"({"result":{"err":112,"msg":"없음"}})"};
    });
  }

  // The host delivers the view through a callback, so frames run until it has come. The result may
  // be null, which the callers check.
  UI_Popup_Character_TitleLink_Edit* Picker() {
    UI_Popup_Character_TitleLink_Edit* got = nullptr;
    bool delivered = false;
    gm().GetUIAsyc<UI_Popup_Character_TitleLink_Edit>([&](UI_Popup_Character_TitleLink_Edit* p) {
      got = p;
      delivered = true;
    });
    RunUntil([&] { return delivered; }, "the picker is made");
    return got;
  }
  // Opens the world form and waits until it has settled.
  UI_Popup_Character_TitleLink_Edit* OpenWorld(int32_t world, WorldEntryListPtr selected,
                                               std::vector<int32_t> keys = {2, 0}) {
    UI_Popup_Character_TitleLink_Edit* picker = Picker();
    if (!picker) return nullptr;
    // The log is cleared after the picker is made and before it opens, so requests sent while
    // making it do not count.
    ForgetRequests();
    picker->Show(
        world, std::move(selected), true, [this](bool confirmed) { completions.push_back(confirmed); },
        std::move(keys));
    Settled("the picker opens");
    return picker;
  }
  // The picker holds the loading cover until its lists are in; then its tweens end.
  void Settled(const std::string& what) {
    // The order of the waits matters: the cover lifts when the opening routine ends, then the wire
    // must fall quiet, and the last second outlasts the 0.25 second slides.
    RunUntil([this] { return !LoadingShown(); }, what);
    WaitForQuietWire(what);
    AdvanceSeconds(1);
  }
  UI_Contents_Character_TitleLink_Step* Step(UI_Popup_Character_TitleLink_Edit* picker, size_t index) {
    return picker->uiStep.at(index);
  }
  bool Shown(UI_Contents_Character_TitleLink_Step* step) { return step->gameObject().activeSelf(); }
  // Finds the cell that shows an entry now. Inactive cells are passed over because they may still
  // carry the data of an earlier row. Null means the entry has no cell on screen, even if it is in
  // the list's data.
  Cell* CellOf(UI_ContentsUnit_World_SettingList* list, int32_t key) {
    platform::GameObject* content = list->ScrollView()->RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* cell = content->child(i)->GetComponent<Cell>();
      if (cell && cell->gameObject().activeSelf() && cell->ScrlData() && cell->ScrlData()->world_list_detail_key == key)
        return cell;
    }
    return nullptr;
  }
  void TapEntry(UI_ContentsUnit_World_SettingList* list, int32_t key) {
    Cell* cell = CellOf(list, key);
    // A fatal assertion in a helper leaves the helper but not the test, so the checks after a
    // failed tap still run.
    ASSERT_NE(cell, nullptr) << key;
    cell->btnDetail->OnPointerClick();
  }
  // Gives an overview row as its concrete type, which has the more button. The cast gives null for
  // another kind of list, and an index past the rows throws.
  UI::UI_ContentsUnit_World_CategoryList_V2* Row(UI_Popup_Character_TitleLink_Edit* picker, size_t index) {
    return dynamic_cast<UI::UI_ContentsUnit_World_CategoryList_V2*>(Step(picker, 0)->Units.at(index));
  }
  // Taps a button and lets the move it starts end.
  void Press(platform::Button* button, const std::string& what) {
    ForgetRequests();
    button->OnPointerClick();
    Settled(what);
  }
  bool PickerLoaded() { return gm().GetUILoaded(UIHeader::EName::UI_Popup_Character_TitleLink_Edit) != nullptr; }
  bool LoadingShown() { return gm().OnLoading(); }

  // One element per report, so comparing the whole list catches a missing, a wrong and a repeated
  // report alike.
  std::vector<bool> completions;
};

TEST_F(TitleLinkPickerTest, OneCategoryOpensTheFullListAtOnceWithTwentyAPage) {
  // No keys are passed, so the default {2, 0} applies and must reach the item list request as
  // "2,0".
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(kSampleWorld, std::make_shared<WorldEntryList>());
  ASSERT_NE(picker, nullptr);
  const auto items = RequestsTo(kItemList);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].Field("world_key"), std::to_string(kSampleWorld));
  EXPECT_EQ(items[0].Field("list_catalog_key"), "2,0");
  EXPECT_EQ(items[0].Field("detail_catalog_key"), "2");
  const auto lists = RequestsTo(kWorldList);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].Field("world_list_key"), std::to_string(kSampleCharacters));
  EXPECT_EQ(lists[0].Field("page"), "1");
  EXPECT_EQ(lists[0].Field("paginate"), "20");
  EXPECT_EQ(lists[0].Field("searchtitle"), "");
  EXPECT_FALSE(Shown(Step(picker, 0)));
  ASSERT_TRUE(Shown(Step(picker, 1)));
  ASSERT_EQ(Step(picker, 1)->Units.size(), 1u);
  EXPECT_EQ(RowKeys(Step(picker, 1)->Units[0]), (std::vector<int32_t>{kSampleEntry}));
  // A full list opened directly has no overview to go back to, so the group with the lone confirm
  // button shows.
  EXPECT_TRUE(Step(picker, 1)->goNextOnlyChoice->activeSelf());
  EXPECT_FALSE(Step(picker, 1)->goNextChoice->activeSelf());
  EXPECT_FALSE(LoadingShown());
  // Closing and waiting out the slide destroys this picker, so the next opening starts with a new
  // one.
  picker->uiTop->onClose();
  AdvanceSeconds(1);

  // 25 entries against a page of 20, so the first page cannot hold the whole category.
  ServeWorld({{703, 2, 25}});
  picker = OpenWorld(9, std::make_shared<WorldEntryList>());
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(Step(picker, 1)->Units.size(), 1u);
  EXPECT_EQ(RowKeys(Step(picker, 1)->Units[0]).size(), 20u) << "a longer category shows its first twenty";
}

TEST_F(TitleLinkPickerTest, ConfirmReportsTrueOnlyWhileAnIndicatorIsOnAndCloseReportsFalse) {
  ServeWorld({{703, 2, 25}});
  auto selected = std::make_shared<WorldEntryList>();
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(9, selected);
  ASSERT_NE(picker, nullptr);
  UI_Contents_Character_TitleLink_Step* full = Step(picker, 1);
  // Tapped with the indicator off: the confirm must report nothing and leave the picker open for
  // the steps below.
  full->btnNextOnly->OnPointerClick();
  AdvanceSeconds(1);
  EXPECT_TRUE(completions.empty()) << "nothing chosen, nothing to confirm";
  EXPECT_FALSE(full->IsSelected());
  TapEntry(full->Units[0], 70302);
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{70302})) << "the caller's list changes in place";
  EXPECT_TRUE(full->IsSelected());
  // Both taps land before a frame runs, so the second meets a picker that is already closing.
  full->btnNextOnly->OnPointerClick();
  full->btnNextOnly->OnPointerClick();
  AdvanceSeconds(1);
  EXPECT_EQ(completions, (std::vector<bool>{true})) << "two taps report once";
  EXPECT_FALSE(PickerLoaded()) << "the picker is destroyed after it slid out";

  completions.clear();
  // Opened again with the list from the first round, so 70302 is already in it and the new choice
  // is added behind it.
  picker = OpenWorld(9, selected);
  ASSERT_NE(picker, nullptr);
  TapEntry(Step(picker, 1)->Units[0], 70301);
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{70302, 70301}));
  picker->uiTop->onClose();
  AdvanceSeconds(1);
  EXPECT_EQ(completions, (std::vector<bool>{false}));
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{70302, 70301})) << "restoring the list is the caller's";
  EXPECT_FALSE(PickerLoaded());
}

TEST_F(TitleLinkPickerTest, SeveralCategoriesOpenTheOverviewWithAShortListEachInKeyOrder) {
  // The keys are deliberately out of numeric order, so a sorted result would fail, and 701 is
  // named twice.
  ServeWorld({{703, 2, 25}, {701, 0, 3}, {702, 3, 12}}, {701});
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(9, std::make_shared<WorldEntryList>());
  ASSERT_NE(picker, nullptr);
  const auto lists = RequestsTo(kWorldList);
  ASSERT_EQ(lists.size(), 3u) << "a category named twice is listed once";
  const char* order[] = {"703", "701", "702"};
  for (size_t i = 0; i < lists.size(); ++i) {
    EXPECT_EQ(lists[i].Field("world_list_key"), order[i]);
    EXPECT_EQ(lists[i].Field("paginate"), "10");
    EXPECT_EQ(lists[i].Field("page"), "1");
  }
  UI_Contents_Character_TitleLink_Step* overview = Step(picker, 0);
  EXPECT_TRUE(Shown(overview));
  EXPECT_FALSE(Shown(Step(picker, 1)));
  // The page size of 10 cuts 703 from 25 to 10 and 702 from 12 to 10, while 701 keeps its 3.
  ASSERT_EQ(overview->Units.size(), 3u);
  const std::vector<int32_t> firstRows[] = {{70301, 70302, 70303, 70304, 70305, 70306, 70307, 70308, 70309, 70310},
                                            {70101, 70102, 70103},
                                            {70201, 70202, 70203, 70204, 70205, 70206, 70207, 70208, 70209, 70210}};
  for (size_t i = 0; i < 3; ++i) {
    auto* row = dynamic_cast<UI::UI_ContentsUnit_World_CategoryList_V2*>(overview->Units[i]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->WorldListKey(), std::stoi(order[i]));
    EXPECT_EQ(RowKeys(row), firstRows[i]);
    EXPECT_EQ(row->gameObject().GetSiblingIndex(), static_cast<int>(i)) << "rows stand in key order";
  }
  // Each list stands under the one before, so that a tap on a row reaches that row's list.
  host().RunFrames(1);
  for (size_t i = 1; i < 3; ++i) {
    // The y axis points up, so the top of the lower list must not pass the bottom of the upper
    // one. Half a unit is allowed for rounding in the layout.
    const platform::Rect above = overview->Units[i - 1]->transform().worldRect();
    const platform::Rect below = overview->Units[i]->transform().worldRect();
    EXPECT_LE(below.max().y, above.min().y + 0.5f) << "list " << i << " overlaps the one above";
  }
  EXPECT_FALSE(LoadingShown());
}

TEST_F(TitleLinkPickerTest, AMoreMoveOpensTheCategorysFullListAndPreviousMarksWhatWasChosenThere) {
  ServeWorld({{703, 2, 25}, {701, 0, 3}, {702, 3, 12}});
  auto selected = std::make_shared<WorldEntryList>();
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(9, selected);
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(Step(picker, 0)->Units.size(), 3u);
  UI_Contents_Character_TitleLink_Step* full = Step(picker, 1);

  // The more button asks the same category again with the larger page: the overview had 10 of its
  // rows, and the full list gets 20.
  Press(Row(picker, 0)->BtnMore(), "the more move");
  ASSERT_EQ(RequestsTo(kWorldList).size(), 1u);
  EXPECT_EQ(RequestsTo(kWorldList)[0].Field("world_list_key"), "703");
  EXPECT_EQ(RequestsTo(kWorldList)[0].Field("paginate"), "20");
  EXPECT_EQ(RequestsTo(kWorldList)[0].Field("page"), "1");
  EXPECT_FALSE(Shown(Step(picker, 0)));
  ASSERT_TRUE(Shown(full));
  EXPECT_TRUE(picker->isNextStep);
  EXPECT_TRUE(full->goNextChoice->activeSelf()) << "reached by more, the panel offers previous";
  EXPECT_FALSE(full->goNextOnlyChoice->activeSelf());
  ASSERT_EQ(full->Units.size(), 1u);
  EXPECT_EQ(RowKeys(full->Units[0]).size(), 20u);
  EXPECT_FALSE(LoadingShown());

  TapEntry(full->Units[0], 70302);
  EXPECT_TRUE(full->IsSelected());
  EXPECT_TRUE(Step(picker, 0)->IsSelected()) << "both panels show the same indicator";
  // The choice was made in the full list, so the overview can know of it only through the shared
  // list of chosen entries.
  Press(full->btnPrevious, "the previous move");
  EXPECT_TRUE(RequestsTo(kWorldList).empty()) << "previous asks nothing";
  ASSERT_TRUE(Shown(Step(picker, 0)));
  EXPECT_FALSE(Shown(full));
  // The mark is checked in the row's data and again on the cell, because a refresh could update
  // one and leave the other stale.
  const UI::CellRow row = Row(picker, 0)->ScrollView()->Find(
      [](const UI::CellRow& r) { return r->Data<StudioWorldBuildingData>()->world_list_detail_key == 70302; });
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isSelected);
  ASSERT_NE(CellOf(Row(picker, 0), 70302), nullptr);
  EXPECT_TRUE(CellOf(Row(picker, 0), 70302)->IsChoice()) << "the cell on screen shows the mark";
  EXPECT_FALSE(CellOf(Row(picker, 0), 70301)->IsChoice());

  // The more buttons listen again, once each.
  Press(Row(picker, 2)->BtnMore(), "a second more move");
  ASSERT_EQ(RequestsTo(kWorldList).size(), 1u);
  EXPECT_EQ(RequestsTo(kWorldList)[0].Field("world_list_key"), "702");
  EXPECT_EQ(RowKeys(full->Units[0]).size(), 12u);
  EXPECT_TRUE(full->IsSelected()) << "the choice made before still counts";
  // A refused list after a more move shows no rows of the category seen before.
  Press(full->btnPrevious, "back to the overview");
  // The panel last showed 702, so rows left after the refusal would be that category's. Both the
  // panel's units and the list's own data must be empty.
  server().SetFault(kWorldList, testhost::Replying(R"({"result":{"err":112,"msg":"없는 분류"}})"));
  Press(Row(picker, 1)->BtnMore(), "a refused more move");
  server().ClearFaults();
  EXPECT_TRUE(Shown(full));
  EXPECT_TRUE(full->Units.empty());
  EXPECT_TRUE(full->fullList->ScrollView()->Datas().empty());
  EXPECT_FALSE(LoadingShown());
  // A panel reached through more has its own confirm button beside previous. The earlier choice is
  // enough to confirm, although the list on screen is empty.
  Press(full->btnNext, "the confirm");
  EXPECT_EQ(completions, (std::vector<bool>{true}));
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{70302}));
  EXPECT_TRUE(gm().AnyPoppedUiOn<UI::UI_ContentsUnit_World_CategoryList_V2>().empty())
      << "the rented rows went back to the pool";
}

TEST_F(TitleLinkPickerTest, ASearchReplacesTheFullListsRowsWithTheResultsFirstPage) {
  // 45 entries make three pages of 20, 20 and 5, so a second page can be loaded before the search
  // with more still to come.
  ServeWorld({{703, 2, 45}});
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(9, std::make_shared<WorldEntryList>());
  ASSERT_NE(picker, nullptr);
  auto* list = dynamic_cast<UI::UI_ContentsUnit_World_CategoryList_V3*>(Step(picker, 1)->Units.at(0));
  ASSERT_NE(list, nullptr);
  list->OnReachEndOfScroll();
  Settled("the second page");
  ASSERT_EQ(RowKeys(list).size(), 40u);
  ForgetRequests();
  // Among 70301 to 70345 the digits 7031 occur in 70310 to 70319, ten entries that fit on one
  // page. The 40 rows loaded before must be gone.
  list->inpSearch->SetText("7031");
  Press(list->btnSearch, "the search");
  const auto asked = RequestsTo(kWorldList);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("searchtitle"), "7031");
  EXPECT_EQ(asked[0].Field("page"), "1");
  EXPECT_EQ(asked[0].Field("paginate"), "20");
  EXPECT_EQ(RowKeys(list),
            (std::vector<int32_t>{70310, 70311, 70312, 70313, 70314, 70315, 70316, 70317, 70318, 70319}));
  ASSERT_EQ(Step(picker, 1)->Units.size(), 1u) << "the panel's own list, refilled";
  ForgetRequests();
  // Paging must follow the search result, which has one page, and not the unsearched list, which
  // still had a third.
  list->OnReachEndOfScroll();
  Settled("the end of the result");
  EXPECT_TRUE(RequestsTo(kWorldList).empty()) << "the result's only page came";
}

TEST_F(TitleLinkPickerTest, TheTemplatesCategoriesStandInForMinusOne) {
  ASSERT_NE(OpenWorld(kSampleWorld, std::make_shared<WorldEntryList>(), {-1}), nullptr);
  ASSERT_EQ(RequestsTo(kItemList).size(), 1u);
  EXPECT_EQ(RequestsTo(kItemList)[0].Field("list_catalog_key"), "2,0,3,4");
  struct Case {
    std::vector<int32_t> keys;
    std::string text;
  };
  // Only a lone -1 is replaced. Beside another key it is written as it stands, and no keys give an
  // empty text.
  const Case cases[] = {{{-1}, "2,0,3,4"}, {{3}, "3"}, {{2, -1}, "2,-1"}, {{}, ""}};
  const std::vector<eWorldDetailCategory> templateKeys{eWorldDetailCategory::Character, eWorldDetailCategory::Custom,
                                                       eWorldDetailCategory::Place, eWorldDetailCategory::Event};
  for (const Case& c : cases)
    EXPECT_EQ(UI_Popup_Character_TitleLink_Edit::CategoryText(c.keys, templateKeys), c.text) << c.text;
}

TEST_F(TitleLinkPickerTest, AFailedItemListOpensTheEmptyFullListAndLiftsTheCover) {
  struct Case {
    const char* name;
    backend::Fault fault;
  };
  backend::Fault garbage;
  // One fault is a well-formed reply that carries an error, the other a reply that cannot be read;
  // the picker must treat them alike.
  garbage.kind = backend::Fault::Garbage;
  const Case cases[] = {
      {"refused", testhost::Replying(R"({"result":{"err":112,"msg":"없는 세계"}})")},
      {"unreadable", garbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    completions.clear();
    // The fault hits the item list, so the picker learns of no category and must not ask for any
    // entries.
    server().SetFault(kItemList, c.fault);
    UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(kSampleWorld, std::make_shared<WorldEntryList>());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(RequestsTo(kWorldList).empty());
    EXPECT_TRUE(Shown(Step(picker, 1)));
    EXPECT_FALSE(Shown(Step(picker, 0)));
    EXPECT_TRUE(Step(picker, 1)->Units.empty());
    EXPECT_FALSE(LoadingShown());
    // The empty picker must still close and report false. This also clears the way for the next
    // case, which opens its own picker.
    picker->uiTop->onClose();
    AdvanceSeconds(1);
    EXPECT_EQ(completions, (std::vector<bool>{false}));
    EXPECT_FALSE(PickerLoaded());
  }
}

TEST_F(TitleLinkPickerTest, ARefusedListLeavesThePanelAsItWas) {
  // Here the item list succeeds and names one category, and the list of its entries is refused.
  // One request therefore goes out, but no unit is made.
  server().SetFault(kWorldList, testhost::Replying(R"({"result":{"err":112,"msg":"없는 분류"}})"));
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(kSampleWorld, std::make_shared<WorldEntryList>());
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(RequestsTo(kWorldList).size(), 1u);
  EXPECT_TRUE(Shown(Step(picker, 1)));
  EXPECT_TRUE(Step(picker, 1)->Units.empty());
  EXPECT_FALSE(LoadingShown());
}

TEST_F(TitleLinkPickerTest, APickerGoneWhileItsItemListIsOutLeavesNoCover) {
  backend::Fault slow;
  slow.kind = backend::Fault::Delay;
  // The delay keeps the request open long enough to destroy the picker while it waits.
  slow.delaySeconds = 2;
  server().SetFault(kItemList, slow);
  UI_Popup_Character_TitleLink_Edit* picker = Picker();
  ASSERT_NE(picker, nullptr);
  picker->Show(kSampleWorld, std::make_shared<WorldEntryList>(), true, nullptr, {2, 0});
  ASSERT_TRUE(WaitForRequest(kItemList));
  ASSERT_TRUE(LoadingShown());
  // Destroys the view directly, without hiding it first, so neither the closing slide nor a report
  // takes part.
  gm().DestroyUI(picker);
  host().RunFrames(2);
  EXPECT_FALSE(LoadingShown()) << "the cover goes with the wait it covered";
}

TEST_F(TitleLinkPickerTest, TheIndicatorStartsOnForAnUnsavedChoiceOnlyOnTheChapterStage) {
  struct Case {
    const char* name;
    bool stageLoaded;
    int32_t chapterPlotKey;
    bool on;
  };
  // A chapter plot key of 0 marks an entry as not yet saved. The last case repeats the first one's
  // entry without the stage, so the stage alone makes the difference.
  const Case cases[] = {
      {"an unsaved entry on the stage", true, 0, true},
      {"only saved entries on the stage", true, 7, false},
      {"an unsaved entry elsewhere", false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stage is made for the first two cases and taken down for the third, because a loaded
    // page would otherwise stay for the cases after it.
    if (c.stageLoaded)
      ASSERT_NE(gm().GetUI(UIHeader::EName::UI_Page_ChapterWriting_WorldBuilding), nullptr);
    else
      gm().DestroyUIByTypeName("UI_Page_ChapterWriting_WorldBuilding");
    auto entry = std::make_shared<StudioWorldBuildingData>();
    entry->world_list_detail_key = kSampleEntry;
    entry->chapter_plot_key = c.chapterPlotKey;
    UI_Popup_Character_TitleLink_Edit* picker =
        OpenWorld(kSampleWorld, std::make_shared<WorldEntryList>(WorldEntryList{entry}));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Step(picker, 1)->IsSelected(), c.on);
    picker->uiTop->onClose();
    AdvanceSeconds(1);
  }
}

TEST_F(TitleLinkPickerTest, TheBookFormListsTheBooksLinksOfOneKindAndSearchesThem) {
  // Book 12's places: 1201 .. 1205; a search word matches the digits of a key.
  server().AddRoute("POST", kBookList, [](const backend::RecordedRequest& r) {
    const std::string word = r.Field("searchtitle").value_or("");
    std::string data;
    int total = 0;
    for (int32_t key = 1201; key <= 1205; ++key) {
      if (!word.empty() && std::to_string(key).find(word) == std::string::npos) continue;
      if (!data.empty()) data += ",";
      data += platform::text::Format(
          R"({{"book_plot_key":{0},"world_list_detail_key":{1},"catalog_key":3,"title":"연결 {1}"}})", key - 1000, key);
      ++total;
    }
    return backend::Reply{
        200,
        platform::text::Format(
            R"({{"result":{{"err":0}},"catalog_key":3,"book_plot":{{"current_page":1,"last_page":1,"total":{0},"data":[{1}]}}}})",
            total, data)};
  });
  UI_Popup_Character_TitleLink_Edit* picker = Picker();
  ASSERT_NE(picker, nullptr);
  ForgetRequests();
  // The two leading integers select the book form: book 12 and kind 3. It asks the book list at
  // once and sends no item list request.
  picker->Show(12, 3, std::make_shared<WorldEntryList>(), true,
               [this](bool confirmed) { completions.push_back(confirmed); });
  Settled("the book form opens");
  const auto asked = RequestsTo(kBookList);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Field("book_key"), "12");
  EXPECT_EQ(asked[0].Field("catalog_key"), "3");
  EXPECT_EQ(asked[0].Field("searchtitle"), "");
  EXPECT_EQ(asked[0].Field("page"), "1");
  EXPECT_EQ(asked[0].Field("paginate"), "20");
  EXPECT_TRUE(RequestsTo(kItemList).empty());
  UI_Contents_Character_TitleLink_Step* full = Step(picker, 1);
  EXPECT_FALSE(Shown(Step(picker, 0)));
  ASSERT_TRUE(Shown(full));
  EXPECT_TRUE(full->goNextOnlyChoice->activeSelf());
  EXPECT_FALSE(full->IsSelected());
  // The search relies on this value: a key of at least 1 sends it to the book's links instead of a
  // world list.
  EXPECT_EQ(full->book_key, 12);
  ASSERT_EQ(full->Units.size(), 1u);
  UI_ContentsUnit_World_SettingList* list = full->Units[0];
  EXPECT_EQ(RowKeys(list), (std::vector<int32_t>{1201, 1202, 1203, 1204, 1205}));
  EXPECT_FALSE(LoadingShown());

  // Searched, the book's own links are asked again with the word, never a world's list.
  list->inpSearch->SetText("4");
  Press(list->btnSearch, "the search");
  EXPECT_TRUE(RequestsTo(kWorldList).empty());
  ASSERT_EQ(RequestsTo(kBookList).size(), 1u);
  EXPECT_EQ(RequestsTo(kBookList)[0].Field("searchtitle"), "4");
  EXPECT_EQ(RequestsTo(kBookList)[0].Field("book_key"), "12");
  EXPECT_EQ(RequestsTo(kBookList)[0].Field("catalog_key"), "3");
  EXPECT_EQ(RowKeys(list), (std::vector<int32_t>{1204}));

  picker->uiTop->onClose();
  AdvanceSeconds(1);
  EXPECT_EQ(completions, (std::vector<bool>{false}));
  EXPECT_FALSE(PickerLoaded());
}

}  // namespace
