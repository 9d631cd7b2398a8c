/*
 * Builds and runs the preset page on which a user picks ready-made options and orders a picture
 * from them. Option components wait in a pool, are initialised there once, and then move into one
 * of four tabs as the option tables arrive. Initialisation therefore has to come before the
 * tables, and the tables before a saved record is loaded. Saving, ordering and restoring weights
 * read the choices back from the placed components, while a shared points value limits how much
 * weight a restored record may carry.
 */
#include "aiimage/ui_page_ai_image_making.h"

#include <algorithm>
#include <utility>

#include "aiimage/ui_contents_ai_image_make_modal.h"
#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/popups/popup_types.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/owner.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/toggle_group.h"

namespace UI {

namespace {

using parts::Label;
using parts::Place;
using platform::GameObject;
using eType = Abstract_UI_Component::eType;

// How many components of each kind the template offers (text, colour, picture, selection), enough for the
// option groups of any one style's four tabs.
constexpr std::array<int, 4> kPooled = {6, 4, 3, 4};
// Each radio component is built with eight units and each selection component with ten, in rows of
// five, so both fill two rows.
constexpr int kRadioUnits = 8;
constexpr int kSelectionUnits = 10;
constexpr float kUnitSize = 160;
constexpr float kContentWidth = 1000;
constexpr float kTabTop = 560;
constexpr float kBottomBarHeight = 260;

// Gives a unit its small tag text and records both the object and the text on the unit. The tag
// starts hidden, and the unit's fields are the handle by which it can be shown later. With a unit
// size of 160 it sits at 60, 60 from the unit's centre point.
GameObject* AddTag(GameObject* unitObject, Abstract_UI_ContentsUnit_Making* unit) {
  GameObject* tag = Place("Tag", unitObject, {kUnitSize / 2 - 20, kUnitSize / 2 - 20}, {60, 40});
  unit->objTag = tag;
  unit->txtTag = tag->AddComponent<platform::Text>();
  tag->SetActive(false);
  return tag;
}

// Builds the parts that the three radio kinds share: background, toggle and tag. What differs
// between kinds is added afterwards by the caller, through the typed unit this returns.
template <class Unit>
Unit* RadioUnit(GameObject* parent, int i) {
  // Units fill rows of five from the left, and rows run downwards, hence the negative y. Unit 7 is
  // in column 2 of row 1 and lands at 320, -160.
  GameObject* go =
      Place(("Unit_" + std::to_string(i)).c_str(), parent,
            {kUnitSize * static_cast<float>(i % 5), -kUnitSize * static_cast<float>(i / 5)}, {kUnitSize, kUnitSize});
  go->AddComponent<platform::Image>();
  auto* unit = go->AddComponent<Unit>();
  unit->toggle = go->AddComponent<platform::Toggle>();
  AddTag(go, unit);
  return unit;
}

// One builder serves the text, colour and picture components, since they differ in component
// class, unit class and the parts on each unit. The dress callable adds those parts to a unit
// before it joins the component's list, so the list holds finished units. The caller owns the
// returned object; the component's pointers refer to children inside it.
template <class Component, class Unit, class Dress>
std::unique_ptr<GameObject> RadioComponent(const char* name, Dress dress) {
  auto root = std::make_unique<GameObject>(name);
  root->transform().sizeDelta = {kContentWidth, 220};
  auto* component = root->AddComponent<Component>();
  component->toggleGroup = root->AddComponent<platform::ToggleGroup>();
  component->txtTitle = Label("TxtTitle", root.get(), {0, 90});
  for (int i = 0; i < kRadioUnits; ++i) {
    Unit* unit = RadioUnit<Unit>(root.get(), i);
    dress(unit);
    component->units.push_back(unit);
  }
  return root;
}

// Builds the component whose units are buttons instead of toggles, so it does not share the radio
// builder. Each unit carries an outline, an empty marker and a separate deselect button; the
// marker and the deselect button start hidden.
std::unique_ptr<GameObject> SelectionComponent() {
  auto root = std::make_unique<GameObject>("UI_Component_Text_Selection");
  root->transform().sizeDelta = {kContentWidth, UI_Component_Text_Selection::BASE_HEIGHT};
  auto* component = root->AddComponent<UI_Component_Text_Selection>();
  component->rtfRoot = &root->transform();
  component->txtTitle = Label("TxtTitle", root.get(), {0, 40});
  component->txtDesc = Label("TxtDesc", root.get(), {300, 40});
  for (int i = 0; i < kSelectionUnits; ++i) {
    // Same rows of five as the radio units, but with a step of 180 for units 170 wide, which
    // leaves a gap of 10. Unit 7 lands at x 360, one row height down.
    GameObject* go =
        Place(("Unit_" + std::to_string(i)).c_str(), root.get(),
              {180 * static_cast<float>(i % 5), -UI_Component_Text_Selection::kRowHeight * static_cast<float>(i / 5)},
              {170, 30});
    auto* unit = go->AddComponent<UI_ContentsUnit_Selection>();
    unit->imgBg = go->AddComponent<platform::Image>();
    unit->btnMain = go->AddComponent<platform::Button>();
    unit->imgOutline = Place("Outline", go, {}, {170, 30})->AddComponent<platform::Image>();
    // The outline covers the whole unit, so it must not take touches itself, or it would stand
    // between the finger and the unit's button.
    unit->imgOutline->raycastTarget = false;
    unit->txtTitle = Label("TxtTitle", go);
    unit->objEmpty = Place("Empty", go, {}, {170, 30});
    unit->objEmpty->SetActive(false);
    GameObject* deselect = Place("BtnDeselect", go, {75, 0}, {30, 30});
    deselect->AddComponent<platform::Image>();
    unit->btnDeselect = deselect->AddComponent<platform::Button>();
    deselect->SetActive(false);
    AddTag(go, unit);
    component->unitSelection.push_back(unit);
  }
  return root;
}

// Maps a component kind to its builder. A value outside the four kinds yields null, which the
// template never meets because it asks for these four alone.
std::unique_ptr<GameObject> BuildComponent(eType type) {
  switch (type) {
    case eType::Text_Toggle:
      return RadioComponent<UI_Component_Text_Radio, UI_ContentsUnit_Text_Radio>(
          "UI_Component_Text_Radio",
          [](UI_ContentsUnit_Text_Radio* unit) { unit->txtTitle = Label("TxtTitle", &unit->gameObject()); });
    case eType::Color_Toggle:
      return RadioComponent<UI_Component_Color, UI_ContentsUnit_Color>(
          "UI_Component_Color", [](UI_ContentsUnit_Color* unit) {
            unit->imgColor = Place("Color", &unit->gameObject(), {}, {120, 120})->AddComponent<platform::Image>();
            // The colour and its selection mark lie over the toggle's own image; with touches left
            // on, they would catch the tap meant for the toggle.
            unit->imgColor->raycastTarget = false;
            unit->imgSelected = Place("Selected", &unit->gameObject(), {}, {140, 140})->AddComponent<platform::Image>();
            unit->imgSelected->raycastTarget = false;
          });
    case eType::Image_Toggle:
      return RadioComponent<UI_Component_Image_Radio, UI_ContentsUnit_Image_Radio>(
          "UI_Component_Image_Radio", [](UI_ContentsUnit_Image_Radio* unit) {
            unit->image = Place("Image", &unit->gameObject(), {}, {140, 140})->AddComponent<platform::Image>();
            unit->image->raycastTarget = false;
          });
    case eType::Text_Selection:
      return SelectionComponent();
  }
  return nullptr;
}

}  // namespace

// ---- creation ----

void UI_Page_AIimage_Making::Awake() {
  // Every part is checked before use, so the page also works with a template that lacks some of
  // them.
  Abstract_UI_Page_AIimage_Making::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_AIimageMaking);
    topBar->onClickRandom = [this] { OnClickRandom(); };
    topBar->onClickRefresh = [this] { OnClickReset(); };
  }
  if (tabBar) {
    tabBar->onClickTab = [this](int index, int prev, std::function<void()> onFinish) {
      OnClickTab(index, prev, std::move(onFinish));
    };
    // The titles must follow the order of the INDEX constants, face, hair, cloth, misc, because
    // the tab bar reports a tab by its position and OnClickTab uses that number as the index of
    // the contents.
    tabBar->SetText({TxtMgr::Get("Aiimage_Face"), TxtMgr::Get("Aiimage_Head"), TxtMgr::Get("Aiimage_Cloth"),
                     TxtMgr::Get("Aiimage_Misc")});
  }
  if (modal) modal->gameObject().SetActive(false);
  if (btnExpertMode) btnExpertMode->onClick().Subscribe(lifetime(), [this] { OnClickExpertMode(); });
  if (txtExpertTitle) txtExpertTitle->text = TxtMgr::Get("ExpertMode_Title");
  if (txtExpertDesc) txtExpertDesc->text = TxtMgr::Get("ExpertMode_Desc");
  for (platform::Text* guide : txtGuide)
    if (guide) guide->text = TxtMgr::Get("Aiimage_Make_Guide");
}

