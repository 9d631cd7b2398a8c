#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "kit/world/e_world_detail_category.h"
#include "kit/world/ui_contents_unit_world_setting_list.h"
#include "platform/runtime/routine_of.h"
#include "writing/editor/book_chapter_state_param.h"

namespace UI {
class UI_Page_ChapterWriting_WorldBuilding;
class UI_ContentsUnit_World_CategoryDetail_Simple_V1;
}  // namespace UI

namespace GameState {

// The world-building stage of a chapter, opened with a BookChapterStateParam: the chapter's links to world entries
// in three sections (characters, places, events). Each confirmed change of a section is saved as its difference,
// removals first; newly linked entries wait in the flow's notiSent until their owners are told. A stage pushed
// without a load builds its page when the writer steps back to it.
class StateBookChapterWorldBuilding : public AbstractGameState {
 public:
  static constexpr eWorldDetailCategory Catalog_Keys[] = {eWorldDetailCategory::Character, eWorldDetailCategory::Place,
                                                          eWorldDetailCategory::Event};
  // One page of each section's links is asked for.
  static constexpr int kLinkPageSize = 100;

  // A section's unsaved changes: records chosen but not linked yet, in choice order, and linked records dropped
  // from the choice, in the order of the synchronised choice.
  struct Difference {
    UI::WorldEntryList inserted;
    UI::WorldEntryList deleted;
    bool Any() const { return !inserted.empty() || !deleted.empty(); }
  };

  EGameState GameState() const override { return EGameState::BookChapterWorldBuilding; }
  void Init(IGame& game) override;
  void OnChangedState() override;
  void ActiveEvt() override;
  platform::Routine OnLoad(IGame& game) override;
  void Resume() override {}
  platform::Routine OnResume() override;
  void Back() override;

  UI::UI_Page_ChapterWriting_WorldBuilding* uiPage() const;
  const UI::WorldEntryListPtr& Selected(eWorldDetailCategory category) { return selected[category]; }
  const UI::WorldEntryListPtr& Original(eWorldDetailCategory category) { return original[category]; }
  Difference HasDifference(eWorldDetailCategory category);
  // The picker's answer for a section: true when the writer confirmed the choice, false when they closed it.
  void OnCompletePicker(eWorldDetailCategory category, bool confirmed);

  // The section's choice as shown; the picker changes it in place.
  std::map<eWorldDetailCategory, UI::WorldEntryListPtr> selected;
  // The choice as it stood after the last synchronisation, holding the same record objects.
  std::map<eWorldDetailCategory, UI::WorldEntryListPtr> original;
  bool isEvtActive = false;
  bool isPopupClicked = false;
  // Held while a single removal is out.
  UI::TapLatch isRemoved;
  std::shared_ptr<BookChapterStateParam> bcsParam;

 private:
  using Unit = UI::UI_ContentsUnit_World_CategoryDetail_Simple_V1;

  // Loads every section; a refused chapter list stops with a popup, a refused book list without one.
  platform::Routine JobCheckNetwork();
  void AddUnits(eWorldDetailCategory category);
  void Synchronize(eWorldDetailCategory category);
  void RecoverCharacters(eWorldDetailCategory category);

  void OpenPicker(eWorldDetailCategory category);
  platform::Routine OnPickerResult(eWorldDetailCategory category, bool confirmed);
  // Saves the difference; true when every request of it was answered with err 0.
  platform::RoutineOf<bool> JobInsertOrDelete(eWorldDetailCategory category, Difference difference);
  void OnClickNext();
  platform::Routine JobNext();
  void SendNoti();
  void RemoveWorldBuildingUnit(Unit* unit);
  platform::Routine JobRemoveSaved(Unit* unit, int32_t chapter_plot_key);
  void RemoveUnit(Unit* unit);
  void ShowRefusal(const std::string& message, int code);

  IGame* host_ = nullptr;
  // Next saves and moves on once; a second tap while it saves does nothing.
  UI::TapLatch nextLatch_;
};

}  // namespace GameState
