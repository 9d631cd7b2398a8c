/*
 * Drives the category list screen through a hosted app and a test server, and checks what it
 * shows, what it asks and where it leads. A typical test boots as a user, opens the list with
 * OpenList, taps nodes and then compares Rows(), the popup texts and the recorded requests.
 * Replies are bent with SetFault or AddRoute to produce refusals, delays and short lists. The
 * editors are replaced by openers that record their requests in created_ and added_. The last two
 * tests need no app: they check the order's JSON and the missing kinds directly.
 */
#include "world/categories/state_world_manage_category_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/controls/zr_input_field.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/scroll_top_checker.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/popups/ui_popup_common_e.h"
#include "app/states/refresh_world_message.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/category_create_opener.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/world/page_add_opener.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple.h"
#include "kit/world/ui_contents_unit_world_category_list.h"
#include "kit/world/world_category_detail_state_param.h"
#include "net/shop_requests.h"
#include "net/world_requests.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "services/world/manage_world_category_detail_state_param.h"
#include "services/world/world_common_state_param.h"
#include "testing/feature_fixture.h"
#include "world/categories/ui_page_world_category_list.h"
#include "world/categories/world_category_sort_update_json_class.h"
#include "world/home/home/state_world_home.h"

namespace {

using GameState::StateWorldManage_CategoryList;
using testhost::Replying;
using UI::UI_ContentsUnit_World_CategoryDetail_Simple;
using UI::UI_ContentsUnit_World_CategoryList;
using UI::UI_Page_World_Category_List;
using Slot = eWorldListDetailState;

// The sample world with pages: categories 1011 (세계관, 2 pages), 1012 (등장인물, 2), 1013 (지역, 1), 1014 (사건, 1).
constexpr int kWorld = 101;
constexpr const char* kList = "/api/worldpagehome/itemlist";
constexpr const char* kTop10 = "/api/worldpagehome/itemlistdetailtop10";
// Asked when a page cell is tapped, before its viewer opens; the two paths above fill the list
// itself.
constexpr const char* kTop1 = "/api/worldpagehome/itemlistdetailtop1";
constexpr const char* kSortSave = "/api/worldpagehome/itemdetailsortupdate";

// What one row shows: its title, whether it offers see-more, and the kinds of its cells in order.
struct RowShown {
  // Includes the count as the row prints it, for example 세계관(2).
  std::string title;
  bool seeMore;
  std::vector<Slot> cells;
  // Lets whole lists of rows be compared in one EXPECT_EQ.
  bool operator==(const RowShown&) const = default;
};

// Used by the test library to print rows when a comparison fails. The cells appear as the numbers
// of their slot types.
std::ostream& operator<<(std::ostream& out, const RowShown& r) {
  out << r.title << (r.seeMore ? " +more" : "") << " [";
  for (Slot s : r.cells) out << static_cast<int>(s) << " ";
  return out << "]";
}

// A missing row has a total of 0, so its title is the kind's display name followed by (0).
std::string Kind(eWorldDetailCategory kind) { return WorldDetailCategoryDisplayName(kind) + "(0)"; }

// The rows of the kinds 5 to 10 and the custom one, as an owner of a world with the kinds 1 to 4 sees them.
std::vector<RowShown> MissingFromFive() {
  std::vector<RowShown> rows;
  // Gives six rows, and the custom one below makes seven. None of them offers see-more, as there
  // is no category to open yet.
  for (int k = 5; k <= 10; ++k)
    rows.push_back({Kind(static_cast<eWorldDetailCategory>(k)), false, {Slot::AddCategory}});
  rows.push_back({Kind(eWorldDetailCategory::Custom), false, {Slot::AddCategory}});
  return rows;
}

// Holds the steps the tests share: booting, opening the screen, reading rows, cells and popups,
// and tapping. The readers give empty results when the screen or popup is not there, so a test
// fails on its comparison instead of crashing.
class CategoryListTest : public testhost::StoredContentFixture {
 protected:
  void TearDown() override {
    // The openers are set globally and their lambdas capture this fixture, so they must be cleared
    // before it is destroyed.
    CategoryCreateOpener::Set(nullptr);
    PageAddOpener::Set(nullptr);
  }

  void BootAs(Who who) {
    Boot(who, WithPreference("Tutorial", 1));
    // Records the request instead of opening an editor, so a test can check what the screen passed
    // on while the list stays in front.
    CategoryCreateOpener::Set([this](IGame&, const CategoryCreateRequest& r) { created_.push_back(r); });
    PageAddOpener::Set([this](IGame&, const PageAddRequest& r) { added_.push_back(r); });
  }

  // The categories in datas are left empty, so the rows can only come from the list reply. The
  // character category is left out unless a test changes that, which leaves three of the four
  // sample categories.
  static std::shared_ptr<WorldCategoryAddSelectStateParam> Param(int world, eWorldRole role, bool personal = false) {
    auto param = std::make_shared<WorldCategoryAddSelectStateParam>();
    param->worldKey = world;
    param->worldRole = role;
    param->worldTitle = "달빛 서고";
    param->isPersonal = personal;
    param->isExcludeCharacter = true;
    param->isAutoAdd = true;
    param->world_type_for_ga = 1;
    return param;
  }

  // Pushes the list over the current screen and waits until it has loaded and the wire is quiet.
  bool OpenList(std::shared_ptr<WorldCategoryAddSelectStateParam> param) {
    // Drops what was recorded before, so that the paths compared afterwards are those of this
    // opening.
    ForgetRequests();
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<StateWorldManage_CategoryList>(param);
    host().RunFrames(1);
    return Settle() && WaitForQuietWire("the category list's requests");
  }
  // Puts a world home under the list, for tests that check which screen is left when the list
  // fails to open.
  bool OpenHome(int world) {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = world;
    gm().PushStateAsync<GameState::StateWorldHome>(param);
    return WaitForState("StateWorldHome") && Settle() && WaitForQuietWire("the world home's requests");
  }

