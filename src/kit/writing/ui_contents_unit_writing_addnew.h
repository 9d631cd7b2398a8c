#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// The add-new tile of a book list cell. Its button takes the first action it is given and keeps it.
class UI_ContentsUnit_Writing_Addnew : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Writing_Addnew";

  platform::Button* btnAddNew = nullptr;
  platform::Button* BtnAddNew() const { return btnAddNew; }

  // Binds a tap to onClick when no action is bound yet; a later call does nothing.
  void SetButtonAction(std::function<void()> onClick);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 private:
  std::function<void()> onClickButtonAddNew;
};

}  // namespace UI
