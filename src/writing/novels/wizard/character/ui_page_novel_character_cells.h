#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/studio_messages.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class Text;
class RectTransform;
}  // namespace platform

class CustomScrollRect;

namespace UI {

class UI_Contents_MainMenuBar;
class UI_ContentsUnit_World_CategoryDetail_Simple_V1;

// What the two character pages of a novel share: the top bar, the picker button and a vertical list of the chosen
// entries' cells rented from the view pool. Cells are added in call order: each add takes a ticket and waits for the
// adds before it, whatever order the pool hands cells back in.
class UI_Page_NovelCharacterCells : public Base {
 public:
  using Unit = UI_ContentsUnit_World_CategoryDetail_Simple_V1;
  // Where a cell comes from; the view pool unless a test hands cells out itself.
  static constexpr float kTopBarHeight = 140;
  using RentUnit = std::function<platform::Task<Unit*>(platform::RectTransform* parent)>;

  // From the template.
  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  platform::Button* btnCharacter = nullptr;
  platform::Text* txtCharacter = nullptr;
  CustomScrollRect* scrlRect = nullptr;

  std::vector<Unit*> units;
  std::deque<int> priorities;
  int priority = 0;
  RentUnit rentUnit;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Adds a cell for the record at the end of the list, after every cell asked for before it.
  void AddUnit(const StudioWorldBuildingData& record);
  // Gives the cell back to the pool and drops it from the list.
  void RemoveUnit(Unit* unit);
  // The same for every cell; cells still on their way from the pool are given back when they come.
  void RemoveUnits();
  void ScrollToTop() override;
  using Base::Dispose;
  void Dispose(bool disposing) override;
  bool HasPendingUnits() const { return !priorities.empty(); }

 protected:
  void Awake() override;
  // Hiding the page ends its routines, the waiting adds among them: their tickets go with them.
  void OnDisable() override;
  // A cell's remove button was tapped.
  virtual void OnClickRemove(Unit* unit) = 0;
  // The shared part of the pages' trees under root: the list area below topOffset, the picker button and the bar.
  static void BuildCells(platform::GameObject* root, UI_Page_NovelCharacterCells* view, float topOffset);

 private:
  platform::Routine JobAddUnit(int n, int generation, StudioWorldBuildingData record);
  void EndTicket();
  void Release(Unit* unit);

  // Bumped by RemoveUnits, so that a cell asked for before it is given back instead of shown.
  int generation_ = 0;
  std::map<Unit*, platform::Disposable> unitBindings_;
};

}  // namespace UI
