#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/lists/loop_cell_base.h"
#include "net/messages/writing_assistant_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_ContentsUnit_Character_Dashboard;

// The five most liked characters of the writer's books, or of one book; an empty notice without any. A fixed
// leading cell of its list: a row update changes nothing.
class UI_ContentsUnit_Character : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character";
  static constexpr int kUnits = 5;
  static constexpr float kHeight = 520;

  platform::Text* txtTitle = nullptr;
  platform::Text* txtDesc = nullptr;
  platform::GameObject* objUnitRoot = nullptr;
  std::array<UI_ContentsUnit_Character_Dashboard*, kUnits> units{};
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;

  void InitAfterCreation(IGameUI* ui) override;
  void OnUpdateScroll(int, const CellRow&, IGameUI*) override {}
  // None or empty shows the notice; entries past the units are not shown.
  void SetData(const std::optional<std::vector<PopularCharacterStructure>>& list, bool isStory);

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_ContentsUnit_Character* BuildUnder(platform::GameObject* parent, const char* name);

 protected:
  void Awake() override;
};

}  // namespace UI
