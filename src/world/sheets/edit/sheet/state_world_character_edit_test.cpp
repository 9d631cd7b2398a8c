/*
 * Drives the character and world-building sheet editors inside a booted app, against a test
 * backend that can be given a fixed reply or failure for a path. A test typically scripts the
 * check's reply, opens the editor state, waits until the expected number of units stands on the
 * page, acts on units, picker or top bar, and then reads the requests recorded and the name of the
 * current state. The fixture's helpers look up page and editor again from the current state at
 * each call. ForgetRequests sets the point from which requests count, so moving it changes what an
 * assertion sees.
 */
#include "world/sheets/edit/sheet/state_world_character_edit.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/behaviours/move_touch_area.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/states/refresh_world_message.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "net/world_requests.h"
#include "platform/image/image_encoder.h"
#include "platform/image/texture.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/scene/pointer_input.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "testing/feature_fixture.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/edit/sheet/state_world_building_edit.h"
#include "world/sheets/edit/sheet/ui_contents_unit_character_component_add.h"
#include "world/sheets/edit/sheet/ui_page_world_building_edit.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"
#include "world/sheets/edit/sheet/ui_popup_character_component_add.h"
#include "world/sheets/edit/units/edit_element.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"
#include "world/sheets/refresh_world_character_detail_message.h"
#include "world/sheets/sheet_codec.h"
#include "world/sheets/sheet_order.h"

namespace {

using backend::Fault;
using backend::RecordedRequest;
using GameState::SheetEditState;
using GameState::StateWorldBuildingEdit;
using GameState::StateWorldCharacterEdit;
using testhost::Replying;
using UI::UI_ContentsUnit_Edit;
using UI::UI_Page_WorldCategory_Edit_V2;

constexpr const char* kCheck = "/api/worldpagehome/charactercheck";
constexpr const char* kBuildingCheck = "/api/worldpagehome/worldbuildingcheck";
constexpr const char* kAdd = "/api/worldpagehome/characteradd";
constexpr const char* kUpdate = "/api/worldpagehome/characterupdate";
constexpr const char* kUpload = "/api/imgstore";

constexpr int32_t kWorld = 1001;
constexpr int32_t kList = 10012;
constexpr int32_t kPage = 1001201;

// One component of a scripted sheet: key, root type, component type and its pairs.
struct Part {
  // Also the name under which the order lists the component. Positive numbers stand for stored
  // components; 0 and below are temporary keys, as in the 0, -1 and -2 of a new category's first
  // sheet.
  int32_t key = 0;
  // Going by SavedCharacter, 0 is a fixed unit, 1 a designated one and 2 an undesignated one.
  int32_t root = 0;
  // Types that recur below: 1 picture, 2 name, 3 age and height, 4 introduction, 5 MBTI, 8 text,
  // 11 slider, 13 the second picture kind. Type 99 stands for one the client has no unit for.
  int32_t type = 0;
  // The order of the pairs matters: tests read a picture's address pair by position, at index 1
  // after mediaType.
  std::vector<std::pair<std::string, std::string>> pairs;
};

// dump() adds the outer quotes and escapes the inner ones, so text that is itself JSON can stand
// as a string value: {"9001":2} becomes "{\"9001\":2}". It throws on text that is not valid UTF-8.
std::string Quoted(const std::string& s) { return nlohmann::json(s).dump(); }

// Builds the reply to a check. Order and components come from the same loop over the same parts,
// so they list the same keys in the same sequence. The default catalog key 2 is the character
// category, matching CharacterParam; building tests pass their own.
std::string SheetJson(const std::vector<Part>& parts, int32_t listKey, int32_t pageKey, int32_t catalogKey = 2) {
  SheetOrder order;
  std::string components;
  for (const Part& p : parts) {
    order.Add(p.key, p.type);
    std::vector<WorldCharacterComponentContent> contents;
    for (const auto& [k, v] : p.pairs) {
      WorldCharacterComponentContent c;
      c.key = k;
      c.value = v;
      contents.push_back(c);
    }
    // The comma goes in front of a component and is left out while the text is still empty, so the
    // array has no leading or trailing comma. The contents are JSON carried as a string, which is
    // why they pass through Quoted.
    components += (components.empty() ? "" : ",") + std::string(R"({"wc_component_key":)") + std::to_string(p.key) +
                  R"(,"type":)" + std::to_string(p.root) + R"(,"component_type":)" + std::to_string(p.type) +
                  R"(,"title":"Component_Title","content":)" + Quoted(SheetCodec::WriteContents(contents)) + "}";
  }
  // A sheet without parts gets an empty string as its position_info, not a written order with no
  // members.
  return R"({"result":{"err":0,"msg":"success"},"world_list_detail":{"world_list_key":)" + std::to_string(listKey) +
         R"(,"catalog_key":)" + std::to_string(catalogKey) +
         R"(,"title":"아린","content":"","intro":"","position_info":)" + Quoted(parts.empty() ? "" : order.Write()) +
         R"(,"img_url":"","world_list_detail_key":)" + std::to_string(pageKey) + R"(},"components":[)" + components +
         "]}";
}

// The order in this reply names key 9001 with type 2 whatever the editor sent, so it proves
// nothing about the sheet saved. Tests check the request for that.
std::string SaveJson(int32_t pageKey, int32_t role = 1) {
  return R"({"result":{"err":0,"msg":"success"},"role":)" + std::to_string(role) + R"(,"world_list_detail_key":)" +
         std::to_string(pageKey) + R"(,"position_info":"{\"9001\":2}","components":[]})";
}

// A refusal carries a result and nothing else. Its err number is what the failure popups show in
// brackets, so ErrJson(-7) leads to a title with "(-7)".
std::string ErrJson(int err) { return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":"거절"}})"; }

std::string UploadJson(const std::string& path) {
  return R"({"result":{"err":0,"msg":"success"},"img_url":)" + Quoted(path) + "}";
}

// A saved character: the picture and the name fixed, a designated introduction, undesignated slider and text.
std::vector<Part> SavedCharacter() {
  // Tests rely on these five parts giving five units in this sequence, and on the keys 1201 to
  // 1205. Adding or moving one changes the counts and key lists expected below.
  return {{1201, 0, 1, {{"mediaType", "1"}, {"s3", "images/arin.png"}}},
          {1202, 0, 2, {{"name", "아린"}}},
          {1203, 1, 4, {{"intro", "바다를 건너온 기사"}}},
          {1204, 2, 11, {{"title", "용기"}, {"value", "70"}}},
          {1205, 2, 8, {{"content", "긴 이야기"}}}};
}

class SheetEditorTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs on an app
    // that did not boot.
    ASSERT_TRUE(BootWithContentTables(Who::SampleUser));
    gm().LoadToastMessage();
  }

  // A scripted success is stored in the same place as a failure. ClearFaults therefore drops it
  // too, and a test that clears must script its check again before it opens another editor.
  void Answer(const std::string& path, std::string body) { server().SetFault(path, Replying(std::move(body))); }

  // Edit mode with kPage opens a saved sheet, whose Complete goes to the update path. Edit mode
  // off with page key 0 opens a new one, whose Complete goes to the add path.
  std::shared_ptr<WorldCharacterEditStateParam> CharacterParam(bool editMode, int32_t pageKey) {
    auto param = std::make_shared<WorldCharacterEditStateParam>();
    param->world_key = kWorld;
    param->world_list_key = kList;
    param->world_list_detail_key = pageKey;
    param->isEditMode = editMode;
    param->categoryKey = 2;
    param->worldRole = eWorldRole::Owner;
    return param;
  }

  // Requests are forgotten before the state opens, so the check stays on record for the test. The
  // exact unit count serves as the sign that the sheet has loaded, so it must leave out parts that
  // get no unit.
  bool OpenCharacter(std::shared_ptr<WorldCharacterEditStateParam> param, size_t units) {
    ForgetRequests();
    return Open("StateWorldCharacterEdit", param) && WaitForUnits(units);
  }

  // Gives null when the current state is not a sheet editor, which lets polling code call it
  // during a change of state. It serves the building editor as well, since uiEdit() belongs to the
  // shared base.
  UI_Page_WorldCategory_Edit_V2* Page() {
    auto* state = dynamic_cast<SheetEditState*>(gm().CurrentState());
    return state ? state->uiEdit() : nullptr;
  }
  SheetEditState* Editor() { return dynamic_cast<SheetEditState*>(gm().CurrentState()); }

  // The page is asked for again on each poll because it may not exist yet when waiting starts.
  bool WaitForUnits(size_t n) {
    return RunUntil([&] { return Page() && Page()->Units().size() == n; }, std::to_string(n) + " units");
  }

  // nth counts from 0 among units of the type. The short circuit lowers it on matching units
  // alone: with nth 1, the first match takes it to 0 and the second match is returned.
  UI_ContentsUnit_Edit* UnitOfType(int32_t type, int nth = 0) {
    if (!Page()) return nullptr;
    for (UI_ContentsUnit_Edit* unit : Page()->Units())
      if (unit->CharacterComponentType() == type && nth-- == 0) return unit;
    return nullptr;
  }

  // Lists the keys from the top of the column down. An empty result can mean that there is no page
  // as well as a page without units.
  std::vector<int32_t> UnitKeys() {
    std::vector<int32_t> keys;
    if (Page())
      for (UI_ContentsUnit_Edit* unit : Page()->Units()) keys.push_back(unit->Data()->wc_component_key);
    return keys;
  }

  // Puts text into the first input field found under the unit, so a unit with several fields has
  // one of them changed. The text replaces what the field held. A failed assertion here ends this
  // helper but not the calling test.
  void TypeInto(UI_ContentsUnit_Edit* unit, const std::string& text) {
    ASSERT_NE(unit, nullptr);
    auto* field = unit->gameObject().GetComponentInChildren<ZRInputField>();
    ASSERT_NE(field, nullptr);
    // The tap has to come first: the text goes in through the field's native input, which is
    // looked at only after the field was tapped.
    host().Tap(&field->gameObject());
    ASSERT_TRUE(field->nativeInput && field->nativeInput->Type(text));
    host().RunFrames(1);
  }

  // Calls the top bar's handler directly instead of tapping the scene, then runs a frame. A save
  // that this starts may still be under way on return, so callers wait for the request or for
  // IsRunning to end.
  void TapComplete() {
    ASSERT_TRUE(Page() && Page()->TopBar() && Page()->TopBar()->onClickComplete);
    Page()->TopBar()->onClickComplete();
    host().RunFrames(1);
  }

  // Picks a picture for the unit as the gallery would hand it over.
  void PickPicture(UI_ContentsUnit_Edit* unit) {
    // Only a picture unit can take a picture. For another kind of unit, or a null one, the cast
    // gives null and the assertion reports it.
    auto* picture = dynamic_cast<UI::UI_ContentsUnit_Character_Image_Edit*>(unit);
    ASSERT_NE(picture, nullptr);
    platform::Texture texture;
    texture.width = texture.height = 2;
    texture.format = platform::Texture::Format::RGBA32;
    // Two by two pixels at four bytes each in RGBA32 make the 16 bytes filled here. Changing the
    // size means changing this number too.
    texture.pixels.assign(16, 200);
    // The path is one on the device, so a save that sent it unchanged is recognisable by its
    // "/sdcard" start.
    picture->Apply(platform::MediaKind::Image, "/sdcard/DCIM/photos/arin new.png", platform::EncodeToPNG(texture));
    host().RunFrames(1);
  }

  // Opens the picker and picks the row of the component type.
  void PickFromPicker(int32_t type) {
    ASSERT_NE(Page(), nullptr);
    Editor()->OnClickAdd();
    ASSERT_TRUE(RunUntil(
        [&] {
          // Rows and their previews arrive after the popup itself, so the poll goes on until the
          // wanted row has both its data and its preview. A tap before that would act on a
          // half-built picker.
          auto* popup = Editor()->ComponentAddPopup();
          if (!popup) return false;
          for (auto* row : popup->Units())
            if (row->Data() && row->Data()->component_type == type && row->Preview()) return true;
          return false;
        },
        "the picker's row"));
    for (auto* row : Editor()->ComponentAddPopup()->Units())
      if (row->Data()->component_type == type) row->btnAdd->onClick().OnNext();
    host().RunFrames(2);
  }

  // Text that does not decode is reported as a non-fatal failure and yields an empty list, so the
  // caller runs on and its own checks on the list still apply.
  std::vector<WorldCharacterComponent> SentComponents(const RecordedRequest& save) {
    auto items = SheetCodec::DecodeItems(save.Field("components").value_or(""));
    EXPECT_TRUE(items.ok()) << save.Field("components").value_or("");
    return items.ok() ? *items : std::vector<WorldCharacterComponent>{};
  }

  std::vector<SheetOrderMember> SentOrder(const RecordedRequest& save) {
    return SheetOrder::ReadOrEmpty(save.Field("order").value_or("")).Members();
  }

  // Gives the newest request to the path since the last ForgetRequests. Tests that dereference the
  // result at once have waited for that path beforehand.
  std::optional<RecordedRequest> LastTo(const std::string& path) {
    auto sent = RequestsTo(path);
    if (sent.empty()) return std::nullopt;
    return sent.back();
  }
};

