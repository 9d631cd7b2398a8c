#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/disposable.h"
#include "platform/runtime/routine.h"
#include "platform/scene/math.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
class UIPolygon;
}  // namespace platform

namespace UI {

class UI_ContentsUnit_Character_Stat_Button_Edit;
class UI_Popup_Character_Modal_Menu;

// The edit unit of a stat chart: three to six named levels (pair key = name, value = level 0 to 100) drawn as a
// radar chart (an outline, a filled polygon with a corner at each level, a dot and a name label per stat) with one
// button per stat below it. Stats are added and removed within the bounds; a stat's button opens the stat editing
// popup.
class UI_ContentsUnit_Character_Stat_Edit : public UI_ContentsUnit_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Stat_Edit";

  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;
  platform::Button* btnAdd = nullptr;
  platform::Text* txtAddBtn = nullptr;
  platform::UIPolygon* uiStat = nullptr;
  // Rotation of the polygon per stat count, indexed by count - 3. The polygon graphic already puts corner 0 straight
  // up, where dot 0 sits, so no count needs a turn.
  std::array<float, 4> statRots{0, 0, 0, 0};
  platform::GameObject* goCircle = nullptr;
  platform::GameObject* goText = nullptr;
  platform::Color backColor{0.85f, 0.85f, 0.85f, 1};
  // The chart's vertical position per stat count.
  std::map<int, float> offsets{{3, -20}, {4, 0}, {5, -10}, {6, 0}};
  platform::RectTransform* rtStatArea = nullptr;
  platform::RectTransform* rtStat = nullptr;
  platform::RectTransform* rtStatBtns = nullptr;
  platform::RectTransform* rtContent = nullptr;
  float statMax = 100;
  float statCountMin = 3;
  float statCountMax = 6;
  float statAreaMinHeight = 150;
  float offset = 20;

  void InitAfterCreation(IGameUI* iGameUI) override;
  std::string Title() const override;
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  void Unset() override;

  // Appends a stat (the text of "Chr_Cmpt_Stat", level 50) when there are fewer than the most, and redraws.
  void AddStat(std::function<void()> onCompleted);
  // Removes the stat of that button when there are more than the fewest, and redraws.
  void RemoveStat(UI_ContentsUnit_Character_Stat_Button_Edit* button, std::function<void()> onCompleted);
  // Clears and redraws everything, buttons included.
  void SetStats();
  void HideAllCloseBtn();
  void ShowAllCloseBtn();
  void UpdateSize();

  const std::vector<platform::GameObject*>& ListCircle() const { return listCircle_; }
  const std::vector<platform::GameObject*>& ListText() const { return listText_; }
  const std::vector<platform::GameObject*>& ListLine() const { return listLine_; }
  const std::vector<UI_ContentsUnit_Character_Stat_Button_Edit*>& Units() const { return units_; }
  // The polygon's corner distances (0 to 1), the first repeated at the end; its side count and rotation.
  const std::vector<float>& Distances() const { return distances_; }
  int Sides() const { return sides_; }
  float Rotation() const { return rotation_; }
  // Whether a drawing routine is on its way (it waits for new buttons).
  bool IsDrawing() const { return drawing_.IsRunning(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void LateUpdate() override { UpdateSize(); }

 private:
  void StartDraw(std::function<void()> onCompleted);
  platform::Routine Draw();
  platform::Routine CreateUnit(size_t index);
  void PlaceDotsAndLabels();
  // A new dot or label with the look of the template one.
  static platform::GameObject* CopyOf(platform::GameObject* model, platform::GameObject* parent);
  void DrawOutline();
  void DrawPolygon();
  void RemoveDrawing();
  void GiveBackButtons();
  void OnStat(UI_ContentsUnit_Character_Stat_Button_Edit* button);
  void OnStatConfirmed(UI_ContentsUnit_Character_Stat_Button_Edit* button, int level);
  size_t StatCount() const { return data ? data->contentList.size() : 0; }

  std::vector<platform::GameObject*> listCircle_;
  std::vector<platform::GameObject*> listText_;
  std::vector<platform::GameObject*> listLine_;
  std::vector<UI_ContentsUnit_Character_Stat_Button_Edit*> units_;
  // The remove and the stat tap of each button, in the order of units_.
  std::vector<std::array<platform::Disposable, 2>> buttonWiring_;
  std::vector<platform::Vector2> outer_;
  std::vector<float> distances_;
  int sides_ = 0;
  float rotation_ = 0;
  platform::RoutineHandle drawing_;
  std::function<void()> drawCompleted_;
};

}  // namespace UI
