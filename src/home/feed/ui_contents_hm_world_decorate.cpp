/*
 * Fills a horizontal recycling list with one cell a world and opens a world's home when the button
 * of its cell is tapped. SetData resets the paging fields and the rows for a first page, and
 * AddData appends the rows of later ones; both turn records into rows through RowsOf. Awake hooks
 * the creation of cells, which gives a new cell the UI services and a route back to OnClickUnit.
 * BuildTemplate makes the object tree that the other methods work on.
 */
#include "home/feed/ui_contents_hm_world_decorate.h"

#include <memory>

#include "app/views/template_parts.h"
#include "home/enclosing_list.h"
#include "home/feed/ui_contents_unit_hm_world_decorate.h"
#include "home/world_home_opener.h"
#include "platform/scene/scroll/loop_scroll_rect.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1080, 860};
constexpr float kListHeight = 720;

// The static local is built on the first call and then shared, so modules made later reuse one
// template.
const std::shared_ptr<const platform::ViewTemplate>& CellTemplate() {
  static const auto cell = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_HM_WorldDecorate::kTypeName), &UI_ContentsUnit_HM_WorldDecorate::BuildTemplate});
  return cell;
}
}  // namespace

void UI_Contents_HM_WorldDecorate::Awake() {
  if (!scrollView) return;
  scrollView->onAddItem = [this](platform::GameObject& go) {
    auto* cell = go.GetComponent<UI_ContentsUnit_HM_WorldDecorate>();
    if (!cell) return;
    cell->InitAfterCreation(iGameUi);
    // The cell knows only its key; the module holds iGame, which opening a home needs, so the tap
    // is passed up to it.
    cell->onClick = [this](int worldKey) { OnClickUnit(worldKey); };
  };
}

void UI_Contents_HM_WorldDecorate::OnEnable() { EnclosingList::Bind(scrollView); }

void UI_Contents_HM_WorldDecorate::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  if (scrollView) scrollView->iUI = iGameUi;
}

void UI_Contents_HM_WorldDecorate::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (textDesc) textDesc->text = desc;
}

// Each row owns a copy of its record, so cells can be refilled during scrolling after the caller's
// vector is gone.
std::vector<CellRow> UI_Contents_HM_WorldDecorate::RowsOf(const std::vector<WorldViewStructure>& datas) {
  std::vector<CellRow> rows;
  rows.reserve(datas.size());
  for (const WorldViewStructure& world : datas) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<WorldViewStructure>(world));
    rows.push_back(std::move(row));
  }
  return rows;
}

void UI_Contents_HM_WorldDecorate::SetData(eHomeModule type, int key, const std::vector<WorldViewStructure>& datas,
                                           std::function<void(UI_Contents_HM_WorldDecorate*)> onReachEndOfScroll) {
  hometab_key = key;
  homeModuleType = type;
  curPage = 1;
  IsActive = true;
  // A page shorter than kPageSize counts as the last one: 7 records set the flag, while 10 leave
  // it false even if nothing follows them.
  isEndOfData = static_cast<int>(datas.size()) < kPageSize;
  if (!scrollView) return;
  // Bound here as well as in OnEnable, which may have run before the module was moved into the
  // list around it.
  EnclosingList::Bind(scrollView);
  scrollView->Clear();
  // Set last: a list that fits reports its last row while it is filled, and the handler reads the fields above.
  if (platform::LoopScrollRect* list = scrollView->RecyclingScrollRect(); list && onReachEndOfScroll)
    list->onEndItem = [this, onReachEndOfScroll] { onReachEndOfScroll(this); };
  scrollView->SetData(RowsOf(datas));
}

// Appends only: curPage and isEndOfData keep their values, so whoever loads the page has to move
// them on.
void UI_Contents_HM_WorldDecorate::AddData(const std::vector<WorldViewStructure>& datas) {
  if (scrollView) scrollView->AddData(RowsOf(datas));
  IsActive = true;
}

void UI_Contents_HM_WorldDecorate::OnClickUnit(int worldKey) { WorldHomeOpener::Open(iGame, worldKey, false); }

void UI_Contents_HM_WorldDecorate::Clear() {
  AbstractHomeModule::Clear();
  if (scrollView) scrollView->Clear();
}

std::unique_ptr<platform::GameObject> UI_Contents_HM_WorldDecorate::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_HM_WorldDecorate>();
  // Offsets count from the module's centre: top is 860 / 2 = 430, so the labels sit at 390 and
  // 340. The list's centre is at -430 + 360 = -70, which puts its lower edge on the module's.
  const float top = kSize.y / 2;
  view->textTitle = parts::Label("TxtTitle", root.get(), {0, top - 40});
  view->textDesc = parts::Label("TxtDesc", root.get(), {0, top - 90});
  platform::GameObject* strip =
      parts::Place("ScrollView", root.get(), {0, -top + kListHeight / 2}, {kSize.x, kListHeight});
  // The strip catches the touches that start on it, between cards too.
  strip->AddComponent<platform::Image>();
  strip->AddComponent<platform::LoopScrollRect>()->axis = platform::LoopScrollRect::Axis::Horizontal;
  platform::GameObject::Create("Content", strip);
  view->scrollView = strip->AddComponent<InfinityScrollView>();
  view->scrollView->cellTemplate = CellTemplate();
  return root;
}

}  // namespace UI
