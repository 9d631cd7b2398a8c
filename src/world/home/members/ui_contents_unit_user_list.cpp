/*
 * Lists the voters of one vote choice, first from a preview and then page by page as the end of
 * the list comes into view. SetData stores the keys, replaces the rows and resets the pager;
 * NextPage uses those keys, so SetData has to come before paging. The pager hands out a ticket for
 * each page, and the routine gives it back as accepted or failed. Preview and pages overlap, so
 * the rows already shown decide where a new page starts.
 */
#include "world/home/members/ui_contents_unit_user_list.h"

#include <memory>
#include <optional>
#include <vector>

#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "kit/pages/owned_page.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"
#include "world/home/members/record_rows.h"

namespace UI {

namespace {

constexpr platform::Vector2 kBlockSize{1000, 420};
constexpr platform::Vector2 kTitlePlace{-200, 170};
constexpr platform::Vector2 kDescPlace{350, 170};
constexpr platform::Vector2 kListPlace{0, -30};
constexpr platform::Vector2 kListSize{1000, 300};

}  // namespace

void UI_ContentsUnit_UserList::Awake() {
  Base::Awake();
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("Empty_Vote_Member");
  if (scrollView) {
    scrollView->onAddItem = platform::BindToOwner<platform::GameObject&>(
        Ref(), [this](platform::GameObject& cell) { OnAddScrollUnit(cell); });
    // Reaching the last item of the recycling list is what starts the next page; without this
    // component the block shows its preview and does not page by itself.
    if (auto* list = scrollView->gameObject().GetComponent<platform::LoopScrollRect>())
      list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
  }
}

void UI_ContentsUnit_UserList::Initialize(IGame* game) {
  game_ = game;
  // The cast gives null if the game has no UI interface. This call comes before the list takes
  // over iGameUI on the next line.
  InitAfterCreation(dynamic_cast<IGameUI*>(game));
  if (scrollView) scrollView->iUI = iGameUI;
}

int UI_ContentsUnit_UserList::ShownCount() const {
  return scrollView ? static_cast<int>(scrollView->Datas().size()) : 0;
}

void UI_ContentsUnit_UserList::SetData(int32_t voteKey, int32_t voteListKey, const WorldVoteUserList_Ack& reply) {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  world_vote_key = voteKey;
  world_vote_list_key = voteListKey;
  if (txtTitle) txtTitle->text = reply.content;
  if (txtDesc) txtDesc->text = TxtMgr::Get("Person_Count", platform::text::Format("{0:N0}", reply.list.total));
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  std::vector<CellRow> rows;
  AppendRecordRows(rows, reply.list.data);
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  if (txtEmpty) txtEmpty->gameObject().SetActive(rows.empty());
  // The pager judges by the preview's size: fewer than five voters end the list, while a full
  // preview leaves page 1 of 30 as the next to ask.
  pager.SetFirstPage(static_cast<int>(reply.list.data.size()));
}

void UI_ContentsUnit_UserList::OnReachEndOfScroll() {
  // No ticket comes while a page is out or after the list has ended, so repeated calls here start
  // no second request.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_ContentsUnit_UserList::NextPage(Pager::Ticket ticket) {
  // The cover keeps touches off while the page is on its way; it comes down with the answer, or with the block.
  LoadCover cover(iGameUI);
  const auto answer = co_await HttpConnector::Instance().Await(
      &WorldManageRequests::ReqWorldVoteUserList, world_vote_key, world_vote_list_key, ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // Gives the page number back, so the next end of scroll asks the same page again. The rows
    // shown stay as they are.
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldVoteUserStructure>& page = answer.reply->list.data;
  // Rows are added only for a ticket the pager still accepts.
  if (!pager.Accept(ticket, static_cast<int>(page.size()))) co_return;
  // Pages of 30 count from the first voter; those the preview (or an earlier page) showed are left out.
  const int firstOfPage = (ticket.page - 1) * kPageSize;
  const int shown = ShownCount();
  // After a preview of 5, page 1 starts at 0 and skips 5 records, adding 25 of its 30. Page 2 then
  // starts at 30 with 30 shown and skips none. The comparison keeps a negative difference from
  // turning into a huge size_t. A page no longer than the skip adds no rows, as with exactly five
  // voters.
  const size_t skip = shown > firstOfPage ? static_cast<size_t>(shown - firstOfPage) : 0;
  std::vector<CellRow> rows;
  // The rows hold copies of the records, so they outlive `answer`, which `page` refers into.
  AppendRecordRows(rows, page, skip);
  if (scrollView && !rows.empty()) scrollView->AddData(rows);
  if (txtEmpty) txtEmpty->gameObject().SetActive(ShownCount() == 0);
}

void UI_ContentsUnit_UserList::OnAddScrollUnit(platform::GameObject& cell) {
  // A cell without the profile component is left unwired.
  auto* unit = cell.GetComponent<UI_ContentsUnit_UserProfile_Horizontal>();
  if (!unit) return;
  unit->InitAfterCreation(iGameUI);
  unit->onClick =
      platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& nickName) { OnClickUser(nickName); });
}

void UI_ContentsUnit_UserList::OnClickUser(const std::string& nickName) {
  if (game_) UI_ContentsUnit_UserProfile_Horizontal::OpenUserInfo(*game_, nickName);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_UserList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kBlockSize;
  auto* block = root->AddComponent<UI_ContentsUnit_UserList>();
  block->txtTitle = parts::Label("TxtTitle", root.get(), kTitlePlace);
  block->txtDesc = parts::Label("TxtDesc", root.get(), kDescPlace);
  GameObject* list = parts::Place("Scroll", root.get(), kListPlace, kListSize);
  auto* loop = list->AddComponent<platform::LoopScrollRect>();
  loop->axis = platform::LoopScrollRect::Axis::Horizontal;
  GameObject::Create("Content", list);
  block->scrollView = list->AddComponent<InfinityScrollView>();
  // The list makes its cells from this template; each one added then goes through OnAddScrollUnit
  // for its click handler.
  block->scrollView->cellTemplate = std::make_shared<const platform::ViewTemplate>(
      platform::ViewTemplate{std::string(UI_ContentsUnit_UserProfile_Horizontal::kTypeName),
                             &UI_ContentsUnit_UserProfile_Horizontal::BuildTemplate});
  block->txtEmpty = parts::Label("TxtEmpty", list);
  // Hidden until SetData knows the number of voters, so a block still waiting for its preview does
  // not claim to be empty.
  block->txtEmpty->gameObject().SetActive(false);
  return root;
}

}  // namespace UI
