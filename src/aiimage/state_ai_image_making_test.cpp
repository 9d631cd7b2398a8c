/*
 * Exercises the making step through a booted app: a test opens the step with a chosen parameter,
 * works the page's controls, then compares the screen, the popups and the requests that reached
 * the backend and the drawing service. Table-driven tests mostly boot a new user for each case, so
 * energy, stored settings and open steps do not carry over. Request logs are cleared after the
 * page has opened and before the action, which lets the expected lists be exact. Faults and stalls
 * set on the two servers steer an order into its failing or waiting paths.
 */
#include "aiimage/state_ai_image_making.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aiimage/ai_image_making_state_param.h"
#include "aiimage/ai_image_style_state_param.h"
#include "aiimage/state_ai_image_loading.h"
#include "aiimage/state_ai_image_result.h"
#include "aiimage/state_ai_image_style.h"
#include "aiimage/ui_contents_ai_image_make_modal.h"
#include "aiimage/ui_page_ai_image_making.h"
#include "aiimage/ui_page_ai_image_making_free_prompt.h"
#include "aiimage/ui_page_ai_image_style.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "backend/stores/account_store.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/buy_energy_state_param.h"
#include "economy/shop/state_buy_energy.h"
#include "net/account_requests.h"
#include "platform/device/analytics.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateAIimageMaking;
using UI::UI_Page_AIimage_Making;
using Plan = backend::ArdeoStandIn::TaskPlan;
using Fault = backend::ArdeoStandIn::RouteFault;

// kUse charges the energy for an order and kSave stores settings. The same strings are used to set
// faults and to look requests up.
constexpr const char* kUse = "/api/ardeo/use";
constexpr const char* kSave = "/api/ardeo/promptsave";

// A missing type and a type without rows both give an empty list, so a test of which groups exist
// has to use Keys.
std::vector<int> Ids(const AiImageTypeMap& table, const std::string& type) {
  std::vector<int> ids;
  if (const auto* rows = table.Find(type))
    for (const auto& row : *rows) ids.push_back(row->id);
  return ids;
}

// The keys are left in the table's own order, because that order is part of what the tests
// compare.
std::vector<std::string> Keys(const AiImageTypeMap& table) {
  std::vector<std::string> keys;
  for (const auto& [key, rows] : table) keys.push_back(key);
  return keys;
}

// Helpers that open a step or look up a popup return null on failure, and the test has to check
// that before using the result: a fatal assertion inside a helper returns from the helper only,
// not from the test that called it.
class StateAIimageMakingTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { BootUser(); }
  // The writer's account starts with the energy of one preset order. The option tables are filed by their style
  // and category texts, so the texts come first, as at start-up.
  void BootUser() {
    ASSERT_TRUE(BootWithContentTables(Who::SampleWriter));
    auto source = [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); };
    TxtMgr::Load(TxtMgr::CurrentLanguage(), source);
    // The data manager is one shared instance and BootUser can run several times in a test, so the
    // tables are emptied before they are loaded again.
    DataManager::Instance().ClearAll();
    DataManager::Instance().LoadAllData(source);
    // The prices the backend charges, as the contents configuration gives them to the client.
    auto config = std::make_shared<ContentsConfig>(*gm().GetContentsConfig());
    // The four prices all differ, so the cost on the button tells which mode the page is in:
    // preset 10, preset retry 5, free prompt 15, free prompt retry 8.
    config->config.ai_image_cost = 10, config->config.ai_image_cost_retry = 5;
    config->config.ai_image_cost_free = 15, config->config.ai_image_cost_retry_free = 8;
    gm().SetContentsConfig(std::move(config));
    gm().LoadToastMessage();
  }
  // The same key that LeaveSaving computes. Choices not yet ordered are stored under it, while a
  // finished order's settings go under the order's own task id.
  int32_t WorkingKey() { return -world().User()->user_key; }
  // Asks the backend and not the client, so it shows what was really stored; the text is empty
  // when nothing was.
  std::string StoredWorking() { return Call(&AccountRequests::ReqArdeoAI_LoadData, WorkingKey()).prompt.property; }

  // The making step as the style step opens it (fromStyle) or as anything else does.
  UI_Page_AIimage_Making* OpenMaking(bool fromStyle = false, int cmd = 0,
                                     std::optional<AIimageSaveStructure> saved = std::nullopt,
                                     const char* style = "AIimage_Style_1", int gender = 2, bool isFreePrompt = false) {
    // With the style step open first, it becomes the sender that OnLoad looks at when it calls
    // SetIsRemoveInstantSave.
    if (fromStyle && !Open("StateAIimageStyle")) return nullptr;
    auto param = std::make_shared<AIimageMakingStateParam>();
    param->styleStringKey = style;
    param->gender_key = gender;
    param->task_id = WorkingKey();
    param->savedData = std::move(saved);
    param->cmd = cmd;
    param->isFreePrompt = isFreePrompt;
    if (!Open("StateAIimageMaking", param)) return nullptr;
    Settle();
    // What the backend holds for a new account.
    world().SetEnergy(backend::AccountStore::kStartingEnergy);
    auto* state = Current<StateAIimageMaking>();
    // The cast is to the preset page, so OpenFreePrompt ignores this result and takes the page
    // from the state by its base type.
    return state ? dynamic_cast<UI_Page_AIimage_Making*>(state->uiMaking()) : nullptr;
  }
  UI::Abstract_UI_Page_AIimage_Making* OpenFreePrompt(int cmd) {
    OpenMaking(false, cmd, std::nullopt, "AIimage_Style_1", 0, true);
    auto* state = Current<StateAIimageMaking>();
    return state ? state->uiMaking() : nullptr;
  }
  // A popup can stay loaded while hidden, so being loaded is not enough: it must also be active in
  // the hierarchy.
  template <class Popup>
  Popup* Shown() {
    auto* popup = gm().GetUILoaded<Popup>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  // Taps through the host and does not call the button's handler, so a button that something else
  // covers fails here.
  void Press(platform::Button* button) {
    ASSERT_TRUE(button);
    EXPECT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    Settle();
  }
  // The sheet covers the page until its slide out has ended.
  void CloseWeightSheet(UI_Page_AIimage_Making* page) {
    page->modal->Hide();
    ASSERT_TRUE(RunUntil([&] { return !page->modal->gameObject().activeSelf(); }, "the weight sheet to close"));
  }
  // The device's back key, read on the next frame.
  void PressBack() {
    host().PressBack();
    host().RunFrames(2);
    Settle();
  }
  // Confirms the make question.
  void Make(UI_Page_AIimage_Making* page, int cost = 10) {
    Press(page->btnMake);
    auto* ask = Shown<UI::UI_Popup_Common_B>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->TxtContents()->text, TxtMgr::Get("Popup_Aiimage_Make_1", cost));
    Press(ask->btnYes);
  }
  // Paths of the order's exchanges with the backend and the service, in the order they went out.
  std::vector<std::string> ServicePaths() {
    std::vector<std::string> paths;
    // The method is kept with the path, since placing an order and fetching its result both use
    // paths that begin with /drawing.
    for (const auto& r : host().ardeo().Requests()) paths.push_back(r.method + " " + r.path);
    return paths;
  }
  std::vector<std::string> BackendPaths() {
    std::vector<std::string> paths;
    // Only the routes of the image maker are kept. Other backend traffic would make an exact
    // comparison depend on calls that have nothing to do with the order.
    for (const std::string& p : PathsInOrder())
      if (p.starts_with("/api/ardeo/")) paths.push_back(p);
    return paths;
  }
  // The component index counts the tab's groups in table order, and the unit index counts the
  // choices in that group. The toggle is clicked directly, so a choice can be made on a tab that
  // is not showing. For example, face tab, component 0, unit 1 picks row 2. An index out of range
  // throws from at() and fails the test.
  void Choose(UI_Page_AIimage_Making* page, int tab, size_t component, int unit) {
    auto* radio = dynamic_cast<UI::UI_Component_Radio*>(page->Components(tab).at(component));
    ASSERT_TRUE(radio);
    radio->units.at(unit)->toggle->OnPointerClick();
  }
};

