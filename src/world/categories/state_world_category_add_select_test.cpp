/*
 * Checks the screen for choosing a category in three ways: the row builder alone, the whole screen
 * on a booted test host, and the block of category buttons alone. The screen tests push the state
 * with three categories, act on an item found by its visible title, and then look at the next
 * state, the open popup or the requests the test server recorded. Making a category ends at a
 * replaced CategoryCreateOpener that only records, so created_ stands for the result. Cover picks
 * go through a local gallery fed with files from a temporary folder.
 */
#include "world/categories/state_world_category_add_select.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/popups/ui_popup_common_e.h"
#include "app/popups/ui_popup_image_select.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/category_create_opener.h"
#include "kit/world/world_category_detail_state_param.h"
#include "platform/device/gallery.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "world/categories/state_world_category_detail_list.h"
#include "world/categories/ui_contents_unit_world_add_category.h"
#include "world/categories/ui_contents_unit_world_add_category_item.h"
#include "world/categories/ui_contents_unit_world_category_add.h"
#include "world/categories/ui_contents_world_category_add.h"
#include "world/categories/ui_page_world_detail_category.h"
#include "world/categories/world_category_item.h"

namespace {

namespace fs = std::filesystem;

using GameState::StateWorldCategoryAddSelect;
using UI::UI_ContentsUnit_World_Add_Category_Item;

constexpr int kWorld = 101;
constexpr const char* kListImageEdit = "/api/worldmanagement/worldlistimgedit";
constexpr const char* kUpload = "/api/imgstore";

// Builds one category as the server would list it. The list key identifies the category itself and
// the catalog number its kind; 0 is the custom kind, which several categories may share. An empty
// img means no cover of its own.
WorldCategoryStructure Category(int listKey, int catalog, const std::string& title, int sort,
                                const std::string& img = "") {
  WorldCategoryStructure c;
  c.world_list_key = listKey;
  c.catalog_key = catalog;
  c.title = title;
  c.sort = sort;
  c.img_url = img;
  return c;
}

// What a row shows: each item's number, name and whether it is an existing category.
struct Shown {
  // For an existing category this is its stored sort, for a lacking kind the index BuildRows gave
  // it, so a correct list counts on without a gap across both sorts of item.
  int number;
  std::string title;
  bool existing;
  bool operator==(const Shown&) const = default;
};

// Flattens rows into plain values that compare with ==, keeping the row borders so that the
// three-to-a-row split is tested too. Whether item.data is set decides between an existing
// category and a lacking kind.
std::vector<std::vector<Shown>> Describe(const std::vector<UI::CellRow>& rows) {
  std::vector<std::vector<Shown>> out;
  for (const UI::CellRow& row : rows) {
    std::vector<Shown> items;
    for (const WorldCategoryItem& item : *row->Data<std::vector<WorldCategoryItem>>())
      items.push_back({item.data ? item.data->sort : item.index,
                       item.data ? item.data->title : WorldDetailCategoryDisplayName(item.category),
                       item.data.has_value()});
    out.push_back(items);
  }
  return out;
}

class CategoryAddSelectTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // The boot comes first, then the replacements are installed on top of it. The opener's lambda
    // holds this fixture by pointer, which is why TearDown has to reset it before the fixture goes
    // away.
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    CategoryCreateOpener::Set([this](IGame&, const CategoryCreateRequest& r) { created_.push_back(r); });
    // The process number in the folder name keeps test processes running side by side from
    // deleting each other's files.
    dir_ = fs::temp_directory_path() / ("lumendeck-category-add-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    CategoryCreateOpener::Set(nullptr);
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  // Opens the screen for world 101 with sorts 1 to 3: a cover-less kind 1, a kind 2 with a cover,
  // and a custom category. Eight of the ten kinds are then lacking, so the list has 3 + 8 + 1 = 12
  // items in four rows. Returns false when the state is not reached or does not come to rest.
  bool OpenScreen(eWorldRole role) {
    auto param = std::make_shared<WorldCategoryAddSelectStateParam>();
    param->worldKey = kWorld;
    param->worldRole = role;
    param->worldTitle = "달빛 서고";
    param->isOriginal = true;
    param->isPersonal = false;
    param->isAutoAdd = true;
    param->datas = {Category(10101, 1, "서고의 규칙", 1), Category(10102, 2, "등장인물", 2, "world/cat/2.png"),
                    Category(10109, 0, "마법 도구", 3)};
    gm().PushStateAsync<StateWorldCategoryAddSelect>(param);
    return WaitForState("StateWorldCategoryAddSelect") && Settle();
  }
  StateWorldCategoryAddSelect* Screen() { return Current<StateWorldCategoryAddSelect>(); }
  // Finds an item by the title it shows, which relies on the label being a direct child of the
  // item's object. Gives null when the text is not on screen or belongs to something else.
  UI_ContentsUnit_World_Add_Category_Item* Item(const std::string& title) {
    platform::GameObject* label = FindText(title);
    return label ? label->parent()->GetComponent<UI_ContentsUnit_World_Add_Category_Item>() : nullptr;
  }
  // A loaded popup may be hidden, so being loaded is not enough: null is returned unless it is
  // active.
  UI::UI_Popup_Common_B* YesOrNo() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_B>();
    return popup && popup->gameObject().activeSelf() ? popup : nullptr;
  }
  // Walks the whole cover change of the second category: the item's button, the image source
  // popup, the gallery pick, the requests. A failed ASSERT here leaves only this helper, and the
  // calling test goes on to its own checks.
  void PickCover(const std::string& bytes) {
    UI_ContentsUnit_World_Add_Category_Item* item = Item("등장인물");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->btnCoverChange->gameObject().activeSelf());
    item->OnClickCoverChange();
    auto* sources = gm().GetUILoaded<UI::UI_Popup_ImageSelect>();
    ASSERT_NE(sources, nullptr);
    ASSERT_TRUE(sources->onResult);
    sources->onResult(UI::UI_Popup_ImageSelect::eType::FromAlbum_BL);
    const fs::path file = dir_ / "cover.png";
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the gallery is told to hand it out.
    std::ofstream(file, std::ios::binary) << bytes;
    gallery_->QueuePick(file);
    host().RunFrames(2);
    WaitForQuietWire("the cover's requests");
  }

  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  std::vector<CategoryCreateRequest> created_;
  fs::path dir_;
};

