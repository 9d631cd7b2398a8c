/*
 * Shows a world's attendance list under a fixed count cell and fetches further pages as the user
 * scrolls. SetData puts in the first page, which the caller has already fetched; reaching the end
 * of the list then starts NextPage, which appends rows until a short or empty page ends the data.
 * The flags isSetData, isCommunicating and isEndOfData decide whether a fetch may start, and
 * curPage holds the last page asked for. Rows get their tap handler as the list adds their cells.
 */
#include "world/home/ui_page_world_daily_members.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/world_manage_requests.h"
#include "platform/scene/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"
#include "services/world/screen_routes.h"
#include "world/community/ui_contents_unit_memberlist.h"
#include "world/community/ui_contents_unit_user_profile_horizontal.h"
#include "world/home/record_rows.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr platform::Vector2 kViewerSize{1000, 120};
constexpr platform::Vector2 kCountTitlePlace{-300, 0};
constexpr platform::Vector2 kCountPlace{300, 0};

}  // namespace

void UI_Page_World_Daily_Members::Awake() {
  Base::Awake();
  if (mainTopBar) {
    mainTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Close);
    mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textMemberCountTitle) textMemberCountTitle->text = TxtMgr::Get("Today_Attend_Member");
  if (scrollView) {
    scrollView->onAddItem = platform::BindToOwner<platform::GameObject&>(
        Ref(), [this](platform::GameObject& cell) { OnAddScrollUnit(cell); });
    // The count cell is registered ahead of the data cells; SetData supplies a blank first row to
    // go with it.
    if (objViewer) scrollView->AddPrecedeCell(objViewer);
    if (auto* list = scrollView->gameObject().GetComponent<platform::LoopScrollRect>())
      list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
  }
}

void UI_Page_World_Daily_Members::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

// Starts the list over from a reply. It may be called again for another world, so everything left
// by the previous list is reset here.
void UI_Page_World_Daily_Members::SetData(int32_t key, const WorldWidgetAttendUserList_Ack& reply) {
  worldKey = key;
  if (textMemberCount)
    textMemberCount->text = TxtMgr::Get("Person_Count", platform::text::Format("{0:N0}", reply.attenduser.total));
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  // A stopped NextPage does not reach the line that clears this flag. Left true, it would block
  // paging for the new list.
  isCommunicating = false;
  // The blank container is the row of the count cell, so the members start at index 1.
  std::vector<CellRow> rows = {std::make_shared<CellDataContainer>()};
  AppendRecordRows(rows, reply.attenduser.data);
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // The reply is page 1, so the first NextPage asks for page 2.
  curPage = 1;
  isSetData = true;
  // A page shorter than kPageSize must be the last. A full one may be too: a total that is an
  // exact multiple of kPageSize costs one more request, whose empty page then ends the list.
  isEndOfData = static_cast<int>(reply.attenduser.data.size()) < kPageSize;
}

void UI_Page_World_Daily_Members::OnReachEndOfScroll() {
  // The end of the list can be reported repeatedly, and before any data is set. Without these
  // checks the same scroll could ask for several pages at once.
  if (isEndOfData || !isSetData || isCommunicating) return;
  isCommunicating = true;
  ++curPage;
  StartRoutine(NextPage());
}

platform::Routine UI_Page_World_Daily_Members::NextPage() {
  const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldAttendUserList, worldKey,
                                                               curPage, kPageSize);
  // Cleared before any of the returns below, so a failed or empty page does not leave paging
  // locked.
  isCommunicating = false;
  // ok() is tested first because the reply is read only after the transport has succeeded. For
  // example, if page 2 fails, curPage goes from 2 back to 1 and the next attempt asks for 2 again.
  if (!answer.ok() || answer.reply->result.err != 0) {
    // The page was not shown: the next end of the list asks for it again.
    --curPage;
    co_return;
  }
  const std::vector<WorldMemberStructure>& page = answer.reply->attenduser.data;
  if (page.empty()) {
    isEndOfData = true;
    co_return;
  }
  std::vector<CellRow> rows;
  AppendRecordRows(rows, page);
  if (scrollView) scrollView->AddData(rows);
  isEndOfData = static_cast<int>(page.size()) < kPageSize;
}

void UI_Page_World_Daily_Members::OnAddScrollUnit(platform::GameObject& cell) {
  auto* row = cell.GetComponent<UI_ContentsUnit_Memberlist>();
  // A cell without a member row component, such as the count cell, needs no hooks.
  if (!row) return;
  row->InitAfterCreation(iGameUI);
  // Assigned rather than added, so a cell handed in again keeps a single handler.
  row->onClickProfile = platform::BindToOwner<UI_ContentsUnit_Memberlist&>(
      Ref(), [this](UI_ContentsUnit_Memberlist& tapped) { OnClickMember(tapped); });
}

void UI_Page_World_Daily_Members::OnClickMember(const UI_ContentsUnit_Memberlist& row) {
  if (iGame) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*iGame, row.NickName());
}

void UI_Page_World_Daily_Members::ScrollToTop() {
  // Cell 0 is the count cell, so the list returns to its very top. Without a scroll view or its
  // list nothing happens.
  if (platform::LoopScrollRect* list = scrollView ? scrollView->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(0, kScrollToTopSpeed);
}

std::unique_ptr<platform::GameObject> UI_Page_World_Daily_Members::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_World_Daily_Members>();
  view->mainTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* list = GameObject::Create("Scroll", root.get());
  list->transform().Stretch();
  // The list fills the page less the top bar: it is 140 shorter, and moving its centre down by 70
  // leaves the whole gap at the top and none at the bottom.
  list->transform().sizeDelta = {0, -kTopBarHeight};
  list->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  list->AddComponent<platform::LoopScrollRect>();
  GameObject* content = GameObject::Create("Content", list);
  view->scrollView = list->AddComponent<InfinityScrollView>();
  // The list is given the row's type name and builder rather than a finished cell, so it can make
  // as many cells as it needs.
  view->scrollView->cellTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_Memberlist::kTypeName), &UI_ContentsUnit_Memberlist::BuildTemplate});
  // The fixed first cell: today's attendance count.
  view->objViewer = parts::Place("ObjViewer", content, {}, kViewerSize);
  view->textMemberCountTitle = parts::Label("TextMemberCountTitle", view->objViewer, kCountTitlePlace);
  view->textMemberCount = parts::Label("TextMemberCount", view->objViewer, kCountPlace);
  return root;
}

}  // namespace UI
