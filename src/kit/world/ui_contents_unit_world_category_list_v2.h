#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kit/world/ui_contents_unit_world_setting_list.h"

namespace platform {
class LoopScrollRect;
}

namespace UI {

// One category row of the link picker's first step: the category's title, its first entries in a list of its
// own and a button to see them all.
class UI_ContentsUnit_World_CategoryList_V2 : public UI_ContentsUnit_World_SettingList {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_World_CategoryList_V2";

  platform::LoopScrollRect* lScrlRect = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Button* btnMore = nullptr;
  platform::Button* BtnMore() const { return btnMore; }

  using UI_ContentsUnit_World_SettingList::JobSet;
  // Titles the row by the category's kind, or by its own title for a custom category, then fills it.
  void JobSet(int32_t worldKey, int32_t world_list_key, eWorldDetailCategory category, const std::string& title,
              const StudioWorldBuilding& page, int32_t paginate, WorldChoiceSubject subject) override;
  // Drags the row's list does not use go to the nearest enclosing list.
  void SetParentManual();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  // The template's title text, kept as it came.
  std::string txtFormat;
};

}  // namespace UI