  StateWorldManage_CategoryList* Screen() { return Current<StateWorldManage_CategoryList>(); }
  // Null when Screen() finds no category list in front; Row() and Rows() build on that check.
  UI_Page_World_Category_List* Page() { return Screen() ? Screen()->stateUI() : nullptr; }
  UI_ContentsUnit_World_CategoryList* Row(size_t i) {
    UI_Page_World_Category_List* page = Page();
    // Counts through the page's row views including hidden ones, so the index matches Rows() only
    // while no row before it is hidden.
    return page && i < page->contentChilds.size() ? page->contentChilds[i] : nullptr;
  }

  std::vector<RowShown> Rows() {
    std::vector<RowShown> out;
    UI_Page_World_Category_List* page = Page();
    if (!page) return out;
    for (UI_ContentsUnit_World_CategoryList* row : page->contentChilds) {
      // A shorter list leaves its surplus row views in contentChilds, switched off. They are not
      // on screen and so are not counted.
      if (!row->gameObject().activeSelf()) continue;
      RowShown shown{row->textTitle->text, row->btnSeeMore->gameObject().activeSelf(), {}};
      // Read from the row's data and not from its cell views, so cells scrolled out of the strip
      // are included.
      for (const auto& cell : row->Data().datas) shown.cells.push_back(cell->slotType);
      out.push_back(shown);
    }
    return out;
  }

  // The cell views a row's strip shows now, in order.
  static std::vector<UI_ContentsUnit_World_CategoryDetail_Simple*> Cells(UI_ContentsUnit_World_CategoryList* row) {
    std::vector<UI_ContentsUnit_World_CategoryDetail_Simple*> out;
    // The strip reuses its cell views, so the children of its content are what can be tapped now.
    // A null row gives an empty list.
    platform::GameObject* content = row ? row->scroll->RecyclingScrollRect()->content() : nullptr;
    for (size_t i = 0; content && i < content->childCount(); ++i) {
      auto* cell = content->child(i)->GetComponent<UI_ContentsUnit_World_CategoryDetail_Simple>();
      // Views that are switched off or hold no data are left out, as they show nothing.
      if (cell && cell->gameObject().activeSelf() && cell->scrollData) out.push_back(cell);
    }
    return out;
  }

  UI::UI_Popup_Default* FrontPopup() {
    // If both popups are up, the Common_A one is taken. The input popup, Common_E, is not among
    // them; its test fetches it directly.
    for (UI::UI_Popup_Default* popup : {static_cast<UI::UI_Popup_Default*>(gm().GetUILoaded<UI::UI_Popup_Common_A>()),
                                        static_cast<UI::UI_Popup_Default*>(gm().GetUILoaded<UI::UI_Popup_Common_B>())})
      if (popup && popup->gameObject().activeSelf()) return popup;
    return nullptr;
  }
  std::string PopupText() {
    UI::UI_Popup_Default* popup = FrontPopup();
    // Empty when no popup is up, which is how the tests check that nothing was shown.
    return popup && popup->TxtContents() ? popup->TxtContents()->text : "";
  }
  std::string PopupTitle() {
    UI::UI_Popup_Default* popup = FrontPopup();
    return popup && popup->Title() ? popup->Title()->text : "";
  }
  // Taps the front popup's confirm or yes button.
  bool Answer(bool yes = true) {
    UI::UI_Popup_Default* popup = FrontPopup();
    if (!popup) return false;
    // A visible confirm button wins whatever `yes` says; the yes and no buttons are used only when
    // there is none.
    platform::Button* button = popup->btnConfirm && popup->btnConfirm->gameObject().activeInHierarchy()
                                   ? popup->btnConfirm
                                   : (yes ? popup->btnYes : popup->btnNo);
    return button && Tap(button->gameObject().Path()) && Settle();
  }
  // Taps the node itself: the cells of a strip share their names.
  bool TapNode(platform::Component* node) {
    // Returns false without recording a failure, so callers wrap it in ASSERT_TRUE where the tap
    // matters.
    if (!node) return false;
    const platform::TapResult tapped = host().Tap(&node->gameObject());
    // Names the node in the failure message when the tap did not reach it, for example because
    // something covers it.
    EXPECT_EQ(tapped, platform::TapResult::Clicked) << node->gameObject().Path();
    host().RunFrames(1);
    return tapped == platform::TapResult::Clicked && Settle();
  }

  // A world of the signed-in user, made with the sample categories, with categories of the given kinds added; the
  // keys of its categories but the character one, in order, in `keys`.
  int MakeWorldWith(const std::vector<int>& kinds, std::vector<int>& keys) {
    // Sets the world up by calling the server directly, before the screen is opened. With the
    // kinds 5 and 6 the result is five keys: three sample categories without the character one,
    // and the two added.
    const WorldAdd_Ack made = Call(&ShopRequests::ReqWorldAdd, std::string("순서의 정원"), std::string("순서 시험"),
                                   std::string("world/own.png"));
    EXPECT_EQ(made.result.err, 0);
    for (int kind : kinds) {
      const WorldCharacterComponents_Ack c =
          Call(&WorldRequests::ReqWorldBuildingCheck, made.world_key, 0, 0, kind,
               WorldDetailCategoryDisplayName(static_cast<eWorldDetailCategory>(kind)));
      EXPECT_EQ(c.result.err, 0);
    }
    const WorldViewCategoryList_Ack list = Call(&WorldRequests::ReqWorldViewCategoryList, made.world_key);
    // The keys come from reading the list back, so they stand in the server's order, which the
    // screen also receives.
    keys.clear();
    for (const WorldCategoryStructure& c : list.worldlist)
      if (c.catalog_key != static_cast<int>(eWorldDetailCategory::Character)) keys.push_back(c.world_list_key);
    return made.world_key;
  }

