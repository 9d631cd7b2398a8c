/*
 * Shows the writer's withdrawal requests as a paged list under their total. InitPage sets up the
 * top bar and calls InitScroll, which resets the pager and rows and starts LoadFirstPage. Later
 * pages start at the end of the list, where OnReachEnd takes a ticket from the pager and hands it
 * to NextPage. Both loads pass their records to SetScroll, which gives them to rows_ together with
 * the pager, so these two must be cleared together.
 */
#include "economy/balance/ui_page_balance_outcome_list.h"

#include <optional>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/balance/ui_contents_unit_outcome_list.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"

namespace UI {

namespace {
constexpr platform::Vector2 kTotalPos{0, 740};
}  // namespace

void UI_Page_Balance_OutcomeList::Awake() {
  Base::Awake();
  // Bound once here, whereas the back action is replaced by each InitPage.
  if (uiTopBar) uiTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  if (textTotalTitle) textTotalTitle->text = TxtMgr::Get("TotalSumTitle");
  ListPage::BindList(Ref(), scrollView, nullptr, [this] { OnReachEnd(); });
}

void UI_Page_Balance_OutcomeList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

void UI_Page_Balance_OutcomeList::InitPage(std::function<void()> onClickBack) {
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    uiTopBar->SetTitle(TxtMgr::Get("Balance_Outcome_History"));
    uiTopBar->onClickBack = std::move(onClickBack);
  }
  InitScroll();
}

void UI_Page_Balance_OutcomeList::InitScroll() {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  pager.Clear();
  rows_.Clear();
  // Comes last because StopAllRoutines above would end this load too, and the new rows need a
  // cleared pager.
  StartRoutine(LoadFirstPage());
}

// Asks for page 1 directly, without a pager ticket; the pager is passed on only with the records,
// in SetScroll.
platform::Routine UI_Page_Balance_OutcomeList::LoadFirstPage() {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqWithdrawRequestList, REQ_ITEM_COUNT, 1);
  // A refused or failed first page changes nothing.
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  const WithdrawRequestList_Ack& ack = *answer.reply;
  // Written before the records are looked at, so the total also appears when the list is empty.
  if (textTotal) textTotal->text = TxtMgr::Get("Balance_PriceAmount", ack.sum_price);
  // The list and the empty view are switched in opposite ways, so one shows at a time. The list is
  // turned on again here after an earlier empty answer had hidden it.
  const bool any = !ack.withdrawrequest.data.empty();
  if (scrollView) scrollView->gameObject().SetActive(any);
  if (objEmpty) objEmpty->SetActive(!any);
  // isInit is true here and false in NextPage, which tells rows_ whether a new list begins or an
  // existing one goes on.
  if (any) SetScroll(ack.withdrawrequest.data, ack.withdrawrequest.last_page, true);
}

void UI_Page_Balance_OutcomeList::SetScroll(const std::vector<WithdrawRequestStruct>& records, int32_t lastPage,
                                            bool isInit) {
  rows_.Show(records, lastPage, isInit, {scrollView, objEmpty, &pager, iGameUI});
}

void UI_Page_Balance_OutcomeList::OnReachEnd() {
  // Begin decides whether another page may be asked for; without a ticket the event is ignored.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_Balance_OutcomeList::NextPage(Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqWithdrawRequestList, REQ_ITEM_COUNT, ticket.page);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // A ticket taken from Begin ends in Fail here or in Accept below. Leaving without either would
    // keep the pager waiting for this page.
    pager.Fail(ticket);
    co_return;
  }
  // Refers into the reply held by answer, so it is valid only as long as answer lives.
  const std::vector<WithdrawRequestStruct>& records = answer.reply->withdrawrequest.data;
  // A ticket the pager refuses adds no rows, even though the reply itself was good.
  if (!pager.Accept(ticket, static_cast<int>(records.size()))) co_return;
  SetScroll(records, answer.reply->withdrawrequest.last_page, false);
}

void UI_Page_Balance_OutcomeList::ScrollToTop() {
  // LoadFirstPage hides the list when there are no requests, and a hidden list is not scrolled.
  if (scrollView && scrollView->gameObject().activeInHierarchy()) ListPage::ScrollToTop(scrollView);
}

std::unique_ptr<platform::GameObject> UI_Page_Balance_OutcomeList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Balance_OutcomeList>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list =
      ListPage::BuildList(*root, {.listName = "Scroll",
                                  .topBarHeight = ListPage::kTopBarHeight + 160,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_OutcomeList>()});
  page->scrollView = list.view;
  GameObject* total = parts::Place("Total", root.get(), kTotalPos, {1000, 120});
  page->textTotalTitle = parts::Label("TextTotalTitle", total, {-300, 0});
  page->textTotal = parts::Label("TextTotal", total, {300, 0});
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", {});
  page->objEmpty = empty.obj;
  page->textEmpty = empty.text;
  return root;
}

}  // namespace UI
