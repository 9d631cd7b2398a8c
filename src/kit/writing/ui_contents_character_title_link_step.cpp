/*
 * Runs one panel of the picker for world entries, either an overview of several lists or one full
 * list, with a confirm bar below. Initialize hands over the chosen and original entries and has to
 * precede JobSet, which passes them on to the units it fills. Taps, searches and requests for more
 * come back from the units through the panel's own callbacks. The lit look of the select button is
 * also the panel's state: Select sets it, IsSelected reads it, and a press confirms only while it
 * is lit. On disposal the rented rows return to the pool, while the full list stays with the
 * panel.
 */
#include "kit/writing/ui_contents_character_title_link_step.h"

#include <algorithm>
#include <utility>

#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "app/views/ui_header.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_list_v2.h"
#include "kit/world/ui_contents_unit_world_category_list_v3.h"
#include "kit/writing/ui_popup_character_title_link_edit.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

namespace {

using platform::GameObject;

// The chapter stage's page, known here by name only: the kit cannot include a feature.
constexpr const char* kWorldBuildingPage = "UI_Page_ChapterWriting_WorldBuilding";

constexpr float kBarHeight = 160;
constexpr platform::Vector2 kWideButtonSize{960, 120};
constexpr platform::Vector2 kHalfButtonSize{470, 120};
constexpr float kRowSpacing = 24;

// A missing object counts as off, so a panel built without the two-button bar can be asked the
// same questions.
bool ActiveSelf(const GameObject* go) { return go && go->activeSelf(); }

void SetActive(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// A select button's look, on or off; it takes no touches of its own.
GameObject* Look(const char* name, GameObject* button) {
  GameObject* look = GameObject::Create(name, button);
  look->transform().Stretch();
  return look;
}

// A bar along the bottom edge of the panel.
GameObject* BottomBar(const char* name, GameObject* panel) {
  GameObject* bar = GameObject::Create(name, panel);
  platform::RectTransform& rt = bar->transform();
  rt.anchorMin = {0.5f, 0};
  rt.anchorMax = {0.5f, 0};
  rt.pivot = {0.5f, 0};
  rt.sizeDelta = kWideButtonSize;
  // Centres the button in the bar's height: (160 - 120) / 2 = 20 above the bottom edge.
  rt.anchoredPosition = {0, (kBarHeight - kWideButtonSize.y) / 2};
  return bar;
}

}  // namespace

void UI_Contents_Character_TitleLink_Step::Awake() {
  Base::Awake();
  for (platform::Text* label : {txtNextBtn, txtNextOnlyBtn})
    if (label) label->text = TxtMgr::Get("Btn_Select_1");
  if (txtPreviousBtn) txtPreviousBtn->text = TxtMgr::Get("Btn_Prev");
  for (platform::Button* button : {btnNext, btnNextOnly})
    if (button) button->onClick().Subscribe(lifetime(), [this] { PressSelect(); });
  if (btnPrevious)
    btnPrevious->onClick().Subscribe(lifetime(), [this] {
      // Read at the press, so the owner may set or replace onBack after Awake.
      if (onBack) onBack();
    });
  Select(false);
}

void UI_Contents_Character_TitleLink_Step::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (fullList) fullList->InitAfterCreation(ui);
}

void UI_Contents_Character_TitleLink_Step::Initialize(WorldEntryListPtr selectedList, WorldEntryListPtr originalList,
                                                      bool isMultiSelection) {
  selected = std::move(selectedList);
  original = std::move(originalList);
  allowMultiSelection = isMultiSelection;
}

// A press while the button looks off does nothing, and neither does one before JobSet has supplied
// the subject.
void UI_Contents_Character_TitleLink_Step::PressSelect() {
  if (IsSelected() && subject) subject->OnNext(true);
}

void UI_Contents_Character_TitleLink_Step::ShowBar(bool isSecondStep) {
  SetActive(goNextChoice, isSecondStep);
  // The overview panel has no two-button bar, so it keeps the single button even when a second
  // step is asked for. Otherwise exactly one of the two bars shows.
  SetActive(goNextOnlyChoice, !isSecondStep || !goNextChoice);
}

