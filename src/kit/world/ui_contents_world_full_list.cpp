/*
 * Shows world records as scrolling cards and loads further pages when the scroll reaches its end.
 * Set clears the old list, wires the scroll view, shows the first page and tells the pager its
 * size. Reaching the end then asks the pager for a ticket, NextPage fetches that page, and Add
 * appends it once the pager accepts it. OnAddUnit ties a card's tap to the holder's callback. Set
 * and Dispose both go through Unset, which stops a running request and empties the rows.
 */
#include "kit/world/ui_contents_world_full_list.h"

#include <optional>
#include <utility>

#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "kit/cells/build_under.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "kit/world/world_list_rows.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kCellSpacing = 10;

}  // namespace

const std::vector<CellRow>& UI_Contents_World_FullList::ScrollData() const {
  // The static empty list gives the returned reference something that outlives the call when there
  // is no scroll view.
  static const std::vector<CellRow> kNone;
  return vScroll ? vScroll->Datas() : kNone;
}

void UI_Contents_World_FullList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (vScroll) vScroll->iUI = ui;
}

void UI_Contents_World_FullList::Set(const std::vector<WorldViewStructure>& datas,
                                     std::function<void(int worldKey)> onClick) {
  Unset();
  onClick_ = std::move(onClick);
  if (vScroll) {
    vScroll->InitScrollView();
    // Set before SetData below, so that the cells made for the first page already pass through
    // OnAddUnit and get their tap.
    vScroll->onAddItem =
        platform::BindToOwner<platform::GameObject&>(Ref(), [this](platform::GameObject& cell) { OnAddUnit(cell); });
  }
  cells = WorldListRows(datas);
  if (vScroll) vScroll->SetData(cells, iGameUI);
  // The caller has loaded the first page itself, so the pager is only told how many rows it had.
  pager.SetFirstPage(static_cast<int>(datas.size()));
  if (lvScrlRect) lvScrlRect->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
}

void UI_Contents_World_FullList::Unset() {
  // A page still out belongs to the list that goes.
  StopAllRoutines();
  pager.Clear();
  cells.clear();
  if (vScroll) vScroll->Clear();
}

void UI_Contents_World_FullList::Add(const std::vector<WorldViewStructure>& datas) {
  if (datas.empty() || !vScroll) return;
  // Later pages go to the scroll view alone; cells keeps the first page, while ScrollData reads
  // the view's own rows.
  vScroll->AddData(WorldListRows(datas));
}

void UI_Contents_World_FullList::OnReachEndOfScroll() {
  // Without a ticket nothing is requested, so reaching the end again during a load starts no
  // second request.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Contents_World_FullList::NextPage(Pager::Ticket ticket) {
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldViewList, kAllWorlds, false,
                                                               ticket.page, kPageSize);
  // ok() is tested first because the reply is read only from a delivered answer. A failed delivery
  // and a server error end alike: the ticket is marked failed and the shown rows stay.
  if (!answer.ok() || answer.reply->result.err != 0) {
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldViewStructure>& page = answer.reply->worldlist.data;
  if (pager.Accept(ticket, static_cast<int>(page.size()))) Add(page);
}

void UI_Contents_World_FullList::OnAddUnit(platform::GameObject& cell) {
  auto* card = cell.GetComponent<UI_ContentsUnit_Worldlist>();
  if (!card) {
    Debug::LogError("UI_Contents_World_FullList - a cell without UI_ContentsUnit_Worldlist");
    return;
  }
  card->InitAfterCreation(iGameUI);
  card->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) {
    // The holder is told first, so the redraw that follows already sees its new choice.
    if (onClick_) onClick_(worldKey);
    if (vScroll) vScroll->Refresh();
  });
}

void UI_Contents_World_FullList::Dispose(bool disposing) {
  // Unset runs ahead of the base's own disposal, and a repeated call skips it.
  if (!disposedValue) Unset();
  Base::Dispose(disposing);
}

std::unique_ptr<platform::GameObject> UI_Contents_World_FullList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  auto* view = root->AddComponent<UI_Contents_World_FullList>();
  view->lvScrlRect = root->AddComponent<platform::LoopScrollRect>();
  view->lvScrlRect->spacing = kCellSpacing;
  GameObject::Create("Content", root.get());
  view->vScroll = root->AddComponent<InfinityScrollView>();
  // The template has to build a UI_ContentsUnit_Worldlist: OnAddUnit looks for that component and
  // leaves a cell without it unwired.
  view->vScroll->cellTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_Worldlist::kTypeName), &UI_ContentsUnit_Worldlist::BuildTemplate});
  return root;
}

UI_Contents_World_FullList* UI_Contents_World_FullList::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildUnderParent<UI_Contents_World_FullList>(parent, std::move(name));
}

}  // namespace UI
