#pragma once

#include <memory>
#include <string>

#include "app/lists/loop_cell_base.h"
#include "platform/rx/subject.h"

namespace platform {
class GameObject;
class LayoutElement;
class Text;
class VerticalLayoutGroup;
}  // namespace platform

namespace Test {

// The record of one row of the expandable-row test list.
struct CellDataTest {
  std::string name;
};

// An expandable row of the list test scene: its height and the spacing of its column follow two observable values,
// which a fold-out tweens between the closed row and the row with its sub contents shown.
class UI_Cell_Test : public LoopCellBase {
 public:
  static constexpr float MAIN_CONTENT_HEIGHT = 50;
  static constexpr float SUB_CONTENT_HEIGHT = 30;
  static constexpr float kClosedSpacing = -30;
  static constexpr double kShowSeconds = 0.5;
  static constexpr double kHideSeconds = 0.3;

  platform::Text* textName = nullptr;
  platform::LayoutElement* layoutElement = nullptr;
  platform::GameObject* objSubContents = nullptr;
  platform::VerticalLayoutGroup* verticalLayoutGroup = nullptr;
  platform::ReactiveProperty<float> height{MAIN_CONTENT_HEIGHT};
  platform::ReactiveProperty<float> spacing{kClosedSpacing};
  int subContentCount = 5;

  void OnUpdateScroll(int idx, const UI::CellRow& data, IGameUI* iUI) override;
  void ShowSubContents();
  // Folds the row back, then hides the sub contents once the fold has had its time.
  platform::Routine HideSubContents();

 protected:
  void Awake() override;

 private:
  // Moves both values to their targets in even steps over seconds of game time.
  platform::Routine Fold(float toHeight, float toSpacing, double seconds);

  platform::RoutineHandle fold_;
};

}  // namespace Test
