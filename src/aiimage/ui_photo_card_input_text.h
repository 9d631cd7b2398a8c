#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_group.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

class ZRInputField;

namespace UI {

// Where the user writes one photo card text and picks its alignment and colour. It opens with a box's values,
// and completing it hides it and hands the text, alignment and colour on; it has no cancel of its own.
class UI_PhotoCard_Input_Text : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_PhotoCard_Input_Text";
  static constexpr std::array<int, 3> ALIGN_OPTIONS{platform::Text::kAlignLeft, platform::Text::kAlignCenter,
                                                    platform::Text::kAlignRight};
  static constexpr platform::Color COLOR_SELECTED_ON_WHITE{186 / 255.f, 188 / 255.f, 198 / 255.f, 1};
  static constexpr int kCharacterLimit = 40;
  static constexpr int kLineLimit = 3;

  struct sColorUnit {
    platform::Button* btnColor = nullptr;
    platform::Image* imgColor = nullptr;
  };

  platform::ScrollRect* scrollRect = nullptr;
  platform::LayoutGroup* vLayoutGroup = nullptr;
  platform::Button* btnCompleteText = nullptr;
  platform::Text* txtCompleteBtn = nullptr;
  platform::Button* btnAlign = nullptr;
  platform::Image* imgAlignBtn = nullptr;
  platform::Button* btnColor = nullptr;
  platform::GameObject* objColorList = nullptr;
  ZRInputField* inputText = nullptr;
  platform::Text* txtTextCount = nullptr;
  platform::Image* imgSelectedColor = nullptr;
  platform::RectTransform* rtfSelectedColor = nullptr;
  std::vector<sColorUnit> unitColors;
  std::function<void(const std::string&, int, platform::Color)> onComplete;
  size_t alignIndex = 1;

  void Init(IGameUI* ui);
  void Show(const std::string& text, int alignOption, float r, float g, float b, float a);
  void Hide() override;
  void OnClickAlign();
  void OnClickColor();
  void OnClickColor(size_t index);
  void SetSelectedColor(size_t index, bool isSelected);
  void OnClickCompleteText();

  // Equal within a hair over the four channels.
  static bool SameColor(platform::Color a, platform::Color b);
  static std::string AlignSpriteName(int alignOption);

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void LateUpdate() override;
  void ShowAlign(int alignOption);
  void ShowCount(const std::string& text);
};

}  // namespace UI
