#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// One row of the slide-up action menu: an icon, a title and a new marker. A tap reports the row's
// index; closing the menu is the page's business.
class UI_ContentsUnit_Modal_Menu : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Modal_Menu";

  // The member's name is also the icon sprite's name.
  enum class eType : int32_t {
    icon_edit = 0,
    icon_setting = 1,
    icon_share = 2,
    icon_warn = 3,
    icon_out = 4,
    icon_change = 5,
    icon_give = 6,
    icon_delete_modal = 7,
    icon_pin = 8,
    icon_unpin = 9,
    icon_achieve = 10,
    icon_mail = 11,
    icon_alarm = 12,
    icon_decorate = 13,
  };
  // The member's name; a value outside the list reads as its number.
  static std::string ToString(eType type);

  platform::Image* imgIcon = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::GameObject* objNew = nullptr;
  platform::Button* btnAction = nullptr;
  IGameUI* iUI = nullptr;
  int index = 0;
  std::function<void(int)> onClick;

  void Init(IGameUI* ui) { iUI = ui; }
  void SetData(int idx, eType type, const std::string& title);
  void SetNew(bool isNew);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