// Fills the panel from a world's list. On the overview each call adds one more row; on the other
// panel the same full list is filled again. The title is taken by value because the routine can be
// suspended while a row is fetched, and the text has to outlive that wait.
platform::Routine UI_Contents_Character_TitleLink_Step::JobSet(bool isSecondStep, int32_t world, int32_t listKey,
                                                               eWorldDetailCategory catalog_key, std::string title,
                                                               StudioWorldBuilding page, int32_t paginate,
                                                               WorldChoiceSubject confirm) {
  worldKey = world;
  world_list_key = listKey;
  subject = confirm;
  category = catalog_key;
  book_key = 0;
  ShowBar(isSecondStep);
  // Check looks through the chosen entries, so they must already have been set by Initialize.
  Select(Check());
  // The units call back through this panel, so a callback the popup wires later still reaches them.
  const auto clicked = platform::BindToOwner<bool>(Ref(), [this](bool flag) {
    if (onClichUnit) onClichUnit(flag);
  });
  if (step != 0) {
    if (!fullList) co_return;
    // The full list is entered once however often the panel is filled, so Refresh and DisposeUnits
    // handle it once.
    if (std::find(Units.begin(), Units.end(), fullList) == Units.end()) Units.push_back(fullList);
    fullList->InitAfterCreation(iGameUI);
    fullList->Initialize(selected, original, allowMultiSelection);
    fullList->JobSet(world, listKey, catalog_key, title, page, paginate, confirm);
    fullList->onClickUnit = clicked;
    fullList->onSearch =
        platform::BindToOwner<int32_t, const std::string&>(Ref(), [this](int32_t key, const std::string& word) {
          if (onSearch) onSearch(key, word);
        });
    co_return;
  }
  if (!iGameUI || !scrlRoot || !scrlRoot->content()) co_return;
  UI_ContentsUnit_World_CategoryList_V2* row =
      co_await iGameUI->PopUIAsync<UI_ContentsUnit_World_CategoryList_V2>(&scrlRoot->content()->transform());
  if (!row) co_return;
  // Rows stand in the column in sibling order, so moving the new one to the end keeps the lists in
  // the order they were added.
  row->gameObject().SetAsLastSibling();
  Units.push_back(row);
  row->InitAfterCreation(iGameUI);
  row->Initialize(selected, original, allowMultiSelection);
  row->JobSet(world, listKey, catalog_key, title, page, paginate, confirm);
  row->SetParentManual();
  // The overview's column places each list under the one before; a row added later leaves it to mark.
  platform::LayoutRebuilder::MarkLayoutForRebuild(scrlRoot->content()->transform());
  row->onClickUnit = clicked;
  ListenToMore();
}

// Fills the full list from a book instead of a world. The panel starts with nothing to confirm and
// with the single button. Without a full list, as on the overview, only the keys, the subject and
// the bar change.
platform::Routine UI_Contents_Character_TitleLink_Step::JobSet(int32_t book, eWorldDetailCategory catalog_key,
                                                               StudioWorldBuilding page, int32_t paginate,
                                                               WorldChoiceSubject confirm) {
  book_key = book;
  category = catalog_key;
  subject = confirm;
  ShowBar(false);
  Select(false);
  if (!fullList) co_return;
  if (std::find(Units.begin(), Units.end(), fullList) == Units.end()) Units.push_back(fullList);
  fullList->InitAfterCreation(iGameUI);
  fullList->Initialize(selected, original, allowMultiSelection);
  fullList->JobSet(book, catalog_key, page, paginate, confirm);
  fullList->onSearch =
      platform::BindToOwner<int32_t, const std::string&>(Ref(), [this](int32_t key, const std::string& word) {
        if (onSearch) onSearch(key, word);
      });
  co_return;
}