  // Filled by the openers set in BootAs. Tests with several cases clear these lists themselves,
  // since BootAs does not.
  std::vector<CategoryCreateRequest> created_;
  std::vector<PageAddRequest> added_;
};

TEST_F(CategoryListTest, EachViewerSeesTheRowsCellsAndMenuOfTheirRoleAfterOneRequestPerCategory) {
  // The character category is missing from each expectation because Param() excludes it. The
  // trailing AddContent cell is what sets these rows apart from visitorRows.
  const std::vector<RowShown> memberRows = {{"세계관(2)", true, {Slot::Detail, Slot::Detail, Slot::AddContent}},
                                            {"지역(1)", true, {Slot::Detail, Slot::AddContent}},
                                            {"사건(1)", true, {Slot::Detail, Slot::AddContent}}};
  const std::vector<RowShown> visitorRows = {{"세계관(2)", true, {Slot::Detail, Slot::Detail}},
                                             {"지역(1)", true, {Slot::Detail}},
                                             {"사건(1)", true, {Slot::Detail}}};
  // The owner sees the same rows and then the missing kinds. These start at 5 because the world
  // has 1 to 4, the hidden character category being one of them.
  std::vector<RowShown> ownerRows = memberRows;
  for (const RowShown& r : MissingFromFive()) ownerRows.push_back(r);
  struct Case {
    const char* name;
    Who who;
    eWorldRole role;
    bool personal;
    std::vector<RowShown> rows;
    bool menu;
  };
  const Case cases[] = {
      {"owner of a personal world", Who::SampleUser, eWorldRole::Owner, true, ownerRows, true},
      {"member of a shared world", Who::SampleUser, eWorldRole::Creator, false, memberRows, false},
      {"member of a personal world: no adding", Who::SampleUser, eWorldRole::Creator, true, visitorRows, false},
      {"visitor of a shared world", Who::SampleUser, eWorldRole::Not_Joined, false, memberRows, false},
      {"guest of a personal world", Who::Guest, eWorldRole::Not_Joined, true, visitorRows, false},
  };
  // Each case boots afresh, so no screen or request carries over from the one before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    ASSERT_TRUE(OpenList(Param(kWorld, c.role, c.personal)));
    ASSERT_EQ(CurrentStateName(), "StateWorldManage_CategoryList");
    // The list first, then the character category left out, one category at a time.
    const std::vector<std::string> expected = {kList, kTop10, kTop10, kTop10};
    EXPECT_EQ(PathsInOrder(), expected);
    std::vector<std::string> keys;
    for (const auto& r : RequestsTo(kTop10)) {
      // A request without the field yields an empty string, which then shows up in the comparison
      // of keys.
      keys.push_back(r.Field("world_list_key").value_or(""));
      EXPECT_EQ(r.Field("sort_type"), "1");
      EXPECT_EQ(r.Field("page"), "1");
      EXPECT_EQ(r.Field("paginate"), "10");
    }
    // 1012 is the character category: it is not asked at all, rather than asked and hidden.
    EXPECT_EQ(keys, (std::vector<std::string>{"1011", "1013", "1014"}));
    EXPECT_EQ(Rows(), c.rows);
    EXPECT_EQ(Page()->topBar->btnMenu->gameObject().activeSelf(), c.menu);
    // The cover must be gone once the load has ended, for every role.
    EXPECT_FALSE(gm().OnLoading());
  }
}

TEST_F(CategoryListTest, AnOwnerWithoutCategoriesSeesTheTenKindsThenACustomOne) {
  BootAs(Who::SampleUser);
  // An empty but good reply, so this is a world without categories and not a refusal.
  server().SetFault(kList, Replying(R"({"result":{"err":0,"msg":""},"worldlist":[]})"));
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Owner)));
  std::vector<RowShown> expected;
  // Ten standard kinds and the custom one make eleven rows, this time with the character kind,
  // since nothing in the world counts as present.
  for (int k = 1; k <= 10; ++k)
    expected.push_back({Kind(static_cast<eWorldDetailCategory>(k)), false, {Slot::AddCategory}});
  expected.push_back({Kind(eWorldDetailCategory::Custom), false, {Slot::AddCategory}});
  EXPECT_EQ(Rows(), expected);
  // First pages are asked per category, so an empty list leads to no such request.
  EXPECT_TRUE(RequestsTo(kTop10).empty());
}

