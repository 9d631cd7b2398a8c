#pragma once

#include <memory>

#include "world/sheets/view/state_world_sheet_view.h"

namespace GameState {

// The viewer of a world page of any category but Character. Opened with a ManageWorldCategoryDetailStateParam.
class StateWorldBuildingView : public StateWorldSheetView {
 public:
  EGameState GameState() const override { return EGameState::WorldBuildingView; }
  const ManageWorldCategoryDetailStateParam* mwcdsParam() const { return entryParam.get(); }

 protected:
  UI::UI_Popup_World_Category_Detail_V2* LoadedPopup() override;
  platform::Routine CreatePopup(std::shared_ptr<UI::UI_Popup_World_Category_Detail_V2*> into) override;
  void PushEditor(const ManageWorldCategoryDetailStateParam& param) override;
};

}  // namespace GameState
