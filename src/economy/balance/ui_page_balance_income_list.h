#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/views/ui_base.h"
#include "economy/balance/last_page_rows.h"
#include "net/messages/writer_income_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

// The periods of the monthly income: the value is what the requests send, the name completes the text keys.
enum class ePaymentsPeriodsType : int32_t { CurrentMonth = 1, PrevMonth = 2 };

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Common_Tab_Bar;
class UI_Contents_MainMenuBar;

// The writer's income by month: a tab for this month and one for the previous, each with the month's total and
// its records, 150 a page. The end of the list asks the next page until the reply's last page came; a failed
// page is asked again at the next end.
class UI_Page_Balance_IncomeList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance_IncomeList";
  static constexpr int32_t REQ_ITEM_COUNT = 150;

  // From the template.
  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  ScrollTopChecker* topChecker = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;
  platform::Text* textPeriodTitle = nullptr;
  platform::Text* textMonthTotal = nullptr;
  platform::Text* textGuide = nullptr;

  Pager pager{{.pageSize = REQ_ITEM_COUNT}};

  void InitAfterCreation(IGameUI* iGameUI) override;
  void InitPage(std::function<void()> onClickBack);
  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  // Asks the month's total, then its first page; onFinish runs once that page answered or failed.
  platform::Routine RequestData(std::function<void()> onFinish, bool isInit);
  // Page 1 of the current month again, for a pull to refresh; the indicator ends whatever the replies hold.
  platform::Routine RefreshCurrentScroll(std::function<void()> onFinish);
  void SetScroll(const std::vector<IncomeStructure>& records, int32_t lastPage, bool isInit);
  void ScrollToTop() override;

  int32_t Period() const { return period_; }
  size_t RowCount() const { return rows_.size(); }

  // "CurrentMonth" or "PrevMonth", as the text keys end.
  static const char* PeriodName(int32_t period);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void ClearList();
  void OnReachEnd();
  platform::Routine NextPage(Pager::Ticket ticket);

  LastPageRows rows_;
  int32_t period_ = -1;
};

}  // namespace UI
