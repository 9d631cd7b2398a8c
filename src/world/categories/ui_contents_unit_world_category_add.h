#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "kit/world/e_world_detail_category.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// One button of the category add block: its kind's name in an on and an off look; only the on look takes taps.
class UI_ContentsUnit_WorldCategory_Add : public platform::Component {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_WorldCategory_Add";

  // From the template.
  platform::GameObject* objOff = nullptr;
  platform::Text* textOff = nullptr;
  platform::GameObject* objOn = nullptr;
  platform::Text* textOn = nullptr;
  platform::Button* btnSelect = nullptr;
  eWorldDetailCategory category = eWorldDetailCategory::Max;

  eWorldDetailCategory Category() const { return category; }
  int32_t WorldKey() const { return worldKey; }

  void SetData(int32_t worldKey, bool active, std::function<void(eWorldDetailCategory)> onClick,
               std::function<void()> onCompleteAdd);
  std::string GetCategoryName() const;

  static std::unique_ptr<platform::GameObject> Build(const std::string& name, eWorldDetailCategory kind);

 protected:
  void Awake() override;

 private:
  int32_t worldKey = -1;
  std::function<void(eWorldDetailCategory)> onClick_;
};

}  // namespace UI