// ---- the page ------------------------------------------------------------------------------------------------

TEST_F(SheetEditorTest, DraggingAUnitPastItsNeighbourExchangesThemAndAFixedUnitStays) {
  // The scripted sheet has five units with the two fixed ones on top, so the slider and the text
  // at the bottom are free to trade places below the introduction.
  Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 5));
  host().RunFor(1);
  platform::PointerInput& pointers = platform::Runtime::Instance().scene().pointers();

  struct Case {
    const char* what;
    int32_t dragged;  // component type of the unit dragged
    int32_t past;     // component type of the unit whose top the dragged unit's top goes just past
    std::vector<int32_t> keys;
  };
  // Both cases run on the same open page, so the second starts from the order the first one left.
  // Its expected keys are equal to the first case's because dragging over the fixed name must
  // change nothing.
  const Case cases[] = {
      {"the text above the slider", 8, 11, {1201, 1202, 1203, 1205, 1204}},
      {"the introduction over the fixed name", 4, 2, {1201, 1202, 1203, 1205, 1204}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UI_ContentsUnit_Edit* unit = UnitOfType(c.dragged);
    UI_ContentsUnit_Edit* past = UnitOfType(c.past);
    ASSERT_TRUE(unit && past);
    MoveTouchArea* handle = unit->EditElmnt().moveTouchArea;
    ASSERT_NE(handle, nullptr);
    // World y grows upward, so y + height is a unit's top edge. The distance is the gap between
    // the two tops, plus twice the drag threshold and 10 more. With tops 120 apart and a threshold
    // of 10, it would be 120 + 20 + 10 = 150, enough to pass the neighbour after the threshold is
    // used up.
    const platform::Rect from = unit->transform().worldRect();
    const platform::Rect to = past->transform().worldRect();
    // The unit follows the finger from where the drag began, past the press's slop.
    const float total = (to.y + to.height) - (from.y + from.height) + 2 * platform::PointerInput::kDragThreshold + 10;
    ASSERT_TRUE(pointers.Press(&handle->gameObject()));
    // Up a little each frame.
    for (int i = 1; i <= 30; ++i) {
      // Positions are worked out from where the press began, not from the last step, so rounding
      // does not add up: step 15 of 30 lies at half the distance and step 30 at the full one.
      pointers.MoveTo(pointers.GetTouch(0).pressPosition + platform::Vector2{0, total * static_cast<float>(i) / 30});
      host().RunFrames(1);
    }
    EXPECT_TRUE(Page()->IsPickedUp());
    pointers.Release();
    // Time passes after the release so that the unit can settle before the order is read.
    host().RunFor(1.5);
    EXPECT_FALSE(Page()->IsPickedUp());
    EXPECT_EQ(UnitKeys(), c.keys);
    // Units, orders and the column agree from the top down.
    for (size_t i = 0; i < Page()->Units().size(); ++i) {
      EXPECT_EQ(Page()->Units()[i]->Order(), static_cast<int32_t>(i));
      EXPECT_EQ(Page()->Units()[i]->gameObject().GetSiblingIndex(), static_cast<int>(i));
    }
  }

  // The new order goes out with no component: nothing else changed.
  TapComplete();
  ASSERT_TRUE(WaitForRequest(kUpdate));
  auto save = LastTo(kUpdate);
  ASSERT_TRUE(save);
  // The fallback "?" tells a missing field from an empty one: the field must have been sent, and
  // sent empty. An empty fallback would let a missing field pass.
  EXPECT_EQ(save->Field("components").value_or("?"), "");
  std::vector<std::string> names;
  for (const SheetOrderMember& m : SentOrder(*save)) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"1201", "1202", "1203", "1205", "1204"}));
  EXPECT_EQ(save->Field("components_del").value_or("?"), "");
}

TEST_F(SheetEditorTest, HoldingADraggedUnitAboveTheViewScrollsToTheTopWithinItsTime) {
  std::vector<Part> parts = SavedCharacter();
  // Eight units are added to the saved five so that the column outgrows the view and there is
  // something to scroll.
  for (int i = 0; i < 4; ++i) parts.push_back({1300 + i, 2, 9, {{"content", "본문"}, {"title", "제목"}}});
  for (int i = 0; i < 4; ++i) parts.push_back({1400 + i, 2, 11, {{"title", "수치"}, {"value", "50"}}});
  Answer(kCheck, SheetJson(parts, kList, kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), parts.size()));
  host().RunFor(1);
  platform::ScrollRect* scroll = Page()->ScrlRect();
  ASSERT_NE(scroll, nullptr);
  // A normalized position of 0 is the bottom and 1 the top. The test starts at the bottom so that
  // the scroll has the full way to go.
  scroll->SetVerticalNormalizedPosition(0);
  host().RunFrames(2);
  ASSERT_LT(scroll->verticalNormalizedPosition(), 0.01f);

  UI_ContentsUnit_Edit* last = Page()->Units().back();
  platform::PointerInput& pointers = platform::Runtime::Instance().scene().pointers();
  ASSERT_TRUE(pointers.Press(&last->EditElmnt().moveTouchArea->gameObject()));
  const platform::Rect view = Page()->rtRect->worldRect();
  // The target point lies 200 above the view's top edge with x unchanged, so the drag is purely
  // vertical and ends outside the view.
  const platform::Vector2 above{pointers.GetTouch(0).position.x, view.y + view.height + 200};
  for (int i = 1; i <= 10; ++i) {
    pointers.MoveTo(pointers.GetTouch(0).pressPosition +
                    (above - pointers.GetTouch(0).pressPosition) * (static_cast<float>(i) / 10));
    host().RunFrames(1);
  }
  // The target uses the scroll position's scale: 1 asks for the top, and -1 means that no
  // automatic scroll is running.
  EXPECT_EQ(Page()->AutoScrollTarget(), 1);
  // Runs for just the time the page allows itself, so a scroll that takes longer fails the next
  // check. The finger stays down and still meanwhile.
  host().RunFor(UI_Page_WorldCategory_Edit_V2::kAutoScrollSeconds);
  EXPECT_GT(scroll->verticalNormalizedPosition(), 0.99f);
  pointers.Release();
  host().RunFrames(2);
  EXPECT_EQ(Page()->AutoScrollTarget(), -1);
}