void UI_Page_AIimage_Making::InitAfterCreation(IGameUI* ui) {
  Abstract_UI_Page_AIimage_Making::InitAfterCreation(ui);
  // Loaded before the components are initialised, since they receive a pointer to this member.
  settings = AIimageSettings::Load();
  const DataTable<AI_IMAGE_EXCLUDE_DATA>* exclusions = &DataManager::Instance().AiImageExcludeData();
  OpenWeightSheet sheet = [this](Abstract_UI_ContentsUnit_Making* unit) {
    if (modal) modal->Show(unit);
  };
  // Runs over the pool, and placing a component removes it from the pool, so this must happen
  // before the Set...Data calls: a component placed earlier would miss its initialisation. The
  // components get the addresses of the page's settings, points and random source, so those
  // members have to outlive the components' use of them.
  for (Abstract_UI_Component* component : componentPool)
    component->Initialize(ui, &settings, sheet, &weightPoint, exclusions, &random);
  // Drawing the switch is enough here: no component is placed yet and the points start at the full
  // budget.
  DrawExpertSwitch(false);
  if (modal) modal->Init(ui, weightPoint);
  weightPoint.Subscribe(lifetime(), [this](const int& points) {
    if (txtWeightPoint) txtWeightPoint->text = TxtMgr::Get("WeightPoint_value", points);
  });
}