TEST_F(StateAIimageMakingTest, TablesHoldTheCommonOptionsThenTheStylesOwnAndLeaveTheOtherGenderOut) {
  struct Case {
    const char* style;
    int gender;
    std::vector<int> clothType0, hairType0, faceType4, hairType1;
    bool logged;
  };
  // The styles sit on the edges of the ranges: 1 and 6 are the first and last with rows of their
  // own, 7 is the first without, and 12 is unknown and logged. For style 1 and gender 1, cloth
  // type 0 lists the common rows 28 and 29 before the style's 9 and 10. Hair type 0 shows the
  // gender filter, with row 5 for gender 1 and row 6 for gender 2.
  const Case cases[] = {
      {"AIimage_Style_1", 1, {28, 29, 9, 10}, {5}, {22}, {7, 8}, false},
      {"AIimage_Style_2", 2, {28, 29}, {6}, {23}, {7, 8, 31}, false},
      {"AIimage_Style_6", 1, {28, 29, 12}, {5}, {22}, {7, 8}, false},
      {"AIimage_Style_7", 2, {28, 29}, {6}, {23}, {7, 8}, false},
      {"AIimage_Style_12", 2, {28, 29}, {6}, {23}, {7, 8}, true},
  };
  const DataManager& data = DataManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // Row 28 is a common row and turns up in every case. The weight set here must read 0 after
    // BuildTables, which shows that the tables share the manager's rows and do not copy them.
    data.AIimageData().Find(28)->get()->weight = 3;
    Debug::Capture log;
    const StateAIimageMaking::Tables tables = StateAIimageMaking::BuildTables(data, c.style, c.gender);
    EXPECT_EQ(Keys(tables[0]),
              (std::vector<std::string>{"AIimage_face_type_0", "AIimage_face_type_1", "AIimage_face_type_2",
                                        "AIimage_face_type_3", "AIimage_face_type_4"}));
    EXPECT_EQ(Keys(tables[1]),
              (std::vector<std::string>{"AIimage_hair_type_0", "AIimage_hair_type_1", "AIimage_hair_type_2"}));
    // Type 1 stands before type 0, which shows that the table keeps the order of insertion and
    // does not sort its keys.
    EXPECT_EQ(Keys(tables[2]), (std::vector<std::string>{"AIimage_cloth_type_1", "AIimage_cloth_type_0"}));
    EXPECT_EQ(Keys(tables[3]), (std::vector<std::string>{"AIimage_misc_type_0", "AIimage_misc_type_1"}));
    EXPECT_EQ(Ids(tables[2], "AIimage_cloth_type_0"), c.clothType0);
    EXPECT_EQ(Ids(tables[1], "AIimage_hair_type_0"), c.hairType0);
    EXPECT_EQ(Ids(tables[0], "AIimage_face_type_4"), c.faceType4);
    EXPECT_EQ(Ids(tables[1], "AIimage_hair_type_1"), c.hairType1);
    EXPECT_EQ(data.AIimageData().Find(28)->get()->weight, 0);
    EXPECT_EQ(log.Contains(std::string(c.style) + " is not managed!"), c.logged);
  }
}

TEST_F(StateAIimageMakingTest, HowTheStepWasOpenedDecidesTitleCostAndWhatIsKept) {
  struct Case {
    const char* name;
    bool fromStyle;
    int cmd;
    const char* title;
    bool instantSave, removeInstantSave;
    int cost;
  };
  const Case cases[] = {
      {"from the style step", true, 0, "Aiimage_Title_Preset", true, true, 10},
      {"from elsewhere", false, 0, "Aiimage_Title_Preset", true, false, 10},
      {"to change a made image's settings", false, StateAIimageMaking::FROM_CHILD_STATE, "AIimage_Change_Settings_2",
       false, false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new boot, the style step opened by the first case could still be there as the
    // sender in the second.
    BootUser();
    UI_Page_AIimage_Making* page = OpenMaking(c.fromStyle, c.cmd);
    ASSERT_TRUE(page);
    auto* state = Current<StateAIimageMaking>();
    EXPECT_EQ(page->TopBar()->txtTitle->text, TxtMgr::Get(c.title));
    EXPECT_EQ(state->UseInstantSave(), c.instantSave);
    EXPECT_EQ(page->IsRemoveInstantSave(), c.removeInstantSave);
    EXPECT_EQ(page->txtMakeCost->text, std::to_string(c.cost));
    // OnLoad must have cleared the bit in the parameter it keeps, or the next resume would be
    // taken for a return from a child step.
    EXPECT_EQ(state->StateParam->cmd & StateAIimageMaking::FROM_CHILD_STATE, 0);
  }
  // The free-prompt page has titles of its own and its own prices.
  for (int cmd : {0, StateAIimageMaking::FROM_CHILD_STATE}) {
    SCOPED_TRACE(cmd);
    BootUser();
    UI::Abstract_UI_Page_AIimage_Making* page = OpenFreePrompt(cmd);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->gameObject().name(), StateAIimageMaking::kFreePromptPage);
    EXPECT_EQ(page->TopBar()->txtTitle->text, TxtMgr::Get(cmd ? "Aiimage_Change_Settings_1" : "Aiimage_Title_Free"));
    // Free-prompt prices: 8 for changing a made image's settings, 15 for a first order.
    EXPECT_EQ(page->txtMakeCost->text, cmd ? "8" : "15");
  }
}