TEST_F(SheetEditorTest, ValidityNamesTheFirstNecessaryUnitAndDeletingTheMbtiEmptiesIt) {
  // Name and introduction are both empty, and the name stands higher. The validity text must
  // therefore be the name's title and not the introduction's.
  std::vector<Part> parts = {{1201, 0, 1, {{"mediaType", "1"}, {"s3", "images/arin.png"}}},
                             {1202, 0, 2, {{"name", ""}}},
                             {1206, 2, 5, {{"EI", "e"}, {"SN", "n"}, {"TF", "f"}, {"JP", "p"}}},
                             {1203, 1, 4, {{"intro", ""}}}};
  Answer(kCheck, SheetJson(parts, kList, kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 4));
  std::string info;
  EXPECT_FALSE(Page()->IsValid(info));
  EXPECT_EQ(info, UnitOfType(2)->Title());
  EXPECT_FALSE(Page()->Mbti().empty());
  UI_ContentsUnit_Edit* mbti = UnitOfType(5);
  ASSERT_TRUE(mbti && mbti->BtnDelete());
  mbti->BtnDelete()->onClick().OnNext();
  host().RunFrames(1);
  EXPECT_EQ(Page()->Mbti(), "");
  EXPECT_EQ(Page()->Units().size(), 3u);
  // The MBTI had a stored key, so deleting its unit puts 1206 on the list of deletions at once,
  // before a save.
  EXPECT_EQ(Editor()->DelComponentKeys(), std::vector<int32_t>{1206});
}

TEST_F(SheetEditorTest, TheAddButtonNamesTheCategoryOfAWorldBuildingPage) {
  struct Case {
    int32_t category;
    std::string categoryTitle;
    std::string label;
  };
  // Category 2 has a label of its own. Category 0 is labelled with the title passed in, and
  // category 3 takes its name from the text table although its title is empty.
  const Case cases[] = {
      {2, "", TxtMgr::Get("Component_Edit_Add_02")},
      {0, "마법 체계", TxtMgr::Get("Component_Edit_Add_04", "마법 체계")},
      {3, "", TxtMgr::Get("Component_Edit_Add_04", TxtMgr::Get("Category_Place"))},
  };
  auto* page = gm().GetUI<UI::UI_Page_WorldBuilding_Edit>();
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    // Going through category 2 first gives each case the same starting label, so a call that
    // failed to update the text would show up in the cases for 0 and 3.
    page->Set("제목", 2, "");
    page->Set("제목", c.category, c.categoryTitle);
    EXPECT_EQ(page->txtAdd->text, c.label);
  }
}

// ---- the picker ----------------------------------------------------------------------------------------------

TEST_F(SheetEditorTest, ThePickerOffersTheDesignatedTypesWithTheirCountsAndRefusesPastTheLimit) {
  Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 5));
  Editor()->OnClickAdd();
  ASSERT_TRUE(RunUntil(
      [&] {
        // Waits for the last row's preview, since rows fill in over several frames and the lists
        // below need the finished picker.
        auto* popup = Editor()->ComponentAddPopup();
        return popup && !popup->Units().empty() && popup->Units().back()->Preview();
      },
      "the picker's rows"));
  auto* popup = Editor()->ComponentAddPopup();
  // The add button does nothing while this picker is open.
  Editor()->OnClickAdd();
  host().RunFrames(2);
  EXPECT_EQ(Editor()->ComponentAddPopup(), popup);
  std::vector<int32_t> offered;
  for (auto* row : popup->Units()) offered.push_back(row->Data()->component_type);
  // Fixed types (picture, name) and types without a unit are not offered.
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 1), 0);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 2), 0);
  EXPECT_EQ(std::count(offered.begin(), offered.end(), 6), 0);

  struct Case {
    int32_t type;
    int32_t count;
    int32_t limit;
  };
  // The counts come from the open sheet: one introduction out of one allowed, one slider out of
  // five, and none of type 7 out of one. The first is full, which the refused tap below relies on.
  const Case cases[] = {{4, 1, 1}, {11, 1, 5}, {7, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto it = std::find_if(popup->Units().begin(), popup->Units().end(),
                           [&](auto* row) { return row->Data()->component_type == c.type; });
    ASSERT_NE(it, popup->Units().end());
    EXPECT_EQ((*it)->Data()->count, c.count);
    EXPECT_EQ((*it)->Data()->totalCount, c.limit);
    EXPECT_TRUE((*it)->Data()->isForceUpdate);
    // The height is compared only if this row already has its preview; the wait above covers the
    // last row and not necessarily this one.
    if (c.type == 7 && (*it)->Preview()) {
      EXPECT_FLOAT_EQ((*it)->UnfoldedHeight(), 370);
    }
  }
  // The introduction is at its limit: a tap adds nothing.
  auto intro = std::find_if(popup->Units().begin(), popup->Units().end(),
                            [](auto* row) { return row->Data()->component_type == 4; });
  (*intro)->btnAdd->onClick().OnNext();
  host().RunFrames(2);
  // Five units and an open picker together show a refusal: a type at its limit neither adds a unit
  // nor closes the popup.
  EXPECT_EQ(Page()->Units().size(), 5u);
  EXPECT_NE(Editor()->ComponentAddPopup(), nullptr);
  // A slider is added at the end with the first temporary key, and the picker goes.
  auto slider = std::find_if(popup->Units().begin(), popup->Units().end(),
                             [](auto* row) { return row->Data()->component_type == 11; });
  (*slider)->btnAdd->onClick().OnNext();
  ASSERT_TRUE(WaitForUnits(6));
  // The new unit goes by key 0 until a save replaces it with a key from the server.
  EXPECT_EQ(UnitKeys().back(), 0);
  EXPECT_EQ(Editor()->ComponentAddPopup(), nullptr);
}

