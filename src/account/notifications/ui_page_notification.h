#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "net/messages/service_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Contents_MainMenuBar;

// The notifications the server keeps for the user, in its order. A tap on one opens the screen its action names,
// as an opened push would; creating the page clears the main screen's new-notification mark.
class UI_Page_Notification : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Notification";

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;
  platform::GameObject* objAdBanner = nullptr;

  // Set by the state.
  std::function<void()> onClickBack;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetData(const std::vector<NotiRequestStruct>& notif);
  void OnClickNoti(const std::string& stateContent);
  void CompleteReload();
  void ScrollToTop() override;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  bool OnRefresh();
  // Holds the tap latch until what the tap asked for has answered, or the page is no longer shown.
  platform::Routine WaitForOpening();

  TapLatch openLatch_;
  std::vector<CellRow> cells_;
};

}  // namespace UI
