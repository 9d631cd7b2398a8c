#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "writing/novels/wizard/character/ui_page_novel_character_cells.h"

namespace UI {

// A novel's linked characters edited: two guide lines over the list, the bar's back and complete buttons. A cell's
// remove button is handed to the state, which removes the cell once the backend has dropped the link.
class UI_Page_EditNovel_Character : public UI_Page_NovelCharacterCells {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_EditNovel_Character";

  // From the template.
  platform::Text* txtGuide_1 = nullptr;
  platform::Text* txtGuide_2 = nullptr;

  std::function<void(Unit*)> onRemove;

  void InitAfterCreation(IGameUI* iGameUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnClickRemove(Unit* unit) override;
};

}  // namespace UI
