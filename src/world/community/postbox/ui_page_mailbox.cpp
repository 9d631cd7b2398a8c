/*
 * Shows the postbox list, loads further pages and carries out what a tap on an entry means. The
 * first page comes in through SetData; later ones are fetched here, with the pager deciding when a
 * page may be asked and whether its answer still counts. A tap opens a popup, confirms the entry
 * with the server or opens the image result screen. A confirmed entry is written back into its
 * row, so the list is right without being fetched again. Requests run as routines of the page,
 * which SetData stops before it shows a new list.
 */
#include "world/community/postbox/ui_page_mailbox.h"

#include <optional>
#include <utility>

#include "aiimage/ai_image_result_state_param.h"
#include "aiimage/state_ai_image_result.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/lists/scroll_top_checker.h"
#include "app/states/state_messages.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/account_messages.h"
#include "net/world_requests.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"
#include "world/community/postbox/ui_contents_unit_mailbox.h"

namespace UI {

namespace {

using platform::GameObject;

// Taps on entries with any other send type are ignored, unless the entry has expired.
constexpr int kSendGift = 0;
constexpr int kSendAIimage = 1;

// One row per entry, each holding its own copy.
std::vector<CellRow> Rows(const std::vector<WorldMailboxStructure>& entries) {
  std::vector<CellRow> rows;
  for (const WorldMailboxStructure& entry : entries) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<WorldMailboxStructure>(entry));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Page_Mailbox::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search);
    topBar->SetTitle(TxtMgr::Get("Mailbox"));
    // These handlers capture the raw page pointer, so they are bound through the page's Ref
    // instead of being stored bare. The inner check runs at the tap, so onClickBack may be set
    // later.
    topBar->onClickBack = platform::BindToOwner<>(Ref(), [this] {
      if (onClickBack) onClickBack();
    });
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textEmpty) textEmpty->text = TxtMgr::Get("Mailbox_Nothing");
  ListPage::BindList(
      Ref(), scrollView, [this](GameObject& cell) { OnAddUnit(cell); }, [this] { OnReachEndOfScroll(); });
}

void UI_Page_Mailbox::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  ListPage::BindRefresh(Ref(), iGame, topChecker, [this] { return OnRefresh(); });
}

void UI_Page_Mailbox::SetData(const std::vector<WorldMailboxStructure>& entries) {
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  ListPage::ShowFirstPage(scrollView, objEmpty, Rows(entries), iGameUI);
  // Clearing the pager for an empty list keeps the end of scroll from asking for page 2. A full
  // page of twenty leaves page 2 open to be asked.
  if (entries.empty())
    pager.Clear();
  else
    pager.SetFirstPage(static_cast<int>(entries.size()));
}

void UI_Page_Mailbox::CompleteReload() {
  if (topChecker) topChecker->SetCompleted();
}

void UI_Page_Mailbox::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

bool UI_Page_Mailbox::OnRefresh() {
  // The page does not fetch the first page itself; it asks its state to reload.
  if (iGameState) iGameState->SendMessage(ReloadMessage(eReloadTarget::Mailbox), true);
  return true;
}

void UI_Page_Mailbox::OnReachEndOfScroll() {
  // No ticket means nothing to ask, for instance while a page is still out or once the list has
  // ended, so repeated scroll events cost no extra request.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_Mailbox::NextPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldMailbox, ticket.page, kPageSize);
  // A transport failure and a refusal by the server are treated alike. Failing the ticket leaves
  // the current page as it was, so the same page is asked at the next end of scroll.
  if (!answer.ok() || answer.reply->result.err != 0) {
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldMailboxStructure>& page = answer.reply->postbox.data;
  // Accept stands first because it has to run for an empty page too: that is how the pager learns
  // that the list is over. A ticket it turns down adds no rows.
  if (pager.Accept(ticket, static_cast<int>(page.size())) && !page.empty() && scrollView)
    scrollView->AddData(Rows(page));
}

void UI_Page_Mailbox::OnAddUnit(GameObject& cell) {
  auto* unit = cell.GetComponent<UI_ContentsUnit_Mailbox>();
  if (!unit) return;
  // Done as soon as the cell is made, before the page's tap handler is set.
  unit->InitAfterCreation(iGameUI);
  unit->onClick = platform::BindToOwner<UI_ContentsUnit_Mailbox&>(
      Ref(), [this](UI_ContentsUnit_Mailbox& tapped) { OnClickUnit(tapped); });
}

void UI_Page_Mailbox::OnClickUnit(UI_ContentsUnit_Mailbox& cell) {
  if (!iGameUI) return;
  // Works on a copy, since the cell can be given another row while a popup or a request is open.
  const WorldMailboxStructure entry = cell.Data();
  // Expiry comes before everything else, so a past entry of either kind can be neither confirmed
  // nor opened.
  if (cell.IsExpired()) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Mailbox_Popup_Title_03"));
    return;
  }
  if (entry.send_type == kSendAIimage) {
    // An image entry already received opens at once. One still waiting is confirmed without a
    // question, and the latch yields nothing to start while another confirm is out.
    if (entry.agree_gb != 0)
      GoToAIimageResult(entry.target_key, entry.property);
    else if (auto send = confirmLatch_.Guard(Confirm(entry.postbox_key, entry.send_type)))
      StartRoutine(std::move(*send));
    return;
  }
  if (entry.send_type != kSendGift) return;
  if (entry.agree_gb == 1) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Mailbox_Popup_Title_02"));
    return;
  }
  iGameUI->OpenPopupOnlyTitleYesOrNo(
      TxtMgr::Get("Mailbox_Popup_Title_01", entry.title), TxtMgr::Get("Mailbox_Popup_Confirm"),
      TxtMgr::Get("Popup_cancel"),
      platform::BindToOwner<ePopupResult>(Ref(), [this, key = entry.postbox_key](ePopupResult result) {
        if (result != ePopupResult::Yes) return;
        // The latch is asked only on yes, so a popup left open or answered with no does not block
        // other confirms. The lambda carries the key alone, not the cell.
        if (auto send = confirmLatch_.Guard(Confirm(key, kSendGift))) StartRoutine(std::move(*send));
      }));
}