TEST_F(CategoryListTest, ARefusedFirstPagesRequestShowsItsCodeAndLeavesTheWorldHomeWithoutCover) {
  struct Case {
    const char* name;
    const char* refusedKey;  // the category whose first pages are refused
    int code;
    size_t asked;
  };
  // The sample asks 1011, 1013 and 1014 in that order. Refusing the first leaves one request, and
  // refusing the last leaves three.
  const Case cases[] = {{"the first category", "1011", 7, 1}, {"the last category", "1014", 1234, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(Who::SampleUser);
    ASSERT_TRUE(OpenHome(kWorld));
    const std::string refusal = R"({"result":{"err":)" + std::to_string(c.code) + R"(,"msg":"거절"}})";
    const std::string key = c.refusedKey;
    // Refuses the chosen key alone and answers the others with an empty page list, so the load
    // gets exactly as far as the refused category.
    server().AddRoute("POST", kTop10, [key, refusal](const backend::RecordedRequest& r) {
      return backend::Reply{200, r.Field("world_list_key") == key
                                     ? refusal
                                     : R"({"result":{"err":0,"msg":""},"world_detail":{"total":0,"data":[]}})"};
    });
    ForgetRequests();
    auto param = Param(kWorld, eWorldRole::Owner);
    param->senderState = gm().CurrentState()->weak_from_this();
    // Pushed by hand and not through OpenList, because the load waits on the error popup and would
    // not finish there.
    gm().PushStateAsync<StateWorldManage_CategoryList>(param);
    ASSERT_TRUE(RunUntil([this] { return FrontPopup() != nullptr; }, "the error popup"));
    EXPECT_EQ(PopupTitle(), "Error!");
    EXPECT_EQ(PopupText(), platform::text::Format("Error Code : {0}", c.code));
    // The loading cover is down while the popup waits for an answer; with the cover up the tap
    // below could not close it.
    EXPECT_FALSE(gm().OnLoading()) << "the popup can be closed";
    ASSERT_TRUE(Answer());
    ASSERT_TRUE(WaitForQuietWire("the end of the load"));
    // The failed load drops the category list, so the screen it was opened from is in front again.
    EXPECT_EQ(CurrentStateName(), "StateWorldHome");
    EXPECT_FALSE(gm().OnLoading());
    EXPECT_EQ(RequestsTo(kTop10).size(), c.asked) << "nothing asked after the refusal";
  }
}

TEST_F(CategoryListTest, MovingTheThirdOfFiveToTheTopSavesTheSortsOneToFiveAndTheServerKeepsThem) {
  BootAs(Who::SampleUser);
  std::vector<int> keys;
  // A world made by this user, so that the server accepts the new order as the owner's.
  const int world = MakeWorldWith({5, 6}, keys);
  ASSERT_EQ(keys.size(), 5u);
  ASSERT_TRUE(OpenList(Param(world, eWorldRole::Owner)));
  UI_Page_World_Category_List* page = Page();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->contentChilds.size(), 5u + 5u) << "five categories, the kinds 7 to 10 and a custom one";
  // Move-up on the first row and move-down on the last one do nothing.
  page->OnClickModalMenu(1);
  EXPECT_EQ(PopupText(), TxtMgr::Get("Desc_ModifyOrder"));
  ASSERT_TRUE(Answer());
  ASSERT_EQ(page->contentChilds.size(), 5u) << "the missing kinds are set aside";
  EXPECT_FALSE(page->topBar->btnMenu->gameObject().activeSelf());
  EXPECT_TRUE(page->topBar->btnComplete->gameObject().activeInHierarchy());
  // Moves past either end through the handlers themselves, since the buttons for them are hidden
  // there. The first and last keys must stay where they were.
  page->OnClickMoveUp(0);
  page->OnClickMoveDown(4);
  EXPECT_EQ(Row(0)->CategoryListKey(), keys[0]);
  EXPECT_EQ(Row(4)->CategoryListKey(), keys[4]);

  ASSERT_TRUE(TapNode(Row(2)->btnEditSelect));
  EXPECT_TRUE(Row(2)->btnMoveUp->gameObject().activeSelf());
  ASSERT_TRUE(TapNode(Row(2)->btnMoveUp));
  // The moved row is now at index 1 and still selected, so its button can be tapped again without
  // a new selection. It goes from index 2 to 1 and then to 0.
  ASSERT_TRUE(TapNode(Row(1)->btnMoveUp));
  EXPECT_FALSE(Row(0)->btnMoveUp->gameObject().activeSelf()) << "the top row cannot go higher";
  ForgetRequests();
  ASSERT_TRUE(TapNode(page->topBar->btnComplete));
  ASSERT_TRUE(WaitForQuietWire("the order save"));
  std::string expected = "[";
  int sort = 1;
  // The third key now leads and the others keep their order, so the sorts 1 to 5 go to keys 2, 0,
  // 1, 3 and 4.
  for (int key : {keys[2], keys[0], keys[1], keys[3], keys[4]}) {
    // The comma comes before each entry but the first. The whole string is compared, so spaces or
    // a different field order would fail the test.
    expected += (sort > 1 ? "," : "") + std::string(R"({"world_list_key":)") + std::to_string(key) + R"(,"sort":)" +
                std::to_string(sort) + "}";
    ++sort;
  }
  expected += "]";
  ASSERT_EQ(RequestsTo(kSortSave).size(), 1u);
  EXPECT_EQ(RequestsTo(kSortSave)[0].Field("sortudpate"), expected);
  EXPECT_EQ(RequestsTo(kSortSave)[0].Field("world_key"), std::to_string(world));
  EXPECT_FALSE(page->IsEditMode);
  EXPECT_EQ(page->contentChilds.size(), 10u) << "the missing kinds come back at the end";
  EXPECT_TRUE(page->contentChilds.back()->gameObject().activeSelf());

  // Reads the order back from the server, which shows that it was stored and not just moved on the
  // page.
  const WorldViewCategoryList_Ack reread = Call(&WorldRequests::ReqWorldViewCategoryList, world);
  std::vector<int> order;
  for (const WorldCategoryStructure& c : reread.worldlist) order.push_back(c.world_list_key);
  std::erase(order, keys[0] + 1);  // the character category, left out of the screen, keeps its place
  EXPECT_EQ(order, (std::vector<int>{keys[2], keys[0], keys[1], keys[3], keys[4]}));
}

