#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/service_messages.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;
class UI_Contents_Setting_Notice;

// The notices the opener loaded, as cards; a notice named by its key is scrolled to and opened.
class UI_Page_Settings_Notice : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Settings_Notice";

  UI_Contents_MainMenuBar* topUI = nullptr;
  UI_Contents_Setting_Notice* loginInfo = nullptr;
  InfinityScrollView* scrollView = nullptr;

  void InitPage(const std::vector<InquiryStructure>& datas, IGameUI* ui);
  void Focus(int notice_key);
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine FocusImpl(int notice_key);
};

}  // namespace UI