platform::Routine UI_Page_Mailbox::Confirm(int32_t postboxKey, int32_t sendType) {
  const auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldMailboxConfirm, postboxKey);
  // Time has passed during the wait, so the UI is checked again before anything is shown.
  if (!iGameUI) co_return;
  if (!answer.ok()) {
    ShowConfirmError(answer.error ? answer.error->result_code : 0);
    co_return;
  }
  const WorldMailboxConfirm_Ack& reply = *answer.reply;
  const int err = reply.result.err;
  if (sendType == kSendAIimage) {
    // For an image entry every error code gets the general popup; the two special codes below
    // apply to gifts only.
    if (err != 0) {
      ShowConfirmError(err);
      co_return;
    }
    // The row is updated before the image screen opens, so the list already shows the entry as
    // received on return.
    Refill(reply.postbox);
    GoToAIimageResult(reply.postbox.target_key, reply.postbox.property);
    co_return;
  }
  if (err == 0) {
    iGameUI->ShowToastMessage(TxtMgr::Get("Mailbox_Done"), kToastSeconds);
    Refill(reply.postbox);
    // The reply's balances are totals; a zero leaves the balance as it was.
    if (auto* user = iGame ? iGame->GetWorld<IWorldUser>() : nullptr) {
      if (reply.coin > 0) user->SetCoin(reply.coin);
      if (reply.energy > 0) user->SetEnergy(reply.energy);
    }
  } else if (err == kErrAlreadyReceived) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Mailbox_Popup_Title_02"));
  } else if (err == kErrWithMessage) {
    iGameUI->OpenPopupOnlyTitleNormal(reply.result.msg);
  } else {
    ShowConfirmError(err);
  }
}

void UI_Page_Mailbox::Refill(const WorldMailboxStructure& entry) {
  if (!scrollView) return;
  const int32_t key = entry.postbox_key;
  // Finds the row by key, not by position, since pages may have been added or the list reloaded
  // while the confirm was out. If the entry is gone, nothing changes.
  CellRow row = scrollView->Find([key](const CellRow& r) {
    std::shared_ptr<WorldMailboxStructure> held = r ? r->Data<WorldMailboxStructure>() : nullptr;
    return held && held->postbox_key == key;
  });
  if (!row) return;
  // Puts a new entry into the same row. The cell holds its own copy, so without the Refresh below
  // it would keep showing the old state.
  row->SetData(std::make_shared<WorldMailboxStructure>(entry));
  scrollView->Refresh();
}

void UI_Page_Mailbox::ShowConfirmError(int code) {
  if (iGameUI) iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Mailbox_Popup_Error", code));
}

void UI_Page_Mailbox::GoToAIimageResult(int32_t taskId, const std::string& property) {
  ArdeoAI_Image_URLStructure images;
  // A blank property is never parsed. Blank text, unreadable JSON and an empty image list all end
  // in the same toast, and no screen is opened.
  bool readable = !ETCExtension::IsNullOrWhiteSpace(property);
  if (readable) {
    platform::Result<void> read = msg::ReadJson(property, images);
    if (!read) Debug::LogError(read.error());
    // An entry that names no image has nothing to open.
    readable = read.ok() && !images.image_urls.empty();
  }
  if (!readable) {
    Debug::LogError(platform::text::Format("invalid data! - [{0}][{1}]", taskId, property));
    if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Mailbox_Invalid_data"), kToastSeconds);
    return;
  }
  auto param = std::make_shared<AIimageResultStateParam>();
  param->task_id = taskId;
  param->image_urls = std::move(images.image_urls);
  // The result screen goes on top of the postbox, which stays below with its list as it was.
  if (iGame) PushOverCurrent<GameState::StateAIimageResult>(*iGame, param);
}

std::unique_ptr<GameObject> UI_Page_Mailbox::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Mailbox>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  view->scrollView = ListPage::BuildList(*root, {.listName = "InfinityScroll",
                                                 .dragSurface = true,
                                                 .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Mailbox>()})
                         .view;
  // Needs the scroll view built just above, which it takes by reference.
  view->topChecker = ListPage::AddPullToRefresh(*view->scrollView);
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", {});
  view->objEmpty = empty.obj;
  view->textEmpty = empty.text;
  return root;
}

}  // namespace UI