TEST_F(CategoryListTest, ARefusedOrderSaveStaysWhollyInOrderModeAndSaysWhy) {
  BootAs(Who::SampleUser);
  // The screen was told the user owns the world; the server knows better.
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Owner)));
  UI_Page_World_Category_List* page = Page();
  ASSERT_NE(page, nullptr);
  page->OnClickModalMenu(1);
  // Confirms the question that starts the order edit.
  ASSERT_TRUE(Answer());
  ASSERT_TRUE(TapNode(Row(1)->btnEditSelect));
  // Moves 1013 above 1011, so a list that fell back to the stored order would be noticed below.
  ASSERT_TRUE(TapNode(Row(1)->btnMoveUp));
  ForgetRequests();
  ASSERT_TRUE(TapNode(page->topBar->btnComplete));
  ASSERT_TRUE(WaitForQuietWire("the refused save"));
  ASSERT_EQ(RequestsTo(kSortSave).size(), 1u);
  EXPECT_NE(PopupText(), "") << "the refusal is told";
  EXPECT_TRUE(page->IsEditMode);
  EXPECT_TRUE(page->topBar->btnComplete->gameObject().activeInHierarchy());
  EXPECT_TRUE(Row(0)->objEditModeRoot->activeSelf());
  EXPECT_EQ(Row(0)->CategoryListKey(), 1013) << "the order on screen stays as moved";
  // Only the three real categories: the owner's missing kinds would be back if the edit had ended.
  EXPECT_EQ(page->contentChilds.size(), 3u);
  // The top bar's back button asks before leaving the edit.
  Answer();
  TapNode(page->topBar->btnBack);
  EXPECT_EQ(PopupText(), TxtMgr::Get("Alert_Desc_Exit_Modify"));
  ASSERT_TRUE(Answer(true));
  // Leaving after the yes pops the list, and the main screen it was opened over returns.
  ASSERT_TRUE(WaitForState("StateMain"));
}

TEST_F(CategoryListTest, APageCellOpensItsViewerWithTheTopPageOrSaysThePageIsGone) {
  struct Case {
    const char* name;
    Who who;
    int category;  // the catalogue kind of the row, whose first page is tapped
    bool refused;
    const char* state;
  };
  const Case cases[] = {
      {"a building page, signed in", Who::SampleUser, 1, false, "StateWorldBuildingView"},
      {"a character page, signed in", Who::SampleUser, 2, false, "StateWorldCharacterView"},
      {"a page the server no longer has, as a guest", Who::Guest, 3, true, "StateWorldManage_CategoryList"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    auto param = Param(kWorld, eWorldRole::Creator);
    // Brings the character row in, which the second case needs to tap a character page.
    param->isExcludeCharacter = false;
    ASSERT_TRUE(OpenList(param));
    UI_ContentsUnit_World_CategoryList* row = nullptr;
    for (UI_ContentsUnit_World_CategoryList* r : Page()->contentChilds)
      if (r->Data().categoryKey == c.category) row = r;
    ASSERT_NE(row, nullptr);
    std::vector<UI_ContentsUnit_World_CategoryDetail_Simple*> cells = Cells(row);
    ASSERT_FALSE(cells.empty());
    // Taken before the tap, as the cell may be gone or reused once the viewer is open.
    const auto record = cells[0]->scrollData->Data<WorldCategoryDetailSimpleStructure>();
    ForgetRequests();
    // Set after the list has loaded, so that the refusal meets just the request made by the tap.
    if (c.refused) server().SetFault(kTop1, Replying(R"({"result":{"err":404,"msg":"없음"}})"));
    ASSERT_TRUE(TapNode(cells[0]->btnDetail));
    ASSERT_TRUE(WaitForQuietWire("the top page"));
    ASSERT_EQ(RequestsTo(kTop1).size(), 1u);
    auto* user = gm().GetWorld<IWorldUser>();
    // A guest has no user key, and the request carries 0 in its place.
    const std::string userKey = c.who == Who::Guest ? "0" : std::to_string(user->User()->user_key);
    EXPECT_EQ(RequestsTo(kTop1)[0].Field("world_list_detail_key"), std::to_string(record->world_list_detail_key));
    EXPECT_EQ(RequestsTo(kTop1)[0].Field("user_key"), userKey);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentStateName(), c.state);
    if (c.refused) {
      // The refused page is explained in a popup and no viewer opens, so the list stays in front.
      EXPECT_EQ(PopupText(), TxtMgr::Get("Desc_User_Empty_ItemDetail"));
    } else {
      // The viewer's parameter shows what the cell passed on: the page, its category and the world
      // it was opened from.
      auto* viewer = dynamic_cast<ManageWorldCategoryDetailStateParam*>(gm().CurrentState()->StateParam.get());
      ASSERT_NE(viewer, nullptr);
      EXPECT_EQ(viewer->worldListDetailKey, record->world_list_detail_key);
      EXPECT_EQ(viewer->worldListKey, record->world_list_key);
      EXPECT_EQ(viewer->categoryKey, c.category);
      EXPECT_EQ(viewer->worldKey, kWorld);
      EXPECT_TRUE(viewer->isApproved);
      EXPECT_EQ(viewer->data.title, record->title);
    }
    // Keeps a refusal from reaching the cases after it.
    server().ClearFaults();
  }
}

