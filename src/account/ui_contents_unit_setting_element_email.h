#pragma once

#include "account/ui_contents_unit_setting_element.h"

namespace UI {

// The writer's e-mail row: the plain row, and an edit button that opens the e-mail popup.
class UI_ContentsUnit_SettingElement_Email : public UI_ContentsUnit_SettingElement {
 public:
  void SetType(IGameUI* ui) override;
  void OnEditEmail(IGameUI* ui);
};

}  // namespace UI
