#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ui_polygon.h"
#include "platform/scene/widgets.h"
#include "world/sheets/view/ui_contents_unit_view.h"

namespace UI {

class UI_ContentsUnit_Character_Stat_Button_View;

// The view unit of a stat chart: three to six named values from 0 to 100 drawn as a radar chart (an outline, a
// filled polygon with a corner at each value's share of the radius, a marker at each corner and the stat's name
// outside it) above one text row per stat. The unit grows with its rows.
class UI_ContentsUnit_Character_Stat_View : public UI_ContentsUnit_View {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Stat_View";
  // Side counts the rotations are given for.
  static constexpr int kLeastSides = 3;
  static constexpr int kMostSides = 6;

  // Parts and settings of the template.
  platform::RectTransform* rtStatArea = nullptr;
  platform::RectTransform* rtStat = nullptr;
  platform::RectTransform* rtStatBtns = nullptr;
  platform::RectTransform* rtContent = nullptr;
  platform::UIPolygon* uiStat = nullptr;
  // The filled polygon's rotation for each side count, from 3 sides on.
  std::array<float, kMostSides - kLeastSides + 1> statRots{};
  platform::GameObject* goCircle = nullptr;
  platform::GameObject* goText = nullptr;
  platform::Color backColor{0.8f, 0.8f, 0.8f, 1};
  // The chart's vertical place for a number of stats.
  std::map<int, float> offsets;
  float statMin = 0;
  float statMax = 100;
  float statCountMin = kLeastSides;
  float statCountMax = kMostSides;
  float statAreaMinHeight = 150;
  float offset = 20;

  // What the last drawing placed.
  std::vector<platform::RectTransform*> ListCircle;
  std::vector<platform::RectTransform*> ListText;
  std::vector<platform::RectTransform*> ListLine;
  std::vector<UI_ContentsUnit_Character_Stat_Button_View*> Units;
  float statBtnsY = 0;

  void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
           std::shared_ptr<ActionStream> actions) override;
  void Unset() override;
  void SetStats();
  // Draws the chart after the rows have come; onCompleted, when given, runs at the end.
  platform::Routine UpdateStatsVisual_V2(std::function<void()> onCompleted);
  // True once the last drawing has placed its outline and polygon.
  bool Drawn() const { return drawn_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  platform::Routine UpdateCircleAndText(std::vector<float>* distances, std::vector<platform::Vector2>* corners);
  platform::Routine CreateUnit(int index);
  void MakeLines(const std::vector<platform::Vector2>& corners, platform::Color colour);
  void InitCircles();
  void InitTexts();
  void InitLines();
  void InitUnits();
  void DestroyUnits();
  void RemoveCircles();
  void RemoveTexts();
  void RemoveLines();

  platform::RoutineHandle drawing_;
  bool drawn_ = false;
};

}  // namespace UI