TEST(CategoryAddSelectRows, CategoriesBySortThenTheLackingKindsThreeToARow) {
  // The sorts are given as 3, 1, 2, 4 to prove the ordering. Kinds 1, 2 and 5 are present, so
  // seven of the ten are lacking and take numbers 5 to 11; a custom item closes the list as 12
  // even though a custom category already exists.
  const auto rows = StateWorldCategoryAddSelect::BuildRows(
      {Category(7, 5, "신앙", 3), Category(5, 1, "규칙", 1), Category(6, 2, "인물", 2), Category(8, 0, "도구", 4)});
  using K = eWorldDetailCategory;
  auto name = [](K k) { return WorldDetailCategoryDisplayName(k); };
  const std::vector<std::vector<Shown>> expected = {
      {{1, "규칙", true}, {2, "인물", true}, {3, "신앙", true}},
      {{4, "도구", true}, {5, name(K::Place), false}, {6, name(K::Event), false}},
      {{7, name(K::SocialSystem), false}, {8, name(K::ScienceTech), false}, {9, name(K::Clothes), false}},
      {{10, name(K::Transportation), false}, {11, name(K::Monster), false}, {12, name(K::Custom), false}},
  };
  EXPECT_EQ(Describe(rows), expected);
  // A world without categories lacks every kind: ten kinds and a custom one.
  const auto empty = StateWorldCategoryAddSelect::BuildRows({});
  // Eleven items at three to a row make 3 + 3 + 3 + 2, hence four rows with two items in the last.
  ASSERT_EQ(empty.size(), 4u);
  EXPECT_EQ(Describe(empty).back().size(), 2u);
}

