#pragma once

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

// The coin history: coin purchases on the first tab, spendings on the second, in one list emptied and reloaded on
// each tab change and paged 50 rows at a time as its end is reached.
class UI_Page_Coin_History : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Coin_History";
  static constexpr int REQ_ITEM_COUNT = 50;
  static constexpr int kEnergyChargeType = 41;

  // From the template.
  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  platform::Text* txtNotice = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* txtEmpty = nullptr;
  InfinityScrollView* scrollView = nullptr;

  int currentTabIndex = -1;
  int currentPage = 1;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }
  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void SetData(const std::vector<CoinChargeHistoryStructure>& records, int lastPage);
  void SetData(const std::vector<CoinUseHistoryStructure>& records, int lastPage);
  void ScrollToTop() override;
  // The end of the list: the next page, when there is one and no page is being asked.
  void OnReachEndOfScroll();

  // The description of a spending.
  static std::string GetItemName(const std::string& rawString, int chargeType, bool isAd);
  // A record's date as the rows keep it: the short date "yyyy-MM-dd" with slashes; empty when it does not read.
  static std::string ShortDate(const std::string& createDt);

  bool HasEndAction() const;
  bool IsPageOut() const { return !isReady_; }
  // Where the list was placed after the last further page, as a part of its rows.
  float LastPlacedPosition() const { return lastPlaced_; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine LoadPage(int tab, int page, std::function<void()> onFinish);
  void SetEndAction(bool on);
  void ShowRows();

  std::vector<CellRow> rows_;
  int lastPage_ = 1;
  bool isReady_ = true;
  float lastPlaced_ = 0;
  // Each tab change numbers its requests: an answer for a tab left behind is dropped.
  int generation_ = 0;
};

}  // namespace UI
