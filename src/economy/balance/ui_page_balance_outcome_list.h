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

namespace UI {

class InfinityScrollView;
class UI_Contents_MainMenuBar;

// The writer's withdrawal requests, 30 a page, newest first, under the total ever withdrawn. The end of the list
// asks the next page until the reply's last page came; a failed page is asked again at the next end.
class UI_Page_Balance_OutcomeList : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Balance_OutcomeList";
  static constexpr int32_t REQ_ITEM_COUNT = 30;

  // From the template.
  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;
  platform::Text* textTotalTitle = nullptr;
  platform::Text* textTotal = nullptr;

  Pager pager{{.pageSize = REQ_ITEM_COUNT}};

  void InitAfterCreation(IGameUI* iGameUI) override;
  void InitPage(std::function<void()> onClickBack);
  void InitScroll();
  void SetScroll(const std::vector<WithdrawRequestStruct>& records, int32_t lastPage, bool isInit);
  void ScrollToTop() override;

  int32_t LastPage() const { return rows_.lastPage(); }
  size_t RowCount() const { return rows_.size(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine LoadFirstPage();
  void OnReachEnd();
  platform::Routine NextPage(Pager::Ticket ticket);

  LastPageRows rows_;
};

}  // namespace UI
