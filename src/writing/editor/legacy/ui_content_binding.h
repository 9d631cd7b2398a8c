#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/book_editing_messages.h"

namespace UI {

class UI_Contents_TotalDepthMenu;
class UI_Page_Binding;

// The binding form as an overlay of the binding info page: the book's title in its bar over the form.
class UI_Content_Binding : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Content_Binding";

  UI_Contents_TotalDepthMenu* top = nullptr;
  UI_Page_Binding* pageBinding = nullptr;

  void Init(const std::string& bookTitle, const std::vector<BindPageInfo>& targetPages, IGameUI* iUI);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