// Opens the same list once for each role. Only the owner gets the button that changes a cover,
// while numbers, names and the look of existing and lacking items stay the same. The first lacking
// kind is numbered 4 because three categories come before it.
TEST_F(CategoryAddSelectTest, ItemsShowTheirNumberNameAndCoverButtonByRole) {
  struct Case {
    eWorldRole role;
    bool coverButton;
  } cases[] = {{eWorldRole::Owner, true}, {eWorldRole::Manager, false}, {eWorldRole::Creator, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.role));
    ASSERT_TRUE(OpenScreen(c.role));
    auto* page = Screen()->uiPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scrollView->Datas().size(), 4u);
    UI_ContentsUnit_World_Add_Category_Item* rules = Item("서고의 규칙");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->txtNumber->text, "1");
    EXPECT_TRUE(rules->objOn->activeSelf());
    EXPECT_FALSE(rules->objOff->activeSelf());
    EXPECT_FALSE(rules->objOnCustom->activeSelf()) << "no cover of its own";
    EXPECT_TRUE(Item("등장인물")->objOnCustom->activeSelf());
    EXPECT_EQ(rules->btnCoverChange->gameObject().activeSelf(), c.coverButton);
    UI_ContentsUnit_World_Add_Category_Item* place = Item(WorldDetailCategoryDisplayName(eWorldDetailCategory::Place));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->txtNumber->text, "4");
    EXPECT_TRUE(place->objOff->activeSelf());
    EXPECT_FALSE(place->objOn->activeSelf());
    // Closing brings the main screen back, so the next role starts from the same place instead of
    // stacking a second copy of the screen.
    page->onClickClose();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

