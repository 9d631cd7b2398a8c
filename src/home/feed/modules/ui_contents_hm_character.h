#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/abstract_home_module.h"
#include "home/feed/modules/snap_card_row.h"
#include "home/feed/modules/ui_contents_unit_character_rank.h"
#include "net/messages/home_module_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class CustomScrollRect;
class IWorldFunction;

namespace UI {

// A ranking of popular characters as a horizontal row of cards that snaps to one card at a time; a tap opens
// the character's page. Cards move between the row and a stack of idle ones; the module never destroys them.
class UI_Contents_HM_Character : public AbstractHomeModule {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_HM_Character";

  // From the template.
  platform::Text* textTitle = nullptr;
  // The row is the snapping list; its scroll area is the same object.
  CustomScrollRect* scrollRect = nullptr;
  SnapCardRow<UI_ContentsUnit_CharacterRank> units;

  void Initialize(IGame* iGame) override;
  void SetParentScrollRect(CustomScrollRect* parent);
  void SetTitle(const std::string& title);
  void SetData(eHomeModule type, const std::vector<HomeModuleWorldDetailStructure>& datas);
  void Clear() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
  static UI_Contents_HM_Character* BuildUnder(platform::GameObject* parent, std::string name = std::string(kTypeName));

 private:
  void OnClickUnit(UI_ContentsUnit_CharacterRank* unit);

  IWorldFunction* iFunction = nullptr;
};

}  // namespace UI