// ---- adding and saving -----------------------------------------------------------------------------------------

TEST_F(SheetEditorTest, AddingACharacterUploadsThePictureThenSavesEveryField) {
  // Nothing is scripted in this test, so check, upload and save are handled by the test backend
  // itself. That is what makes it possible to read the stored sheet back at the end.
  ForgetRequests();
  ASSERT_TRUE(Open("StateWorldCharacterEdit", CharacterParam(false, 0)));
  ASSERT_TRUE(RunUntil([&] { return Page() && !Page()->Units().empty(); }, "the default units"));
  auto check = LastTo(kCheck);
  ASSERT_TRUE(check);
  EXPECT_EQ(check->Field("world_list_detail_key").value_or(""), "0");
  EXPECT_EQ(check->Field("world_list_key").value_or(""), std::to_string(kList));
  // The check asked for page key 0, and the editor goes on with the key from the reply. It is read
  // once the units are there, because before the reply it would still be 0.
  const int32_t pageKey = Editor()->Param()->world_list_detail_key;

  TypeInto(UnitOfType(2), "세린");
  TypeInto(UnitOfType(4), "별을 읽는 점성술사");
  PickFromPicker(11);
  PickPicture(UnitOfType(1));
  TapComplete();
  ASSERT_TRUE(WaitForRequest(kAdd));
  ASSERT_TRUE(WaitForQuietWire("the save"));

  std::vector<std::string> paths = PathsInOrder();
  auto upload = std::find(paths.begin(), paths.end(), kUpload);
  auto add = std::find(paths.begin(), paths.end(), kAdd);
  // Both iterators point into one list in order of sending, so comparing them compares time. The
  // upload has to come first because the save carries the address that it returns.
  ASSERT_NE(upload, paths.end());
  EXPECT_LT(upload, add);
  EXPECT_EQ(LastTo(kUpload)->Field("type").value_or(""), "2");
  RecordedRequest save = *LastTo(kAdd);
  for (const char* field : {"world_list_detail_key", "catalog_key", "title", "intro", "content", "img_url", "order",
                            "components", "components_del"})
    EXPECT_TRUE(save.Field(field).has_value()) << field;
  EXPECT_EQ(save.Field("world_list_detail_key").value_or(""), std::to_string(pageKey));
  EXPECT_EQ(save.Field("catalog_key").value_or(""), "2");
  EXPECT_EQ(save.Field("title").value_or(""), "세린");
  EXPECT_FALSE(save.Field("img_url").value_or("").empty());
  // An address starting with the device's folder would mean that the picked file's local path was
  // saved in place of the uploaded one.
  EXPECT_EQ(save.Field("img_url").value_or("").find("/sdcard"), std::string::npos);
  const std::vector<SheetOrderMember> order = SentOrder(save);
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.back().componentType, 11);
  // Starts as false so that a save without a picture component fails as well. The component must
  // hold two pairs, with the s3 value equal to the sheet's own img_url.
  bool pictureStored = false;
  for (const WorldCharacterComponent& c : SentComponents(save))
    if (c.component_type == 1)
      pictureStored = c.contentList.size() == 2 && c.contentList[1].key == "s3" &&
                      c.contentList[1].value == save.Field("img_url").value_or("");
  EXPECT_TRUE(pictureStored);
  // A member's page waits for the owner's approval: the editor leaves once that popup is closed.
  ASSERT_TRUE(
      RunUntil([&] { return FindText(TxtMgr::Get("Alert_ItemDetail_Add_Title")) != nullptr; }, "the approval popup"));
  EXPECT_EQ(CurrentStateName(), "StateWorldCharacterEdit");
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm"));
  EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldCharacterEdit"; }, "the editor leaving"));

  // The stored sheet lists the components in the order saved, under the keys the server gave.
  ForgetRequests();
  // Result and routine share ownership of this slot, so it outlives the test body should an
  // assertion return early. The lambda captures nothing and takes key and slot as parameters: a
  // coroutine keeps its parameters in its own frame, whereas captures would live in the lambda
  // object.
  auto list = std::make_shared<std::optional<WorldCharacterComponents_Ack>>();
  auto read = [](int32_t key, std::shared_ptr<std::optional<WorldCharacterComponents_Ack>> into) -> platform::Routine {
    auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldCharacterComponentList, key);
    if (answer.ok()) *into = *answer.reply;
  };
  std::shared_ptr<const bool> done = host().StartOnHost(read(pageKey, list));
  ASSERT_TRUE(RunUntil([&] { return *done; }, "the stored sheet"));
  ASSERT_TRUE(list->has_value());
  const SheetOrder stored = SheetOrder::ReadOrEmpty((*list)->world_list_detail.position_info);
  ASSERT_EQ(stored.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(stored.Members()[i].componentType, order[i].componentType);
    // The slider was sent under the temporary key 0, so a name above 0 shows that the server gave
    // it a lasting key.
    EXPECT_GT(std::stoi(stored.Members()[i].name), 0);
  }
}

TEST_F(SheetEditorTest, LeavingANewSheetWithEditsStoresADraftAndAnUnchangedNewSheetAsksFirst) {
  // Back with edits: a draft through the update path, with the placeholder title.
  ASSERT_TRUE(Open("StateWorldCharacterEdit", CharacterParam(false, 0)));
  ASSERT_TRUE(RunUntil([&] { return Page() && !Page()->Units().empty(); }, "the default units"));
  // Scripted after opening because the reply has to name the page key that the check gave to the
  // editor.
  Answer(kUpdate, SaveJson(Editor()->Param()->world_list_detail_key));
  ForgetRequests();
  // Typing into the introduction counts as an edit and leaves the name empty, which is why the
  // draft goes out under the temporary name.
  TypeInto(UnitOfType(4), "한 줄");
  Editor()->Back();
  ASSERT_TRUE(WaitForRequest(kUpdate));
  EXPECT_EQ(LastTo(kUpdate)->Field("title").value_or(""), std::string(SheetCodec::kTemporaryName));
  EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldCharacterEdit"; }, "the editor leaving"));
  EXPECT_TRUE(RequestsTo(kAdd).empty());

  // Complete without edits on a new sheet whose necessary units are filled asks; nothing goes out until the answer.
  Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
  // The reply is a filled sheet although the parameters ask for a new one. With empty necessary
  // units, Complete would stop at validity and not reach the question.
  ASSERT_TRUE(OpenCharacter(CharacterParam(false, 0), 5));
  ForgetRequests();
  TapComplete();
  host().RunFrames(5);
  EXPECT_TRUE(RequestsTo(kAdd).empty());
  EXPECT_NE(FindText(TxtMgr::Get("Popup_Aiimage_Make_0")), nullptr);
  EXPECT_TRUE(Page()->Units().front()->Data()->isForceUpdate);
}

