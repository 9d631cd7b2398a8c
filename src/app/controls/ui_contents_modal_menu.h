#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/ui_contents_unit_modal_menu.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// The slide-up action menu a page opens from its top bar or a list row. Rows are filled by index;
// the menu closes itself on every screen change, so it never survives one.
class UI_Contents_Modal_Menu : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Modal_Menu";
  static constexpr int kRowCount = 6;
  // Bottom insets of the row stack: one row, and more than one.
  static constexpr int kSingleRowBottom = 85;
  static constexpr int kRowsBottom = 35;

  platform::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
  std::vector<UI_ContentsUnit_Modal_Menu*> units;
  platform::TweenPosition* tweenMenuPos = nullptr;
  platform::TweenAlpha* tweenBgAlpha = nullptr;
  platform::Button* btnClose = nullptr;
  IGameUI* iUI = nullptr;
  // Raised when the hide slide has ended.
  std::function<void()> onHide;

  // Highest row index filled since the last reset.
  int MaxIndex() const { return maxIndex; }
  // True while shown or showing.
  bool IsPlayForward() const { return isPlayForward; }

  void Init(IGameUI* ui);
  void ResetIndex() { maxIndex = 0; }
  void SetData(int index, UI_ContentsUnit_Modal_Menu::eType type, const std::string& title,
               std::function<void(int)> onClick);
  // Refills a row already in use; its callback stays.
  void SetData(int index, UI_ContentsUnit_Modal_Menu::eType type, const std::string& title);
  void SetNew(int index, bool isNew);
  void Show();
  void Hide();

  // The menu's tree with rowCount rows, hidden; page templates adopt it.
  static std::unique_ptr<platform::GameObject> BuildTemplate(int rowCount = kRowCount);

 protected:
  void Awake() override;

 private:
  bool IsRow(int index) const { return index >= 0 && static_cast<size_t>(index) < units.size() && units[index]; }
  void RefreshLayout();

  int maxIndex = 0;
  bool isPlayForward = false;
};

}  // namespace UI
