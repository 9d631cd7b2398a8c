#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "net/messages/world_home_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Contents_MainMenuBar;
class UI_ContentsUnit_Mailbox;

// The postbox: 20 entries a page, further pages at the end of the list until a short or empty one. A gift is
// received by confirming it; an AI image result opens the result screen with its images.
class UI_Page_Mailbox : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Mailbox";
  static constexpr int kPageSize = 20;
  static constexpr float kToastSeconds = 2;
  // Confirm answers with their own message.
  static constexpr int kErrAlreadyReceived = 78;
  static constexpr int kErrWithMessage = 74;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;

  Pager pager{{.pageSize = kPageSize}};

  // Set by the state.
  std::function<void()> onClickBack;

  void InitAfterCreation(IGameUI* iGameUI) override;
  // The first page: replaces every row; no entries shows the empty postbox without paging.
  void SetData(const std::vector<WorldMailboxStructure>& entries);
  void CompleteReload();
  void ScrollToTop() override;
  void OnReachEndOfScroll();
  void OnAddUnit(platform::GameObject& cell);
  void OnClickUnit(UI_ContentsUnit_Mailbox& cell);
  void GoToAIimageResult(int32_t taskId, const std::string& property);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  TapLatch confirmLatch_;
  platform::Routine NextPage(Pager::Ticket ticket);
  // Sends the confirm of the entry; a gift shows its outcome, an AI result opens on success.
  platform::Routine Confirm(int32_t postboxKey, int32_t sendType);
  // The answered entry replaces its row's record, and the cells in view show the rows again.
  void Refill(const WorldMailboxStructure& entry);
  void ShowConfirmError(int code);
  bool OnRefresh();
};

}  // namespace UI
