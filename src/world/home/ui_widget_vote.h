#pragma once

#include <memory>
#include <string_view>

#include "world/home/kept_content_widget.h"

namespace UI {

// A world home's vote; until the vote itself comes, it keeps the stored world and vote keys as read.
class UI_Widget_Vote : public KeptContentWidget {
 public:
  static constexpr std::string_view kTypeName = "UI_Widget_Vote";
  static constexpr platform::Vector2Int kSize{2, 2};

  static std::unique_ptr<platform::GameObject> BuildTemplate() { return BuildKept<UI_Widget_Vote>(kTypeName, kSize); }
};

}  // namespace UI
