/*
 * Runs the component picker from slide-in to destruction. Show takes the page, sets the texts for
 * its category and starts one routine that slides the popup in and then fills the list, so rows
 * are loaded only once the slide is over. The rows come from the UI pool, and each is handed the
 * same pick stream that OnSelectAsObservable gives to callers. Hide stops that routine and starts
 * another, which slides out, gives the rows back, completes the stream and destroys the view.
 * Dispose runs the same Unload when the view goes without a Hide.
 */
#include "world/sheets/edit/sheet/ui_popup_character_component_add.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/character_component_types.h"
#include "world/sheets/edit/sheet/ui_contents_unit_character_component_add.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

namespace UI {

namespace {

constexpr int32_t kCharacterCategory = 2;
constexpr int32_t kCustomCategory = 0;
constexpr float kTopBarHeight = 140;
constexpr float kDescHeight = 100;
constexpr float kRowSpacing = 16;

}  // namespace

void UI_Popup_Character_Component_Add::Awake() {
  Base::Awake();
  if (uiTop) {
    uiTop->SetData_LeftTextTitleOnly(TxtMgr::Get("Component_Edit_Add_01"), true);
    uiTop->onClose = platform::BindToOwner<>(Ref(), [this] { Hide(); });
  }
  if (txtDesc) txtDesc->text = TxtMgr::Get("Component_Edit_Add_05");
}

void UI_Popup_Character_Component_Add::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (uiTop) uiTop->Initialize(ui);
}

platform::CompletableSubject<UI_Popup_Character_Component_Add::Component>&
UI_Popup_Character_Component_Add::OnSelectAsObservable() {
  // Created on first request and then shared, so callers who subscribe before the rows exist and
  // the rows loaded later use one stream.
  if (!subject) subject = std::make_unique<platform::CompletableSubject<Component>>();
  return *subject;
}

void UI_Popup_Character_Component_Add::Show(UI_Page_WorldCategory_Edit_V2* page) {
  curPage = page;
  // Without a page the popup counts as a character picker and keeps the texts set in Awake.
  // Category 0 takes its name from World_Category, any other from the Category_ text of its enum
  // name.
  const int32_t category = page ? page->CategoryKey() : kCharacterCategory;
  if (category != kCharacterCategory) {
    const std::string name =
        category == kCustomCategory
            ? TxtMgr::Get("World_Category")
            : TxtMgr::Get("Category_" + std::string(NameOf(static_cast<eWorldDetailCategory>(category))));
    if (uiTop) uiTop->SetData_LeftTextTitleOnly(TxtMgr::Get("Component_Edit_Add_03", name), true);
    if (txtDesc) txtDesc->text = TxtMgr::Get("Component_Edit_Add_06", name);
  }
  Base::Show();
  StartRoutine(JobShowAndLoad());
}

platform::Routine UI_Popup_Character_Component_Add::JobShowAndLoad() {
  co_await JobShow();
  co_await JobLoad();
}

platform::Routine UI_Popup_Character_Component_Add::JobShow() {
  co_await Play_TP(ETweenDirection::Bottom_Top, kDuration, true);
}