void UI_Page_AIimage_Making::ScrollToTop() { Debug::LogError("UI_Page_AIimage_Making does not scroll to the top"); }

// ---- what the making state hands over ----

void UI_Page_AIimage_Making::SetData(int32_t id, const std::string& styleKey, int32_t gender) {
  task_id = id;
  styleStringKey = styleKey;
  genderKey = gender;
  // Gender 2 gives the text key AIimage_Gender_2. The number goes into the saved record, while
  // this key supplies the text sent with an order.
  genderStringKey = "AIimage_Gender_" + std::to_string(gender);
}

// The four setters differ in the tab alone. They draw on one pool, so components used by one tab
// are gone for the next, and a repeated call for a tab adds to what it already holds.
void UI_Page_AIimage_Making::SetFaceData(const Table& table) { PlaceComponents(table, INDEX_FACE); }
void UI_Page_AIimage_Making::SetHairData(const Table& table) { PlaceComponents(table, INDEX_HAIR); }
void UI_Page_AIimage_Making::SetClothData(const Table& table) { PlaceComponents(table, INDEX_CLOTH); }
void UI_Page_AIimage_Making::SetMiscData(const Table& table) { PlaceComponents(table, INDEX_MISC); }

// Gives each option group of the table a component of the matching kind and moves it from the pool
// into the tab. The first row's ui_type decides for the whole group; a group that is empty or
// starts with a null row is passed over. When the pool has no component of that kind left, the
// group is logged and skipped and the remaining groups still get placed.
void UI_Page_AIimage_Making::PlaceComponents(const Table& table, int tabIndex) {
  for (const auto& [type, rows] : table) {
    if (rows.empty() || !rows.front()) continue;
    const int uiType = rows.front()->ui_type;
    auto pooled = std::find_if(componentPool.begin(), componentPool.end(),
                               [uiType](Abstract_UI_Component* c) { return static_cast<int>(c->Type()) == uiType; });
    if (pooled == componentPool.end()) {
      Debug::LogErrorFormat("{0} is not managed!", type);
      Debug::LogErrorFormat("cannot get or load UIComponent! - {0}", uiType);
      continue;
    }
    Abstract_UI_Component* component = *pooled;
    // Taken out of the pool at once, so the next group with the same kind finds another component
    // and Load does not hide this one.
    componentPool.erase(pooled);
    platform::ScrollRect* scroll = scrollRects[tabIndex];
    if (scroll && scroll->content()) component->gameObject().SetParent(scroll->content());
    component->gameObject().SetActive(true);
    // The component receives plain pointers while the table's shared pointers own the rows, so the
    // rows must stay alive as long as the component refers to them. Weights are written into these
    // same rows when a record is loaded.
    std::vector<AIimageData*> list;
    for (const std::shared_ptr<AIimageData>& row : rows)
      if (row) list.push_back(row.get());
    component->SetData(list);
    // The cloth tab allows one choice in a text selection. The cast relies on the kind check
    // beside it.
    if (tabIndex == INDEX_CLOTH && component->Type() == eType::Text_Selection)
      static_cast<UI_Component_Text_Selection*>(component)->SetMaxSelectionCount(1);
    components[tabIndex].push_back(component);
  }
  // The column lays out only when shown: a tab already shown would keep every component stacked on the first,
  // each one's options covering the others'.
  platform::ScrollRect* scroll = scrollRects[tabIndex];
  if (scroll && scroll->content())
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->content()->transform());
}

