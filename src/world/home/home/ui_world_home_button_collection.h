#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "net/messages/world_home_messages.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"

class IGameUI;
class IWorldHome;
struct WorldWidgetData;

namespace platform {
class Button;
class GameObject;
class Image;
struct Sprite;
class Text;
class TweenScale;
}  // namespace platform

namespace UI {

class AbstractWidget;

// The world home's see-more panel: a few more icon buttons. The first three show the catalogue's rows 6, 7 and 8;
// the second is the edit-mode button, shown to the owner only.
class UI_WorldHome_ButtonCollection : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_WorldHome_ButtonCollection";
  // Catalogue rows of the first three widgets, in order.
  static constexpr int kFixedRows[] = {6, 7, 8};
  static constexpr int kEditModeWidget = 1;

  platform::Text* txtTitle = nullptr;
  platform::Image* imgBg = nullptr;
  platform::Button* btnClose = nullptr;
  platform::TweenScale* tweenScale = nullptr;
  std::vector<AbstractWidget*> widgets;
  IGameUI* iUI = nullptr;
  platform::GameObject* objWidgetEditMode = nullptr;

  int WidgetCount() const { return static_cast<int>(widgets.size()); }

  void Initialize(IGameUI* ui, IWorldHome* home, std::function<void(AbstractWidget*)> onClickWidget);
  void Show(eWorldRole role, const std::string& title);
  void Hide();
  void SetBg(std::shared_ptr<platform::Sprite> sprite);
  void SetTitleColor(platform::Color color);
  // Every widget showing a row of the same type and action takes this row.
  void ApplyIconThem(const WorldWidgetData& row);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
