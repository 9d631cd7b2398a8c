#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/controls/badge_structure.h"
#include "app/lists/loop_cell_base.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One of the user's books with a badge per achievement kind: views, likes, votes. A tap on a badge, or on the
// see-more button (for the first badge), raises onClickBadge with the badge's record.
class UI_ContentsUnit_Achievement : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Achievement";

  // From the template.
  platform::Text* txtTitle = nullptr;
  platform::Button* btnMore = nullptr;
  std::vector<BadgeStructure> badges;

  std::function<void(const AchievementStructure&)> onClickBadge;

  void InitAfterCreation(IGameUI* ui) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickBadge(size_t slot);
};

}  // namespace UI
