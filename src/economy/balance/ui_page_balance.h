#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

namespace UI {

class UI_Contents_MainMenuBar;

// The writer's balance: the withdrawable amount, whether a withdrawal can be asked now (or why not), and the
// buttons to the request form and the two histories.
class UI_Page_Balance : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance";
  // Below this a withdrawal cannot be asked.
  static constexpr int32_t kMinimumWithdraw = 15000;
  // Requests are taken on these days of the month only.
  static constexpr int kLastRequestDay = 5;

  // What the balance allows: the request button, or the notice saying why not.
  struct BalanceView {
    bool showRequest = false;
    bool showNotice = false;
    std::string noticeKey;
  };
  static BalanceView Decide(bool isCheckBeforeWithdraw, int32_t amount, int32_t allow, int dayOfMonth);

  // From the template.
  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  platform::Text* textTotalTitle = nullptr;
  platform::Text* textBalance = nullptr;
  platform::Text* textGuide = nullptr;
  platform::GameObject* objNotice = nullptr;
  platform::Text* textNotice = nullptr;
  platform::Button* btnRequest = nullptr;
  platform::Button* btnIncome = nullptr;
  platform::Button* btnOutcome = nullptr;
  platform::Text* textRequest = nullptr;
  platform::Text* textIncome = nullptr;
  platform::Text* textOutcome = nullptr;

  // Set by the state.
  std::function<void()> onClickRequest;
  std::function<void()> onClickIncome;
  std::function<void()> onClickOutcome;

  // The top bar, the back action and the values the screen opened with; the withdrawal check is the contents
  // configuration's switch.
  void InitPage(int32_t amount, int32_t allow, bool isCheckBeforeWithdraw, std::function<void()> onClickBack);
  void SetBalanceData(int32_t amount, int32_t allow);
  // Asks the balance again and shows what the backend holds now.
  void Refresh();
  void ScrollToTop() override {}

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  bool isCheckBeforeWithdraw_ = false;
};

}  // namespace UI