TEST_F(CategoryListTest, TheAddCellsLeadThroughSignInAndJoiningToTheEditors) {
  struct Case {
    const char* name;
    Who who;
    eWorldRole role;
    Slot slot;
    int kind;  // of the tapped cell's row
    // A text key, or empty when the tap must raise no popup.
    const char* popup;
    const char* state;
    size_t added;
  };
  const Case cases[] = {
      {"a guest signs in first", Who::Guest, eWorldRole::Creator, Slot::AddContent, 1, "", "StateLogin", 0},
      {"a visitor is asked to join", Who::SampleUser, eWorldRole::Not_Joined, Slot::AddContent, 1,
       "Alert_Join_World_Title", "StateWorldManage_CategoryList", 0},
      {"a member adds a page", Who::SampleUser, eWorldRole::Creator, Slot::AddContent, 3, "",
       "StateWorldManage_CategoryList", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootAs(c.who);
    // BootAs leaves the earlier records in place, so each case starts its count from zero here.
    added_.clear();
    ASSERT_TRUE(OpenList(Param(kWorld, c.role)));
    UI_ContentsUnit_World_CategoryList* row = nullptr;
    for (UI_ContentsUnit_World_CategoryList* r : Page()->contentChilds)
      if (r->Data().categoryKey == c.kind) row = r;
    ASSERT_NE(row, nullptr);
    UI_ContentsUnit_World_CategoryDetail_Simple* cell = nullptr;
    // Picks the cell by slot type, since the add cell stands after a varying number of page cells.
    for (auto* v : Cells(row))
      if (v->scrollData->slotType == c.slot) cell = v;
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(TapNode(cell->btnAddContents));
    // PopupText() is empty without a popup, so the empty expectation checks that none came up.
    EXPECT_EQ(PopupText(), std::string(c.popup).empty() ? "" : TxtMgr::Get(c.popup));
    EXPECT_EQ(CurrentStateName(), c.state);
    // Asserted and not just expected, because the block below reads added_[0].
    ASSERT_EQ(added_.size(), c.added);
    if (c.added) {
      EXPECT_EQ(added_[0].worldKey, kWorld);
      EXPECT_EQ(added_[0].worldListKey, row->CategoryListKey());
      EXPECT_EQ(added_[0].categoryKey, c.kind);
      EXPECT_EQ(added_[0].categoryTitle, "지역");
      EXPECT_TRUE(added_[0].isAutoAdd);
    }
  }
}

TEST_F(CategoryListTest, ACustomCategoryNameTakesFifteenUnitsAndNeverHalfAnEmoji) {
  // Fourteen units, one short of the limit. An emoji outside the basic plane takes two UTF-16
  // units, so 14 + 2 = 16 goes over and the emoji is dropped whole, while the last case has 13 + 2
  // = 15 and fits.
  const std::string hangul14 = "가나다라마바사아자차카타파하";
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
  };
  const Case cases[] = {
      {"fifteen", hangul14 + "거", hangul14 + "거"},
      {"sixteen: the last goes", hangul14 + "거너", hangul14 + "거"},
      {"an emoji over the edge goes whole", hangul14 + "😀", hangul14},
      {"an emoji at the edge stays", "가나다라마바사아자차카타파😀", "가나다라마바사아자차카타파😀"},
  };
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Owner)));
  // The custom row is the last one of an owner's list, and its kind is 0.
  UI_ContentsUnit_World_CategoryList* custom = Page()->contentChilds.back();
  ASSERT_EQ(custom->Data().categoryKey, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    created_.clear();
    // Read again for each case, as the views may have changed since the last round.
    std::vector<UI_ContentsUnit_World_CategoryDetail_Simple*> cells = Cells(custom);
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_TRUE(TapNode(cells[0]->btnAddContents));
    auto* input = gm().GetUILoaded<UI::UI_Popup_Common_E>();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->gameObject().activeSelf());
    ASSERT_TRUE(Type(input->inputField->gameObject().Path(), c.typed));
    // Checked in the input field first; the confirmation title and the recorded request must then
    // carry the same shortened name.
    EXPECT_EQ(input->GetInputValue(), c.kept);
    ASSERT_TRUE(TapNode(input->btnYes));
    EXPECT_EQ(PopupTitle(), TxtMgr::Get("Alert_Add_World_Category", c.kept));
    ASSERT_TRUE(Answer(true));
    ASSERT_EQ(created_.size(), 1u);
    EXPECT_EQ(created_[0].title, c.kept);
    EXPECT_EQ(created_[0].categoryKey, 0);
  }
}

