#pragma once

#include <memory>

#include "kit/pages/owned_page.h"
#include "world/sheets/edit/sheet/sheet_edit_state.h"
#include "world/sheets/world_character_edit_state_param.h"

namespace UI {
class UI_Page_WorldCategory_Edit_V2;
}

namespace GameState {

// The editor of a character sheet: a page of the character category. Opened with a WorldCharacterEditStateParam,
// from a page list (a new character, page key 0) or from the character's viewer (edit mode).
class StateWorldCharacterEdit : public SheetEditState {
 public:
  EGameState GameState() const override { return EGameState::WorldCharacterEdit; }

 protected:
  platform::Routine AcquirePage() override;
  platform::Routine SendCheck(std::shared_ptr<RequestAnswer<WorldCharacterComponents_Ack>> out) override;

 private:
  OwnedPage<UI::UI_Page_WorldCategory_Edit_V2> ownedPage_;
};

}  // namespace GameState