// An index outside 0 to 3 gives a shared empty list, so callers can loop over the result without
// checking.
const std::vector<Abstract_UI_Component*>& UI_Page_AIimage_Making::Components(int tabIndex) const {
  static const std::vector<Abstract_UI_Component*> kNone;
  return tabIndex >= 0 && tabIndex < kTabCount ? components[tabIndex] : kNone;
}

// ---- tabs ----

void UI_Page_AIimage_Making::OnClickTab(int index, int, std::function<void()> onFinish) {
  // Exactly the contents whose index matches are shown, so an index outside the four would leave
  // every tab hidden. The finish callback may be empty, as it is when Focus1stTab calls without a
  // tab bar.
  for (int i = 0; i < kTabCount; ++i)
    if (objTabContents[i]) objTabContents[i]->SetActive(i == index);
  if (onFinish) onFinish();
}

void UI_Page_AIimage_Making::Focus1stTab() {
  if (tabBar)
    tabBar->ForceClickTab(INDEX_FACE, true, nullptr);
  else
    OnClickTab(INDEX_FACE, -1, nullptr);
}

// ---- expert mode, random and reset ----

void UI_Page_AIimage_Making::DrawExpertSwitch(bool on) {
  if (imgExpertBg) imgExpertBg->color = on ? COLOR_ACTIVE_TOGGLE : COLOR_INACTIVE_TOGGLE;
  // This object's active state is also where the mode is stored: IsExpertMode reads it back.
  // Without it the page always counts as being out of expert mode.
  if (objExpertOn) objExpertOn->SetActive(on);
  if (objExpertOff) objExpertOff->SetActive(!on);
}

// Switches the drawing, then every placed component. Components still in the pool are not told, so
// the mode has to be set after the tables are placed. Leaving the mode refills the points to five;
// entering it leaves them as they are.
void UI_Page_AIimage_Making::SetExpertMode(bool on) {
  DrawExpertSwitch(on);
  for (auto& tab : components)
    for (Abstract_UI_Component* component : tab) component->SetExpertMode(on);
  if (!on) weightPoint.SetValue(kBudget);
}

