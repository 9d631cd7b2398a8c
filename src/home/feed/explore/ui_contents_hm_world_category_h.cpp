/*
 * Shows world entries as a horizontal strip of cells under a title and a description, and
 * lengthens the strip page by page. SetData replaces the rows and restarts the pager;
 * OnReachEndOfScroll requests the page after that and appends what comes. Both turn their entries
 * into list rows through RowsOf, while OnAddUnit wires the cells so that a tap arrives in
 * OnClickUnit. The pager carries the paging state between these calls.
 */
#include "home/feed/explore/ui_contents_hm_world_category_h.h"

#include <optional>

#include "app/host/i_world.h"
#include "home/enclosing_list.h"
#include "home/home_module_layout.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v2.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kTitleHeight = 70;
constexpr float kDescHeight = 50;
constexpr float kStripHeight = UI_ContentsUnit_World_CategoryDetail_Simple_V2::kSize.y;
// The title takes the top 70, the description the next 50 and the strip the rest, so a taller cell
// makes the module taller too.
constexpr float kModuleHeight = kTitleHeight + kDescHeight + kStripHeight;
constexpr float kCellSpacing = 20;
constexpr int kTitleFontSize = 36;
constexpr int kDescFontSize = 26;

}  // namespace

void UI_Contents_HM_World_Category_H::Awake() {
  if (scrollView)
    scrollView->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddUnit(cell); });
}

void UI_Contents_HM_World_Category_H::OnEnable() { EnclosingList::Bind(scrollView); }

void UI_Contents_HM_World_Category_H::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  if (scrollView) scrollView->iUI = iGameUi;
}

// The list creates its cells itself, so this hook is where the module reaches them. A view without
// the cell component stays unwired.
void UI_Contents_HM_World_Category_H::OnAddUnit(GameObject& view) {
  auto* cell = view.GetComponent<UI_ContentsUnit_World_CategoryDetail_Simple_V2>();
  if (!cell) return;
  cell->InitAfterCreation(iGameUi);
  cell->onClickDetail = platform::BindToOwner<UI_ContentsUnit_World_CategoryDetail_Simple_V2*>(
      Ref(), [this](UI_ContentsUnit_World_CategoryDetail_Simple_V2* tapped) { OnClickUnit(tapped); });
}

void UI_Contents_HM_World_Category_H::OnClickUnit(UI_ContentsUnit_World_CategoryDetail_Simple_V2* cell) {
  if (!cell || !iWorldFunction) return;
  // The pointer leads into the cell's own optional, so it is good only while the cell keeps that
  // entry. A cell without an entry passes null.
  iWorldFunction->GoToWorldCategoryDetail(cell->WorldDetailData ? &*cell->WorldDetailData : nullptr);
}

void UI_Contents_HM_World_Category_H::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (textDesc) textDesc->text = desc;
}

// Every entry is copied into a row of its own, in the same order, so the rows do not depend on
// datas once the call is over.
std::vector<CellRow> UI_Contents_HM_World_Category_H::RowsOf(const std::vector<HomeModuleWorldDetailStructure>& datas) {
  std::vector<CellRow> rows;
  rows.reserve(datas.size());
  for (const HomeModuleWorldDetailStructure& data : datas) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<HomeModuleWorldDetailStructure>(data));
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_Contents_HM_World_Category_H::SetData(int key, const std::vector<HomeModuleWorldDetailStructure>& datas) {
  // A page still out belongs to the rows these replace.
  NewEpoch();
  hometab_key = key;
  // The size of the first page decides whether paging goes on: 10 entries leave it open, 9 or none
  // end it at once.
  pager.SetFirstPage(static_cast<int>(datas.size()));
  IsActive = true;
  if (!scrollView) return;
  EnclosingList::Bind(scrollView);
  scrollView->Clear();
  const std::vector<CellRow> rows = RowsOf(datas);
  scrollView->SetData(rows, iGameUi);
}

void UI_Contents_HM_World_Category_H::OnReachEndOfScroll() {
  // The ticket names the page to request, 2 after a full first page, and travels into both
  // callbacks, which hand it back to the pager.
  const std::optional<Pager::Ticket> ticket = pager.Begin();
  if (!ticket) return;
  // A page that does not come takes the counter back, so the next call asks for it again.
  platform::AmbientOwner::Scope scope(Ref());
  HomeRequests::ReqHomeModuleDetail_WorldDetailList(
      hometab_key, ticket->page, COUNT_PER_PAGING,
      BindReply<HomeModuleWorldDetailList_Ack>([this, at = *ticket](const HomeModuleWorldDetailList_Ack& result) {
        // An answered request can still be a refusal. A nonzero err counts as a failure, like the
        // error callback below, and the rows are not looked at.
        if (result.result.err != 0) {
          pager.Fail(at);
          return;
        }
        const std::vector<HomeModuleWorldDetailStructure>& rows = result.worlddetail.data;
        // Before the rows: the list reports its last row as they come in.
        if (!pager.Accept(at, static_cast<int>(rows.size()))) return;
        // An empty page has already done its work in Accept by ending the paging, so the list is
        // left alone.
        if (scrollView && !rows.empty()) {
          const std::vector<CellRow> added = RowsOf(rows);
          scrollView->AddData(added);
        }
      }),
      BindError([this, at = *ticket](const Http_Ack_Error& error) {
        Debug::LogErrorFormat("Scroll Paging Error:{0}", error.result_code);
        pager.Fail(at);
      }));
}

void UI_Contents_HM_World_Category_H::Clear() {
  AbstractHomeModule::Clear();
  pager.Clear();
  if (scrollView) scrollView->Clear();
}

// The caller owns the returned tree. The raw pointers set on the module lead to parts of that
// tree.
std::unique_ptr<GameObject> UI_Contents_HM_World_Category_H::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kModuleHeight);
  auto* module = root->AddComponent<UI_Contents_HM_World_Category_H>();
  module->textTitle = HomeModuleLayout::TopLabel(root.get(), "TextTitle", 0, kTitleHeight, kTitleFontSize);
  module->textDesc = HomeModuleLayout::TopLabel(root.get(), "TextDesc", kTitleHeight, kDescHeight, kDescFontSize);
  // The list gets a recipe for its cells, not the cells: the lambda builds a new one whenever it
  // is called.
  module->scrollView = HomeModuleLayout::HorizontalList(
      root.get(), kStripHeight, kCellSpacing,
      std::make_shared<platform::ViewTemplate>(
          platform::ViewTemplate{std::string(UI_ContentsUnit_World_CategoryDetail_Simple_V2::kTypeName),
                                 [] { return UI_ContentsUnit_World_CategoryDetail_Simple_V2::BuildTemplate(); }}));
  return root;
}

}  // namespace UI
