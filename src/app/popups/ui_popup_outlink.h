#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/book_white_domain_ack.h"
#include "platform/scene/game_object.h"

namespace UI {

class UI_Contents_TotalDepthMenu;

// The list of outside domains a writer may link to. Closing destroys it, so each opening starts
// from the template again.
class UI_Popup_Outlink : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Outlink";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  // The template row: hidden once filled, copied for every domain.
  platform::GameObject* domainElement = nullptr;
  // Builds a copy of the template row (the toolkit has no object copy of its own).
  std::function<std::unique_ptr<platform::GameObject>()> buildDomainElement;

  void InitPopup(const std::vector<BookWhiteDomain_Ack>& domainList);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();
};

}  // namespace UI
