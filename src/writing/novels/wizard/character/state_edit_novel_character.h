#pragma once

#include <memory>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "kit/world/ui_contents_unit_world_setting_list.h"
#include "platform/runtime/routine_of.h"
#include "writing/novels/novel_edit_state_param.h"
#include "writing/novels/wizard/character/novel_character_links.h"

namespace UI {
class UI_Page_EditNovel_Character;
class UI_ContentsUnit_World_CategoryDetail_Simple_V1;
}  // namespace UI

namespace GameState {

// The characters linked to an existing novel, opened over the settings screen with a NovelEditStateParam. The links
// load from the backend; each confirmed change of the picker is saved at once as its difference (removals first),
// and a cell's remove button drops its link alone. Leaving tells the screens below when anything was saved.
class StateEditNovel_Character : public AbstractGameState {
 public:
  // One page of links is asked for.
  static constexpr int kLinkPageSize = 100;

  EGameState GameState() const override { return EGameState::NovelEdit_Character; }
  void Init(IGame& game) override;
  void ActiveEvt() override;
  // The device back key leaves as the bar's back and complete buttons do, telling the screens below of a saved change.
  void Back() override { OnClickBack(); }
  void OnChangedState() override;
  void Pause() override;
  void Resume() override {}
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;

  UI::UI_Page_EditNovel_Character* stateUI() const;
  // The picker's answer: true when the writer confirmed the choice, false when they closed it.
  void OnCompletePicker(bool confirmed);
  // Rebuilds the cells from the working list and takes it as the saved set.
  void AddCharacters();

  std::shared_ptr<NovelEditStateParam> nesParam;
  // What the picker edits and the cells show.
  UI::WorldEntryListPtr characters;
  // The set the backend holds; absent while the links could not be loaded.
  UI::WorldEntryListPtr originalCharacters;
  bool isPopupClicked = false;
  // Held while a single removal is out.
  UI::TapLatch isRemoved;
  bool isChanged = false;

 private:
  using Unit = UI::UI_ContentsUnit_World_CategoryDetail_Simple_V1;

  platform::Routine JobLoad();
  void BuildUnits();
  void Synchronize();
  void RecoverCharacters();
  void OnClickCharacter();
  platform::Routine OnPickerResult(bool confirmed);
  // Saves the difference; true when every request of it was answered with err 0.
  platform::RoutineOf<bool> JobInsertOrDelete(NovelCharacterLinks::Difference difference);
  void RemoveCharacter(Unit* unit);
  platform::Routine JobRemove(Unit* unit, int32_t world_list_detail_key, int32_t book_plot_key);
  void DropEntry(Unit* unit, int32_t world_list_detail_key);
  void OnClickBack();

  bool isEvtActive_ = false;
  // Set once the screen starts to leave: a second back or complete tap does nothing.
  bool isLeaving_ = false;
};

}  // namespace GameState
