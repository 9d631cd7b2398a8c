/*
 * Runs the cell list behind both character pages, from renting a cell to giving it back. AddUnit
 * queues a ticket and starts JobAddUnit, which waits its turn, rents a cell, fills it and ends the
 * ticket so that the next add can go. The ticket queue and its counter are reset together whenever
 * the waiting routines end, and a generation number tells adds made before a clear from later
 * ones. Cells leave through Release, which undoes the click binding before the pool gets them.
 */
#include "writing/novels/wizard/character/ui_page_novel_character_cells.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kButtonHeight = 90;
constexpr float kUnitGap = 16;
constexpr platform::Vector2 kButtonSize{320, 70};

}  // namespace

void UI_Page_NovelCharacterCells::Awake() {
  Base::Awake();
  if (txtCharacter) txtCharacter->text = TxtMgr::Get("Title_Get_Category");
}

void UI_Page_NovelCharacterCells::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (uiTopBar) uiTopBar->onClickTop = [this] { ScrollToTop(); };
}

void UI_Page_NovelCharacterCells::OnDisable() {
  Base::OnDisable();
  // Tickets of ended routines would never be popped, and an add made after the page is shown again
  // would wait behind them for good.
  priorities.clear();
  priority = 0;
}

// The ticket n is one less than the add's own queue entry, so it passes when that entry reaches
// the front. Three adds on an empty queue push 1, 2, 3 and get n = 0, 1, 2; once 1 is popped the
// front is 2, and n = 1 may go.
void UI_Page_NovelCharacterCells::AddUnit(const StudioWorldBuildingData& record) {
  int n = 0;
  if (priority < 1) {
    priority = priority + 1;
    priorities.push_back(priority);
  } else {
    priorities.push_back(priority + 1);
    n = priority;
    ++priority;
  }
  StartRoutine(JobAddUnit(n, generation_, record));
}

// The record is taken by value because the routine can resume long after AddUnit's caller has let
// go of its own.
platform::Routine UI_Page_NovelCharacterCells::JobAddUnit(int n, int generation, StudioWorldBuildingData record) {
  // Ticket n goes once every earlier add has put its cell in place.
  platform::Until turn{[this, n] { return !priorities.empty() && n < priorities.front(); }};
  co_await turn;
  Unit* unit = nullptr;
  platform::RectTransform* parent = scrlRect && scrlRect->content() ? &scrlRect->content()->transform() : nullptr;
  if (parent) {
    if (rentUnit) {
      platform::Task<Unit*> rented = rentUnit(parent);
      unit = co_await rented;
    } else if (iGameUI) {
      unit = co_await iGameUI->PopUIAsync<Unit>(parent);
    }
  }
  // The list was cleared while this add was waiting or renting. An add made at generation 0 that
  // resumes at generation 1 returns its cell instead of showing an outdated entry.
  if (unit && generation != generation_) {
    Release(unit);
    unit = nullptr;
  }
  if (unit) {
    unit->Set(record);
    unit->ShowRemove(true);
    // The detail button does nothing here; the remove button tells the page.
    if (platform::Button* remove = unit->BtnRemove())
      unitBindings_[unit] = remove->onClick().SubscribeUntil(Ref(), [this, unit] { OnClickRemove(unit); });
    units.push_back(unit);
  }
  // Reached also when there is no list, no cell or an outdated one, since a ticket left in the
  // queue would block every later add.
  EndTicket();
}

void UI_Page_NovelCharacterCells::EndTicket() {
  if (!priorities.empty()) priorities.pop_front();
  if (priorities.empty()) priority = 0;
}

void UI_Page_NovelCharacterCells::Release(Unit* unit) {
  auto binding = unitBindings_.find(unit);
  if (binding != unitBindings_.end()) {
    binding->second.Dispose();
    unitBindings_.erase(binding);
  }
  // The cast reaches Base's Dispose() without arguments, which an override of Dispose(bool) in the
  // cell class would hide.
  static_cast<Base*>(unit)->Dispose();
  if (iGameUI) iGameUI->PushUI(unit);
}

void UI_Page_NovelCharacterCells::RemoveUnit(Unit* unit) {
  auto found = std::find(units.begin(), units.end(), unit);
  // A cell that is not listed is ignored, so removing the same one twice does not hand it to the
  // pool twice.
  if (found == units.end()) return;
  units.erase(found);
  Release(unit);
}

void UI_Page_NovelCharacterCells::RemoveUnits() {
  ++generation_;
  // The member list is emptied before the first release, so nothing that runs during the loop sees
  // a cell already given back.
  for (Unit* unit : std::exchange(units, {})) Release(unit);
}

void UI_Page_NovelCharacterCells::ScrollToTop() {
  if (scrlRect) scrlRect->SetVerticalNormalizedPosition(1);
}

void UI_Page_NovelCharacterCells::Dispose(bool disposing) {
  if (Disposed()) return;
  if (disposing) {
    RemoveUnits();
    // Adds still waiting for their cell end with the page's routines; their tickets go with them.
    priorities.clear();
    priority = 0;
  }
  Base::Dispose(disposing);
}

void UI_Page_NovelCharacterCells::BuildCells(GameObject* root, UI_Page_NovelCharacterCells* view, float topOffset) {
  view->btnCharacter = parts::TextButton("BtnCharacter", root, {0, 0}, kButtonSize, view->txtCharacter);
  platform::RectTransform& buttonRt = view->btnCharacter->gameObject().transform();
  buttonRt.anchorMin = buttonRt.anchorMax = {0.5f, 1};
  buttonRt.anchoredPosition = {0, -(kTopBarHeight + topOffset + kButtonHeight / 2)};

  const float listTop = kTopBarHeight + topOffset + kButtonHeight;
  GameObject* area = GameObject::Create("ScrlRect", root);
  area->transform().Stretch();
  // A stretched area made listTop shorter and moved down by half of that keeps its bottom edge and
  // lowers only its top. With an offset of 120, listTop is 140 + 120 + 90 = 350 and the shift is
  // 175.
  area->transform().sizeDelta = {0, -listTop};
  area->transform().anchoredPosition = {0, -listTop / 2};
  area->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  GameObject* content = &parts::ScrollColumn(area, kUnitGap)->gameObject();
  view->scrlRect = area->AddComponent<CustomScrollRect>();
  view->scrlRect->horizontal = false;
  view->scrlRect->SetContent(content);

  view->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root, "UiTopBar");
}

}  // namespace UI
