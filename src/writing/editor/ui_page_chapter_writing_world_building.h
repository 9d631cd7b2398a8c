#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "kit/world/e_world_detail_category.h"
#include "net/messages/studio_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "writing/editor/chapter_world_building_element.h"

namespace platform {
class Button;
}  // namespace platform

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_Writing_Bar;
class UI_ContentsUnit_World_CategoryDetail_Simple_V1;

// The world-building stage's page: three sections (characters, places, events), each a strip of the chosen
// entries rented from the view pool and a button that opens the picker. Units are added in call order: each call
// takes a ticket and waits for the calls before it, whatever order the pool hands units back in.
class UI_Page_ChapterWriting_WorldBuilding : public Base {
 public:
  using Unit = UI_ContentsUnit_World_CategoryDetail_Simple_V1;
  static constexpr std::string_view kTypeName = "UI_Page_ChapterWriting_WorldBuilding";
  static constexpr eWorldDetailCategory kSections[] = {eWorldDetailCategory::Character, eWorldDetailCategory::Place,
                                                       eWorldDetailCategory::Event};

  // From the template.
  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  UI_Contents_Writing_Bar* uiStepBar = nullptr;
  CustomScrollRect* scrlMain = nullptr;
  std::map<eWorldDetailCategory, ChapterWorldBuildingElement> worldBuildings;

  std::map<eWorldDetailCategory, std::vector<Unit*>> units;
  std::deque<int> priorities;
  int priority = 0;
  std::function<void(Unit*)> onRemove;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Adds a unit for the record at the end of the section, after every unit asked for before it.
  void AddUnit(eWorldDetailCategory category, const StudioWorldBuildingData& record);
  void RemoveUnit(eWorldDetailCategory category, Unit* unit);
  // Also drops the section's units still on their way from the pool: they would land after a fresh fill.
  void RemoveUnits(eWorldDetailCategory category);
  platform::Button* GetButton(eWorldDetailCategory category) const;
  // Not supported on this page.
  void ScrollToTop() override;
  using Base::Dispose;
  void Dispose(bool disposing) override;

  const std::vector<Unit*>& Units(eWorldDetailCategory category) const;
  bool HasPendingUnits() const { return !priorities.empty(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  // Hiding the page ends its routines, the unit calls among them: their tickets go with them.
  void OnDisable() override;

 private:
  platform::Routine JobAddUnit(int n, eWorldDetailCategory category, int generation, StudioWorldBuildingData record);
  // The call with ticket n is done: the queue moves on, and restarts from 0 once it is empty.
  void EndTicket();
  void Release(Unit* unit);

  // Bumped by RemoveUnits, so that a unit asked for before it is given back instead of shown.
  std::map<eWorldDetailCategory, int> generations_;
  // Each unit's button subscription, ended when the unit goes back to the pool.
  std::map<Unit*, platform::Disposable> unitBindings_;
};

}  // namespace UI