platform::Routine UI_Popup_Character_Component_Add::JobLoad() {
  if (!curPage || !scrlRect || !scrlRect->content() || !iGameUI) co_return;
  const int32_t category = curPage->CategoryKey();
  std::vector<Component> candidates;
  // All candidates are built before the first co_await of the loop below, so neither the type
  // table nor the page's unit list is being iterated while the routine is suspended. The counts
  // are therefore those at the start of loading.
  for (const auto& [id, row] : CharacterComponentTypes::Loaded()) {
    if (!row || !CharacterComponentTypes::IsOffered(*row, category)) continue;
    auto candidate =
        std::make_shared<WorldCharacterComponent>(CharacterComponentTypes::MakeComponent(*row, category, 0, true));
    const auto& pageUnits = curPage->Units();
    const int32_t typeId = row->id;
    // Counts the units already on the page with this type: two such units and a total_count of 3
    // give the row count 2 and totalCount 3.
    candidate->count = static_cast<int32_t>(std::count_if(pageUnits.begin(), pageUnits.end(), [typeId](auto* unit) {
      return unit->Data() && unit->Data()->component_type == typeId;
    }));
    candidate->totalCount = row->total_count;
    candidate->wc_component_key = 0;
    candidates.push_back(std::move(candidate));
  }
  platform::RectTransform* content = &scrlRect->content()->transform();
  for (Component& candidate : candidates) {
    UI_ContentsUnit_Character_Component_Add* handed =
        co_await iGameUI->PopUIAsync<UI_ContentsUnit_Character_Component_Add>(content);
    UI_ContentsUnit_Character_Component_Add* row = handed;
    if (!row) co_return;
    // A pooled row may come back at any place among the children; moving it to the end keeps the
    // rows in candidate order.
    row->gameObject().SetAsLastSibling();
    // Recorded before the wait on Set, so that a Hide during that wait still finds the row in
    // units and returns it to the pool.
    units.push_back(row);
    const std::string title = curPage ? curPage->Title() : std::string();
    co_await row->Set(std::move(candidate), category, title, &OnSelectAsObservable());
  }
}

void UI_Popup_Character_Component_Add::Hide() {
  // A second call during the slide-out would otherwise stop JobHide through StopAllRoutines and
  // start the slide again.
  if (isHiding) return;
  isHiding = true;
  // Ends a slide-in or a load still under way, so no further rows are added while the popup
  // leaves. It has to come before JobHide is started, or it would stop that too.
  StopAllRoutines();
  StartRoutine(JobHide());
}

platform::Routine UI_Popup_Character_Component_Add::JobHide() {
  co_await PlayReverse_TP(true);
  // The base version is named explicitly because this class's Hide would only return at the
  // isHiding check.
  Base::Hide();
  Unload();
  // Destroying the view ends this routine with it.
  if (iGameUI) iGameUI->DestroyUI(this);
}

void UI_Popup_Character_Component_Add::Unload() {
  // The list is emptied before any row is handed back, so a later Unload, such as the one from
  // Dispose after JobHide, returns no row twice. Each row is unset before it goes to the pool.
  std::vector<UI_ContentsUnit_Character_Component_Add*> rows = std::move(units);
  units.clear();
  for (UI_ContentsUnit_Character_Component_Add* row : rows) {
    row->Unset();
    if (iGameUI) iGameUI->PushUI(row);
  }
  if (subject) subject->OnCompleted();
}

void UI_Popup_Character_Component_Add::Dispose(bool disposing) {
  if (disposedValue) return;
  if (disposing) Unload();
  Base::Dispose(disposing);
}

std::unique_ptr<platform::GameObject> UI_Popup_Character_Component_Add::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* popup = root->AddComponent<UI_Popup_Character_Component_Add>();
  popup->uiTop = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  popup->txtDesc = parts::Label("TxtDesc", root.get(), {0, 0});
  platform::RectTransform& drt = popup->txtDesc->transform();
  // Anchored to the full width of the top edge, with the pivot on its own top, so the text begins
  // exactly one bar height down.
  drt.anchorMin = {0, 1};
  drt.anchorMax = {1, 1};
  drt.pivot = {0.5f, 1};
  drt.sizeDelta = {0, kDescHeight};
  drt.anchoredPosition = {0, -kTopBarHeight};
  GameObject* scroll = GameObject::Create("Scroll", root.get());
  scroll->transform().Stretch();
  // The stretched list is made 140 + 100 = 240 units shorter than the popup and, about a centre
  // pivot, moved down by half of that, 120. Its bottom edge stays put and the space for bar and
  // description is left free at the top.
  scroll->transform().sizeDelta = {0, -(kTopBarHeight + kDescHeight)};
  scroll->transform().anchoredPosition = {0, -(kTopBarHeight + kDescHeight) / 2};
  popup->scrlRect = scroll->AddComponent<platform::ScrollRect>();
  popup->scrlRect->horizontal = false;
  auto* column = parts::ScrollColumn(scroll, kRowSpacing);
  column->childControlHeight = true;
  GameObject* content = &column->gameObject();
  popup->scrlRect->SetContent(content);
  return root;
}

}  // namespace UI
