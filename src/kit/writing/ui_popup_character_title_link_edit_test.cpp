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
#include "platform/scene/loop_scroll_rect.h"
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
// The backend's sample world: one character category (3011, three entries) and one place category.
constexpr int32_t kSampleWorld = 301;
constexpr int32_t kSampleCharacters = 3011;

std::vector<int32_t> Keys(const WorldEntryList& list) {
  std::vector<int32_t> keys;
  for (const auto& e : list) keys.push_back(e ? e->world_list_detail_key : -1);
  return keys;
}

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
    items += platform::text::Format(R"({{"world_list_key":{0}}})", key);
  }
  return platform::text::Format(R"({{"result":{{"err":0}},"worldlist":[{0}]}})", items);
}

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
  const int last = std::max(1, (total + size - 1) / size);
  return platform::text::Format(
      R"({{"result":{{"err":0}},"catalog_key":{0},"title":"분류 {1}","character":{{"current_page":{2},"last_page":{3},"total":{4},"data":[{5}]}}}})",
      catalog, listKey, page, last, total, data);
}

int IntField(const backend::RecordedRequest& r, const char* name) {
  const std::optional<std::string> text = r.Field(name);
  return text ? std::atoi(text->c_str()) : 0;
}

struct ScriptedCategory {
  int32_t listKey;
  int32_t catalog;
  int count;
};

class TitleLinkPickerTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Start(Who::SampleUser); }

  // Serves the item list and the category lists of a world of the test's own, whatever world is asked.
  void ServeWorld(std::vector<ScriptedCategory> categories) {
    std::vector<int32_t> keys;
    for (const ScriptedCategory& c : categories) keys.push_back(c.listKey);
    const std::string items = WorldItemReply(keys);
    server().AddRoute("POST", kItemList, [items](const backend::RecordedRequest&) {
      return backend::Reply{200, items};
    });
    server().AddRoute("POST", kWorldList, [categories](const backend::RecordedRequest& r) {
      const int32_t key = IntField(r, "world_list_key");
      for (const ScriptedCategory& c : categories)
        if (c.listKey == key)
          return backend::Reply{200, ListReply(key, c.catalog, IntField(r, "page"), IntField(r, "paginate"), c.count,
                                               r.Field("searchtitle").value_or(""))};
      return backend::Reply{200, R"({"result":{"err":112,"msg":"없음"}})"};
    });
  }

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
    ForgetRequests();
    picker->Show(
        world, std::move(selected), true, [this](bool confirmed) { completions.push_back(confirmed); },
        std::move(keys));
    Settled("the picker opens");
    return picker;
  }
  // The picker holds the loading cover until its lists are in; then its tweens end.
  void Settled(const std::string& what) {
    RunUntil([this] { return !LoadingShown(); }, what);
    WaitForQuietWire(what);
    AdvanceSeconds(1);
  }
  UI_Contents_Character_TitleLink_Step* Step(UI_Popup_Character_TitleLink_Edit* picker, size_t index) {
    return picker->uiStep.at(index);
  }
  bool Shown(UI_Contents_Character_TitleLink_Step* step) { return step->gameObject().activeSelf(); }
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
    ASSERT_NE(cell, nullptr) << key;
    cell->btnDetail->OnPointerClick();
  }
  bool PickerLoaded() { return gm().GetUILoaded(UIHeader::EName::UI_Popup_Character_TitleLink_Edit) != nullptr; }
  bool LoadingShown() { return gm().OnLoading(); }

  std::vector<bool> completions;
};

TEST_F(TitleLinkPickerTest, OneCategoryOpensTheFullListAtOnceWithTwentyAPage) {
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
  EXPECT_EQ(RowKeys(Step(picker, 1)->Units[0]), (std::vector<int32_t>{90001, 90002, 90003}));
  EXPECT_TRUE(Step(picker, 1)->goNextOnlyChoice->activeSelf());
  EXPECT_FALSE(Step(picker, 1)->goNextChoice->activeSelf());
  EXPECT_FALSE(LoadingShown());
}

TEST_F(TitleLinkPickerTest, ConfirmReportsTrueOnlyWhileAnIndicatorIsOnAndCloseReportsFalse) {
  auto selected = std::make_shared<WorldEntryList>();
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(kSampleWorld, selected);
  ASSERT_NE(picker, nullptr);
  UI_Contents_Character_TitleLink_Step* full = Step(picker, 1);
  full->btnNextOnly->OnPointerClick();
  AdvanceSeconds(1);
  EXPECT_TRUE(completions.empty()) << "nothing chosen, nothing to confirm";
  EXPECT_FALSE(full->IsSelected());
  TapEntry(full->Units[0], 90002);
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{90002})) << "the caller's list changes in place";
  EXPECT_TRUE(full->IsSelected());
  full->btnNextOnly->OnPointerClick();
  full->btnNextOnly->OnPointerClick();
  AdvanceSeconds(1);
  EXPECT_EQ(completions, (std::vector<bool>{true})) << "two taps report once";
  EXPECT_FALSE(PickerLoaded()) << "the picker is destroyed after it slid out";

  completions.clear();
  picker = OpenWorld(kSampleWorld, selected);
  ASSERT_NE(picker, nullptr);
  TapEntry(Step(picker, 1)->Units[0], 90001);
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{90002, 90001}));
  picker->uiTop->onClose();
  AdvanceSeconds(1);
  EXPECT_EQ(completions, (std::vector<bool>{false}));
  EXPECT_EQ(Keys(*selected), (std::vector<int32_t>{90002, 90001})) << "restoring the list is the caller's";
  EXPECT_FALSE(PickerLoaded());
}

TEST_F(TitleLinkPickerTest, SeveralCategoriesOpenTheOverviewWithAShortListEachInKeyOrder) {
  ServeWorld({{703, 2, 25}, {701, 0, 3}, {702, 3, 12}});
  UI_Popup_Character_TitleLink_Edit* picker = OpenWorld(9, std::make_shared<WorldEntryList>());
  ASSERT_NE(picker, nullptr);
  const auto lists = RequestsTo(kWorldList);
  ASSERT_EQ(lists.size(), 3u);
  const char* order[] = {"703", "701", "702"};
  for (size_t i = 0; i < lists.size(); ++i) {
    EXPECT_EQ(lists[i].Field("world_list_key"), order[i]);
    EXPECT_EQ(lists[i].Field("paginate"), "10");
    EXPECT_EQ(lists[i].Field("page"), "1");
  }
  UI_Contents_Character_TitleLink_Step* overview = Step(picker, 0);
  EXPECT_TRUE(Shown(overview));
  EXPECT_FALSE(Shown(Step(picker, 1)));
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
  EXPECT_FALSE(LoadingShown());
}

}  // namespace