TEST_F(CategoryListTest, ACategoryMessageReloadsOnReturnAndAShorterListHidesTheRowsLeftOver) {
  BootAs(Who::SampleUser);
  // Opened as a member, so no missing kinds fill the list up and the drop from three rows to one
  // can be seen.
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Creator)));
  ASSERT_EQ(Rows().size(), 3u);
  // A child screen in front; a page is added there and the screen hears of it.
  ASSERT_TRUE(Open("StateReport", std::make_shared<LoadStateParam>()));
  // The list now holds one category, 1013, where the screen still has three rows from its first
  // load.
  server().SetFault(
      kList, Replying(R"({"result":{"err":0,"msg":""},"worldlist":[)"
                      R"({"num":1,"world_list_key":1013,"catalog_key":3,"title":"지역","sort":1,"img_url":""}]})"));
  gm().SendMessage(RefreshMessage(eRefreshType::WorldCategoryDetail), false);
  ForgetRequests();
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateWorldManage_CategoryList"));
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  // One list request and one for the single category left: the reload works from the new list and
  // not from the old one.
  EXPECT_EQ(PathsInOrderBesideTheWorkroom(), (std::vector<std::string>{kList, kTop10}));
  // The two surplus row views are hidden, and Rows() skips them.
  EXPECT_EQ(Rows(), (std::vector<RowShown>{{"지역(1)", true, {Slot::Detail, Slot::AddContent}}}));
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(CategoryListTest, AScreenLeftWithItsRefreshOutShowsNothingLateAndTakesItsCover) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Creator)));
  // Holds the list reply back for half a second, so the screen is left while its refresh is still
  // waiting.
  server().SetFault(kList, backend::Fault{backend::Fault::Delay, 200, "", 0.5, 1});
  // If the refresh ran on after the screen was left, this refusal would raise an error popup with
  // code 9.
  server().SetFault(kTop10, Replying(R"({"result":{"err":9,"msg":"늦은 거절"}})"));
  ForgetRequests();
  Screen()->Refresh(nullptr);
  // Proves that the refresh had put the cover up, without which the last check would say nothing.
  EXPECT_TRUE(gm().OnLoading());
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(WaitForQuietWire("the late reply"));
  // Gives a late popup a few frames to appear before its absence is checked.
  host().RunFrames(3);
  EXPECT_EQ(PopupText(), "") << "no popup of a screen that is gone";
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(CategoryListTest, SeeMoreOpensThePageListOfTheRowsCategoryInThisWorld) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Creator, true)));
  // Index 1 is 1013, as the character category 1012 between the two is left out.
  ASSERT_TRUE(TapNode(Row(1)->btnSeeMore));
  ASSERT_TRUE(WaitForState("StateWorldCategoryDetailList"));
  auto* param = dynamic_cast<WorldCategoryDetailStateParam*>(gm().CurrentState()->StateParam.get());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->worldListKey, 1013);
  EXPECT_EQ(param->categoryKey, 3);
  EXPECT_EQ(param->categoryName, "지역");
  EXPECT_EQ(param->worldRole, eWorldRole::Creator);
  EXPECT_EQ(param->worldKey, kWorld);
  EXPECT_EQ(param->worldTitle, "달빛 서고");
  // Checks that the flag is passed on; Param() sets it to false by default, so this test opens the
  // list with true.
  EXPECT_TRUE(param->isPersonal);
}

TEST_F(CategoryListTest, AnOwnersMissingKindIsMadeAfterAsking) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Owner)));
  UI_ContentsUnit_World_CategoryList* missing = nullptr;
  // Kind 5 is the first one the sample world lacks, so its row comes from the missing categories.
  for (UI_ContentsUnit_World_CategoryList* r : Page()->contentChilds)
    if (r->Data().categoryKey == 5) missing = r;
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->btnSeeMore->gameObject().activeSelf());
  std::vector<UI_ContentsUnit_World_CategoryDetail_Simple*> cells = Cells(missing);
  ASSERT_EQ(cells.size(), 1u);
  ASSERT_TRUE(TapNode(cells[0]->btnAddContents));
  const std::string name = WorldDetailCategoryDisplayName(eWorldDetailCategory::Religion);
  EXPECT_EQ(PopupTitle(), TxtMgr::Get("Alert_Add_World_Category", name));
  EXPECT_EQ(PopupText(), TxtMgr::Get("Noti_Add_World_Category_First"));
  // A no must close the question without a request, and the cell must still be usable for the
  // second tap.
  ASSERT_TRUE(Answer(false));
  EXPECT_TRUE(created_.empty()) << "no opens nothing";
  ASSERT_TRUE(TapNode(cells[0]->btnAddContents));
  ASSERT_TRUE(Answer(true));
  ASSERT_EQ(created_.size(), 1u);
  EXPECT_EQ(created_[0].title, name);
  EXPECT_EQ(created_[0].categoryKey, 5);
  EXPECT_EQ(created_[0].worldKey, kWorld);
  EXPECT_EQ(created_[0].worldRole, eWorldRole::Owner);
  // Taken over from the list's own parameter, where Param() sets it.
  EXPECT_TRUE(created_[0].isAutoAdd);
}

TEST_F(CategoryListTest, APullReloadsAndARefusedListOnReloadIsToldThenTheKnownCategoriesReload) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Creator)));
  UI_Page_World_Category_List* page = Page();
  ASSERT_NE(page, nullptr);
  // Set after the first load, so the screen already knows three categories when the reload is
  // refused.
  server().SetFault(kList, Replying(R"({"result":{"err":5,"msg":"거절"}})"));
  ForgetRequests();
  // Calls what a pull at the top of the list triggers, which leads to the screen's Refresh.
  ASSERT_TRUE(page->topChecker->onRefresh());
  ASSERT_TRUE(RunUntil([this] { return FrontPopup() != nullptr; }, "the error popup"));
  EXPECT_EQ(PopupText(), "Error Code : 5");
  EXPECT_FALSE(gm().OnLoading()) << "the popup can be closed";
  ASSERT_TRUE(Answer());
  ASSERT_TRUE(WaitForQuietWire("the reload"));
  // After the refused list, the first pages of the three known categories are asked all the same.
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kList, kTop10, kTop10, kTop10}));
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(CategoryListTest, TheOwnersMenuOpensThePageReviewOfThisWorld) {
  BootAs(Who::SampleUser);
  std::vector<int> keys;
  // The review is asked of the server for an owner, so the test makes a world of its own. No extra
  // kinds are needed.
  const int world = MakeWorldWith({}, keys);
  auto param = Param(world, eWorldRole::Owner);
  param->world_type_for_ga = 0;
  ASSERT_TRUE(OpenList(param));
  UI_Page_World_Category_List* page = Page();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapNode(page->topBar->btnMenu));
  ASSERT_TRUE(RunUntil([page] { return page->modalMenu->IsPlayForward(); }, "the menu"));
  // Lets the menu finish opening, so that its entry is in place when it is tapped.
  host().RunFrames(30);
  ForgetRequests();
  ASSERT_TRUE(TapNode(page->modalMenu->units[0]->btnAction));
  ASSERT_TRUE(WaitForState("StateWorldManage_ApplyDetail"));
  ASSERT_TRUE(WaitForQuietWire("the review's lists"));
  const auto asked = RequestsTo("/api/worldmanagement/detailprogress");
  ASSERT_FALSE(asked.empty());
  // Taken from the first request alone; it must name the world just made and not the sample world.
  EXPECT_EQ(asked[0].Field("world_key"), std::to_string(world));
}

