#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "account/e_setting_menus.h"
#include "platform/runtime/owner.h"
#include "platform/scene/component.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// One settings row, bound to its eSettingMenus member: a title, a description on the right, a detail arrow and a
// button over the whole row. Its set-up shows what the member shows and binds the taps that report it; setting it
// up again replaces the earlier bindings, so one tap reports once.
class UI_ContentsUnit_SettingElement : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_SettingElement";
  static constexpr float kRowHeight = 110;

  platform::Image* imgBg = nullptr;
  platform::Text* textTitle = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Button* btnDetail = nullptr;
  platform::Button* btnElement = nullptr;
  std::array<platform::Text*, 2> textDescSub{};
  platform::Button* btnEdit = nullptr;
  eSettingMenus SettingMenu = eSettingMenus::None;
  std::function<void(eSettingMenus)> OnClickDetailButton;

  void InitContentUnit(IGameUI* ui);
  virtual void SetType(IGameUI* ui);
  void SetGray();

  // A row of that kind under parent, named after its member.
  template <class Row = UI_ContentsUnit_SettingElement>
  static Row* BuildUnder(platform::GameObject* parent, eSettingMenus menu) {
    auto* row = Build(parent, menu, [](platform::GameObject& go) { return go.AddComponent<Row>(); });
    return static_cast<Row*>(row);
  }

 protected:
  // Bindings of the current set-up; ended by the next one.
  platform::Lifetime& Bindings() { return bindings_; }
  void Report();

 private:
  void BindReport(platform::Button* button);
  static UI_ContentsUnit_SettingElement* Build(
      platform::GameObject* parent, eSettingMenus menu,
      const std::function<UI_ContentsUnit_SettingElement*(platform::GameObject&)>& add);

  platform::Lifetime bindings_{this};
};

}  // namespace UI
