/*
 * Shows the chosen characters, places and events in three sideways strips and lets entries be
 * added and removed. AddUnit queues a ticket and starts JobAddUnit, which waits its turn, rents a
 * unit from the pool, fills it and appends it to the section's list. Units leave through Release,
 * which cuts their click handler and gives them back to the pool. A generation number per section
 * tells a waiting call that its section was emptied in the meantime. The remove button only
 * reports through onRemove; the unit stays until RemoveUnit or RemoveUnits is called.
 */
#include "writing/editor/ui_page_chapter_writing_world_building.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "kit/writing/ui_contents_writing_bar.h"
#include "platform/log/debug.h"
#include "platform/scene/content_size_fitter.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kTopBarHeight = 140;
constexpr float kStepBarHeight = 40;
constexpr float kSectionHeight = 560;
constexpr float kStripHeight = 380;
constexpr float kUnitGap = 20;
constexpr platform::Vector2 kButtonSize{240, 70};

struct SectionTexts {
  eWorldDetailCategory category;
  const char* title;
  const char* sub;
};
// Drives both the building of the sections and their texts, so the order here is their order on
// the page. A new category also has to go into kSections, from which Awake makes the unit lists.
constexpr SectionTexts kSectionTexts[] = {
    {eWorldDetailCategory::Character, "Chapter_Guide_1", "Chapter_Guide_1_1"},
    {eWorldDetailCategory::Place, "Chapter_Guide_2", "Chapter_Guide_2_1"},
    {eWorldDetailCategory::Event, "Chapter_Guide_3", "Chapter_Guide_3_1"},
};

}  // namespace

void UI_Page_ChapterWriting_WorldBuilding::Awake() {
  Base::Awake();
  // Indexing the map creates an empty list for each section, so Units can return a reference to
  // the real list even before the first unit arrives.
  for (eWorldDetailCategory category : kSections) units[category];
  for (const SectionTexts& texts : kSectionTexts) {
    auto found = worldBuildings.find(texts.category);
    if (found == worldBuildings.end()) continue;
    ChapterWorldBuildingElement& section = found->second;
    if (section.title) section.title->text = TxtMgr::Get(texts.title);
    if (section.sub) section.sub->text = TxtMgr::Get(texts.sub);
    if (section.txtBtn) section.txtBtn->text = TxtMgr::Get("Title_Get_Category");
  }
}

// Tickets left in the queue would block the page after it is shown again: their calls are gone, so
// nothing would pop them. Units already in place are kept.
void UI_Page_ChapterWriting_WorldBuilding::OnDisable() {
  Base::OnDisable();
  priorities.clear();
  priority = 0;
}

void UI_Page_ChapterWriting_WorldBuilding::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Btn_Prev |
                      UI_Contents_MainMenuBar::eType::Btn_Next);
    uiTopBar->SetNextActive(true);
    // There is no step back from this page, unlike the situation page, which turns both buttons
    // on.
    uiTopBar->SetPrevActive(false);
  }
  if (uiStepBar) uiStepBar->SetBar(eMakeChapterSteps::WorldBuilding);
  for (auto& [category, section] : worldBuildings)
    if (section.scrl && scrlMain) section.scrl->SetParentScrollRect(scrlMain);
}

// The queue holds each ticket plus one. Three calls in a row take tickets 0, 1 and 2 and leave 1,
// 2, 3 in it. Ticket 0 may run, as 0 < 1, while 1 and 2 wait. When 0 ends, the front becomes 2 and
// ticket 1 goes.
void UI_Page_ChapterWriting_WorldBuilding::AddUnit(eWorldDetailCategory category,
                                                   const StudioWorldBuildingData& record) {
  const int n = priority;
  priorities.push_back(n + 1);
  priority = n + 1;
  // Started only after the ticket is queued, since an empty queue lets no call through. The
  // generation is read now, at the time of asking, so that a later RemoveUnits can be noticed.
  StartRoutine(JobAddUnit(n, category, generations_[category], record));
}

// The record is taken by value because the routine outlives the call to AddUnit, whose reference
// may be gone by the time the unit arrives.
platform::Routine UI_Page_ChapterWriting_WorldBuilding::JobAddUnit(int n, eWorldDetailCategory category, int generation,
                                                                   StudioWorldBuildingData record) {
  // Ticket n goes once every earlier call has put its unit in place.
  platform::Until turn{[this, n] { return !priorities.empty() && n < priorities.front(); }};
  co_await turn;
  auto section = worldBuildings.find(category);
  Unit* unit = nullptr;
  if (iGameUI && section != worldBuildings.end() && section->second.scrl && section->second.scrl->content())
    unit = co_await iGameUI->PopUIAsync<Unit>(&section->second.scrl->content()->transform());
  // The section may have been emptied during either wait. A call made at generation 0 finds 1
  // after RemoveUnits, and its unit goes back without ever entering the list.
  if (unit && generations_[category] != generation) {
    Release(unit);
    unit = nullptr;
  }
  if (unit) {
    unit->Set(record);
    unit->ShowRemove(true);
    // The detail button does nothing here; the remove button tells the state.
    if (platform::Button* remove = unit->BtnRemove())
      unitBindings_[unit] = remove->onClick().SubscribeUntil(Ref(), [this, unit] {
        // onRemove is looked up at the click, so it may be set or replaced after units were added.
        if (onRemove) onRemove(unit);
      });
    units[category].push_back(unit);
  }
  // Reached even when no unit came or it was given back; a ticket that is never ended would hold
  // up every later call.
  EndTicket();
}

