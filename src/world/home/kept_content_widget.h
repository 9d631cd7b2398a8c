#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/home/abstract_widget.h"

namespace platform {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform

namespace UI {

// A widget kind whose own editing does not exist yet: it shows its row's background and text colour, and holds what
// its record stores of its own as it was read, so a page saved again writes it back unchanged.
class KeptContentWidget : public AbstractWidget {
 public:
  platform::Image* imgBg = nullptr;
  platform::Text* textMain = nullptr;
  platform::CanvasGroup* hitSwitch = nullptr;

  void SetData(std::shared_ptr<const WorldWidgetData> row) override;
  void SetData(const WidgetSaveData& record) override;
  void SetEditMode(bool isEditMode, bool isResetPosition) override;
  WidgetSaveData ToWidgetSaveData() const override;

 protected:
  // The template of a kind: the shared parts, then the background and the main text.
  template <class W>
  static std::unique_ptr<platform::GameObject> BuildKept(std::string_view name, platform::Vector2Int cellsSize) {
    auto root = BuildBase<W>(name, cellsSize);
    AddKeptParts(*root, *root->template GetComponent<W>());
    return root;
  }

 private:
  static void AddKeptParts(platform::GameObject& root, KeptContentWidget& view);

  std::vector<std::string> contents_;
  std::vector<int32_t> options_;
};

}  // namespace UI