TEST_F(StateAIimageMakingTest, EveryOptionGroupGetsAComponentOfItsKindAndClothKeepsOneChoice) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  using eType = UI::Abstract_UI_Component::eType;
  struct Case {
    int tab;
    std::vector<eType> kinds;
  };
  // The kinds follow the key order of the tables. Cloth therefore begins with type 1, a colour
  // toggle, and ends with type 0, a text selection.
  const Case cases[] = {
      {UI_Page_AIimage_Making::INDEX_FACE,
       {eType::Text_Toggle, eType::Color_Toggle, eType::Text_Selection, eType::Text_Toggle, eType::Text_Selection}},
      {UI_Page_AIimage_Making::INDEX_HAIR, {eType::Image_Toggle, eType::Color_Toggle, eType::Image_Toggle}},
      {UI_Page_AIimage_Making::INDEX_CLOTH, {eType::Color_Toggle, eType::Text_Selection}},
      {UI_Page_AIimage_Making::INDEX_MISC, {eType::Text_Toggle, eType::Text_Toggle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    std::vector<eType> kinds;
    for (const auto* component : page->Components(c.tab)) {
      kinds.push_back(component->Type());
      EXPECT_TRUE(component->gameObject().activeSelf());
      EXPECT_EQ(component->gameObject().parent(), page->scrollRects[c.tab]->content());
    }
    EXPECT_EQ(kinds, c.kinds);
  }
  // Index 2 on the face tab is face type 2, whose tags allow three choices at a time. Index 1 on
  // the cloth tab is cloth type 0, which allows one.
  auto* faceSelection = dynamic_cast<UI::UI_Component_Text_Selection*>(page->Components(0)[2]);
  auto* clothSelection = dynamic_cast<UI::UI_Component_Text_Selection*>(page->Components(2)[1]);
  EXPECT_EQ(faceSelection->maxSelectionCount, 3);
  EXPECT_EQ(clothSelection->maxSelectionCount, 1);
  // What the options did not need is put away.
  for (const auto* left : page->componentPool) EXPECT_FALSE(left->gameObject().activeSelf());
  // Tab 0 shows first; a tab tap shows only its own contents.
  EXPECT_TRUE(page->objTabContents[0]->activeSelf());
  page->OnClickTab(2, 0, nullptr);
  for (int i = 0; i < UI_Page_AIimage_Making::kTabCount; ++i) EXPECT_EQ(page->objTabContents[i]->activeSelf(), i == 2);
}

TEST_F(StateAIimageMakingTest, AGroupWithoutAPooledComponentOfItsKindIsLeftOutAndLogged) {
  // The pool holds a single component, a text toggle. Face type 0 takes it, face type 1 finds no
  // colour toggle, and face type 3, another text toggle, comes too late, so one component is left
  // on the tab.
  auto tree = UI_Page_AIimage_Making::BuildTemplateWithPool({1, 0, 0, 0});
  auto* page = tree->GetComponent<UI_Page_AIimage_Making>();
  // The page pointer was taken before the move. Only the ownership of the tree passes to the top
  // transform, so the pointer stays good.
  gm().TopRectTransform().gameObject().Adopt(std::move(tree));
  host().RunFrames(1);
  page->InitAfterCreation(&gm());
  const StateAIimageMaking::Tables tables =
      StateAIimageMaking::BuildTables(DataManager::Instance(), "AIimage_Style_1", 2);
  Debug::Capture log;
  page->SetFaceData(tables[0]);
  ASSERT_EQ(page->Components(0).size(), 1u);
  EXPECT_EQ(page->Components(0)[0]->Type(), UI::Abstract_UI_Component::eType::Text_Toggle);
  EXPECT_TRUE(log.Contains("AIimage_face_type_1 is not managed!"));
  EXPECT_TRUE(log.Contains("cannot get or load UIComponent! - 2"));
  // The page was built by hand and belongs to no making step, so no Dispose will remove it.
  platform::GameObject::Destroy(&page->gameObject());
}

// The whole order, from the confirmation to the next screen, over the backend and the service.
TEST_F(StateAIimageMakingTest, AnOrderRunsDrawingChargeSaveResetAndFirstResultInThatOrder) {
  struct Case {
    const char* name;
    bool fromStyle;
    double secondsToDone;
    const char* next;
  };
  // The drawing time decides the next screen. With 100 seconds the first fetch finds the drawing
  // unfinished and the loading step opens; with 0 it is done and the result step opens at once.
  const Case cases[] = {
      {"from the style step, still drawing", true, 100, "StateAIimageLoading"},
      {"from elsewhere, drawn at once", false, 0, "StateAIimageResult"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootUser();
    Plan plan;
    plan.queue = 2;
    plan.secondsToDone = c.secondsToDone;
    host().ardeo().SetNextTasks(plan);
    UI_Page_AIimage_Making* page = OpenMaking(c.fromStyle);
    ASSERT_TRUE(page);
    Choose(page, UI_Page_AIimage_Making::INDEX_FACE, 0, 1);
    // Both logs are emptied after the page has opened and the choice is made, so the lists below
    // begin with the order itself.
    ForgetRequests();
    host().ardeo().ClearRequests();
    Make(page);
    ASSERT_TRUE(WaitForState(c.next));
    const int id = host().ardeo().LastTaskId();
    std::vector<std::string> service = ServicePaths();
    // The result screen then downloads its pictures.
    if (service.size() > 2) service.resize(2);
    EXPECT_EQ(service, (std::vector<std::string>{"POST /drawing", "GET /drawing/" + std::to_string(id)}));
    // The charge goes before the save. What comes third depends on the case: a second save, or the
    // result step's request for the list.
    std::vector<std::string> expected{kUse, kSave};
    // A result the making step opens itself reads the task's kind from the settings saved under it.
    expected.push_back(c.fromStyle ? kSave : "/api/ardeo/promptlist");
    EXPECT_EQ(BackendPaths(), expected);
    EXPECT_EQ(Field(kUse, "task_id"), std::to_string(id));
    EXPECT_EQ(Field(kUse, "type"), "3");
    const auto saves = RequestsTo(kSave);
    // The second save overwrites the working settings, and it goes out only when the style step
    // opened the page.
    ASSERT_EQ(saves.size(), c.fromStyle ? 2u : 1u);
    EXPECT_EQ(saves[0].Field("task_id"), std::to_string(id));
    const auto kept = AIimageSaveStructure::Read(saves[0].Field("property").value_or(""));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->styleStringKey, "AIimage_Style_1");
    EXPECT_EQ(kept->genderKey, 2);
    ASSERT_EQ(kept->face.size(), 1u);
    // Row 2 is the second choice in the first face group, the one picked above.
    EXPECT_EQ(kept->face[0].table_id, 2);
    if (c.fromStyle) {
      EXPECT_EQ(saves[1].Field("task_id"), std::to_string(WorkingKey()));
      const auto reset = AIimageSaveStructure::Read(saves[1].Field("property").value_or(""));
      ASSERT_TRUE(reset);
      EXPECT_EQ(reset->weight_point, 5);
      EXPECT_TRUE(reset->isSafeMode);
      // The reset record can be read back, but it must be turned down as something to restore,
      // because the choices it replaces have been used for this order.
      EXPECT_FALSE(reset->IsUsableAsWorkingSettings());
    }
    // The account began with the energy of one preset order: 10 less the price of 10 leaves 0.
    EXPECT_EQ(world().Energy(), 0);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    if (c.secondsToDone > 0) {
      auto* loading = Current<GameState::StateAIimageLoading>();
      auto param = std::dynamic_pointer_cast<AIimageLoadingStateParam>(loading->StateParam);
      ASSERT_TRUE(param);
      EXPECT_EQ(param->task_id, id);
      // The count comes from the plan's queue of 2, carried over from the service's answer.
      EXPECT_EQ(param->waiting_count, 2);
      EXPECT_FALSE(param->isFreePrompt);
    }
  }
}

TEST_F(StateAIimageMakingTest, TheOrderSendsTheChosenValuesWithWeightsOnlyInExpertMode) {
  struct Case {
    const char* name;
    bool choose, expert;
    std::vector<std::string> keys;
    std::vector<float> multipliers;
  };
  // Keys and multipliers run in parallel, the face choice first and the hair colour second.
  // Outside expert mode the multipliers are still sent, one zero for each key; with nothing chosen
  // both lists are empty.
  const Case cases[] = {
      {"nothing chosen", false, false, {}, {}},
      {"chosen, expert mode off", true, false, {"날카로운 눈", "은색"}, {0, 0}},
      {"chosen and weighted", true, true, {"날카로운 눈", "은색"}, {2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootUser();
    UI_Page_AIimage_Making* page = OpenMaking();
    ASSERT_TRUE(page);
    if (c.expert) page->SetExpertMode(true);
    if (c.choose) {
      Choose(page, UI_Page_AIimage_Making::INDEX_FACE, 0, 1);
      Choose(page, UI_Page_AIimage_Making::INDEX_HAIR, 1, 1);
    }
    if (c.expert) {
      // The weight is written straight to the chosen row, without the sheet's buttons, so the
      // remaining points are set by hand to agree with it: 5 - 2 = 3.
      page->Components(0)[0]->GetSelectedData()[0]->weight = 2;
      page->WeightPoint().SetValue(3);
      // Choosing in expert mode has opened the weight sheet, which would take the tap meant for
      // the make button.
      CloseWeightSheet(page);
    }
    host().ardeo().ClearRequests();
    Make(page);
    ASSERT_TRUE(RunUntil([&] { return !host().ardeo().Requests().empty(); }, "the order"));
    ArdeoAI::Drawing_Req sent;
    ASSERT_TRUE(msg::ReadJson(host().ardeo().Requests()[0].body, sent));
    EXPECT_EQ(sent.style, TxtMgr::Get("AIimage_Style_1"));
    EXPECT_EQ(sent.gender, TxtMgr::Get("AIimage_Gender_2"));
    // A copy, because the colour prefix is cut off below; the expected lists name the colour
    // alone.
    std::vector<std::string> keys = sent.template_keys;
    // Colour values go as they stand, prefix and all.
    for (std::string& k : keys)
      if (k.starts_with("머리색-")) k = k.substr(std::string("머리색-").size());
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(sent.template_multipliers, c.multipliers);
    // The order is allowed to run out before the next case boots, so that its late answers do not
    // arrive in the middle of it.
    WaitForQuietWire("the order");
  }
}

TEST_F(StateAIimageMakingTest, EnergyAtTheCostOrdersAndOneBelowOffersTheEnergyShop) {
  for (int below : {0, 1}) {
    SCOPED_TRACE(below);
    BootUser();
    UI_Page_AIimage_Making* page = OpenMaking();
    ASSERT_TRUE(page);
    // Holding 10 is just enough for the price of 10, while holding 9 is one short.
    world().SetEnergy(10 - below);
    host().ardeo().ClearRequests();
    // The make question appears in both cases, since the energy is compared only after the user
    // has confirmed.
    Make(page);
    if (!below) {
      ASSERT_TRUE(RunUntil([&] { return !host().ardeo().Requests().empty(); }, "the order"));
      WaitForQuietWire("the order");
      continue;
    }
    auto* offer = Shown<UI::UI_Popup_Common_AB>();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->TxtContents()->text, TxtMgr::Get("Popup_Not_Enough_Energy"));
    EXPECT_EQ(offer->txtYes->text, TxtMgr::Get("Btn_Charge_Energy"));
    Press(offer->btnYes);
    ASSERT_TRUE(WaitForState("StateBuyEnergy"));
    auto param =
        std::dynamic_pointer_cast<BuyEnergyStateParam>(Current<GameState::StateBuyEnergy>()->CachedStateParam());
    ASSERT_TRUE(param);
    EXPECT_EQ(param->item_category_key, 13);
    // The shortage must be found before anything is sent, so the drawing service has seen no
    // request at all.
    EXPECT_TRUE(host().ardeo().Requests().empty());
  }
}

TEST_F(StateAIimageMakingTest, RetryModeCostsTheRetryPriceAndChargesAsARetry) {
  UI_Page_AIimage_Making* page = OpenMaking(false, StateAIimageMaking::FROM_CHILD_STATE);
  ASSERT_TRUE(page);
  // 5 covers the retry price but not the normal price of 10, so an order that goes out proves that
  // the energy check uses the retry price as well.
  world().SetEnergy(5);
  ForgetRequests();
  Make(page, 5);
  ASSERT_TRUE(WaitForRequest(kUse));
  // A first preset order is charged as type 3, a retry as type 4.
  EXPECT_EQ(Field(kUse, "type"), "4");
  WaitForQuietWire("the order");
}

// What each failing exchange leaves: the user on the page, the cover down, and nothing after the failure sent.
TEST_F(StateAIimageMakingTest, AFailedStepEndsTheOrderThereWithTheCoverDown) {
  struct Case {
    const char* name;
    std::function<void(backend::ArdeoStandIn&, backend::Backend&)> arrange;
    std::vector<std::string> backend;
    size_t serviceRequests;
    const char* popupTitle;  // a titled popup left up, if any
    const char* popupText;
  };
  // The cases follow the order's course. A refused drawing is never charged, and a refused charge
  // stops both the save and the fetch of the first result. The last two fail in that fetch, when
  // the charge and the save have already gone out, so their request lists are the same and only
  // the popup differs.
  const Case cases[] = {
      {"the order is refused",
       []([[maybe_unused]] backend::ArdeoStandIn& service, [[maybe_unused]] backend::Backend& server) {
         Fault f;
         f.status = 500;
         service.SetFault("POST /drawing", f);
       },
       {},
       1,
       nullptr,
       nullptr},
      {"the charge is refused for want of energy",
       []([[maybe_unused]] backend::ArdeoStandIn& service, [[maybe_unused]] backend::Backend& server) {
         // The refusal is in the body of an ordinary answer, in the result's error number, and not
         // in the HTTP status.
         server.SetFault(kUse, testhost::Replying(R"({"result":{"err":1060,"msg":""},"energy":3})"));
       },
       {kUse},
       1,
       "Popup_Title_Server_Err",
       "Popup_Not_Enough_Energy"},
      {"the drawing fails",
       []([[maybe_unused]] backend::ArdeoStandIn& service, [[maybe_unused]] backend::Backend& server) {
         Plan plan;
         plan.secondsToDone = 0;
         // Here the fetch itself succeeds and the failure is in the task's status, unlike the next
         // case, where the fetch is answered with a 500.
         plan.finalStatus = "failed";
         service.SetNextTasks(plan);
       },
       {kUse, kSave},
       2,
       "Ardeo_Data_Error",
       "Ardeo_Data_Error_Message"},
      {"the first result is refused",
       []([[maybe_unused]] backend::ArdeoStandIn& service, [[maybe_unused]] backend::Backend& server) {
         Fault f;
         f.status = 500;
         service.SetFault("GET /drawing/*", f);
       },
       {kUse, kSave},
       2,
       nullptr,
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootUser();
    UI_Page_AIimage_Making* page = OpenMaking();
    ASSERT_TRUE(page);
    // The fault is set after the page has opened, so that only the order meets it.
    c.arrange(host().ardeo(), server());
    ForgetRequests();
    host().ardeo().ClearRequests();
    Make(page);
    // No new state arrives on failure, so the end of IsOrdering() is the sign to wait for.
    ASSERT_TRUE(RunUntil([&] { return !page->IsOrdering(); }, "the order's end"));
    Settle();
    EXPECT_EQ(BackendPaths(), c.backend);
    EXPECT_EQ(host().ardeo().Requests().size(), c.serviceRequests);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    EXPECT_EQ(CurrentStateName(), "StateAIimageMaking");
    if (c.popupTitle) {
      auto* popup = Shown<UI::UI_Popup_Common_A>();
      // Empty strings stand for a missing popup, so the comparisons below fail with a readable
      // message instead of reading through a null pointer.
      const std::string title = popup ? popup->Title()->text : std::string();
      const std::string text = popup ? popup->TxtContents()->text : std::string();
      EXPECT_EQ(title, TxtMgr::Get(c.popupTitle));
      EXPECT_EQ(text, TxtMgr::Get(c.popupText));
    }
  }
}

TEST_F(StateAIimageMakingTest, ARefusedSaveDoesNotStopTheOrder) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  // By the time of this save the drawing is ordered and charged, so a refusal must not keep the
  // user from reaching the next screen.
  server().SetFault(kSave, testhost::Replying(R"({"result":{"err":5,"msg":""}})"));
  Make(page);
  ASSERT_TRUE(WaitForState("StateAIimageLoading"));
}

TEST_F(StateAIimageMakingTest, TheBackKeyAndASecondMakeAreIgnoredWhileAnOrderIsOut) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  Fault stall;
  // A stalled answer keeps the order out for as long as the test needs, so the back key and the
  // second make both fall within it.
  stall.kind = Fault::Stall;
  host().ardeo().SetFault("POST /drawing", stall);
  host().ardeo().ClearRequests();
  Make(page);
  ASSERT_TRUE(RunUntil([&] { return host().ardeo().StalledCount() == 1; }, "the stalled order"));
  EXPECT_TRUE(page->IsOrdering());
  EXPECT_TRUE(gm().IsLoadingBlockingTouch());
  PressBack();
  // Calls the handler directly, because the loading cover blocks touches at this point and a tap
  // would not reach the button.
  page->OnClickMake();
  host().RunFrames(2);
  // The make question and the leave question use the same kind of popup, so this one check covers
  // both presses.
  EXPECT_EQ(Shown<UI::UI_Popup_Common_B>(), nullptr);
  EXPECT_EQ(CurrentStateName(), "StateAIimageMaking");
  // The fault is lifted before the release, so the released request and those after it are
  // answered as usual.
  host().ardeo().ClearFaults();
  host().ardeo().ReleaseStalled();
  ASSERT_TRUE(WaitForState("StateAIimageLoading"));
  // A single charge shows that the second make did not start an order of its own.
  EXPECT_EQ(RequestsTo(kUse).size(), 1u);
}

TEST_F(StateAIimageMakingTest, LoadBringsBackChoicesWithinTheBudgetWhateverTheRecordSays) {
  auto entry = [](int id, int weight) {
    AIimageDataStructure e;
    e.table_id = id, e.weight = weight;
    return e;
  };
  struct Case {
    const char* name;
    std::vector<AIimageDataStructure> face;
    int weight_point;
    int points;
    bool expert;
    std::vector<int> weights;  // of the face tab's chosen rows, in order
  };
  // The budget is 5 points, and the free points are worked out again from the weights, whatever
  // the record says. Weights 4 and 4 become 4 and 1, as one point is left for the second row, and
  // 9 is cut to 5. A record giving 3 with 5 said to be free loads with 5 - 3 = 2 free. Expert mode
  // comes on in the cases where some weight is given.
  const Case cases[] = {
      {"consistent, points spent", {entry(2, 2), entry(3, 1)}, 2, 2, true, {2, 1}},
      {"nothing spent", {entry(2, 0)}, 5, 5, false, {0}},
      {"spent beyond the budget", {entry(2, 4), entry(3, 4)}, 0, 0, true, {4, 1}},
      {"a weight above five", {entry(2, 9)}, 0, 0, true, {5}},
      {"points said spent, none given", {entry(2, 0)}, 1, 5, false, {0}},
      {"points said free, some given", {entry(2, 3)}, 5, 2, true, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootUser();
    AIimageSaveStructure saved;
    saved.styleStringKey = "AIimage_Style_1", saved.genderKey = 2, saved.weight_point = c.weight_point;
    saved.face = c.face;
    UI_Page_AIimage_Making* page = OpenMaking(false, 0, saved);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->WeightPoint().Value(), c.points);
    EXPECT_EQ(page->IsExpertMode(), c.expert);
    // A group without a choice can return a null entry, which the loop has to pass over.
    std::vector<int> weights;
    for (const auto* component : page->Components(0))
      for (const AIimageData* row : component->GetSelectedData())
        if (row) weights.push_back(row->weight);
    EXPECT_EQ(weights, c.weights);
    EXPECT_EQ(page->txtWeightPoint->text, TxtMgr::Get("WeightPoint_value", c.points));
  }
}

TEST_F(StateAIimageMakingTest, RandomResetAndExpertOffAskFirstAndOnYesRestoreTheBudget) {
  struct Case {
    const char* name;
    void (UI_Page_AIimage_Making::*tap)();
    const char* title;
  };
  const Case cases[] = {
      {"random", &UI_Page_AIimage_Making::OnClickRandom, "Popup_Random_1"},
      {"reset", &UI_Page_AIimage_Making::OnClickReset, "Popup_Reset_1"},
      {"expert off", &UI_Page_AIimage_Making::OnClickExpertMode, "Popup_Expert_1"},
  };
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set again for each case, because the Yes of the case before has switched expert mode off.
    page->SetExpertMode(true);
    Choose(page, UI_Page_AIimage_Making::INDEX_FACE, 0, 0);
    // A weight of 3 goes with 2 points left. Being different from the full budget of 5, the 2 lets
    // the No answer be told from the Yes.
    page->Components(0)[0]->GetSelectedData()[0]->weight = 3;
    page->WeightPoint().SetValue(2);
    // No is tried first, since Yes wipes the very state that No has to leave alone.
    for (bool yes : {false, true}) {
      (page->*c.tap)();
      Settle();
      auto* ask = Shown<UI::UI_Popup_Common_B>();
      ASSERT_TRUE(ask);
      EXPECT_EQ(ask->Title()->text, TxtMgr::Get(c.title));
      Press(yes ? ask->btnYes : ask->btnNo);
      EXPECT_EQ(page->IsExpertMode(), !yes);
      EXPECT_EQ(page->WeightPoint().Value(), yes ? 5 : 2);
    }
  }
  // Switching expert mode on asks nothing.
  page->OnClickExpertMode();
  Settle();
  EXPECT_EQ(Shown<UI::UI_Popup_Common_B>(), nullptr);
  EXPECT_TRUE(page->IsExpertMode());
}