void UI_Page_ChapterWriting_WorldBuilding::EndTicket() {
  if (!priorities.empty()) priorities.pop_front();
  if (priorities.empty()) priority = 0;
}

// Expects the unit to be out of its list already. The handler is cut before the unit returns to
// the pool, or a click on it in its next use would still call this page's onRemove. A unit without
// a binding is fine, as when its call was outdated.
void UI_Page_ChapterWriting_WorldBuilding::Release(Unit* unit) {
  auto binding = unitBindings_.find(unit);
  if (binding != unitBindings_.end()) {
    binding->second.Dispose();
    unitBindings_.erase(binding);
  }
  // The cast reaches Base's Dispose without arguments even if the unit's class declares a Dispose
  // that hides it.
  static_cast<Base*>(unit)->Dispose();
  if (iGameUI) iGameUI->PushUI(unit);
}

void UI_Page_ChapterWriting_WorldBuilding::RemoveUnit(eWorldDetailCategory category, Unit* unit) {
  std::vector<Unit*>& list = units[category];
  auto found = std::find(list.begin(), list.end(), unit);
  // A unit not in this section is ignored, so a repeated call does not push it to the pool twice.
  if (found == list.end()) return;
  list.erase(found);
  Release(unit);
}

void UI_Page_ChapterWriting_WorldBuilding::RemoveUnits(eWorldDetailCategory category) {
  ++generations_[category];
  // The list is emptied before the first release, so units never holds one that is already back in
  // the pool.
  std::vector<Unit*> list = std::exchange(units[category], {});
  for (Unit* unit : list) Release(unit);
}

platform::Button* UI_Page_ChapterWriting_WorldBuilding::GetButton(eWorldDetailCategory category) const {
  auto found = worldBuildings.find(category);
  return found == worldBuildings.end() ? nullptr : found->second.btn;
}

// Returns the live list, not a copy: removing units while looping over it invalidates the loop. A
// category without a list gets a shared empty one.
const std::vector<UI_Page_ChapterWriting_WorldBuilding::Unit*>& UI_Page_ChapterWriting_WorldBuilding::Units(
    eWorldDetailCategory category) const {
  static const std::vector<Unit*> kNone;
  auto found = units.find(category);
  return found == units.end() ? kNone : found->second;
}

void UI_Page_ChapterWriting_WorldBuilding::ScrollToTop() {
  Debug::LogError("UI_Page_ChapterWriting_WorldBuilding.ScrollToTop is not implemented");
}

void UI_Page_ChapterWriting_WorldBuilding::Dispose(bool disposing) {
  if (Disposed()) return;
  if (disposing) {
    // Units go back before Base::Dispose, while iGameUI and the bindings that Release needs are
    // still at hand.
    for (auto& [category, list] : units) {
      ++generations_[category];
      for (Unit* unit : std::exchange(list, {})) Release(unit);
    }
    // Calls still waiting for their unit end with the page's routines; their tickets go with them.
    priorities.clear();
    priority = 0;
  }
  Base::Dispose(disposing);
}

std::unique_ptr<GameObject> UI_Page_ChapterWriting_WorldBuilding::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_ChapterWriting_WorldBuilding>();

  GameObject* main = GameObject::Create("ScrlMain", root.get());
  main->transform().Stretch();
  main->transform().sizeDelta = {0, -(kTopBarHeight + kStepBarHeight)};
  // With the pivot in the middle, being 180 shorter takes 90 off each end; moving down by 90 puts
  // the bottom back on the root's edge and the whole gap under the bars.
  main->transform().anchoredPosition = {0, -(kTopBarHeight + kStepBarHeight) / 2};
  main->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  GameObject* content = &parts::ScrollColumn(main, 0)->gameObject();
  view->scrlMain = main->AddComponent<CustomScrollRect>();
  view->scrlMain->horizontal = false;
  view->scrlMain->SetContent(content);

  for (const SectionTexts& texts : kSectionTexts) {
    const std::string name = "Section_" + std::to_string(static_cast<int>(texts.category));
    GameObject* sectionObject = parts::Place(name.c_str(), content, {}, {1080, kSectionHeight});
    ChapterWorldBuildingElement section;
    section.title = parts::Label("Title", sectionObject, {-300, 240});
    section.sub = parts::Label("Sub", sectionObject, {-300, 190});
    section.btn = parts::TextButton("Btn", sectionObject, {380, 215}, kButtonSize, section.txtBtn);
    GameObject* strip = parts::Place("Scrl", sectionObject, {0, -60}, {1080, kStripHeight});
    strip->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
    GameObject* row = GameObject::Create("Content", strip);
    platform::RectTransform& rowRt = row->transform();
    rowRt.anchorMin = {0, 0};
    rowRt.anchorMax = {0, 1};
    // Anchored and pivoted at the left, the row keeps its start in place and grows to the right as
    // the fitter widens it for more units.
    rowRt.pivot = {0, 0.5f};
    auto* line = row->AddComponent<platform::HorizontalLayoutGroup>();
    line->spacing = kUnitGap;
    row->AddComponent<platform::ContentSizeFitter>()->horizontalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    section.scrl = strip->AddComponent<CustomScrollRect>();
    section.scrl->vertical = false;
    section.scrl->SetContent(row);
    // The map receives a copy, so every field has to be filled in before this line.
    view->worldBuildings[texts.category] = section;
  }

  view->uiStepBar = BuildViewUnder<UI_Contents_Writing_Bar>(root.get(), "UiStepBar");
  if (view->uiStepBar) view->uiStepBar->transform().anchoredPosition = {0, -kTopBarHeight};
  view->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "UiTopBar");
  return root;
}

}  // namespace UI
