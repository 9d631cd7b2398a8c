#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "home/feed/modules/snap_card_row.h"
#include "home/feed/modules/ui_contents_unit_user.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class CustomScrollRect;

namespace UI {

// The popular writers as a horizontal row of large cards that snaps to one card at a time. Cards move between
// the row and a stack of idle ones; the module never destroys them.
class UI_Contents_HM_User : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_User";

  // From the template. The row is the snapping list; its scroll area is the same object.
  CustomScrollRect* scrollRect = nullptr;
  platform::Text* txtTitle = nullptr;
  SnapCardRow<UI_ContentsUnit_User> units;

  void SetTitle(const std::string& title);
  void SetParentScrollRect(CustomScrollRect* parent);
  void SetData(const std::vector<Home_PopularUserStructure>& datas);
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_HM_User* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 protected:
  void Awake() override;

 private:
  void OnCurrentItemChanged(int index);
};

}  // namespace UI
