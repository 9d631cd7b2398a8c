#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_TotalDepthMenu;

// The paid-serialisation request page, shown over the novel settings screen without a state of its own: it
// slides in from the right; its request button hands the book key on and closes it, as its close button does.
class UI_Page_Request_Charge : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Request_Charge";
  static constexpr float kSlideSeconds = 0.25f;

  UI_Contents_TotalDepthMenu* topUI = nullptr;
  platform::Button* btnRequest = nullptr;
  // -1 until InitPage.
  int bookKey = -1;

  void InitPage(int bookKey, std::function<void(int)> onRequest);
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine Close();

  std::function<void(int)> onRequest_;
  bool closing_ = false;
};

}  // namespace UI
