/*
 * Shows worlds in a horizontal strip and fetches further pages as the user drags it. SetData
 * starts a list from a first page the caller already has; after that each drag end asks the pager
 * for a ticket, and the request's outcome brings that ticket back to OnPage or OnPageFailed, which
 * settle it with the pager. First and later pages go through RowsOf before they reach the scroll
 * view.
 */
#include "home/feed/modules/ui_contents_hm_world_scroll.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "app/views/template_parts.h"
#include "home/enclosing_list.h"
#include "home/feed/modules/ui_contents_unit_world_pairs.h"
#include "home/feed/modules/world_pairs_cell_data.h"
#include "home/world_home_opener.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1080, 480};
constexpr float kStripHeight = 380;

// The template is made on the first call and shared by the strips built after it.
const std::shared_ptr<const platform::ViewTemplate>& PairsTemplate() {
  static const auto pairs = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_World_Pairs::kTypeName), &UI_ContentsUnit_World_Pairs::BuildTemplate});
  return pairs;
}
}  // namespace

void UI_Contents_HM_World_Scroll::Awake() {
  if (!scrollView) return;
  scrollView->onAddItem = [this](platform::GameObject& cell) { OnAddUnit(cell); };
  // Paging hangs on the scroll rect that sits on the same object; without one the strip shows its
  // rows but asks for nothing more.
  if (auto* list = scrollView->gameObject().GetComponent<platform::LoopScrollRect>())
    list->onEndDrag = [this] { OnEndOfScroll(); };
}

void UI_Contents_HM_World_Scroll::OnEnable() { EnclosingList::Bind(scrollView); }

void UI_Contents_HM_World_Scroll::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  if (scrollView) scrollView->iUI = iGameUi;
}

void UI_Contents_HM_World_Scroll::OnAddUnit(platform::GameObject& cell) {
  auto* pairs = cell.GetComponent<UI_ContentsUnit_World_Pairs>();
  if (!pairs) return;
  pairs->InitAfterCreation(iGameUi);
  // The key comes from the tapped card, so the handler needs no change when the cell is reused for
  // another row.
  pairs->onClickUnit = [this](int world_key) { OnClickUnit(world_key); };
}

void UI_Contents_HM_World_Scroll::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
}

std::vector<CellRow> UI_Contents_HM_World_Scroll::RowsOf(const std::vector<WorldViewStructure>& datas) {
  std::vector<CellRow> rows;
  // Steps by whole rows and cuts the last one short: seven worlds give the ranges 0 to 5 and 5 to
  // 7, and no worlds give no rows.
  for (size_t i = 0; i < datas.size(); i += kWorldsPerRow) {
    auto row = std::make_shared<WorldPairsCellData>();
    const size_t end = std::min(datas.size(), i + kWorldsPerRow);
    row->datas.assign(datas.begin() + static_cast<std::ptrdiff_t>(i), datas.begin() + static_cast<std::ptrdiff_t>(end));
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_Contents_HM_World_Scroll::SetData(int key, const std::vector<WorldViewStructure>& datas) {
  hometab_key = key;
  // A page still out belongs to the list this one replaces.
  NewEpoch();
  // Counts the given records as page 1. With a page size of ten, seven records end the list at
  // once, while ten leave page 2 to be asked for.
  pager.SetFirstPage(static_cast<int>(datas.size()));
  // Bound again here, not just on enable, because the module may have been moved under another
  // list in between.
  EnclosingList::Bind(scrollView);
  if (scrollView) scrollView->SetData(RowsOf(datas));
}

void UI_Contents_HM_World_Scroll::OnEndOfScroll() {
  // There is no ticket before the first page, while a page is out or after the end, so such a drag
  // sends nothing.
  const std::optional<Pager::Ticket> ticket = pager.Begin();
  if (!ticket) return;
  HomeRequests::ReqHomeModuleDetail_WorldList(
      hometab_key, ticket->page, kPageSize,
      BindReply<WorldViewList_Ack>([this, at = *ticket](const WorldViewList_Ack& result) { OnPage(at, result); }),
      BindError([this, at = *ticket](const Http_Ack_Error& error) {
        Debug::LogErrorFormat("{0}", error.result_code);
        OnPageFailed(at);
      }));
}

void UI_Contents_HM_World_Scroll::OnPage(const Pager::Ticket& ticket, const WorldViewList_Ack& result) {
  // A request can succeed on the wire and still carry an error code; it then counts as a failed
  // page.
  if (result.result.err != 0) return OnPageFailed(ticket);
  const auto& page = result.worldlist.data;
  // Accept runs first, even for an empty page, because that page is what marks the end of the
  // list. Rows are added only for a ticket it accepts.
  if (pager.Accept(ticket, static_cast<int>(page.size())) && !page.empty() && scrollView)
    scrollView->AddData(RowsOf(page));
}

void UI_Contents_HM_World_Scroll::OnPageFailed(const Pager::Ticket& ticket) {
  // The page was not shown: the next drag asks for it again.
  pager.Fail(ticket);
}

// With true, key 0 is refused with an error log; the large cards pass false and open it.
void UI_Contents_HM_World_Scroll::OnClickUnit(int world_key) { WorldHomeOpener::Open(iGame, world_key, true); }

void UI_Contents_HM_World_Scroll::Clear() {
  AbstractHomeModule::Clear();
  // Drops the ticket of a page still out, so that the strip can page again once it is refilled.
  pager.Clear();
  if (scrollView) scrollView->Clear();
}

std::unique_ptr<platform::GameObject> UI_Contents_HM_World_Scroll::BuildTemplate() {
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_HM_World_Scroll>();
  view->txtTitle = parts::Label("TxtTitle", root.get(), {0, kSize.y / 2 - 40});
  // The centre is at y -50, so the strip spans -240 to 140 and leaves the band above it to the
  // title at 200.
  platform::GameObject* strip =
      Place("ScrollView", root.get(), {0, -kSize.y / 2 + kStripHeight / 2}, {kSize.x, kStripHeight});
  // The strip catches the touches that start on it, between cards too.
  strip->AddComponent<platform::Image>();
  auto* rect = strip->AddComponent<platform::LoopScrollRect>();
  rect->axis = platform::LoopScrollRect::Axis::Horizontal;
  platform::GameObject::Create("Content", strip);
  view->scrollView = strip->AddComponent<InfinityScrollView>();
  view->scrollView->cellTemplate = PairsTemplate();
  return root;
}

}  // namespace UI