// Taps a category of a standard kind and a custom one. A custom category has catalog number 0 like
// any other custom one, so the list key has to reach the page list with it. The role, world title
// and original flag must arrive unchanged from the parameter this screen was opened with.
TEST_F(CategoryAddSelectTest, AnExistingCategoryOpensItsPageList) {
  struct Case {
    const char* title;
    int listKey;
    int catalog;
  } cases[] = {{"서고의 규칙", 10101, 1}, {"마법 도구", 10109, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ASSERT_TRUE(OpenScreen(eWorldRole::Owner));
    Item(c.title)->btnItem->onClick().OnNext();
    ASSERT_TRUE(WaitForState("StateWorldCategoryDetailList"));
    auto param = std::dynamic_pointer_cast<WorldCategoryDetailStateParam>(
        Current<GameState::StateWorldCategoryDetailList>()->StateParam);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->worldListKey, c.listKey);
    EXPECT_EQ(param->categoryKey, c.catalog);
    EXPECT_EQ(param->categoryName, c.title);
    EXPECT_EQ(param->worldKey, kWorld);
    EXPECT_EQ(param->worldRole, eWorldRole::Owner);
    EXPECT_TRUE(param->isOriginal);
    EXPECT_EQ(param->worldTitle, "달빛 서고");
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
  // A custom category the list does not hold opens nothing.
  ASSERT_TRUE(OpenScreen(eWorldRole::Owner));
  // The key is none of 10101, 10102 and 10109, so there is no category to open and the screen has
  // to stay current.
  Screen()->OnClickSlot(eWorldDetailCategory::Custom, 424242, false);
  Settle();
  EXPECT_EQ(CurrentStateName(), "StateWorldCategoryAddSelect");
}

TEST_F(CategoryAddSelectTest, ALackingKindIsMadeAfterItsQuestion) {
  struct Case {
    const char* name;
    UI::ePopupResult answer;
    size_t made;
  } cases[] = {{"yes", UI::ePopupResult::Yes, 1}, {"no", UI::ePopupResult::No, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so a request recorded for "yes" would otherwise still be
    // counted under "no".
    created_.clear();
    ASSERT_TRUE(OpenScreen(eWorldRole::Owner));
    const std::string place = WorldDetailCategoryDisplayName(eWorldDetailCategory::Place);
    Item(place)->btnItem->onClick().OnNext();
    Settle();
    UI::UI_Popup_Common_B* question = YesOrNo();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Title()->text, TxtMgr::Get("Alert_Add_World_Category", place));
    EXPECT_EQ(question->TxtContents()->text, TxtMgr::Get("Noti_Add_World_Category_First"));
    question->onResult(c.answer);
    Settle();
    // The count is asserted before the first element is read, since a missing request would make
    // the index invalid.
    ASSERT_EQ(created_.size(), c.made);
    if (c.made) {
      EXPECT_EQ(created_[0].worldKey, kWorld);
      EXPECT_EQ(created_[0].categoryKey, 3);
      EXPECT_EQ(created_[0].title, place);
      // The flag was set on the opening parameter and must travel on into the creation request.
      EXPECT_TRUE(created_[0].isAutoAdd);
      EXPECT_EQ(created_[0].worldRole, eWorldRole::Owner);
    }
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// A custom category goes through two popups: the first takes the name, at most 15 characters, and
// the second asks the same question as for a standard kind, with the typed name in its title. The
// request then carries kind 0 and that name.
TEST_F(CategoryAddSelectTest, ANewCustomCategoryIsNamedFirst) {
  ASSERT_TRUE(OpenScreen(eWorldRole::Owner));
  Item(WorldDetailCategoryDisplayName(eWorldDetailCategory::Custom))->btnItem->onClick().OnNext();
  Settle();
  auto* input = gm().GetUILoaded<UI::UI_Popup_Common_E>();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(input->gameObject().activeSelf());
  EXPECT_EQ(input->Title()->text, TxtMgr::Get("Page_World_View_Add_Category_Title"));
  EXPECT_EQ(input->charMaxCount, 15);
  input->inputField->SetText("별의 지도", true);
  input->onResult(UI::ePopupResult::Yes);
  Settle();
  UI::UI_Popup_Common_B* question = YesOrNo();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->Title()->text, TxtMgr::Get("Alert_Add_World_Category", "별의 지도"));
  question->onResult(UI::ePopupResult::Yes);
  Settle();
  ASSERT_EQ(created_.size(), 1u);
  EXPECT_EQ(created_[0].categoryKey, 0);
  EXPECT_EQ(created_[0].title, "별의 지도");
}

// A cover change takes two requests, the upload of the picture and the edit that ties it to the
// category. Only the edit is made to fail, so the refused case proves that a finished upload alone
// changes neither the picture nor the stored address.
TEST_F(CategoryAddSelectTest, APickedCoverShowsOnlyOnceTheServerTookIt) {
  struct Case {
    const char* name;
    std::optional<backend::Fault> fault;
    bool shown;
  } cases[] = {
      {"taken", std::nullopt, true},
      {"refused", testhost::Replying(R"({"result":{"err":7,"msg":"거절"}})"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenScreen(eWorldRole::Owner));
    ForgetRequests();
    if (c.fault) server().SetFault(kListImageEdit, *c.fault);
    // Kept to compare by identity: after a refusal the item must still hold this very texture, or
    // still none.
    std::shared_ptr<platform::Texture> before = Item("등장인물")->rawCustomCover->texture;
    PickCover(testhost::PngBytes(64, 48));
    ASSERT_EQ(RequestsTo(kUpload).size(), 1u);
    const auto edits = RequestsTo(kListImageEdit);
    ASSERT_EQ(edits.size(), 1u);
    EXPECT_EQ(edits[0].Field("world_list_key"), "10102");
    EXPECT_FALSE(edits[0].Field("img_url").value_or("").empty());
    UI_ContentsUnit_World_Add_Category_Item* item = Item("등장인물");
    if (c.shown) {
      ASSERT_NE(item->rawCustomCover->texture, nullptr);
      // The picked picture is 64 wide, which tells it apart from one that was there before.
      EXPECT_EQ(item->rawCustomCover->texture->width, 64);
      EXPECT_EQ(item->CategoryData()->img_url, edits[0].Field("img_url").value_or(""));
    } else {
      EXPECT_EQ(item->rawCustomCover->texture, before);
      EXPECT_EQ(item->CategoryData()->img_url, "world/cat/2.png");
    }
    // Removed before the next opening, so that a refusal set for one case cannot reach another.
    server().ClearFaults();
    gm().PopAllStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
    Settle();
  }
}

TEST_F(CategoryAddSelectTest, ACancelledOrTooLargePickSendsNothing) {
  ASSERT_TRUE(OpenScreen(eWorldRole::Owner));
  // Opening the screen makes requests of its own; dropping them leaves only what the cancelled
  // pick might send.
  ForgetRequests();
  UI_ContentsUnit_World_Add_Category_Item* item = Item("등장인물");
  item->OnClickCoverChange();
  gm().GetUILoaded<UI::UI_Popup_ImageSelect>()->onResult(UI::UI_Popup_ImageSelect::eType::FromAlbum_BL);
  gallery_->QueueCancel();
  host().RunFrames(2);
  WaitForQuietWire("nothing");
  EXPECT_TRUE(RequestsTo(kUpload).empty());
  EXPECT_TRUE(RequestsTo(kListImageEdit).empty());
}

// Kinds already in the world cannot be added again, but Custom stays on although it is in the
// added list. With no list at all the block gets a null pointer and all eleven buttons, ten kinds
// and Custom, are off.
TEST(CategoryAddBlock, TheKindsAlreadyAddedAreOffButCustomStaysOn) {
  struct Case {
    const char* name;
    std::optional<std::vector<eWorldDetailCategory>> added;
    std::vector<eWorldDetailCategory> off;
  } cases[] = {
      {"nothing given",
       std::nullopt,
       {eWorldDetailCategory::Custom, eWorldDetailCategory::Concept, eWorldDetailCategory::Place}},
      {"concept and custom added",
       std::vector<eWorldDetailCategory>{eWorldDetailCategory::Concept, eWorldDetailCategory::Custom},
       {eWorldDetailCategory::Concept}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto block = UI::UI_Contents_WorldCategory_Add::BuildTemplate();
    auto* contents = block->GetComponent<UI::UI_Contents_WorldCategory_Add>();
    std::vector<eWorldDetailCategory> tapped;
    contents->InitContents(
        kWorld, c.added ? &*c.added : nullptr, [&](eWorldDetailCategory k) { tapped.push_back(k); }, nullptr);
    ASSERT_EQ(contents->buttons.size(), 11u);
    for (UI::UI_ContentsUnit_WorldCategory_Add* button : contents->buttons) {
      const bool off = std::find(c.off.begin(), c.off.end(), button->Category()) != c.off.end();
      // Without a list this is false whatever the off column says; with one, a button is on unless
      // its kind is named there.
      const bool on = c.added && !off;
      EXPECT_EQ(button->objOn->activeSelf(), on) << button->GetCategoryName();
      EXPECT_EQ(button->textOn->text, WorldDetailCategoryDisplayName(button->Category()));
      EXPECT_EQ(button->WorldKey(), kWorld);
    }
  }
}

// The upload's answer is held back, the screen is left in the meantime, and the answer then
// arrives with no screen to take it. The main screen must stay current and no loading may be left
// running.
TEST_F(CategoryAddSelectTest, ACoverAnsweredAfterTheScreenWasLeftOpensNothing) {
  ASSERT_TRUE(OpenScreen(eWorldRole::Owner));
  server().SetFault(kUpload, {backend::Fault::Delay, 200, "", 0.3, 1});
  UI_ContentsUnit_World_Add_Category_Item* item = Item("등장인물");
  item->OnClickCoverChange();
  gm().GetUILoaded<UI::UI_Popup_ImageSelect>()->onResult(UI::UI_Popup_ImageSelect::eType::FromAlbum_BL);
  const fs::path file = dir_ / "late.png";
  std::ofstream(file, std::ios::binary) << testhost::PngBytes(16, 16);
  gallery_->QueuePick(file);
  host().RunFrames(2);
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(WaitForQuietWire("the late upload"));
  // Gives anything the late answer might have started a second of frames to show itself before the
  // checks.
  AdvanceSeconds(1);
  EXPECT_EQ(CurrentStateName(), "StateMain") << "the late answer opens nothing";
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
