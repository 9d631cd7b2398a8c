#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/pages/owned_page.h"
#include "world/sheets/edit/sheet/sheet_edit_state.h"
#include "world/sheets/world_building_edit_state_param.h"

namespace UI {
class UI_Page_WorldBuilding_Edit;
}

namespace GameState {

// The editor of a world-building page of any category but character, and of a new category with its first page.
// Opened with a WorldBuildingEditStateParam. The twin of the character editor: its check names the category,
// its reply gives the category list and the category the editor goes on with, its main picture may be either
// picture type, and a creation whose age and height changed turns the page into a character page.
class StateWorldBuildingEdit : public SheetEditState {
 public:
  EGameState GameState() const override { return EGameState::WorldBuildingEdit; }

  // A save as a creation that also created the category: the category list hears of it first.
  platform::Routine JobCreateNetwork();

 protected:
  platform::Routine AcquirePage() override;
  platform::Routine SendCheck(std::shared_ptr<RequestAnswer<WorldCharacterComponents_Ack>> out) override;
  std::string CategoryTitle() const override;
  std::string PageTitle(const std::string& categoryTitle) const override;
  void ApplyCheckedPage(const WorldListDetailStructure& page) override;
  bool IsMainPictureType(int32_t componentType) const override;
  int32_t CatalogKeyOf(bool isCreative, const std::vector<UI::UI_ContentsUnit_Edit*>& units) const override;
  platform::Routine JobConfirmedCreation() override;

 private:
  eWorldDetailAddType CreateType() const;

  OwnedPage<UI::UI_Page_WorldBuilding_Edit> ownedPage_;
};

}  // namespace GameState
