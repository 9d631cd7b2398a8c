/*
 * Shows a list of worlds that grows page by page as the user scrolls. SetData puts in the first
 * page and marks the list ready; reaching the end of the list then starts NextPage, which requests
 * the following page and appends its rows. The key, the page number and three flags tie these
 * steps together, so no page is requested before SetData has run, while another is out, or after a
 * short page.
 */
#include "home/ui_page_world_list_original.h"

#include <memory>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/lists/infinity_scroll_view.h"
#include "content/texts/txt_mgr.h"
#include "home/world_home_opener.h"
#include "net/home_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "world/community/ui_contents_unit_world.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;

// Each row gets its own copy of the record, so the list does not depend on the caller's vector
// staying alive.
std::vector<CellRow> RowsOf(const std::vector<WorldViewStructure>& datas) {
  std::vector<CellRow> rows;
  rows.reserve(datas.size());
  for (const WorldViewStructure& d : datas) {
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::make_shared<WorldViewStructure>(d));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Page_WorldList_Original::Awake() {
  Base::Awake();
  if (!scrollView) return;
  scrollView->onAddItem =
      platform::BindToOwner<platform::GameObject&>(Ref(), [this](platform::GameObject& cell) { OnAddUnit(cell); });
  if (auto* list = scrollView->gameObject().GetComponent<platform::LoopScrollRect>())
    list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnEndOfScroll(); });
}

void UI_Page_WorldList_Original::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
  if (topBar) topBar->Initialize(ui);
}

void UI_Page_WorldList_Original::SetTitle(const std::string& title) {
  if (topBar) topBar->SetData_LeftTextTitleOnly(title.empty() ? TxtMgr::Get("Title_Original_World") : title, true);
}

void UI_Page_WorldList_Original::SetData(int key, const std::vector<WorldViewStructure>& datas) {
  hometab_key = key;
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  // A stopped routine never reaches its own reset of this flag; left true, it would make
  // OnEndOfScroll return at once for the new list.
  isCommunicate = false;
  if (scrollView) scrollView->SetData(RowsOf(datas), iGameUI);
  // The rows just set count as page 1, so the first request asks for page 2.
  curPage = 1;
  isSetData = true;
  // Fewer rows than DATA_COUNT mean the last page. An exactly full page leaves the end open, and
  // one more request finds out.
  isEndOfData = static_cast<int>(datas.size()) < DATA_COUNT;
}

void UI_Page_WorldList_Original::OnEndOfScroll() {
  if (!isSetData || isEndOfData || isCommunicate) return;
  // Raised before the routine starts, so a repeated end event cannot request a second page
  // meanwhile.
  isCommunicate = true;
  ++curPage;
  StartRoutine(NextPage());
}

platform::Routine UI_Page_WorldList_Original::NextPage() {
  const auto answer = co_await HttpConnector::Instance().Await(&HomeRequests::ReqHomeModuleDetail_WorldList,
                                                               hometab_key, curPage, DATA_COUNT);
  // Lowered ahead of the error check, so a failed request can be repeated too.
  isCommunicate = false;
  if (!answer.ok() || answer.reply->result.err != 0) {
    Debug::LogErrorFormat("Error:{0}", answer.ok() ? answer.reply->result.err : answer.error->result_code);
    // The page was not shown: the next end of the list asks for it again.
    --curPage;
    co_return;
  }
  const std::vector<WorldViewStructure>& page = answer.reply->worldlist.data;
  // An empty page adds no rows but still counts as short below and ends the list.
  if (scrollView && !page.empty()) scrollView->AddData(RowsOf(page));
  isEndOfData = static_cast<int>(page.size()) < DATA_COUNT;
}

void UI_Page_WorldList_Original::OnAddUnit(platform::GameObject& cell) {
  auto* card = cell.GetComponent<UI_ContentsUnit_World>();
  if (!card) return;
  card->InitAfterCreation(iGameUI);
  card->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickUnit(worldKey); });
}

void UI_Page_WorldList_Original::OnClickUnit(int world_key) { WorldHomeOpener::Open(iGame, world_key, true); }

std::unique_ptr<platform::GameObject> UI_Page_WorldList_Original::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_WorldList_Original>();
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* list = GameObject::Create("ScrollView", root.get());
  list->transform().Stretch();
  // Below the title bar.
  list->transform().sizeDelta = {0, -kTopBarHeight};
  // Half of what the size lost: the height shrinks by 140 and the centre moves down 70, so with a
  // centred pivot only the top edge moves.
  list->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  list->AddComponent<platform::LoopScrollRect>();
  GameObject::Create("Content", list);
  view->scrollView = list->AddComponent<InfinityScrollView>();
  view->scrollView->cellTemplate = std::make_shared<const platform::ViewTemplate>(
      platform::ViewTemplate{std::string(UI_ContentsUnit_World::kTypeName), &UI_ContentsUnit_World::BuildTemplate});
  return root;
}

}  // namespace UI
