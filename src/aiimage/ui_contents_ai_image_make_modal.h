#pragma once

#include <memory>

#include "aiimage/components/ui_component_making.h"
#include "platform/rx/subject.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"

class IGameUI;

namespace UI {

// The sheet that slides up over the preset making page in expert mode to weight one option: its template, its
// weight and the remaining points, with plus and minus moving one point at a time between the budget and the
// option. The page keeps it hidden, binds it to its remaining points once (Init) and opens it for a unit (Show).
class UI_Contents_AIimage_Make_Modal : public platform::Component {
 public:
  static constexpr platform::Color COLOR_DISABLE{186 / 255.f, 188 / 255.f, 198 / 255.f, 1};
  static constexpr platform::Color COLOR_ENABLE{0, 0, 0, 1};
  static constexpr int kBudget = 5;
  static constexpr float kSlideSeconds = 0.25f;
  static constexpr float kSlideDistance = 700;
  static constexpr float kBgAlpha = 0.6f;

  platform::TweenPosition* tweenMenuPos = nullptr;
  platform::TweenAlpha* tweenBgAlpha = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtValue = nullptr;
  platform::Text* txtAvaliablePoint = nullptr;
  platform::Button* btnClose = nullptr;
  platform::Button* btnPlus = nullptr;
  platform::Button* btnMinus = nullptr;
  platform::Image* imgPlusBtn = nullptr;
  platform::Image* imgMinusBtn = nullptr;

  void Init(IGameUI* iUI, platform::ReactiveProperty<int>& weightPoint);
  void Show(Abstract_UI_ContentsUnit_Making* unit);
  void Hide();
  void OnClickPlus();
  void OnClickMinus();
  void ChangeButtonColor();

  bool IsPlayForward() const { return isPlayForward; }
  // The unit being weighted; none once it is gone.
  Abstract_UI_ContentsUnit_Making* TargetUnit() const { return targetObject ? targetUnit : nullptr; }

  // Built hidden, as the page keeps it until a unit is chosen.
  static std::unique_ptr<platform::GameObject> BuildTemplate();
  // Puts a hidden sheet over the page, bound to its remaining points, and makes openSheet open it on a unit;
  // openSheet does nothing once the sheet is gone.
  static UI_Contents_AIimage_Make_Modal* AttachTo(platform::GameObject& page, IGameUI* iUI,
                                                  platform::ReactiveProperty<int>& weightPoint,
                                                  OpenWeightSheet& openSheet);

 protected:
  void Awake() override;

 private:
  int Weight() const;
  void ShowValue();

  IGameUI* iUI = nullptr;
  platform::ReactiveProperty<int>* reactiveWeightPoint = nullptr;
  bool isPlayForward = false;
  Abstract_UI_ContentsUnit_Making* targetUnit = nullptr;
  // Lapses when the unit's object goes, so a sheet left open never writes through a gone unit.
  platform::ObjectRef targetObject;
};

}  // namespace UI
