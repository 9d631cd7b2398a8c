#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

// One recommended tag of the search page, "# " and its name; a tap hands the tag to the page.
class UI_ContentsUnit_Recommend_Tag : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Recommend_Tag";

  platform::Button* btnTag = nullptr;
  platform::Text* textTagName = nullptr;

  std::optional<WorldTagRecommendStructure> data;

  // Without data the view hides itself.
  void InitContentsUnit(const WorldTagRecommendStructure* tag,
                        std::function<void(const WorldTagRecommendStructure&)> onClick);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  std::function<void(const WorldTagRecommendStructure&)> onClick_;
};

}  // namespace UI