// Asks a yes or no question and runs onYes on a yes. The parameters are text keys, not finished
// texts. One flag serves the expert, random and reset questions, so while one is open a tap on any
// of the three is ignored.
void UI_Page_AIimage_Making::AskFirst(const char* title, const char* text, const char* yes,
                                      std::function<void()> onYes) {
  if (!iGameUI || isAskingChoice) return;
  isAskingChoice = true;
  iGameUI->OpenPopupYesOrNo(TxtMgr::Get(title), TxtMgr::Get(text), TxtMgr::Get(yes), TxtMgr::Get("Popup_cancel"),
                            platform::BindToOwner<ePopupResult>(Ref(), [this, onYes](ePopupResult result) {
                              // Cleared on every answer, not just on a yes, or a cancel would
                              // block all three questions from then on. It is cleared before onYes
                              // runs, so the action itself could ask again.
                              isAskingChoice = false;
                              if (result == ePopupResult::Yes) onYes();
                            }));
}

// Turning expert mode on takes effect at once; turning it off asks first, because that gives up
// the points already spent.
void UI_Page_AIimage_Making::OnClickExpertMode() {
  if (!IsExpertMode()) {
    SetExpertMode(true);
    return;
  }
  AskFirst("Popup_Expert_1", "Popup_Expert_2", "popup_yes", [this] { SetExpertMode(false); });
}

void UI_Page_AIimage_Making::OnClickRandom() {
  AskFirst("Popup_Random_1", "Popup_Random_2", "Btn_Random", [this] { SetRandom(); });
}

void UI_Page_AIimage_Making::OnClickReset() {
  AskFirst("Popup_Reset_1", "Popup_Reset_2", "Btn_Reset", [this] { ResetUnits(); });
}

void UI_Page_AIimage_Making::SetRandom() {
  // Expert mode ends before the draw, so the components choose in plain mode. The points are set
  // to the full budget once more after the loop, so the final value does not depend on what the
  // components did meanwhile.
  SetExpertMode(false);
  for (auto& tab : components)
    for (Abstract_UI_Component* component : tab) component->SetRandom();
  weightPoint.SetValue(kBudget);
}

void UI_Page_AIimage_Making::ResetUnits() {
  SetExpertMode(false);
  for (auto& tab : components)
    for (Abstract_UI_Component* component : tab) component->ResetUnits();
  weightPoint.SetValue(kBudget);
}

// ---- cost, saving and loading ----

int UI_Page_AIimage_Making::GetAIimageCost(bool retry) {
  // The cast gives null both for a missing interface and for one that is not an application, and
  // the cost is then 0. The first argument is false for a preset order; the free prompt page
  // passes true.
  auto* app = dynamic_cast<IGameApplication*>(iGameUI);
  return app ? app->GetAIimageCost(false, retry) : 0;
}

// Turns the chosen rows of one tab into pairs of table id and weight, in component order. The
// index is not checked, so it must be one of the INDEX constants.
std::vector<AIimageDataStructure> UI_Page_AIimage_Making::Chosen(int tabIndex) const {
  std::vector<AIimageDataStructure> out;
  for (Abstract_UI_Component* component : components[tabIndex])
    for (AIimageData* row : component->GetSelectedData()) {
      if (!row) continue;
      AIimageDataStructure entry;
      entry.table_id = row->id;
      entry.weight = row->weight;
      out.push_back(entry);
    }
  return out;
}

// Collects the record from the components as they stand. It always returns a value here, so the
// empty record that Save falls back on is just a guard for the optional return type.
std::optional<AIimageSaveStructure> UI_Page_AIimage_Making::BuildSaveData() const {
  AIimageSaveStructure record;
  record.face = Chosen(INDEX_FACE);
  record.hair = Chosen(INDEX_HAIR);
  record.cloth = Chosen(INDEX_CLOTH);
  record.misc = Chosen(INDEX_MISC);
  record.styleStringKey = styleStringKey;
  record.genderKey = genderKey;
  record.weight_point = weightPoint.Value();
  return record;
}