TEST_F(StateAIimageMakingTest, ATypedPromptGoesBackToTheStyleStepWhenItsSaveIsRefused) {
  BootUser();
  ASSERT_TRUE(Open("StateAIimageStyle"));
  auto param = std::make_shared<AIimageMakingStateParam>();
  param->styleStringKey = "AIimage_Style_1";
  param->task_id = WorkingKey();
  param->isFreePrompt = true;
  ASSERT_TRUE(Open("StateAIimageMaking", param));
  Settle();
  auto* page = dynamic_cast<UI::UI_Page_AIimage_Making_FreePrompt*>(Current<StateAIimageMaking>()->uiMaking());
  ASSERT_TRUE(page && page->inputPrompt);
  page->inputPrompt->SetText("달빛 아래 책을 읽는 소녀 🌙", true);
  // With the save refused, LeaveSaving gets no record back and has to build one from the page,
  // which is the path under test.
  server().SetFault(kSave, testhost::Replying(R"({"result":{"err":5,"msg":""}})"));
  PressBack();
  ASSERT_TRUE(Shown<UI::UI_Popup_Common_B>());
  Press(Shown<UI::UI_Popup_Common_B>()->btnYes);
  ASSERT_TRUE(
      RunUntil([&] { return !gm().IsChanging() && CurrentStateName() == "StateAIimageStyle"; }, "the style step"));
  Settle();
  auto* style = Current<GameState::StateAIimageStyle>();
  ASSERT_TRUE(style->SavedData());
  EXPECT_TRUE(style->SavedData()->isFreePrompt);
  EXPECT_EQ(style->SavedData()->freePrompt, "달빛 아래 책을 읽는 소녀 🌙");
  // Nothing was stored, so the prompt checked above can only have come from the page and not from
  // the backend.
  EXPECT_TRUE(StoredWorking().empty());
}

