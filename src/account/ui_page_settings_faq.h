/*
 * Declares the question list page, where InitPage supplies the entries, title and back tap, and
 * Awake wires the tap that scrolls to the top.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/service_messages.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_Contents_Setting_FAQ;

// The frequently asked questions the opener loaded, as cards.
class UI_Page_Settings_FAQ : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_FAQ";

  UI_Contents_MainMenuBar* topUI = nullptr;
  UI_Contents_Setting_FAQ* loginInfo = nullptr;
  // The list that ScrollToTop moves; BuildTemplate puts loginInfo on the same object.
  InfinityScrollView* scrollView = nullptr;

  void InitPage(const std::vector<FaqStructure>& datas, IGameUI* ui);
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
};

}  // namespace UI
