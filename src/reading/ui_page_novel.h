#pragma once

#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "net/messages/reading_messages.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

// A book's page. For now it holds the book's page reply and offers its writer the settings.
class UI_Page_Novel : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Novel";

  platform::Button* btnEditNovel = nullptr;

  void SetData(const BookPage_Ack& data) { data_ = data; }
  // The settings of the book, gathered and opened by the settings' own route.
  void EditNovel();

  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  BookPage_Ack data_;
};

}  // namespace UI
