#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
}

namespace UI {

class InfinityScrollView;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;

// The energy history: energy bought with coins on the first tab, energy spent on the second, one list each, both
// loaded when the screen opens and paged 30 rows at a time, one page at a time.
class UI_Page_Energy_History : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Energy_History";
  static constexpr int kPageSize = 30;
  // A page shorter than this ends its list.
  static constexpr size_t kFullPage = 20;
  static constexpr int kEnergyChargeType = 41;

  // One tab's list.
  struct Tab {
    InfinityScrollView* list = nullptr;
    platform::GameObject* objEmpty = nullptr;
    platform::Text* txtEmpty = nullptr;
    std::vector<CellRow> rows;
    int page = 1;
    bool endOfData = false;
    bool asking = false;
  };

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::Text* txtNotice = nullptr;
  std::array<Tab, 2> tabs;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  // Both tabs' first pages, under the loading cover (touches pass); the tab 0 list shows at the end.
  platform::Routine LoadFirstPages();
  void OnClickTab(int index);
  void SetData_Charge(const std::vector<CoinUseHistoryStructure>& records);
  void SetData_Use(const std::vector<CoinUseHistoryStructure>& records);
  void CompletedDataSettings();
  void OnReachEndOfScroll_Charge() { StartRoutine(NextPage(0)); }
  void OnReachEndOfScroll_Use() { StartRoutine(NextPage(1)); }
  void ScrollToTop() override;

  // "yy.MM.dd" with the year's last two digits without a leading zero; empty when the text is no date.
  static std::string DateText(const std::string& createDt);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine NextPage(int tab);
  void Fill(int tab, const std::vector<CoinUseHistoryStructure>& records, bool append);
  int shownTab_ = 0;
};

}  // namespace UI