TEST_F(SheetEditorTest, CompleteInEditModeWithoutEditsDoesNothing) {
  Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 5));
  // Forgotten after loading, so the check itself does not appear in the record that follows.
  ForgetRequests();
  TapComplete();
  // A request that should not happen cannot be waited for, so a full second is given for one to
  // show up.
  host().RunFor(1);
  EXPECT_TRUE(RequestsTo(kUpdate).empty());
  EXPECT_TRUE(RequestsTo(kAdd).empty());
  EXPECT_EQ(CurrentStateName(), "StateWorldCharacterEdit");
}

// Each failure of the save ends with the cover down and the editor open with what was typed; the retry then
// goes out with the session's token.
TEST_F(SheetEditorTest, AFailedSaveKeepsTheEditorOpenAndTheRetrySucceeds) {
  struct Case {
    const char* what;
    Fault fault;
    std::string title;  // the failure popup's title; empty: only the server's message
  };
  // The number in the title is the server's err for a refusal and the HTTP status for a server
  // failure. The cases for 404 and 410 leave the title unchecked and test that the editor stays
  // open and keeps its text.
  const Case cases[] = {
      {"a refusal", Replying(ErrJson(-7)), TxtMgr::Get("Character_Comonent_Save_Failed", "(-7)")},
      {"a server failure", Fault{Fault::Status, 500, R"({"message":"서버 오류"})", 0, -1},
       TxtMgr::Get("Character_Comonent_Save_Failed", "(500)")},
      {"a missing page", Fault{Fault::Status, 404, R"({"message":"없음"})", 0, -1}, ""},
      {"a page that is gone", Fault{Fault::Status, 410, R"({"message":"삭제된 페이지"})", 0, -1}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
    ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 5));
    // The fault is set once the editor is open and touches the update path alone, so the check is
    // unaffected.
    server().SetFault(kUpdate, c.fault);
    TypeInto(UnitOfType(2), "고친 이름");
    ForgetRequests();
    TapComplete();
    ASSERT_TRUE(WaitForRequest(kUpdate));
    // Waiting for the request is not enough: the reply still has to be handled. The save has ended
    // when the editor no longer reports that it is running.
    ASSERT_TRUE(RunUntil([&] { return !Editor()->IsRunning(); }, "the save's end"));
    host().RunFrames(3);
    EXPECT_EQ(CurrentStateName(), "StateWorldCharacterEdit");
    EXPECT_EQ(Page()->Title(), "고친 이름");
    if (!c.title.empty()) {
      EXPECT_NE(FindText(c.title), nullptr);
    }
    // The retry.
    server().ClearFaults();
    // ClearFaults has just removed the scripted check along with the failure, so both paths the
    // retry might use are scripted again.
    Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
    Answer(kUpdate, SaveJson(kPage));
    ForgetRequests();
    TapComplete();
    ASSERT_TRUE(WaitForRequest(kUpdate));
    // The refused save must not have cost the editor its session, so the second request has to
    // carry the authorization again.
    EXPECT_TRUE(LastTo(kUpdate)->authorization.has_value());
    EXPECT_EQ(LastTo(kUpdate)->Field("title").value_or(""), "고친 이름");
    EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldCharacterEdit"; }, "the editor leaving"));
    server().ClearFaults();
  }
}

TEST_F(SheetEditorTest, AFailedUploadStopsTheSaveAndKeepsThePickedFileForTheRetry) {
  Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 5));
  PickPicture(UnitOfType(1));
  TypeInto(UnitOfType(2), "새");
  // Every repeat of the upload fails.
  server().SetFault(kUpload, Fault{Fault::Status, 500, R"({"message":"서버 오류"})", 0, -1});
  ForgetRequests();
  TapComplete();
  ASSERT_TRUE(WaitForRequest(kUpload));
  ASSERT_TRUE(RunUntil([&] { return !Editor()->IsRunning(); }, "the upload's end"));
  host().RunFor(1);
  // The upload precedes the save, so its failure must keep the update from going out: a sheet
  // saved now would lack its picture's address.
  EXPECT_TRUE(RequestsTo(kUpdate).empty());
  EXPECT_EQ(CurrentStateName(), "StateWorldCharacterEdit");
  // The second pair is named "local" while the picture is still a file on the device, and "s3"
  // once it has a stored address. Finding "local" here shows that the retry has a file to upload.
  EXPECT_EQ(UnitOfType(1)->GetKey(1), "local");
  EXPECT_EQ(Page()->Title(), "새");
  server().ClearFaults();
  Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));

  Answer(kUpload, UploadJson("images/uploaded.png"));
  Answer(kUpdate, SaveJson(kPage));
  ForgetRequests();
  TapComplete();
  ASSERT_TRUE(WaitForRequest(kUpdate));
  RecordedRequest save = *LastTo(kUpdate);
  // The address comes from the reply to the second upload, which shows that the retry uploaded the
  // kept file without a new pick.
  EXPECT_EQ(save.Field("img_url").value_or(""), "images/uploaded.png");
  EXPECT_TRUE(save.authorization.has_value());
}

TEST_F(SheetEditorTest, AnUpdateTellsTheViewerTheStoredSheet) {
  Answer(kCheck, SheetJson(SavedCharacter(), kList, kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 5));
  Answer(kUpdate, SaveJson(kPage));
  TypeInto(UnitOfType(8), "긴 이야기 더");
  TapComplete();
  ASSERT_TRUE(WaitForRequest(kUpdate));
  auto save = LastTo(kUpdate);
  std::vector<WorldCharacterComponent> sent = SentComponents(*save);
  // Five units are on the page and one was edited, so the save carries that one component. The
  // text is also copied into the sheet's own content field.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wc_component_key, 1205);
  EXPECT_EQ(save->Field("content").value_or(""), "긴 이야기 더");
  EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldCharacterEdit"; }, "the editor leaving"));
}