void UI_Contents_Character_TitleLink_Step::ListenToMore() {
  // Old bindings go first, because this runs after each added row and each refresh; otherwise one
  // tap would call onNext several times.
  for (platform::Disposable& d : moreSubscriptions_) d.Dispose();
  moreSubscriptions_.clear();
  for (UI_ContentsUnit_World_SettingList* unit : Units) {
    auto* row = dynamic_cast<UI_ContentsUnit_World_CategoryList_V2*>(unit);
    if (!row || !row->BtnMore()) continue;
    // The key is copied when the button is bound, so a row given another list needs binding again
    // before its button reports the new key.
    const int32_t key = row->WorldListKey();
    moreSubscriptions_.push_back(row->BtnMore()->onClick().SubscribeUntil(row->Ref(), [this, key] {
      if (onNext) onNext(key);
    }));
  }
}

// Works out afresh which cells are marked, by comparing detail keys with the chosen entries. With
// keys 3 and 5 chosen, a cell with 5 is marked and one with 4 is unmarked. The view is refreshed
// after its flags are set, so it draws the new marks.
void UI_Contents_Character_TitleLink_Step::Refresh() {
  for (UI_ContentsUnit_World_SettingList* unit : Units) {
    InfinityScrollView* view = unit ? unit->ScrollView() : nullptr;
    if (!view) continue;
    for (const CellRow& row : view->Datas()) {
      if (!row) continue;
      const auto entry = row->Data<StudioWorldBuildingData>();
      // The 0 for a cell without data cannot match a chosen entry with key 0, since the test for
      // an entry comes first.
      const int32_t key = entry ? entry->world_list_detail_key : 0;
      row->isSelected = entry && selected && std::any_of(selected->begin(), selected->end(), [key](const auto& e) {
                          return e && e->world_list_detail_key == key;
                        });
    }
    view->Refresh();
  }
  ListenToMore();
}

// Sets the looks in both bars, whichever is showing, so a later ShowBar needs no new call to
// Select.
void UI_Contents_Character_TitleLink_Step::Select(bool on) {
  SetActive(goNextChoiceOn, on);
  SetActive(goNextChoiceOff, !on);
  SetActive(goNextOnlyChoiceOn, on);
  SetActive(goNextOnlyChoiceOff, !on);
}

bool UI_Contents_Character_TitleLink_Step::IsSelected() const {
  // Asks for each look's own flag, not whether it can be seen, so the answer holds even while its
  // bar is hidden.
  return (goNextChoice && ActiveSelf(goNextChoiceOn)) || ActiveSelf(goNextOnlyChoiceOn);
}

// On the chapter stage an unsaved entry already chosen can be confirmed at once; elsewhere the first panel's look
// says whether there is something to confirm.
bool UI_Contents_Character_TitleLink_Step::Check() const {
  if (!iGameUI) return false;
  if (iGameUI->IsUIActive(kWorldBuildingPage) && selected &&
      std::any_of(selected->begin(), selected->end(), [](const auto& e) { return e && e->chapter_plot_key == 0; }))
    return true;
  // The popup is looked up among the loaded screens, and a missing popup or an empty step list
  // means nothing to confirm. If the first panel is this one, its own look decides and so stays as
  // it was.
  GameObject* picker = iGameUI->GetUILoaded(UIHeader::EName::UI_Popup_Character_TitleLink_Edit);
  auto* popup = picker ? picker->GetComponent<UI_Popup_Character_TitleLink_Edit>() : nullptr;
  const UI_Contents_Character_TitleLink_Step* first = popup && !popup->uiStep.empty() ? popup->uiStep[0] : nullptr;
  return first && first->IsSelected();
}

