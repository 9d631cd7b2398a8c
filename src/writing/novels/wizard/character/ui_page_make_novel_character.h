#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "writing/novels/wizard/character/ui_page_novel_character_cells.h"

namespace UI {

class UI_Contents_MakeNovel_Head;

// The wizard's character step: the step header, a guide line and the chosen entries. A cell's remove button hands
// its record to the state and removes the cell at once.
class UI_Page_MakeNovel_Character : public UI_Page_NovelCharacterCells {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_MakeNovel_Character";

  // From the template.
  UI_Contents_MakeNovel_Head* header = nullptr;
  platform::Text* txtContentTitle = nullptr;

  std::function<void(const StudioWorldBuildingData&)> onRemove;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The header at the character step, with the world's name and the novel's title.
  void Set(const std::string& world, const std::string& novel);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnClickRemove(Unit* unit) override;
};

}  // namespace UI