TEST_F(StateAIimageMakingTest, LeavingKeepsTheWorkingSettingsAndHandsThemToTheStyleStep) {
  struct Case {
    const char* name;
    bool refused;
    const char* toast;
  };
  const Case cases[] = {{"saved", false, "Toast_Auto_Saved"}, {"refused", true, "Toast_Save_Fail"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BootUser();
    UI_Page_AIimage_Making* page = OpenMaking(true);
    ASSERT_TRUE(page);
    Choose(page, UI_Page_AIimage_Making::INDEX_FACE, 0, 1);
    if (c.refused) server().SetFault(kSave, testhost::Replying(R"({"result":{"err":5,"msg":""}})"));
    ForgetRequests();
    PressBack();
    auto* ask = Shown<UI::UI_Popup_Common_B>();
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->Title()->text, TxtMgr::Get("Popup_Back_1"));
    Press(ask->btnNo);
    EXPECT_EQ(CurrentStateName(), "StateAIimageMaking");
    EXPECT_TRUE(RequestsTo(kSave).empty());
    // This second press opens the question again only because the No lowered isLeaving; otherwise
    // Back() would ignore it.
    PressBack();
    ASSERT_TRUE(Shown<UI::UI_Popup_Common_B>());
    platform::Button* yes = Shown<UI::UI_Popup_Common_B>()->btnYes;
    // Tapped without Press, which settles afterwards and could let the toast come and go before
    // anyone looks.
    ASSERT_EQ(host().Tap(&yes->gameObject()), platform::TapResult::Clicked);
    // The answer comes over the wire in its own time; the toasts are watched until the style step is back.
    std::vector<std::string> toasts;
    ASSERT_TRUE(RunUntil(
        [&] {
          // A toast stays up for many frames, so it is noted only when it differs from the last
          // one noted. The list then holds each showing once.
          for (const std::string& t : testhost::ToastsShown(host(), 1))
            if (toasts.empty() || toasts.back() != t) toasts.push_back(t);
          return !gm().IsChanging() && CurrentStateName() == "StateAIimageStyle";
        },
        "the style step"));
    EXPECT_EQ(toasts, std::vector<std::string>{TxtMgr::Get(c.toast)});
    ASSERT_EQ(RequestsTo(kSave).size(), 1u);
    EXPECT_EQ(Field(kSave, "task_id"), std::to_string(WorkingKey()));
    Settle();
    // Kept or not, the choices go back with the user: Next brings them to the making step again.
    auto* style = Current<GameState::StateAIimageStyle>();
    // In both cases the style step must hold the record: the one that was saved, or the one built
    // from the page after the refusal.
    ASSERT_TRUE(style->SavedData());
    ASSERT_EQ(style->SavedData()->face.size(), 1u);
    EXPECT_EQ(style->SavedData()->face[0].table_id, 2);
    EXPECT_EQ(StoredWorking().empty(), c.refused);
  }
}

