/*
 * Shows the worlds of a tag search as a page with a title bar, a recycling list and a notice for
 * an empty result. Its screen state supplies the first page through SetData; from then on the view
 * fetches pages itself, one pager ticket for each request. Closing is only passed on to onClose,
 * so the view neither hides nor destroys itself. A tapped card pushes a world home over the
 * current screen. SetData starts everything over: title, notice, rows and paging.
 */
#include "home/tags/ui_popup_world_tag_list.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "services/world/screen_routes.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 140;
constexpr platform::Vector2 kEmptySize{1000, 400};
// A world home opened from the list comes in without its slide and goes last among the pages.
constexpr int kWorldHomeCmd = GameState::AbstractGameState::STOP_TWEENING | GameState::AbstractGameState::LAST_SIBLING;

// The card reads only these fields of a world's full record.
std::vector<CellRow> RowsOf(const std::vector<WorldViewHomeStructure>& datas) {
  std::vector<CellRow> rows;
  rows.reserve(datas.size());
  for (const WorldViewHomeStructure& d : datas) {
    // Turns the full record into the type the card takes. A field left out here keeps its default,
    // so a card that starts to read another one needs it copied too.
    auto world = std::make_shared<WorldViewStructure>();
    world->content = d.content;
    world->img_url = d.img_url;
    world->lv = d.lv;
    world->original_type = d.original_type;
    world->personal_type = d.personal_type;
    world->title = d.title;
    world->usercnt = d.usercnt;
    world->limitcnt = d.limitcnt;
    world->world_key = d.world_key;
    auto row = std::make_shared<CellDataContainer>();
    row->SetData(std::move(world));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

void UI_Popup_WorldTagList::Awake() {
  Base::Awake();
  if (topUI) {
    // Just forwards to the listener. Without one, neither the button nor the Escape key has an
    // effect.
    topUI->onClose = platform::BindToOwner<>(Ref(), [this] {
      if (onClose) onClose();
    });
    topUI->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (scroll) {
    scroll->onAddItem = platform::BindToOwner<platform::GameObject&>(
        Ref(), [this](platform::GameObject& cell) { OnAddScrollUnit(cell); });
    if (auto* list = scroll->gameObject().GetComponent<platform::LoopScrollRect>())
      list->onEndItem = platform::BindToOwner<>(Ref(), [this] { OnReachEndOfScroll(); });
  }
  // The text does not depend on the tag, so it is set once; SetData only switches the notice on
  // and off.
  if (textEmpty) textEmpty->text = TxtMgr::Get("Noti_No_World");
}

void UI_Popup_WorldTagList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (ui) iUser = ui->GetWorld<IWorldUser>();
  // The list and the title bar get the UI from here; the cards get it later, as each is added.
  if (scroll) scroll->iUI = ui;
  if (topUI) topUI->Initialize(ui);
}

void UI_Popup_WorldTagList::Update() {
  if (!iGameUI || !topUI || !gameObject().activeInHierarchy()) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // The list lives on the page layer: every shown popup stands in front of it.
  if (iGameUI->IsAnyPopupActive() || !iGameUI->IsFrontPopup(kName, &gameObject())) return;
  // Runs the close button's own action, so both ways out stay the same.
  if (topUI->onClose) topUI->onClose();
}

void UI_Popup_WorldTagList::SetData(int key, const std::vector<WorldViewHomeStructure>& datas,
                                    const std::string& title) {
  // Later page requests read this key, so it has to match the rows set below.
  tagKey = key;
  if (topUI) topUI->SetData_LeftTextTitleOnly(title, true);
  // An empty list here means the server answered with no worlds, so the notice may say so.
  if (objEmpty) objEmpty->SetActive(datas.empty());
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  if (scroll) scroll->SetData(RowsOf(datas), iGameUI);
  // Starts paging over at page 1. With 30 a page, 30 worlds let the next end ask for page 2, while
  // 29 or 0 end the list at once. After that, only an empty page ends it.
  pager.SetFirstPage(static_cast<int>(datas.size()));
}

void UI_Popup_WorldTagList::OnReachEndOfScroll() {
  // The pager hands out no ticket while a page is out or after the end, so repeated calls send one
  // request.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

// The ticket is taken by value, because the routine goes on after its caller has returned.
platform::Routine UI_Popup_WorldTagList::NextPage(Pager::Ticket ticket) {
  const auto answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldTagSearch, tagKey, ticket.page, kPageSize);
  if (!answer.ok() || answer.reply->result.err != 0) {
    // Gives the ticket back without moving the page number: if page 2 fails, the next end of the
    // list asks for page 2 again.
    pager.Fail(ticket);
    co_return;
  }
  const std::vector<WorldViewHomeStructure>& page = answer.reply->worlduser.data;
  // The order matters: the pager has to count an empty page to end the list, so Accept runs before
  // the check for emptiness.
  if (!pager.Accept(ticket, static_cast<int>(page.size())) || page.empty()) co_return;
  if (scroll) scroll->AddData(RowsOf(page));
}

void UI_Popup_WorldTagList::OnAddScrollUnit(platform::GameObject& cell) {
  auto* card = cell.GetComponent<UI_ContentsUnit_Worldlist>();
  if (!card) return;
  card->InitAfterCreation(iGameUI);
  // Set whenever a cell is added, so the tap carries the key of the world that the card reports.
  card->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickUnit(worldKey); });
}

void UI_Popup_WorldTagList::OnClickUnit(int worldIdx) {
  if (!iGame) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  // The command goes in with the world's key, so the new screen knows how to appear before it
  // loads.
  param->cmd = kWorldHomeCmd;
  param->worldKey = worldIdx;
  // Pushed on top, so this list stays below with its pages and can be shown again without a
  // request.
  PushOverCurrent<GameState::StateWorldHome>(*iGame, param);
}

void UI_Popup_WorldTagList::ScrollToTop() {
  // Without a list there is nothing to scroll, and the tap on the title bar is ignored.
  if (platform::LoopScrollRect* list = scroll ? scroll->RecyclingScrollRect() : nullptr)
    list->ScrollToCell(0, kScrollToTopSpeed);
}

std::unique_ptr<platform::GameObject> UI_Popup_WorldTagList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_WorldTagList>();
  view->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* list = GameObject::Create("Scroll", root.get());
  list->transform().Stretch();
  // Below the title bar.
  list->transform().sizeDelta = {0, -kTopBarHeight};
  // Being 140 shorter, the list moves down by half of that. With a centred pivot in a parent 1920
  // high, it is 1780 high and centred at -70: the top lies at 820, which is 140 below the
  // parent's, and the bottom stays at -960.
  list->transform().anchoredPosition = {0, -kTopBarHeight / 2};
  list->AddComponent<platform::LoopScrollRect>();
  GameObject::Create("Content", list);
  view->scroll = list->AddComponent<InfinityScrollView>();
  view->scroll->cellTemplate = std::make_shared<const platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_Worldlist::kTypeName), &UI_ContentsUnit_Worldlist::BuildTemplate});
  view->objEmpty = parts::Place("ObjEmpty", root.get(), {}, kEmptySize);
  view->textEmpty = parts::Label("TextEmpty", view->objEmpty);
  // Off until SetData receives an empty first page, so the notice does not show while loading or
  // after a failed request.
  view->objEmpty->SetActive(false);
  return root;
}

}  // namespace UI