void UI_Contents_Character_TitleLink_Step::DisposeUnits() {
  for (platform::Disposable& d : moreSubscriptions_) d.Dispose();
  moreSubscriptions_.clear();
  // The list is emptied before any unit is cleared or handed back, so code reached from those
  // calls finds no unit that is already on its way out.
  std::vector<UI_ContentsUnit_World_SettingList*> units = std::move(Units);
  Units.clear();
  for (UI_ContentsUnit_World_SettingList* unit : units) {
    if (!unit) continue;
    // A rented row goes back to the pool whole, to be filled again by its next renter.
    unit->Clear();
    unit->onClickUnit = nullptr;
    unit->onSearch = nullptr;
    // The full list is part of this panel's own tree and was not rented, so it is cleared but
    // never pushed to the pool.
    if (unit != fullList && iGameUI) iGameUI->PushUI(unit);
  }
}

void UI_Contents_Character_TitleLink_Step::Dispose(bool disposing) {
  if (Disposed()) return;
  // Units are handed back before the base is disposed, and only on an explicit disposal.
  if (disposing) DisposeUnits();
  Base::Dispose(disposing);
}

// Step 0 gets a scrolling column and the single button. Any other step gets the full list and both
// bars, the two-button one hidden until ShowBar asks for it.
std::unique_ptr<GameObject> UI_Contents_Character_TitleLink_Step::BuildTemplate(int32_t stepIndex) {
  auto root = std::make_unique<GameObject>(std::string(kTypeName) + (stepIndex == 0 ? "_0" : "_1"));
  root->transform().Stretch();
  auto* panel = root->AddComponent<UI_Contents_Character_TitleLink_Step>();
  panel->step = stepIndex;
  GameObject* body = GameObject::Create("Body", root.get());
  body->transform().Stretch();
  // Stretched over the root, made 160 shorter and moved up by 80, the body leaves the lowest 160
  // free for the bar.
  body->transform().sizeDelta = {0, -kBarHeight};
  body->transform().anchoredPosition = {0, kBarHeight / 2};
  if (stepIndex == 0) {
    GameObject* scroll = GameObject::Create("ScrlRoot", body);
    scroll->transform().Stretch();
    panel->scrlRoot = scroll->AddComponent<platform::ScrollRect>();
    panel->scrlRoot->horizontal = false;
    // The rows keep their own height.
    platform::VerticalLayoutGroup* column = parts::ScrollColumn(scroll, kRowSpacing);
    column->childControlHeight = false;
    panel->scrlRoot->SetContent(&column->gameObject());
  } else {
    GameObject* list = body->Adopt(UI_ContentsUnit_World_CategoryList_V3::BuildTemplate());
    list->SetName("FullList");
    panel->fullList = list->GetComponent<UI_ContentsUnit_World_CategoryList_V3>();
  }
  GameObject* only = BottomBar("GoNextOnlyChoice", root.get());
  panel->goNextOnlyChoice = only;
  panel->btnNextOnly = parts::TextButton("BtnNextOnly", only, {}, kWideButtonSize, panel->txtNextOnlyBtn);
  panel->goNextOnlyChoiceOn = Look("GoNextOnlyChoiceOn", &panel->btnNextOnly->gameObject());
  panel->goNextOnlyChoiceOff = Look("GoNextOnlyChoiceOff", &panel->btnNextOnly->gameObject());
  if (stepIndex != 0) {
    GameObject* pair = BottomBar("GoNextChoice", root.get());
    panel->goNextChoice = pair;
    // The centres lie at -245 and 245, so the two 470 wide buttons leave a gap of 20 and together
    // span 960, the width of the single button.
    panel->btnPrevious = parts::TextButton("BtnPrevious", pair, {-kHalfButtonSize.x / 2 - 10, 0}, kHalfButtonSize,
                                           panel->txtPreviousBtn);
    panel->btnNext =
        parts::TextButton("BtnNext", pair, {kHalfButtonSize.x / 2 + 10, 0}, kHalfButtonSize, panel->txtNextBtn);
    panel->goNextChoiceOn = Look("GoNextChoiceOn", &panel->btnNext->gameObject());
    panel->goNextChoiceOff = Look("GoNextChoiceOff", &panel->btnNext->gameObject());
    pair->SetActive(false);
  }
  // Nothing to confirm until a row says so.
  panel->Select(false);
  return root;
}

}  // namespace UI