TEST_F(StateAIimageMakingTest, LeavingAChangeOfSettingsAsksOtherwiseAndSavesNothing) {
  UI_Page_AIimage_Making* page = OpenMaking(false, StateAIimageMaking::FROM_CHILD_STATE);
  ASSERT_TRUE(page);
  ForgetRequests();
  PressBack();
  auto* ask = Shown<UI::UI_Popup_Common_B>();
  ASSERT_TRUE(ask);
  EXPECT_EQ(ask->Title()->text, TxtMgr::Get("Popup_Back_3"));
  EXPECT_EQ(ask->txtYes->text, TxtMgr::Get("GoBack"));
  EXPECT_EQ(ask->txtNo->text, TxtMgr::Get("Btn_Stay"));
  Press(ask->btnYes);
  // No style step was opened in this test, so it waits for the making step to go, whatever comes
  // up in its place.
  ASSERT_TRUE(RunUntil([&] { return CurrentStateName() != "StateAIimageMaking"; }, "the pop"));
  EXPECT_TRUE(RequestsTo(kSave).empty());
}

TEST_F(StateAIimageMakingTest, AnOrderIsReportedWithItsParametersInOrder) {
  FirebaseAgent::Instance().analytics().SetAnalyticsCollectionEnabled(true);
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  Make(page);
  ASSERT_TRUE(WaitForState("StateAIimageLoading"));
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  // Other events may have been recorded on the way, so this one is looked up by name.
  auto made = std::find_if(analytics.events.begin(), analytics.events.end(),
                           [](const auto& e) { return e.name == "fm_aiimage_make"; });
  ASSERT_NE(made, analytics.events.end());
  std::vector<std::string> names, values;
  for (const auto& p : made->parameters) {
    names.push_back(p.name);
    // std::get throws when a value is not a string, so this line also requires the parameters to
    // be sent as text, the retry flag included.
    values.push_back(std::get<std::string>(p.value));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"user", "isRetry", "style", "gender", "fm_from", "ai_image_from"}));
  EXPECT_EQ(values[1], "False");
  EXPECT_EQ(values[2], "AIimage_Style_1");
  EXPECT_EQ(values[3], "AIimage_Gender_2");
}

