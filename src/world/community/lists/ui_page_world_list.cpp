/*
 * Runs a paged list of worlds whose kind is chosen by the caller. SetData stores the kind, the
 * restrict flag and the user key, shows the rows it was given and primes the pager; those three
 * members then shape every later page request. Reaching the end of the scroll takes a ticket from
 * the pager and starts NextPage, which reports the outcome back under that ticket. Cards are wired
 * as their cells are added, and their clicks open the world's home or fetch its record for
 * editing.
 */
#include "world/community/lists/ui_page_world_list.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "kit/world/world_list_rows.h"
#include "net/http_connector.h"
#include "net/request_result.h"
#include "net/world_requests.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "platform/scene/view_template.h"
#include "platform/scene/widgets.h"
#include "services/world/screen_routes.h"
#include "world/community/lists/world_home_route.h"
#include "world/community/lists/world_list_request.h"
#include "world/community/make/edit/edit_world_state_param.h"
#include "world/community/make/edit/state_edit_world.h"

namespace UI {

namespace {

constexpr platform::Vector2 kEmptySize{800, 200};

// The switch has no default; a value outside the four kinds falls through to null, and SetData
// then leaves the title as it was.
const char* TitleKeyOf(eWorldListType type) {
  switch (type) {
    case eWorldListType::Own_Owner:
      return "Page_World_List_Created";
    case eWorldListType::Own_Join:
      return "Page_World_List_Joined";
    case eWorldListType::Other_Owner:
      return "Page_World_List_Other_Created";
    case eWorldListType::Other_Join:
      return "Page_World_List_Other_Joined";
  }
  return nullptr;
}

}  // namespace

void UI_Page_WorldList::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  // The list calls back into the page from here on: OnAddUnit for an added cell,
  // OnReachEndOfScroll for the next page.
  ListPage::BindList(
      Ref(), scrollView, [this](platform::GameObject& cell) { OnAddUnit(cell); }, [this] { OnReachEndOfScroll(); });
}

void UI_Page_WorldList::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

void UI_Page_WorldList::SetData(const std::vector<WorldViewStructure>& datas, eWorldListType kind, bool include,
                                IGameUI* ui, int32_t userKey) {
  // These are set before the rows are shown because OnAddUnit reads type to decide whether a card
  // gets its edit button. NextPage reads all three, so changing them elsewhere would mix two lists
  // in one scroll.
  type = kind;
  isIncludeRestrict = include;
  user_key = userKey;
  // A page still out belongs to the list this one replaces.
  StopAllRoutines();
  if (const char* key = TitleKeyOf(kind); key && topBar) topBar->SetTitle(TxtMgr::Get(key));
  if (datas.empty() && textEmpty) textEmpty->text = TxtMgr::Get("Noti_No_World");
  // The host passed in wins; a null one falls back to the host from InitAfterCreation.
  ListPage::ShowFirstPage(scrollView, objEmpty, WorldListRows(datas), ui ? ui : iGameUI);
  // The pager gets the number of rows received, not a page number: with 30 a page, 30 rows leave
  // paging open, while 12 end it.
  pager.SetFirstPage(static_cast<int>(datas.size()));
}

void UI_Page_WorldList::OnReachEndOfScroll() {
  // No ticket means there is nothing to ask for now, so reaching the end again starts no second
  // routine.
  if (const std::optional<Pager::Ticket> ticket = pager.Begin()) StartRoutine(NextPage(*ticket));
}

platform::Routine UI_Page_WorldList::NextPage(Pager::Ticket ticket) {
  const WorldListPage page = co_await WorldListRequest::Fetch(type, isIncludeRestrict, user_key, ticket.page);
  if (!page.ok()) {
    // Every failed fetch must hand its ticket back, or the pager would not learn that the page can
    // be asked for again.
    pager.Fail(ticket);
    co_return;
  }
  // Accept is called first, even for an empty page, because the empty count is what ends the list.
  // Rows are added only if the ticket is accepted.
  if (pager.Accept(ticket, static_cast<int>(page.rows.size())) && !page.rows.empty() && scrollView)
    scrollView->AddData(WorldListRows(page.rows));
}

void UI_Page_WorldList::OnAddUnit(platform::GameObject& cell) {
  auto* card = cell.GetComponent<UI_ContentsUnit_Worldlist>();
  if (!card) return;
  // True only for the user's own created worlds; the other three kinds pass false.
  card->Init(iGameUI, type == eWorldListType::Own_Owner);
  card->onClick = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickUnit(worldKey); });
  card->onClickEdit = platform::BindToOwner<int>(Ref(), [this](int worldKey) { OnClickEdit(worldKey); });
}

void UI_Page_WorldList::OnClickUnit(int worldKey) { WorldHomeRoute::Open(iGame, worldKey); }

void UI_Page_WorldList::OnClickEdit(int worldKey) { StartRoutine(OpenEdit(worldKey)); }

platform::Routine UI_Page_WorldList::OpenEdit(int worldKey) {
  // Only the world's own record opens the hub; anything else opens nothing, a refusal says why.
  CO_TRY(const WorldViewHome_Ack home, co_await Ask(&WorldRequests::ReqWorldViewHome, worldKey));
  // A record that comes while the screen is being left opens nothing over the screen below.
  if (home.worldlist.empty() || !iGame || (iGameState && iGameState->IsChanging())) co_return;
  // The request above has already shown that worldlist isn't empty, which front() needs. The
  // shared parameter carries the key, the record and its tags to the pushed state.
  auto param = std::make_shared<EditWorldStateParam>();
  param->worldKey = worldKey;
  param->worldInfo = home.worldlist.front();
  param->worldTags = home.worldtag;
  PushOverCurrent<GameState::StateEditWorld>(*iGame, param);
}

void UI_Page_WorldList::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<platform::GameObject> UI_Page_WorldList::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_WorldList>();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  // Awake binds to scrollView and topBar, so the fields have to be filled in the template; a
  // renamed or dropped widget is skipped there by the null checks.
  view->scrollView = ListPage::BuildList(*root, {.listName = "Scroll",
                                                 .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Worldlist>()})
                         .view;
  const ListPage::EmptyView empty = ListPage::AddEmptyView(*root, "ObjEmpty", "TextEmpty", kEmptySize);
  view->objEmpty = empty.obj;
  view->textEmpty = empty.text;
  return root;
}

}  // namespace UI