TEST_F(CategoryListTest, AVisitorOfAnOriginalWorldJoinsAtOnceFromAnAddCellAndNothingOpens) {
  BootAs(Who::SampleUser);
  auto param = Param(kWorld, eWorldRole::Not_Joined);
  // This flag is what the test adds to the plain visitor case: the yes signs the user up directly.
  param->isOriginal = true;
  ASSERT_TRUE(OpenList(param));
  std::vector<UI_ContentsUnit_World_CategoryDetail_Simple*> cells = Cells(Row(0));
  ASSERT_FALSE(cells.empty());
  // The add cell is the last of its row. A visitor has one here because the world is not personal.
  UI_ContentsUnit_World_CategoryDetail_Simple* add = cells.back();
  ASSERT_EQ(add->scrollData->slotType, Slot::AddContent);
  ASSERT_TRUE(TapNode(add->btnAddContents));
  ASSERT_EQ(PopupText(), TxtMgr::Get("Alert_Join_World_Title"));
  // Leaves the sign-up as the request to be found after the answer.
  ForgetRequests();
  ASSERT_TRUE(Answer(true));
  ASSERT_TRUE(WaitForQuietWire("the join"));
  const auto signup = RequestsTo("/api/worldpagehome/signup");
  ASSERT_EQ(signup.size(), 1u);
  EXPECT_EQ(signup[0].Field("world_key"), std::to_string(kWorld));
  EXPECT_EQ(CurrentStateName(), "StateWorldManage_CategoryList");
  // Joining does not carry on to the page editor, so nothing has been recorded yet.
  EXPECT_TRUE(added_.empty()) << "the editor waits for another tap";
}

TEST_F(CategoryListTest, OpenedWithoutItsParameterTheScreenIsDroppedAndNothingIsAsked) {
  BootAs(Who::SampleUser);
  ForgetRequests();
  // A plain LoadStateParam fails the cast in OnLoad, which ends the load before the cover and the
  // first request.
  gm().PushStateAsync<StateWorldManage_CategoryList>(std::make_shared<LoadStateParam>());
  host().RunFrames(1);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(CurrentStateName(), "StateMain");
  EXPECT_TRUE(RequestsTo(kList).empty());
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(CategoryListTest, TheBackKeyLeavesTheOrderEditAtOnceWhereTheBackButtonAsks) {
  BootAs(Who::SampleUser);
  ASSERT_TRUE(OpenList(Param(kWorld, eWorldRole::Owner)));
  Page()->OnClickModalMenu(1);
  ASSERT_TRUE(Answer());
  // Makes sure the order edit is on, as the back key would leave the screen in any case otherwise.
  ASSERT_TRUE(Page()->IsEditMode);
  ForgetRequests();
  // Goes through the back key's own event and not through OnClickBack, which would ask first in
  // this mode.
  host().PressBack();
  host().RunFrames(1);
  ASSERT_TRUE(WaitForState("StateMain"));
  EXPECT_EQ(PopupText(), "");
  EXPECT_TRUE(RequestsTo(kSortSave).empty()) << "leaving saves nothing";
}

TEST(CategoryOrderJson, IsACompactArrayOfKeysAndSorts) {
  EXPECT_EQ(WorldCategorySortUpdateJsonClass::ToJson({}), "[]");
  // The input is not in key order, which shows that entries are written as given and not sorted.
  EXPECT_EQ(WorldCategorySortUpdateJsonClass::ToJson({{10113, 1}, {10111, 2}}),
            R"([{"world_list_key":10113,"sort":1},{"world_list_key":10111,"sort":2}])");
}

// Calls the static method on a bare parameter, so no boot, page or server is involved.
TEST(MissingCategories, AreTheStandardKindsTheWorldLacksThenACustomOne) {
  struct Case {
    const char* name;
    std::vector<int> present;
    std::vector<int> missing;
  };
  const Case cases[] = {
      {"none present", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
      {"a character category counts though it is not listed", {2, 7}, {1, 3, 4, 5, 6, 8, 9, 10, 0}},
      {"a custom one never counts", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldCategoryAddSelectStateParam param;
    param.worldRole = eWorldRole::Owner;
    for (int kind : c.present) {
      WorldCategoryStructure category;
      // The kind is the one field of a category that the method reads; the others keep their
      // defaults.
      category.catalog_key = kind;
      param.datas.push_back(category);
    }
    std::vector<WorldCategoryDetailTopScrollData> rows;
    StateWorldManage_CategoryList::AppendMissingCategories(param, rows);
    std::vector<int> kinds;
    for (const auto& row : rows) {
      EXPECT_EQ(row.worldListKey, -1);
      // Asserted because the lines below read the first cell.
      ASSERT_EQ(row.datas.size(), 1u);
      EXPECT_EQ(row.datas[0]->slotType, eWorldListDetailState::AddCategory);
      kinds.push_back(row.datas[0]->categoryKey);
    }
    // Compares the order too: the standard kinds rise from 1 to 10 and the custom 0 stands last.
    EXPECT_EQ(kinds, c.missing);
  }
}

}  // namespace