TEST_F(StateAIimageMakingTest, APageThatGoesMidOrderTakesItsCoverAlongAndOpensNothing) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  Fault stall;
  stall.kind = Fault::Stall;
  // Stalling the first result stops the order at its last exchange, when the charge and the save
  // have already gone out.
  host().ardeo().SetFault("GET /drawing/*", stall);
  Make(page);
  ASSERT_TRUE(RunUntil([&] { return host().ardeo().StalledCount() == 1; }, "the stalled first result"));
  ASSERT_TRUE(gm().IsLoadingBlockingTouch());
  // Destroys the page without going through the step, which stays current with no page: the
  // situation that uiMaking() guards against.
  platform::GameObject::Destroy(&page->gameObject());
  host().RunFrames(1);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  host().ardeo().ClearFaults();
  host().ardeo().ReleaseStalled();
  // Sixty frames leave the released answer time to arrive. The state's name then shows that it
  // opened no screen.
  host().RunFrames(60);
  EXPECT_EQ(CurrentStateName(), "StateAIimageMaking");
}

TEST_F(StateAIimageMakingTest, ComingBackToChangeTheSettingsSwitchesToRetryMode) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  // Another step on top makes the making step resume later and not load again, which is what leads
  // through OnResume.
  ASSERT_TRUE(Open("StateAIimageIntro"));
  gm().PopStateAsync(
      std::make_shared<LoadStateParam>(StateAIimageMaking::FROM_CHILD_STATE | StateAIimageMaking::kPopCmd), nullptr);
  ASSERT_TRUE(WaitForState("StateAIimageMaking"));
  // OnResume itself waits a frame before it reads the flag, so the checks have to wait longer than
  // that.
  host().RunFrames(2);
  auto* state = Current<StateAIimageMaking>();
  EXPECT_FALSE(state->UseInstantSave());
  EXPECT_EQ(page->TopBar()->txtTitle->text, TxtMgr::Get("AIimage_Change_Settings_2"));
  EXPECT_EQ(page->txtMakeCost->text, "5");
  // This is still the page opened at the start: pausing hides it without destroying it, so the
  // pointer is valid after the return.
  EXPECT_TRUE(page->gameObject().activeInHierarchy());
}

TEST_F(StateAIimageMakingTest, RandomChoicesNeverLandOnAnExcludedOption) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  const auto& exclusions = DataManager::Instance().AiImageExcludeData();
  for (uint32_t seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    // Fixed seeds make a failing pick repeatable; the trace names the seed.
    page->Random().Seed(seed);
    page->OnClickRandom();
    Settle();
    ASSERT_TRUE(Shown<UI::UI_Popup_Common_B>());
    Press(Shown<UI::UI_Popup_Common_B>()->btnYes);
    for (int tab = 0; tab < UI_Page_AIimage_Making::kTabCount; ++tab)
      for (const auto* component : page->Components(tab))
        for (const AIimageData* row : component->GetSelectedData()) {
          if (!row) continue;
          // An exclusion applies when style, gender and value all match, so the same value under
          // another style or gender remains allowed.
          for (const auto& [id, e] : exclusions)
            EXPECT_FALSE(e->style == row->style && e->i_gender == row->i_gender && e->exclude_value == row->value)
                << row->value;
        }
    // The only hairstyle a woman is offered is excluded from random picks.
    EXPECT_EQ(page->Components(UI_Page_AIimage_Making::INDEX_HAIR)[0]->GetSelectedData()[0], nullptr);
  }
}

