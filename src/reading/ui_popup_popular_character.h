#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/popups/ui_popup_common.h"
#include "net/messages/studio_messages.h"

namespace UI {

class UI_ContentsUnit_World_CategoryDetail_Simple_V1;

// Asks the reader to vote for one character of the chapter: its card (title and cover) under the title.
class UI_Popup_PopularCharacter : public UI_Popup_Common {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_PopularCharacter";

  UI_ContentsUnit_World_CategoryDetail_Simple_V1* unit = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // Shows data on the card, then the texts and the buttons as any common popup.
  UI_Popup_Default* Set(const std::string& txtTitle, const std::string& txtContents,
                        const StudioWorldBuildingData& data, ePopupBtnType btnType);
  using UI_Popup_Default::Set;

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
