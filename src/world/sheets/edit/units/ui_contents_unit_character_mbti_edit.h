#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "world/sheets/edit/units/mbti.h"
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace UI {

// The edit unit of the MBTI type: four axis controls over pairs 0 to 3 ("EI", "SN", "TF", "JP", letters in lower
// case). Contents that are not exactly four pairs get the defaults e, s, t, j at binding.
class UI_ContentsUnit_Character_Mbti_Edit : public UI_ContentsUnit_Edit {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Character_Mbti_Edit";

  platform::Text* txtTitle = nullptr;
  platform::Text* txtSub = nullptr;
  std::array<Mbti, 4> mbtis;

  void InitAfterCreation(IGameUI* iGameUI) override;
  bool IsDataExisted() const override;
  std::string Title() const override;
  void Set(std::shared_ptr<WorldCharacterComponent> data, int32_t category, const std::string& categoryTitle) override;
  void Unset() override;
  // "[ESTJ <the type's description>]": the letters upper-cased, with the text of "MBTI_Desc_" and the letters.
  std::string Value() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