TEST_F(StateAIimageMakingTest, NextOnTheStyleStepOpensTheMakingStepWithTheSavedChoices) {
  AIimageSaveStructure saved;
  // The record agrees with itself, with weight 3 and 2 points left out of 5, so loading it changes
  // nothing.
  saved.styleStringKey = "AIimage_Style_1", saved.genderKey = 2, saved.weight_point = 2;
  // The inner braces make one default entry, which the next line fills in.
  saved.face = {{}};
  saved.face[0].table_id = 3, saved.face[0].weight = 3;
  auto param = std::make_shared<AIimageStyleStateParam>();
  param->savedData = saved;
  ASSERT_TRUE(Open("StateAIimageStyle", param));
  Settle();
  auto* style = Current<GameState::StateAIimageStyle>();
  ASSERT_TRUE(style && style->uiStyle());
  // The style step has taken over the saved record and let its parameter go, so Next has to pass
  // the choices on in a new one.
  EXPECT_EQ(style->StateParam, nullptr);
  ASSERT_TRUE(style->uiStyle()->IsNextEnabled());
  Press(style->uiStyle()->btnNext);
  ASSERT_TRUE(WaitForState("StateAIimageMaking"));
  Settle();
  auto* making = Current<StateAIimageMaking>();
  auto sent = std::dynamic_pointer_cast<AIimageMakingStateParam>(making->StateParam);
  ASSERT_TRUE(sent && sent->savedData);
  EXPECT_EQ(sent->styleStringKey, "AIimage_Style_1");
  EXPECT_EQ(sent->gender_key, 2);
  EXPECT_EQ(sent->task_id, WorkingKey());
  EXPECT_FALSE(sent->isFreePrompt);
  auto* page = dynamic_cast<UI_Page_AIimage_Making*>(making->uiMaking());
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->IsRemoveInstantSave());
  EXPECT_TRUE(page->IsExpertMode());
  EXPECT_EQ(page->WeightPoint().Value(), 2);
  // Row 3 belongs to the second face group, hence component 1.
  const AIimageData* chosen = page->Components(UI_Page_AIimage_Making::INDEX_FACE)[1]->GetSelectedData()[0];
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->id, 3);
  EXPECT_EQ(chosen->weight, 3);
}

TEST_F(StateAIimageMakingTest, InExpertModeAChosenOptionOpensTheWeightSheetWhosePointsTheOrderSends) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  ASSERT_TRUE(page->modal);
  EXPECT_FALSE(page->modal->gameObject().activeSelf());
  // Outside expert mode a choice opens nothing.
  Choose(page, UI_Page_AIimage_Making::INDEX_FACE, 0, 0);
  EXPECT_FALSE(page->modal->gameObject().activeSelf());
  page->OnClickExpertMode();
  // The first face group is a set of toggles, so unit 1 replaces the unit 0 chosen before, and its
  // value is the key expected first in the order.
  Choose(page, UI_Page_AIimage_Making::INDEX_FACE, 0, 1);
  ASSERT_TRUE(page->modal->gameObject().activeSelf());
  // Each plus moves one point from the budget to the option: after two, the weight is 2 and 5 - 2
  // = 3 points remain.
  page->modal->OnClickPlus();
  page->modal->OnClickPlus();
  EXPECT_EQ(page->WeightPoint().Value(), 3);
  EXPECT_EQ(page->txtWeightPoint->text, TxtMgr::Get("WeightPoint_value", 3));
  CloseWeightSheet(page);
  host().ardeo().ClearRequests();
  Make(page);
  ASSERT_TRUE(RunUntil([&] { return !host().ardeo().Requests().empty(); }, "the order"));
  ArdeoAI::Drawing_Req sent;
  ASSERT_TRUE(msg::ReadJson(host().ardeo().Requests()[0].body, sent));
  // Fatal on purpose: the next lines read the first entry, which an empty list does not have.
  ASSERT_FALSE(sent.template_keys.empty());
  EXPECT_EQ(sent.template_keys[0], "날카로운 눈");
  EXPECT_EQ(sent.template_multipliers[0], 2);
  ASSERT_TRUE(WaitForState("StateAIimageLoading"));
  const auto kept = AIimageSaveStructure::Read(RequestsTo(kSave).at(0).Field("property").value_or(""));
  ASSERT_TRUE(kept);
  // The saved record carries the points that are left, not the points spent.
  EXPECT_EQ(kept->weight_point, 3);
}

}  // namespace

// The user chooses by tapping: every option a tab shows must take the tap itself, not a neighbour or a component
// drawn over it, and be the one chosen after it.
TEST_F(StateAIimageMakingTest, EveryShownOptionTakesItsTapAndIsChosen) {
  UI_Page_AIimage_Making* page = OpenMaking();
  ASSERT_TRUE(page);
  for (int tab = 0; tab < UI_Page_AIimage_Making::kTabCount; ++tab) {
    // Taps are aimed at what is on screen, so the tab must be showing and laid out before its
    // options are tried.
    page->OnClickTab(tab, 0, nullptr);
    host().RunFrames(2);
    for (UI::Abstract_UI_Component* component : page->Components(tab)) {
      // Toggle groups and tag groups keep their units in different lists. Gathering them under the
      // common base type lets one loop tap both kinds.
      std::vector<UI::Abstract_UI_ContentsUnit_Making*> units;
      if (auto* radio = dynamic_cast<UI::UI_Component_Radio*>(component))
        units.assign(radio->units.begin(), radio->units.end());
      if (auto* selection = dynamic_cast<UI::UI_Component_Text_Selection*>(component))
        units.assign(selection->unitSelection.begin(), selection->unitSelection.end());
      // A component of neither kind would give an empty list and pass without a single tap, so
      // that counts as a failure.
      ASSERT_FALSE(units.empty());
      for (UI::Abstract_UI_ContentsUnit_Making* unit : units) {
        // A component can have more units than its group has options; those left over are inactive
        // or hold no data.
        if (!unit->gameObject().activeSelf() || !unit->Data) continue;
        SCOPED_TRACE(unit->Data->value);
        const bool wasChosen = [&] {
          const auto chosen = component->GetSelectedData();
          return std::find(chosen.begin(), chosen.end(), unit->Data) != chosen.end();
        }();
        // Tapping an option that is already chosen could take the choice back, so it is passed
        // over.
        if (wasChosen) continue;
        EXPECT_EQ(host().Tap(&unit->gameObject()), platform::TapResult::Clicked);
        host().RunFrames(1);
        const auto chosen = component->GetSelectedData();
        EXPECT_NE(std::find(chosen.begin(), chosen.end(), unit->Data), chosen.end());
        // A chosen tag is put back by its own small button, which makes room in a group of one choice.
        if (auto* tag = dynamic_cast<UI::UI_ContentsUnit_Selection*>(unit)) {
          ASSERT_TRUE(tag->btnDeselect);
          EXPECT_EQ(host().Tap(&tag->btnDeselect->gameObject()), platform::TapResult::Clicked);
          host().RunFrames(1);
          EXPECT_FALSE(tag->IsSelected);
        }
      }
    }
  }
}