// ---- world building --------------------------------------------------------------------------------------------

TEST_F(SheetEditorTest, WorldBuildingSavesNameTheirCategoryAndTheMainPicture) {
  auto param = std::make_shared<WorldBuildingEditStateParam>();
  param->world_key = kWorld;
  // List key 0, page key 0 and category 0 together with a title ask the server for a new category
  // and its first page. The check's reply then supplies the real keys.
  param->world_list_key = 0;
  param->world_list_detail_key = 0;
  param->categoryKey = 0;
  param->title = "마법 체계";
  param->worldRole = eWorldRole::Owner;
  param->createType = eWorldDetailAddType::Create;
  // The backend made the category: its list key and category come back, with a first sheet whose necessary units
  // are filled.
  Answer(kBuildingCheck,
         SheetJson({{0, 0, 1, {}}, {-1, 0, 2, {{"name", "별의 문법"}}}, {-2, 1, 4, {{"intro", "주문의 규칙"}}}}, 10019,
                   1001901, 0));
  ForgetRequests();
  ASSERT_TRUE(Open("StateWorldBuildingEdit", param));
  ASSERT_TRUE(WaitForUnits(3));
  auto check = LastTo(kBuildingCheck);
  ASSERT_TRUE(check);
  EXPECT_EQ(check->Field("catalog_key").value_or(""), "0");
  EXPECT_EQ(check->Field("world_list_key").value_or(""), "0");
  EXPECT_EQ(check->Field("title").value_or(""), "마법 체계");
  // The editor writes the reply's keys over its parameters, 0 becoming 10019 for the list and
  // 1001901 for the page, so what follows refers to the category just made.
  EXPECT_EQ(Editor()->Param()->world_list_key, 10019);
  EXPECT_EQ(Editor()->Param()->world_list_detail_key, 1001901);

  // An unchanged new category asked and confirmed: the category list hears first.
  Answer(kAdd, SaveJson(1001901));
  ForgetRequests();
  TapComplete();
  // Nothing was edited, so Complete asks first, and the save starts with the confirming tap. The
  // question can appear here because name and introduction came filled.
  ASSERT_NE(FindText(TxtMgr::Get("Btn_Make")), nullptr);
  ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnYes"));
  ASSERT_TRUE(WaitForRequest(kAdd));
  // This sheet has no age and height unit, so there is nothing to turn it into a character page.
  // The save sends -1, not the category's own 0.
  EXPECT_EQ(LastTo(kAdd)->Field("catalog_key").value_or(""), "-1");
  EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldBuildingEdit"; }, "the editor leaving"));
}

}  // namespace

namespace {

// World-building saves: the category sent, the main picture and its uploads.
TEST_F(SheetEditorTest, WorldBuildingSavesSendTheirCategoryAndTheirMainPicture) {
  struct Case {
    const char* what;
    bool editMode;
    bool pickPicture;  // a new picture for the first picture unit
    const char* path;
    std::string catalog;
    size_t uploads;
  };
  // The first two cases make the same edit: on a creation it changes the category to 2, on an
  // update it stays -1. In the third, one picked picture of type 13 accounts for two uploads.
  const Case cases[] = {
      {"a creation with a changed age and height", false, false, kAdd, "2", 0},
      {"an update of the same", true, false, kUpdate, "-1", 0},
      {"a creation whose first picture is of the second kind", false, true, kAdd, "2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto param = std::make_shared<WorldBuildingEditStateParam>();
    param->world_key = kWorld;
    param->world_list_key = 10013;
    param->world_list_detail_key = c.editMode ? 1001301 : 0;
    param->isEditMode = c.editMode;
    param->categoryKey = 3;
    param->worldRole = eWorldRole::Owner;
    param->createType = c.editMode ? eWorldDetailAddType::None : eWorldDetailAddType::Add;
    const std::vector<Part> parts = {{1301, 2, 13, {{"mediaType", "1"}, {"s3", "images/tower.png"}}},
                                     {1302, 0, 2, {{"name", "별빛 탑"}}},
                                     {1303, 1, 4, {{"intro", "북쪽 끝의 탑"}}},
                                     {1304, 2, 3, {{"age", "300"}, {"height", "120m"}}}};
    Answer(kBuildingCheck, SheetJson(parts, 10013, 1001301, 3));
    Answer(kUpload, UploadJson("images/uploaded_tower.png"));
    Answer(c.path, SaveJson(1001301));
    ForgetRequests();
    ASSERT_TRUE(Open("StateWorldBuildingEdit", param));
    ASSERT_TRUE(WaitForUnits(4));
    // Changing the unit's first field from its stored value is enough to count as a changed age
    // and height.
    TypeInto(UnitOfType(3), "301");
    if (c.pickPicture) PickPicture(UnitOfType(13));
    TapComplete();
    ASSERT_TRUE(WaitForRequest(c.path));
    RecordedRequest save = *LastTo(c.path);
    EXPECT_EQ(save.Field("catalog_key").value_or(""), c.catalog);
    EXPECT_EQ(RequestsTo(kUpload).size(), c.uploads);
    // Without a pick, the stored address is sent again as the main picture, although the unit is
    // of type 13 and not 1. With a pick, it is the address from the upload's reply.
    const std::string mainPath = c.pickPicture ? "images/uploaded_tower.png" : "images/tower.png";
    EXPECT_EQ(save.Field("img_url").value_or(""), mainPath);
    // Unchanged components are left out of an update, so the picture may be absent. Its pairs are
    // checked when it was sent, and the img_url check above holds either way.
    for (const WorldCharacterComponent& sent : SentComponents(save))
      if (sent.component_type == 13) {
        ASSERT_EQ(sent.contentList.size(), 2u);
        EXPECT_EQ(sent.contentList[1].key, "s3");
        EXPECT_EQ(sent.contentList[1].value, mainPath);
      }
    EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldBuildingEdit"; }, "the editor leaving"));
    server().ClearFaults();
  }
}

TEST_F(SheetEditorTest, ASaveNamesTheDeletedSavedComponentsAndASheetWithoutPictureSendsNoAddress) {
  // No picture unit at all: the save still goes out, with an empty address.
  const std::vector<Part> parts = {{1202, 0, 2, {{"name", "아린"}}},
                                   {1203, 1, 4, {{"intro", "바다를 건너온 기사"}}},
                                   {1204, 2, 11, {{"title", "용기"}, {"value", "70"}}},
                                   {1207, 2, 8, {{"content", "첫 이야기"}}}};
  Answer(kCheck, SheetJson(parts, kList, kPage));
  Answer(kUpdate, SaveJson(kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 4));
  // A new slider, then it and two saved units deleted.
  PickFromPicker(11);
  ASSERT_TRUE(WaitForUnits(5));
  // Key 0 is the new slider. The server has no record of it, so it must not appear among the
  // deletions: removing 1207, 0 and 1204 gives "1207,1204", in the order of the taps.
  for (int32_t key : {1207, 0, 1204}) {
    // The unit is searched for again in each round because a deletion changes the list, and an
    // iterator from the round before may no longer be valid.
    auto it = std::find_if(Page()->Units().begin(), Page()->Units().end(),
                           [key](UI_ContentsUnit_Edit* u) { return u->Data()->wc_component_key == key; });
    ASSERT_NE(it, Page()->Units().end()) << key;
    ASSERT_NE((*it)->BtnDelete(), nullptr);
    (*it)->BtnDelete()->onClick().OnNext();
    host().RunFrames(1);
  }
  EXPECT_EQ(UnitKeys(), (std::vector<int32_t>{1202, 1203}));
  ForgetRequests();
  TapComplete();
  ASSERT_TRUE(WaitForRequest(kUpdate));
  RecordedRequest save = *LastTo(kUpdate);
  EXPECT_EQ(save.Field("components_del").value_or(""), "1207,1204");
  // The fallback "?" makes sure that the address was sent as an empty field and not left out.
  EXPECT_EQ(save.Field("img_url").value_or("?"), "");
  std::vector<std::string> names;
  for (const SheetOrderMember& m : SentOrder(save)) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"1202", "1203"}));
}

