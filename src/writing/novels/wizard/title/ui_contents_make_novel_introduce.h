#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class ZRInputField;
class MakeNovelStateParam;

namespace UI {

// The introduction form of a new novel and of an edited one: a many-line input, its counters and a tip.
class UI_Contents_MakeNovel_Introduce : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_MakeNovel_Introduce";
  // In UTF-16 units, as the counters count them.
  static constexpr int kIntroduceLimit = 200;

  ZRInputField* inputField = nullptr;
  // Every label shows the same count.
  std::vector<platform::Text*> txtInputTextCount;
  platform::GameObject* objTip = nullptr;
  platform::Button* btnCloseTip = nullptr;
  platform::Text* txtTip = nullptr;

  ZRInputField* InputField() const { return inputField; }
  std::string InputString() const;
  bool IsTipShown() const { return objTip && objTip->activeSelf(); }

  // The tip's close button hides the tip, then runs onClickTip when there is one.
  void InitContents(std::function<void()> onClickTip);
  // The tip while neither an outside-link novel's nor closed; the stored text, when there is one.
  void InitStateParamData(const MakeNovelStateParam& param);

  static UI_Contents_MakeNovel_Introduce* BuildUnder(platform::GameObject* parent, std::string name);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void RefreshCounters();

  std::function<void()> onClickTip_;
};

}  // namespace UI
