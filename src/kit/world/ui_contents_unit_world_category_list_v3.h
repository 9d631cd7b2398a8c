#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kit/world/ui_contents_unit_world_setting_list.h"

namespace UI {

// The full list of one category in the link picker's second step, with its entry count and search.
class UI_ContentsUnit_World_CategoryList_V3 : public UI_ContentsUnit_World_SettingList {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_CategoryList_V3";

  platform::Text* txtListCount = nullptr;

  using UI_ContentsUnit_World_SettingList::JobSet;
  // Shows the category's entry count, then fills the list.
  void JobSet(int32_t worldKey, int32_t world_list_key, eWorldDetailCategory category, const std::string& title,
              const StudioWorldBuilding& page, int32_t paginate, WorldChoiceSubject subject) override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
