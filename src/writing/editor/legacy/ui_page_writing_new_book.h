#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "app/views/ui_header.h"

namespace UI {

class UI_Contents_MainMenuBar;
class UI_Contents_Writing_NewBook;

// The page of the early new-book form's first part: a top bar with back and title over the form panel.
class UI_Page_Writing_NewBook : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writing_NewBook";
  static constexpr UIHeader::EName kName = UIHeader::EName::UI_Page_Writing_NewBook;

  UI_Contents_Writing_NewBook* uiContents = nullptr;
  UI_Contents_MainMenuBar* uiBar = nullptr;

  UI_Contents_Writing_NewBook* UiContents() const { return uiContents; }
  UI_Contents_MainMenuBar* UiBar() const { return uiBar; }

  void InitAfterCreation(IGameUI* ui) override;
  UI_Page_Writing_NewBook* Init(const std::string& title, std::function<void()> onBack);
  // Nothing to scroll: the form fits the page.
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
