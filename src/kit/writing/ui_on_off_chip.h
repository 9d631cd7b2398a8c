#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// A tappable chip with a chosen and an unchosen look, both carrying the same label. The chips of the genre
// and tag pickers differ only in what a tap tells their owner.
class UI_OnOffChip : public Base {
 public:
  platform::RectTransform* rtRoot = nullptr;
  platform::Button* btn = nullptr;
  platform::GameObject* objOn = nullptr;
  platform::Text* txtOn = nullptr;
  platform::GameObject* objOff = nullptr;
  platform::Text* txtOff = nullptr;

  bool IsOn() const { return objOn && objOn->activeSelf(); }
  void ScrollToTop() override {}

 protected:
  void ShowOn(bool on);
  // The label on both looks, laid out again, and the chip as wide as the label and the padding.
  void SetLabel(const std::string& label, float widthPadding);

  // A chip of the given size, unchosen, its look bound to a new Chip.
  template <class Chip>
  static std::unique_ptr<platform::GameObject> BuildChipTemplate(std::string_view name, platform::Vector2 size) {
    return BuildChip(name, size, [](platform::GameObject& root) -> UI_OnOffChip* { return root.AddComponent<Chip>(); });
  }

 private:
  static std::unique_ptr<platform::GameObject> BuildChip(std::string_view name, platform::Vector2 size,
                                                         UI_OnOffChip* (*attach)(platform::GameObject& root));
};

}  // namespace UI
