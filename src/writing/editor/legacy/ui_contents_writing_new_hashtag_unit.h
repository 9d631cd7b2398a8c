#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/book_writing_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

// One genre tag of the early new-book form, with a chosen and an unchosen look. Units wait in the view pool.
class UI_Contents_Writing_New_Hashtag_Unit : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Contents_Writing_New_Hashtag_Unit";

  platform::Button* btnChoice = nullptr;
  platform::Text* txtTag = nullptr;
  platform::Text* txtTagOn = nullptr;
  platform::GameObject* goOn = nullptr;
  platform::GameObject* goOff = nullptr;
  GenreInfo Data;

  void Set(const GenreInfo& tag);
  platform::Button* BtnChoice() const { return btnChoice; }
  bool IsChoice() const { return goOn && goOn->activeSelf(); }
  void Activate();
  void Deactivate();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