void UI_Page_AIimage_Making::Save(int32_t id, SaveCallback onComplete) {
  const AIimageSaveStructure record = BuildSaveData().value_or(AIimageSaveStructure{});
  // Both handlers need the one callback, so it is shared between them instead of being moved into
  // either. An empty callback is allowed and simply not called.
  auto done = std::make_shared<SaveCallback>(std::move(onComplete));
  AccountRequests::ReqArdeoAI_SaveData(
      id, record.ToJson(),
      [done, record](const Default_Ack& ack) {
        // On success the caller gets the record as it was sent, not as the page stands by then; a
        // nonzero error code gives it nothing.
        if (*done) (*done)(ack.result.err == 0 ? std::optional<AIimageSaveStructure>(record) : std::nullopt);
      },
      // A failed exchange saved nothing; the caller must still hear so.
      [done](const Http_Ack_Error&) {
        if (*done) (*done)(std::nullopt);
      });
}

void UI_Page_AIimage_Making::Load(const std::optional<AIimageSaveStructure>& save_data) {
  if (save_data) {
    // Same order as the INDEX constants, so the tab number picks the matching list of the record.
    const std::vector<AIimageDataStructure>* saved[kTabCount] = {&save_data->face, &save_data->hair, &save_data->cloth,
                                                                 &save_data->misc};
    for (int tab = 0; tab < kTabCount; ++tab)
      for (Abstract_UI_Component* component : components[tab]) component->Load(*saved[tab]);
    // A stored record may promise more than the budget holds: the weights are taken in order while points
    // remain, and the remaining points follow from what was taken, whatever the record says.
    int remaining = kBudget;
    // The components have to be loaded before this pass, as it works on their selected rows. With
    // saved weights 3, 4 and 1, the first keeps 3 and leaves 2, the second is cut to 2 and leaves
    // 0, and the third becomes 0. A negative weight becomes 0 too. The remainder never drops below
    // zero, which keeps the clamp's range valid.
    for (auto& tab : components)
      for (Abstract_UI_Component* component : tab)
        for (AIimageData* row : component->GetSelectedData()) {
          if (!row) continue;
          row->weight = std::clamp(row->weight, 0, remaining);
          remaining -= row->weight;
        }
    weightPoint.SetValue(remaining);
    // Any weight left above zero means the record needs expert mode to show it. With no weight
    // spent, the mode stays as it was. The points are written again after the switch, so that the
    // remainder is the value that stands.
    if (remaining < kBudget) {
      SetExpertMode(true);
      weightPoint.SetValue(remaining);
    }
  }
  // Components that found no group are hidden, with or without a record, so Load is needed even
  // for a fresh page.
  for (Abstract_UI_Component* component : componentPool) component->gameObject().SetActive(false);
}

// ---- ordering ----

platform::Routine UI_Page_AIimage_Making::ReqMakeImpl() {
  ArdeoAI::Drawing_Req request;
  for (auto& tab : components)
    for (Abstract_UI_Component* component : tab)
      for (AIimageData* row : component->GetSelectedData()) {
        if (!row) continue;
        // The two lists run in parallel: the multiplier at a position belongs to the key at that
        // position, so both must grow together. A row with weight 0 is still sent, with the
        // multiplier 0.
        request.template_keys.emplace_back(row->value);
        request.template_multipliers.push_back(static_cast<float>(row->weight));
      }
  request.style = TxtMgr::Get(styleStringKey);
  request.gender = TxtMgr::Get(genderStringKey);
  LogMake(&genderStringKey);
  // The order holds its own copy of the request, so later changes to the choices on the page do
  // not reach it.
  DrawingOrder order = [request](IWorldArdeoAI& ardeo, IWorldArdeoAI::Handler<ArdeoAI::Drawing_Ack> onResult) {
    ardeo.RequestDrawing(request, std::move(onResult));
  };
  platform::Routine job = JobMakeOrder(std::move(order), isRetry ? kEnergyTypeRetry : kEnergyType, false);
  co_await job;
}