// A failed check reports itself and leaves an empty sheet that leaves like an unchanged one.
TEST_F(SheetEditorTest, AFailedCheckShowsItsFailureAndLeavesAnEmptySheet) {
  struct Case {
    const char* what;
    Fault fault;
    std::string title;
  };
  const Case cases[] = {
      {"a refusal", Replying(ErrJson(-3)), TxtMgr::Get("Character_Comonent_Check_Failed", "(-3)")},
      {"a server failure", Fault{Fault::Status, 500, R"({"message":"서버 오류"})", 0, -1},
       TxtMgr::Get("Character_Comonent_Check_Failed", "(500)")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server().SetFault(kCheck, c.fault);
    ForgetRequests();
    ASSERT_TRUE(Open("StateWorldCharacterEdit", CharacterParam(true, kPage)));
    // There are no units to wait for after a failed check, so a few frames are run instead to let
    // the failure arrive.
    host().RunFrames(3);
    EXPECT_TRUE(Page()->Units().empty());
    EXPECT_NE(FindText(c.title), nullptr);
    Editor()->Back();
    // Leaving needs no answer to a question, since an empty sheet has no edits to keep. The loop
    // also depends on it: the next case opens the editor anew.
    EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldCharacterEdit"; }, "the editor leaving"));
    server().ClearFaults();
  }
}

// A component the client cannot show keeps its place in the order and is neither sent nor deleted.
TEST_F(SheetEditorTest, AComponentTheClientCannotShowKeepsItsPlaceInTheNextSave) {
  // Three parts give two units, because type 99 has none. It stands in the middle on purpose: a
  // save that dropped it or moved it to the end would show in the order.
  const std::vector<Part> parts = {{1202, 0, 2, {{"name", "아린"}}},
                                   {1299, 2, 99, {{"future", "값"}}},
                                   {1203, 1, 4, {{"intro", "바다를 건너온 기사"}}}};
  Answer(kCheck, SheetJson(parts, kList, kPage));
  Answer(kUpdate, SaveJson(kPage));
  ASSERT_TRUE(OpenCharacter(CharacterParam(true, kPage), 2));
  TypeInto(UnitOfType(2), "세린");
  ForgetRequests();
  TapComplete();
  ASSERT_TRUE(WaitForRequest(kUpdate));
  RecordedRequest save = *LastTo(kUpdate);
  std::vector<std::string> names;
  for (const SheetOrderMember& m : SentOrder(save)) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"1202", "1299", "1203"}));
  std::vector<WorldCharacterComponent> sent = SentComponents(save);
  // The renamed unit is sent alone. The component without a unit keeps its place through the order
  // field and is absent from both the components and the deletions.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wc_component_key, 1202);
  EXPECT_EQ(save.Field("components_del").value_or("?"), "");
}

// A guest's editor would wait for ever on a check answered only by the session-lost popup: its load ends at once
// with the check's failure, no request goes out, and it leaves as an unchanged sheet.
class SheetEditorGuestTest : public testhost::FeatureFixture {};

TEST_F(SheetEditorGuestTest, AGuestsEditorEndsItsLoadWithoutACheck) {
  // Uses a fixture of its own because SheetEditorTest signs in the sample user in SetUp, and this
  // test needs a guest from the start.
  ASSERT_TRUE(BootWithContentTables(Who::Guest));
  ForgetRequests();
  auto param = std::make_shared<WorldCharacterEditStateParam>();
  param->world_list_key = kList;
  param->categoryKey = 2;
  ASSERT_TRUE(Open("StateWorldCharacterEdit", param));
  host().RunFrames(3);
  EXPECT_TRUE(RequestsTo(kCheck).empty());
  // No request went out, so the -1 in the title is the client's own number for the failure and not
  // one from a server reply.
  EXPECT_NE(FindText(TxtMgr::Get("Character_Comonent_Check_Failed", "(-1)")), nullptr);
  auto* editor = dynamic_cast<SheetEditState*>(gm().CurrentState());
  ASSERT_NE(editor, nullptr);
  editor->Back();
  EXPECT_TRUE(RunUntil([&] { return CurrentStateName() != "StateWorldCharacterEdit"; }, "the editor leaving"));
}

}  // namespace
