#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/widgets.h"
#include "world/sheets/view/ui_contents_unit_view.h"

namespace UI {

// The four MBTI letters and their description.
class UI_ContentsUnit_Character_Mbti_View : public UI_ContentsUnit_View {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Mbti_View";
  // The template's text: {0} the letters, {1} the description.
  static constexpr std::string_view kFormat = "{0} {1}";

  platform::Text* txtContents = nullptr;

  void Set(const WorldCharacterComponent& component, const ManageWorldCategoryDetailStateParam& param,
           std::shared_ptr<ActionStream> actions) override;
  void Unset() override;

  // The letters and the description of a page's MBTI text such as "[INTJ] planner".
  static std::pair<std::string, std::string> SplitPageMbti(const std::string& pageMbti);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  std::string strFormat;
};

}  // namespace UI
