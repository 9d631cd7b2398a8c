/*
 * Shows a world's attendance list and grows it page by page. The caller supplies the first answer
 * through SetData. After that the scroll view's end event goes through OnReachEndOfScroll to
 * NextPage, which appends rows or hands the ticket back. The pager is the state both paths share:
 * a request starts only when it issues a ticket, and SetData stops running requests before it
 * resets the pager. InitAfterCreation has to come before SetData, because the rows are given the
 * iGameUI stored there.
 */
#include "world/home/members/ui_page_world_daily_members.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/ui_contents_unit_memberlist.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"
#include "world/home/members/record_rows.h"

namespace UI {

namespace {

// Both labels sit in the 1000 by 120 leading cell, 600 apart: the title at -300 and the count at
// 300.
constexpr platform::Vector2 kViewerSize{1000, 120};
constexpr platform::Vector2 kCountTitlePlace{-300, 0};
constexpr platform::Vector2 kCountPlace{300, 0};

}  // namespace

void UI_Page_World_Daily_Members::Awake() {
  Base::Awake();
  // Parts come from the template, so each one is tested before use and a view without a bar or
  // labels still works.
  if (mainTopBar) {
    mainTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Close);
    mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textMemberCountTitle) textMemberCountTitle->text = TxtMgr::Get("Today_Attend_Member");
  ListPage::BindList(
      Ref(), scrollView, [this](platform::GameObject& cell) { OnAddScrollUnit(cell); },
      [this] { OnReachEndOfScroll(); });
  // objViewer becomes the fixed leading cell. SetData matches it with an empty row at the front of
  // its data.
  if (scrollView && objViewer) scrollView->AddPrecedeCell(objViewer);
}

void UI_Page_World_Daily_Members::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

void UI_Page_World_Daily_Members::SetData(int32_t key, const WorldWidgetAttendUserList_Ack& reply) {
  worldKey = key;
  // The count is the server's total, not the size of this page: with 1234 attendees and 30
  // received, it reads 1,234.
  if (textMemberCount)
    textMemberCount->text = TxtMgr::Get("Person_Count", platform::text::Format("{0:N0}", reply.attenduser.total));
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  // The empty container takes row 0 for the fixed leading cell, so the members start at row 1.
  std::vector<CellRow> rows = {std::make_shared<CellDataContainer>()};
  AppendRecordRows(rows, reply.attenduser.data);
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // Only members are counted, not the leading row. Otherwise a page of 29 would look like a full
  // page of 30.
  pager.SetFirstPage(static_cast<int>(reply.attenduser.data.size()));
}

// The pager decides whether a page may be asked now. Without a ticket the event is dropped and no
// routine starts.
void UI_Page_World_Daily_Members::OnReachEndOfScroll() {
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

// The ticket is taken by value, so it stays valid in the coroutine while the request is out, and
// it names the page to ask.
platform::Routine UI_Page_World_Daily_Members::NextPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldAttendUserList, worldKey,
                                                               ticket.page, kPageSize);
  // A failed transfer and an error code from the server end the same way. The reply is read only
  // once ok() holds. Fail returns the ticket, and the rows already shown stay as they are.
  if (!answer.ok() || answer.reply->result.err != 0) {
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldMemberStructure>& page = answer.reply->attenduser.data;
  // Accept has to run before the empty test, so that the pager also learns of a page with 0
  // members. If it refuses the ticket, the rows are dropped.
  if (!pager.Accept(ticket, static_cast<int>(page.size())) || page.empty()) co_return;
  std::vector<CellRow> rows;
  AppendRecordRows(rows, page);
  // These rows go after the existing ones and carry no empty container, since SetData has already
  // placed the leading row.
  if (scrollView) scrollView->AddData(rows);
}

void UI_Page_World_Daily_Members::OnAddScrollUnit(platform::GameObject& cell) {
  auto* row = cell.GetComponent<UI_ContentsUnit_Memberlist>();
  if (!row) return;
  row->InitAfterCreation(iGameUI);
  // The callback is assigned, not added, so a cell that comes through here again still opens one
  // profile per tap.
  row->onClickProfile = platform::BindToOwner<UI_ContentsUnit_Memberlist&>(
      Ref(), [this](UI_ContentsUnit_Memberlist& tapped) { OnClickMember(tapped); });
}

void UI_Page_World_Daily_Members::OnClickMember(const UI_ContentsUnit_Memberlist& row) {
  if (iGame) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGame, row.NickName());
}

void UI_Page_World_Daily_Members::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

// The returned root owns the whole tree. The view's raw pointers refer to parts inside it and are
// valid only as long as it lives.
std::unique_ptr<platform::GameObject> UI_Page_World_Daily_Members::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Daily_Members>();
  view->mainTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  const ListPage::List list = ListPage::BuildList(
      *root, {.listName = "Scroll", .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Memberlist>()});
  GameObject* content = list.content;
  view->scrollView = list.view;
  // The fixed first cell: today's attendance count.
  view->objViewer = parts::Place("ObjViewer", content, {}, kViewerSize);
  view->textMemberCountTitle = parts::Label("TextMemberCountTitle", view->objViewer, kCountTitlePlace);
  view->textMemberCount = parts::Label("TextMemberCount", view->objViewer, kCountPlace);
  return root;
}

}  // namespace UI