// ---- template ----

std::unique_ptr<GameObject> UI_Page_AIimage_Making::BuildTemplate() { return BuildTemplateWithPool(kPooled); }

// Builds the page with a chosen pool size for each kind. The root owns the whole tree, and the
// page's fields are plain pointers into it, valid as long as the root lives.
std::unique_ptr<GameObject> UI_Page_AIimage_Making::BuildTemplateWithPool(const std::array<int, 4>& pooled) {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_AIimage_Making>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  GameObject* tabs =
      root->Adopt(UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, kTabCount));
  tabs->transform().anchoredPosition = {0, 760};
  page->tabBar = tabs->GetComponent<UI_Common_Tab_Bar>();
  page->tabBar->isInitOnAwake = false;

  GameObject* expert = Place("Expert", root.get(), {0, 660}, {kContentWidth, 100});
  page->txtExpertTitle = Label("TxtExpertTitle", expert, {-300, 20});
  page->txtExpertDesc = Label("TxtExpertDesc", expert, {-300, -20});
  GameObject* expertSwitch = Place("BtnExpertMode", expert, {400, 0}, {120, 64});
  page->imgExpertBg = expertSwitch->AddComponent<platform::Image>();
  page->btnExpertMode = expertSwitch->AddComponent<platform::Button>();
  page->objExpertOn = Place("On", expertSwitch, {28, 0}, {56, 56});
  page->objExpertOff = Place("Off", expertSwitch, {-28, 0}, {56, 56});
  page->txtWeightPoint = Label("TxtWeightPoint", expert, {150, 0});

  for (int i = 0; i < kTabCount; ++i) {
    GameObject* contents = GameObject::Create("TabContents_" + std::to_string(i), root.get());
    contents->transform().Stretch();
    // The contents fill the page apart from 560 at the top, for the bar, tabs and expert row, and
    // 260 at the bottom for the order button.
    contents->transform().SetOffsetMax({0, -kTabTop});
    contents->transform().SetOffsetMin({0, kBottomBarHeight});
    page->txtGuide.push_back(Label("TxtGuide", contents, {0, 0}));
    auto* scroll = contents->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->SetContent(&parts::ScrollColumn(contents, 40)->gameObject());
    page->objTabContents[i] = contents;
    page->scrollRects[i] = scroll;
    contents->SetActive(i == 0);
  }

  GameObject* pool = GameObject::Create("ComponentPool", root.get());
  // This order must match the order of the counts in pooled: with 6, 4, 3, 4 the pool gets six
  // text toggles, then four colour, three picture and four text selection components.
  const eType kinds[] = {eType::Text_Toggle, eType::Color_Toggle, eType::Image_Toggle, eType::Text_Selection};
  for (int kind = 0; kind < 4; ++kind)
    for (int n = 0; n < pooled[kind]; ++n) {
      GameObject* go = pool->Adopt(BuildComponent(kinds[kind]));
      page->componentPool.push_back(go->GetComponent<Abstract_UI_Component>());
    }

  GameObject* bottom = Place("Bottom", root.get(), {}, {});
  bottom->transform().anchorMin = {0.5f, 0};
  bottom->transform().anchorMax = {0.5f, 0};
  bottom->transform().anchoredPosition = {0, 120};
  page->btnMake = parts::TextButton("BtnMake", bottom, {}, {960, 140}, page->txtMakeBtn);
  page->txtMakeCost = Label("TxtMakeCost", &page->btnMake->gameObject(), {300, 0});
  // Last, so it slides up over everything else.
  page->modal =
      root->Adopt(UI_Contents_AIimage_Make_Modal::BuildTemplate())->GetComponent<UI_Contents_AIimage_Make_Modal>();
  return root;
}

}  // namespace UI
