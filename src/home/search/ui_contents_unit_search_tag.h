#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "platform/scene/widgets.h"

namespace UI {

// A tag found by the search, shown as its text; a tap reports the tag's key and text.
class UI_ContentsUnit_Search_Tag : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Search_Tag";

  platform::Text* textTag = nullptr;
  platform::Button* btnCell = nullptr;

  std::function<void(int tagKey, const std::string& tag)> onClick;
  int tagKey = -1;
  std::string tag;

  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
