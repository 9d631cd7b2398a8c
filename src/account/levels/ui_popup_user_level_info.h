#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_TotalDepthMenu;

// How user levels grow: a titled sheet with two guide texts. Made for each opening, destroyed by its closing.
class UI_Popup_UserLevel_Info : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_UserLevel_Info";
  static constexpr float kEntryTweenSeconds = 0.25f;

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  platform::Text* txtGuide_1 = nullptr;
  platform::Text* txtGuide_2 = nullptr;

  // Shows the sheet with its entry slide from the bottom; null when none could be made.
  static UI_Popup_UserLevel_Info* Open(IGameUI* iGameUI);
  void ClosePopup();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void Update() override;

 private:
  platform::Routine CloseRoutine();
  bool closing_ = false;
};

}  // namespace UI
