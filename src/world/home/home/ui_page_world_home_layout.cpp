/*
 * Builds the pages from the world's records, or a default page when told to, and then keeps screen
 * and backend in step while the owner edits. Edits are coroutines that take a snapshot, send it
 * and touch the views after the answer; since pages and widgets can disappear during a wait, they
 * carry page keys and object references across it. backendPlaces_ holds the place last accepted
 * for a widget, which is what a refused move is undone to. The snap list is the pages in order
 * plus the add tile when shown, so an index past the pages means the tile.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/page_snap_scroll_rect.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "content/tables/data_rows.h"
#include "content/tables/e_widget_action_type.h"
#include "content/tables/e_widget_category.h"
#include "content/tables/e_widget_type.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/request_cover.h"
#include "net/http_connector.h"
#include "net/messages/page_bg_save_data.h"
#include "net/messages/widget_page_save_data.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"
#include "world/home/drop_zone.h"
#include "world/home/home/i_world_widget_manage.h"
#include "world/home/home/ui_contents_world_details.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/world_home_pointer_exit.h"
#include "world/home/i_world_purchesed_item.h"
#include "world/home/save_widget_page_message.h"
#include "world/home/shop/state_shop_widget_package.h"
#include "world/home/shop/world_shop_widget_package_state_param.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/ui_widget_icon2.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/widgets/ui_widget_vote.h"

// The world home page's layout half: the background pages and their widgets, adding and deleting pages, the
// owner's edit mode, and sending every changed page's layout to the backend.

namespace UI {
namespace {

using platform::Routine;
using platform::text::Format;

constexpr std::string_view kPageTemplate = "UI_Widget_Page";
// Bought items of this type get a second request for their contents in CheckPurchasedItemsImpl.
constexpr int32_t kWidgetPackageItemType = 24;
// A new widget view stands here under its page until it is placed.
constexpr platform::Vector3 kNewWidgetPosition{200, 0, 0};

// The default page of a world without page records: catalogue row and grid place, in the order of adding.
struct DefaultWidget {
  int32_t row;
  int x;
  int y;
};
constexpr DefaultWidget kDefaultPage[] = {{1, 0, 2}, {2, 1, 2}, {3, 2, 2}, {4, 3, 2}, {6, 2, 3}, {8, 3, 3}, {17, 0, 0}};
// The default page's picture widget shows the world's own picture.
constexpr int32_t kWorldPictureRow = 17;

// The smallest place each widget tab of the bottom bar needs on the current page before the editor opens.
struct TabPlace {
  int tab;
  eWidgetCategory category;
  int width;
  int height;
};
constexpr TabPlace kTabPlaces[] = {{1, eWidgetCategory::Text, 2, 1},
                                   {2, eWidgetCategory::Image, 1, 1},
                                   {3, eWidgetCategory::Vote, 2, 2},
                                   {4, eWidgetCategory::Date, 1, 1}};
// These three tabs are handled before the kTabPlaces search, because they put no widget on the
// page and need no free place.
constexpr int kTabBg = 0;
constexpr int kTabTheme = 5;
constexpr int kTabPackageShop = 6;

bool IsBlank(const std::string& text) {
  // The unsigned char parameter matters: isspace is undefined for negative values, which bytes of
  // UTF-8 text can be where char is signed. Empty text is blank, as all_of is true for it.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// What one save of a page sends, and which widget stands where in it.
struct PageSave {
  WidgetPageSaveData record;
  std::vector<std::pair<int32_t, platform::Vector2Int>> places;

  // The record and the places are filled together, so what is noted after the answer is what was
  // sent, even if a widget has moved meanwhile.
  void Add(const AbstractWidget& widget) {
    record.widgets.push_back(widget.ToWidgetSaveData());
    places.emplace_back(widget.ID(), widget.PositionInZone());
  }
};

// Widgets marked for removal are left out, and a widget that is not on the page yet can be
// appended. A page with A and a marked B, plus an added C, sends A and C.
PageSave SaveOf(const UI_Widget_Page& page, const AbstractWidget* addedWidget) {
  PageSave save;
  for (const AbstractWidget* widget : page.Widgets()) {
    if (!widget->IsReservedToRemove()) save.Add(*widget);
  }
  if (addedWidget) save.Add(*addedWidget);
  return save;
}

// A page's own background text: "/BG_TABLE_KEY/<row>" names a background row, anything else is a picture path.
std::pair<std::string, int> ParseBg(const std::string& text) {
  PageBgSaveData::Address address = PageBgSaveData::ReadAddress(text);
  return {std::move(address.url), address.tableKey};
}

}  // namespace

// ---- set-up -------------------------------------------------------------------------------------------------

void UI_Page_World_Home::SetUpLayout() {
  // Subscriptions are tied to this page's lifetime, and callbacks stored in fields of other
  // objects are bound to it through Ref(), because both can be triggered by objects outside the
  // page.
  platform::MessageBroker::Default().Receive<SaveWidgetPageMessage>(
      lifetime(), [this](const SaveWidgetPageMessage& m) { OnReceiveMessage(m); });
  if (scrollSnap) {
    scrollSnap->onChangeStarted().Subscribe(lifetime(), [this] { OnPageChangeStarted(); });
    scrollSnap->onChangeEnded().Subscribe(lifetime(), [this](int index) { OnPageChangeEnded(index); });
  }
  if (btnAddPage) btnAddPage->onClick().Subscribe(lifetime(), [this] { OnClickAddPage(); });
  if (bottomTabBar) {
    bottomTabBar->isRepeatedSelect = true;
    bottomTabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int, std::function<void()> onFinish) {
          OnClickBottomBar(index);
          // Called after the tab was handled, whether or not that opened an editor.
          if (onFinish) onFinish();
        });
    bottomTabBar->gameObject().SetActive(false);
  }
  if (objAddPage) objAddPage->SetActive(false);
  gameObject().GetOrAddComponent<WorldHomePointerExit>()->onExit =
      platform::BindToOwner<>(Ref(), [this] { OnPointerExitPage(); });
}

// ---- building the pages -------------------------------------------------------------------------------------

UI_Widget_Page* UI_Page_World_Home::LoadPageView() {
  // The returned page is initialised but not yet in pages; the caller adds it and refreshes the
  // snap list. On failure the loaded object is destroyed and null comes back.
  platform::GameObject* content = scrollSnap ? scrollSnap->content() : nullptr;
  platform::GameObject* go = AssetManager::Instance().LoadAsset(std::string(kPageTemplate), content);
  UI_Widget_Page* page = go ? go->GetComponent<UI_Widget_Page>() : nullptr;
  if (!page) {
    Debug::LogError("UI_Page_World_Home - the page view template is missing!");
    if (go) platform::GameObject::Destroy(go);
    return nullptr;
  }
  page->Initialize(iGame, this);
  return page;
}

void UI_Page_World_Home::RefreshSnapItems() {
  if (!scrollSnap) return;
  std::vector<platform::GameObject*> items;
  for (UI_Widget_Page* page : pages) items.push_back(&page->gameObject());
  // The tile goes last, so page indexes in the snap list equal indexes in pages.
  if (IsAddTileShown()) items.push_back(objAddPage);
  // Keeps the start index inside the new list: with index 3 and three items left, clamp(3, 0, 2)
  // gives 2. The inner max keeps the upper bound at 0 for an empty list, since clamp needs low <=
  // high.
  scrollSnap->startItem = std::clamp(scrollSnap->currentPage(), 0, std::max(0, static_cast<int>(items.size()) - 1));
  scrollSnap->SetItems(items);
}

bool UI_Page_World_Home::IsAddTileShown() const { return objAddPage && objAddPage->activeSelf(); }

void UI_Page_World_Home::ShowAddTile() {
  if (!objAddPage) return;
  objAddPage->SetActive(true);
  RefreshSnapItems();
}

void UI_Page_World_Home::ParkAddTile() {
  if (!objAddPage) return;
  // Switched off before the refresh, because RefreshSnapItems decides by the active flag whether
  // to list the tile.
  objAddPage->SetActive(false);
  if (scrollRect && objAddPage->parent() != &scrollRect->gameObject()) objAddPage->SetParent(&scrollRect->gameObject());
  RefreshSnapItems();
}

// Routines keep a page's key over a wait and come back here for the pointer; null means that the
// page is gone.
UI_Widget_Page* UI_Page_World_Home::FindPage(int32_t pageKey) const {
  auto it = std::find_if(pages.begin(), pages.end(), [&](UI_Widget_Page* p) { return p->PageKey() == pageKey; });
  return it == pages.end() ? nullptr : *it;
}

// Null when the view stands on the add tile: with two pages, index 2 is the tile. Callers use this
// to tell a page from the tile.
UI_Widget_Page* UI_Page_World_Home::CurrentPage() const {
  const int index = scrollSnap ? scrollSnap->currentPage() : 0;
  return index >= 0 && index < static_cast<int>(pages.size()) ? pages[static_cast<size_t>(index)] : nullptr;
}

void UI_Page_World_Home::ShowPageCount(int index) {
  // The index counts from 0, so the first of three pages reads "1/3".
  if (txtPageCount) txtPageCount->text = Format("{0}/{1}", index + 1, static_cast<int>(pages.size()));
}

void UI_Page_World_Home::ShowLike(AbstractWidget* widget) {
  if (widget) widget->SetLike(data.world_like_status == 1, data.world_like_cnt);
}

Routine UI_Page_World_Home::SetPageDataImpl(std::vector<WorldPageStructre> records) {
  // Every page and widget is built within the one frame: a home of many pages opens as fast as one of a few.
  const WorldWidgetCatalogue catalogue = WorldWidgetCatalogue::Loaded();
  // Becomes false when a page view cannot be made. The pages built so far stay, but the page count
  // is not shown.
  bool whole = true;
  for (const WorldPageStructre& record : records) {
    UI_Widget_Page* page = LoadPageView();
    if (!page) {
      whole = false;
      break;
    }
    page->SetPageKey(record.world_bg_key);
    pages.push_back(page);
    RefreshSnapItems();

    std::vector<WidgetSaveData> widgets;
    // Blank or unreadable layout text gives a page without widgets; the page itself is still
    // built.
    if (!IsBlank(record.position_info)) {
      platform::Result<WidgetPageSaveData> read = WidgetPageSaveData::Read(record.position_info);
      if (read)
        widgets = std::move(read->widgets);
      else
        Debug::Log("Widget Data Error! - [" + record.position_info + "]->" + read.error());
    }
    for (const WidgetSaveData& saved : widgets) {
      // A widget whose catalogue row is unknown is skipped and the rest of the page goes on
      // loading.
      WorldWidgetCatalogue::Row row = catalogue.Find(saved.tableId);
      if (!row) {
        Debug::Log(Format("cannot find table data! - id:{0}", saved.tableId));
        continue;
      }
      AbstractWidget* widget = CreateWidget(*row, page);
      if (iData) iData->SetIsChangingWorldHomePage(false);
      if (!widget) continue;
      page->AddWidget(widget, row, saved);
      widget->SetEditMode(false, false);
      if (row->action_type == static_cast<int32_t>(eWidgetActionType::Like)) ShowLike(widget);
      // Notes the position from the record and not the one on screen, because this map describes
      // what the backend holds.
      backendPlaces_[widget->ID()] = {record.world_bg_key, {saved.position.x, saved.position.y}};
    }
    auto [url, key] = ParseBg(record.bg_img_url);
    // The address is recorded in both modes, so a later switch to per-page backgrounds finds it;
    // the picture is loaded in per-page mode alone.
    page->SetBgInfo(url, key);
    if (isMultipleBg) {
      page->SetBg(url, key);
      SetActiveCommonBg(false);
    } else {
      page->SetActiveBg(false, true);
    }
  }
  // Once for all the pages built, which it restyles together.
  if (!pages.empty() && themeKey > 0) ApplyTheme(themeKey);
  if (whole) ShowPageCount(scrollSnap ? scrollSnap->currentPage() : 0);
  // The body has no co_await, so nothing suspends between the first page and the last; this
  // statement is what makes the function a coroutine.
  co_return;
}

Routine UI_Page_World_Home::SetDefaultPageImpl() {
  UI_Widget_Page* page = LoadPageView();
  if (!page) co_return;
  // Saving the default page involves a wait, and this reference tells afterwards whether the page
  // view still exists.
  platform::ObjectRef pageObject(&page->gameObject());
  pages.push_back(page);
  RefreshSnapItems();

  const WorldWidgetCatalogue catalogue = WorldWidgetCatalogue::Loaded();
  bool first = true;
  for (const DefaultWidget& placed : kDefaultPage) {
    WorldWidgetCatalogue::Row row = catalogue.Find(placed.row);
    if (!row) {
      Debug::Log(Format("cannot find table data! - id:{0}", placed.row));
      continue;
    }
    AbstractWidget* widget = CreateWidget(*row, page);
    if (first && iData) iData->SetIsChangingWorldHomePage(false);
    first = false;
    if (!widget) continue;
    page->AddWidget(widget, row, placed.x, placed.y);
    if (row->action_type == static_cast<int32_t>(eWidgetActionType::Like)) ShowLike(widget);
    if (placed.row == kWorldPictureRow) {
      // Starts from the widget's own record, so the contents change and its other saved values
      // stay.
      WidgetSaveData picture = widget->ToWidgetSaveData();
      picture.contents = {data.img_url};
      widget->SetData(picture);
    }
  }
  page->SetActiveBg(false, true);
  // A key below 1 counts as no stored theme and falls back to the default one.
  ApplyTheme(themeKey < 1 ? kDefaultThemeKey : themeKey);

  // Only the owner's opening stores the default page; everyone else sees it without anything stored.
  if (role == eWorldRole::Owner) co_await AddWorldPageImpl(page, nullptr);
  if (!pageObject) co_return;
  ShowPageCount(0);
}

void UI_Page_World_Home::ClearAllPages() {
  if (worldDetails) worldDetails->ResetData();
  // The tile is parked before the pages go. The later RefreshSnapItems then hands the snap view an
  // empty list without pointers to destroyed pages.
  ParkAddTile();
  for (UI_Widget_Page* page : pages) {
    page->gameObject().SetActive(false);
    platform::GameObject::Destroy(&page->gameObject());
  }
  pages.clear();
  backendPlaces_.clear();
  // A widget being moved may belong to a page destroyed above, so the pointer to it is dropped.
  SetMovingWidget(nullptr);
  RefreshSnapItems();
  if (topBar) topBar->SetActiveDeleteBtn(false);
}

// Makes and wires a widget view but does not register it: the caller must still pass it to the
// page's AddWidget, or saves will not include it. Null means that no view is left behind.
AbstractWidget* UI_Page_World_Home::CreateWidget(const WorldWidgetData& row, UI_Widget_Page* page) {
  if (!page) return nullptr;
  platform::GameObject* go = AssetManager::Instance().LoadAsset(std::string(row.view_template), &page->gameObject());
  AbstractWidget* widget = go ? go->GetComponent<AbstractWidget>() : nullptr;
  if (!widget) {
    Debug::LogError(Format("cannot make the widget view [{0}]!", std::string(row.view_template)));
    if (go) platform::GameObject::Destroy(go);
    return nullptr;
  }
  go->transform().SetLocalPosition(kNewWidgetPosition);
  // The ID names this view in backendPlaces_ and in the zone's place checks, so it is given before
  // a page or a save sees the widget.
  widget->SetID(iWidgetMgr ? iWidgetMgr->GetWidgetID() : 0);
  widget->onClick.Subscribe(lifetime(), [this](AbstractWidget* w) { OnClickWidget(w); });
  widget->onClickModify.Subscribe(lifetime(), [this](AbstractWidget* w) { OnClickModifyWidget(w); });
  widget->onClickRemove.Subscribe(lifetime(), [this](AbstractWidget* w) { OnClickRemoveWidget(w); });
  widget->onOutOfBound.Subscribe(lifetime(),
                                 [this](AbstractWidget* w, int direction) { OnWidgetOutOfBound(w, direction); });
  widget->onBeginDrag.Subscribe(lifetime(), [this](AbstractWidget* w) { OnBeginDragWidget(w); });
  widget->onEndDrag.Subscribe(lifetime(), [this](AbstractWidget* w) { OnEndDragWidget(w); });
  // Vote widgets have two further events, which the base type does not offer.
  if (auto* vote = dynamic_cast<UI_Widget_Vote*>(widget)) {
    vote->onClickVoteItem.Subscribe(lifetime(), [this](UI_Widget_Vote* w, int index) { OnClickVoteItem(w, index); });
    vote->onClickForceExpire.Subscribe(lifetime(), [this](UI_Widget_Vote* w) { OnClickVoteForceClose(w); });
  }
  return widget;
}

// onComplete is called at the end of success and failure alike, with null when no widget was
// added, so a caller can tell the two apart by its argument.
Routine UI_Page_World_Home::AddWidgetImpl(const WorldWidgetData* data, UI_Widget_Page* widgetPage, int x, int y,
                                          std::function<void(AbstractWidget*)> onComplete) {
  AbstractWidget* widget = nullptr;
  WorldWidgetCatalogue::Row row = data ? WorldWidgetCatalogue::Loaded().Find(data->id) : nullptr;
  if (row && widgetPage) {
    const int32_t pageKey = widgetPage->PageKey();
    widget = CreateWidget(*row, widgetPage);
    platform::ObjectRef widgetObject(widget ? &widget->gameObject() : nullptr);
    co_await platform::NextFrame();
    // The page and the new view may both have disappeared during the frame. The page is found
    // again by key, and if either is gone the result is null.
    widgetPage = FindPage(pageKey);
    if (!widgetObject || !widgetPage) widget = nullptr;
    if (widget) widgetPage->AddWidget(widget, row, x, y);
  }
  if (onComplete) onComplete(widget);
}

// ---- backend pages ------------------------------------------------------------------------------------------

std::string UI_Page_World_Home::PageBgText(const UI_Widget_Page* page) const {
  // A null page stands for one about to be added, which copies the last page's background in
  // per-page mode. If that page has no path and row 26, the text is the prefix followed by 26. In
  // common mode a non-blank common path is used, whichever page is given.
  const UI_Widget_Page* source = page ? page : (pages.empty() ? nullptr : pages.back());
  const std::string ownUrl = source ? source->BgImageUrl() : std::string();
  const int ownKey = source ? source->BgTableKey() : bgTableKey;
  const std::string byKey =
      std::string(PREFIX_BG_TABLE_KEY) + std::to_string(page || isMultipleBg ? ownKey : bgTableKey);
  if (isMultipleBg) return IsBlank(ownUrl) ? byKey : ownUrl;
  return IsBlank(bg_img_url) ? byKey : bg_img_url;
}

Routine UI_Page_World_Home::AddWorldPageImpl(UI_Widget_Page* widgetPage,
                                             std::function<void(std::optional<WorldPageStructre>)> onComplete) {
  platform::ObjectRef pageObject(widgetPage ? &widgetPage->gameObject() : nullptr);
  // The snapshot is taken before the request. A null page sends an empty layout.
  const PageSave save = widgetPage ? SaveOf(*widgetPage, nullptr) : PageSave{};
  const WorldPageAdd_Ack reply = co_await HttpConnector::Instance().AwaitReply(
      &WorldManageRequests::ReqWorldPageAdd, WorldKey(), PageBgText(widgetPage), save.record.Write(), true);
  std::optional<WorldPageStructre> result;
  if (reply.result.err != 0) {
    iGame->HandleCommonError(reply.result.err);
  } else {
    result = reply.world_gbpage;
    // The pointer is used again only if its object outlived the request. The page receives its
    // backend key here, and the places are noted under that key.
    if (widgetPage && pageObject) {
      widgetPage->SetPageKey(reply.world_gbpage.world_bg_key);
      NoteSaved(reply.world_gbpage.world_bg_key, save.places);
    }
  }
  // On a refusal the callback gets an empty optional, which tells the caller to build nothing.
  if (onComplete) onComplete(std::move(result));
}

void UI_Page_World_Home::OnClickAddPage() {
  if (pages.size() >= kMaxPages) return;
  iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Add_Page_Title"), TxtMgr::Get("Btn_Add"), TxtMgr::Get("Popup_cancel"),
                                     platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                       if (result == ePopupResult::Yes) StartRoutine(AddPageByHandImpl());
                                     }));
}

Routine UI_Page_World_Home::AddPageByHandImpl() {
  RequestCover cover(iGameUI);
  std::optional<WorldPageStructre> added;
  co_await AddWorldPageImpl(nullptr, [&added](std::optional<WorldPageStructre> r) { added = std::move(r); });
  if (!added) co_return;
  // Read before the new page is appended, as pages.back() would then be the new page itself.
  const UI_Widget_Page* previousLast = pages.empty() ? nullptr : pages.back();
  std::shared_ptr<platform::Texture> previousPicture = previousLast ? previousLast->TextureBG() : nullptr;
  UI_Widget_Page* page = LoadPageView();
  if (!page) co_return;
  page->SetPageKey(added->world_bg_key);
  page->SetDebug(true);
  pages.push_back(page);
  const int newIndex = static_cast<int>(pages.size()) - 1;
  // Both branches rebuild the snap list with the new page in it, which has to happen before SnapTo
  // can go to its index.
  if (pages.size() >= kMaxPages)
    ParkAddTile();
  else
    ShowAddTile();
  if (scrollSnap) scrollSnap->SnapTo(newIndex);
  if (isMultipleBg) {
    // The new page was sent with the last page's background, so it borrows the texture already
    // loaded there, and SetBgInfo records the matching address.
    if (previousPicture) page->SetBg(previousPicture);
    auto [url, key] = ParseBg(added->bg_img_url);
    page->SetBgInfo(url, key);
  } else {
    page->SetActiveBg(false, true);
  }
  ShowPageCount(scrollSnap ? scrollSnap->currentPage() : newIndex);
}

void UI_Page_World_Home::OnClickDeletePage() {
  // A home keeps at least one page, so deleting starts from two.
  if (pages.size() < 2) {
    Debug::Log("cannot delete the page!");
    return;
  }
  UI_Widget_Page* page = CurrentPage();
  if (!page) return;
  if (page->HasImmutableWidget()) {
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Page_Del_Title_1"), TxtMgr::Get("Alert_Page_Del_Desc_1"));
    return;
  }
  iGameUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Page_Del"), TxtMgr::Get("Modal_Delete"),
                                     TxtMgr::Get("Popup_cancel"),
                                     platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult result) {
                                       if (result == ePopupResult::Yes) StartRoutine(DeleteWorldPageImpl());
                                     }));
}

Routine UI_Page_World_Home::DeleteWorldPageImpl() {
  RequestCover cover(iGameUI);
  UI_Widget_Page* page = CurrentPage();
  if (!page) co_return;
  const int32_t pageKey = page->PageKey();
  const Default_Ack reply =
      co_await HttpConnector::Instance().AwaitReply(&WorldManageRequests::ReqWorldPageRemove, WorldKey(), pageKey);
  if (reply.result.err != 0) {
    iGame->HandleCommonError(reply.result.err);
    co_return;
  }
  // The pointer from before the request may be stale, so the page is found again by its key.
  page = FindPage(pageKey);
  if (!page) co_return;
  // The IDs come from the page's widgets, so their places are erased before the page is destroyed.
  for (const AbstractWidget* widget : page->Widgets()) backendPlaces_.erase(widget->ID());
  std::erase(pages, page);
  page->gameObject().SetActive(false);
  platform::GameObject::Destroy(&page->gameObject());
  // Deleting a page from a full home brings the tile back in edit mode. Either branch refreshes
  // the snap list, which must stop naming the deleted page.
  if (isEditMode && pages.size() < kMaxPages)
    ShowAddTile();
  else
    RefreshSnapItems();
  // After deleting the last of the pages the view can stand on the tile: with two pages and the
  // tile, index 1 becomes the tile. There is then no page to delete.
  if (!CurrentPage() && topBar) topBar->SetActiveDeleteBtn(false);
  ShowPageCount(scrollSnap ? scrollSnap->currentPage() : 0);
}

// ---- saving a page ------------------------------------------------------------------------------------------

void UI_Page_World_Home::NoteSaved(int32_t pageKey,
                                   const std::vector<std::pair<int32_t, platform::Vector2Int>>& places) {
  for (const auto& [id, place] : places) backendPlaces_[id] = {pageKey, place};
}

platform::RoutineOf<bool> UI_Page_World_Home::SaveWorldPageImpl(UI_Widget_Page* widgetPage,
                                                                AbstractWidget* addedWidget) {
  // A missing page counts as not saved. SaveMovedPageImpl depends on this, as it passes on
  // whatever FindPage returns.
  if (!widgetPage) co_return false;
  PageSave save = SaveOf(*widgetPage, addedWidget);
  co_return co_await SavePageRecordImpl(widgetPage->PageKey(), save.record.Write(), std::move(save.places));
}

platform::RoutineOf<bool> UI_Page_World_Home::SavePageRecordImpl(
    int32_t pageKey, std::string positionInfo, std::vector<std::pair<int32_t, platform::Vector2Int>> places) {
  RequestCover cover(iGameUI);
  // No error handler: a transport failure or a server error takes the request layer's Retry popup and is sent
  // again, so a change on its way is never dropped. The request goes out even when this page is left meanwhile.
  const Default_Ack reply = co_await HttpConnector::Instance().AwaitReply(&WorldManageRequests::ReqWorldPageUpdate,
                                                                          WorldKey(), pageKey, positionInfo);
  // The cover is taken away before the error is handled, so it does not stay over the message.
  cover.Lift();
  if (reply.result.err != 0) {
    iGame->HandleCommonError(reply.result.err);
    co_return false;
  }
  // Reached after acceptance alone, so a refused layout leaves the noted places untouched and
  // UndoMove can go by them.
  NoteSaved(pageKey, places);
  co_return true;
}

void UI_Page_World_Home::OnReceiveMessage(const SaveWidgetPageMessage& m) {
  if (m.world_key != WorldKey()) return;
  // A move within page 5 gives {5} and one save; from page 5 to page 6 it gives {5, 6}, in that
  // order.
  std::vector<int32_t> keys{m.prev_page_key};
  if (m.page_key != m.prev_page_key) keys.push_back(m.page_key);
  // Where the backend holds each widget that stands elsewhere now: a refusal puts the move back there.
  auto move = std::make_shared<MoveSave>();
  for (int32_t key : keys) {
    UI_Widget_Page* page = FindPage(key);
    if (!page) continue;
    for (const AbstractWidget* widget : page->Widgets()) {
      auto stored = backendPlaces_.find(widget->ID());
      // A widget without a noted place has no accepted position to return to, so it is not part of
      // the undo. This comparison must run before the saves, which overwrite the map.
      if (stored == backendPlaces_.end()) continue;
      if (stored->second.pageKey != key || !(stored->second.place == widget->PositionInZone())) {
        move->homes.emplace_back(widget->ID(), stored->second);
      }
    }
  }
  // Both saves are sent at once, the page left first: the request queue keeps them in order, and both go out
  // even when the home is left before their answers.
  move->pending = static_cast<int>(keys.size());
  // pending already holds the full count here. A save for a missing page can finish at once, and
  // counting up one by one would let it look like the last.
  for (int32_t key : keys) StartRoutine(SaveMovedPageImpl(key, move));
}

Routine UI_Page_World_Home::SaveMovedPageImpl(int32_t pageKey, std::shared_ptr<MoveSave> move) {
  const bool saved = co_await SaveWorldPageImpl(FindPage(pageKey), nullptr);
  if (saved)
    move->accepted.push_back(pageKey);
  else
    move->refused = true;
  // The routine that finishes last decides. With two pages, the first accepted takes pending to 1
  // and returns; if the second is refused, pending reaches 0 and the undo runs with the first page
  // in accepted.
  if (--move->pending > 0 || !move->refused) co_return;
  UndoMove(*move);
}

// A refused save leaves the backend with that page as it was: the moved widgets go back to where the backend holds
// them, and a page of the move that was saved is saved again, so each widget is stored exactly once.
void UI_Page_World_Home::UndoMove(const MoveSave& move) {
  for (const auto& [id, home] : move.homes) {
    if (AbstractWidget* widget = FindWidget(id)) {
      PutBack(widget, home);
      // An accepted save of the other page may have overwritten this entry with the new place, so
      // the old one is written back.
      backendPlaces_[id] = home;
    }
  }
  for (int32_t key : move.accepted) {
    if (!FindPage(key)) continue;
    // A fresh record with no homes: if this repeated save is refused too, UndoMove finds nothing
    // to do and the chain ends.
    auto again = std::make_shared<MoveSave>();
    again->pending = 1;
    StartRoutine(SaveMovedPageImpl(key, again));
  }
}

AbstractWidget* UI_Page_World_Home::FindWidget(int32_t id) const {
  for (UI_Widget_Page* page : pages) {
    for (AbstractWidget* widget : page->Widgets()) {
      if (widget->ID() == id) return widget;
    }
  }
  return nullptr;
}

void UI_Page_World_Home::PutBack(AbstractWidget* widget, const StoredPlace& place) {
  UI_Widget_Page* target = FindPage(place.pageKey);
  // If the page that held the widget is gone, the widget stays where it is.
  if (!target) return;
  UI_Widget_Page* current = widget->Page();
  if (current != target) {
    // Taken off the old page before it joins the other; a widget listed by both pages would be
    // saved twice.
    if (current) current->RemoveWidget(widget);
    widget->gameObject().SetParent(&target->gameObject());
    target->AddWidget(widget);
    widget->SetPage(target);
  }
  widget->SetPosition(place.place.x, place.place.y, false, true);
}

// ---- edit mode ----------------------------------------------------------------------------------------------

void UI_Page_World_Home::SetEditMode(bool on) {
  isEditMode = on;
  // Started without waiting, so the edit mode appears at once and the purchase check runs beside
  // it.
  if (on && NeedsPurchasedItems()) StartRoutine(CheckPurchasedItemsImpl());
  if (topBar) topBar->SetEditMode(on);
  if (bottomTabBar) bottomTabBar->gameObject().SetActive(on);
  for (UI_Widget_Page* page : pages) {
    page->SetEditMode(on, true);
    page->SetDebug(on);
  }
  if (on) {
    // A full home gets no tile, since OnClickAddPage would refuse to add a page anyway.
    if (pages.size() < kMaxPages) ShowAddTile();
    if (topBar) topBar->SetActiveDeleteBtn(pages.size() > 1 && CurrentPage());
  } else {
    ParkAddTile();
    if (topBar) topBar->SetActiveDeleteBtn(false);
  }
  if (rtfPageCount) rtfPageCount->anchoredPosition.y = on ? kPageCountHeightEdit : kPageCountHeightNormal;
}

std::vector<int32_t> UI_Page_World_Home::CatalogueMarks() {
  std::vector<int32_t> marked;
  for (const auto& entry : DataManager::Instance().WorldWidgetData()) {
    if (entry.second && entry.second->isPaid_Mod) marked.push_back(entry.first);
  }
  // Sorted so that two lists compare equal whenever they hold the same keys, whatever order the
  // table is walked in.
  std::sort(marked.begin(), marked.end());
  return marked;
}

// The unlock marks live on the shared catalogue rows; another world home opened since may have set them for its
// own world, and then this world's check runs again.
bool UI_Page_World_Home::NeedsPurchasedItems() {
  if (!iPurchasedItem) return false;
  auto checked = marksAfterCheck_.find(WorldKey());
  // The check runs when no items were set, when this world has no noted result, or when the marks
  // changed since. If this world's check left rows {5, 9} marked and another world's leaves {5},
  // the lists differ and it runs again.
  return !iPurchasedItem->IsSetPurchasedItems() || checked == marksAfterCheck_.end() ||
         CatalogueMarks() != checked->second;
}

Routine UI_Page_World_Home::CheckPurchasedItemsImpl() {
  RequestCover cover(iGameUI);
  // The page may be handed to another world home while the check runs; its result then belongs to nobody.
  const int32_t worldKey = WorldKey();
  IWorldPurchesedItem* const purchased = iPurchasedItem;
  auto stillMine = [this, worldKey, purchased] { return WorldKey() == worldKey && iPurchasedItem == purchased; };
  if (iData && !iData->ItemTypes()) iData->LoadItemTypes();
  const std::string itemTypes = iData && iData->ItemTypes() ? *iData->ItemTypes() : std::string();
  BuyItemList_Ack bought =
      co_await HttpConnector::Instance().AwaitReply(&WorldManageRequests::ReqWorldBuyItemList, itemTypes, worldKey);
  if (!stillMine()) co_return;
  if (bought.result.err != 0) {
    Debug::Log(Format("ReqWorldBuyItemList error : {0}", bought.result.err));
    // An error is handled like an empty purchase list, so the branch below clears the purchased
    // items.
    bought.itemList.clear();
  }
  if (bought.itemList.empty()) {
    purchased->ClearPurchaseItemList();
    marksAfterCheck_[worldKey] = CatalogueMarks();
    co_return;
  }
  std::vector<BuyItemInPackageStructure> packageContents;
  for (const BuyItemStructure& item : bought.itemList) {
    if (item.item_type != kWidgetPackageItemType) continue;
    const BuyItemListInPackage_Ack inPackage = co_await HttpConnector::Instance().AwaitReply(
        &WorldManageRequests::ReqWorldBuyItemListInPackage, item.item_key, worldKey);
    // Asked again after this wait too, because the page may change hands between two package
    // requests.
    if (!stillMine()) co_return;
    if (inPackage.result.err != 0) {
      Debug::Log(Format("ReqWorldBuyItemListInPackage error : {0}", inPackage.result.err));
      // One package that cannot be read is left out; the contents of the others are still
      // collected.
      continue;
    }
    packageContents.insert(packageContents.end(), inPackage.itemList.begin(), inPackage.itemList.end());
  }
  purchased->SetPurchaseItemList(bought.itemList, packageContents);
  // The marks are noted after the purchase list is set, so that NeedsPurchasedItems later compares
  // with the outcome of this check.
  marksAfterCheck_[worldKey] = CatalogueMarks();
}

void UI_Page_World_Home::OnClickBottomBar(int index) {
  if (!isEditMode) return;
  UI_Widget_Page* page = CurrentPage();
  if (!page) return;
  if (index == kTabBg || index == kTabTheme) {
    const int pageIndex = scrollSnap ? scrollSnap->currentPage() : 0;
    // The editor shows the current page's own picture in per-page mode, else the common one.
    std::shared_ptr<platform::Texture> picture = isMultipleBg ? page->TextureBG() : (CommonBgPicture());
    Show_UI_Popup_Widget();
    // WidgetEditor returns null when the popup could not be made, and nothing is filled in then.
    if (UI_Popup_Widget* editor = WidgetEditor()) {
      if (index == kTabBg)
        editor->SetData(eWidgetCategory::Bg, picture, pageIndex, bg_img_url, bgTableKey, isMultipleBg, kDefaultThemeKey,
                        nullptr);
      else
        editor->SetData(eWidgetCategory::Theme, picture, 0, std::string(), 0, false, themeKey, nullptr);
    }
    return;
  }
  if (index == kTabPackageShop) {
    OpenPackageShop();
    return;
  }
  for (const TabPlace& tab : kTabPlaces) {
    if (tab.tab != index) continue;
    // A first check with the tab's smallest size, so the editor does not open on a full page.
    // SaveWidgetImpl looks for a place again with the real size.
    if (!page->Zone() || !page->Zone()->HasAvailablePosition(tab.width, tab.height)) {
      Debug::Log("no position to place the widget!");
      iGameUI->OpenPopupNormal(TxtMgr::Get("No_Place_Title"), TxtMgr::Get("No_Place_Desc"));
      return;
    }
    OpenWidgetEditor(tab.category, nullptr);
    return;
  }
  Debug::Log(Format("[{0}] is not managed!", index));
}

void UI_Page_World_Home::OnClickModifyWidget(AbstractWidget* widget) {
  if (!widget || !widget->TableData()) return;
  const auto category = static_cast<eWidgetCategory>(widget->TableData()->category);
  if (category != eWidgetCategory::Image && category != eWidgetCategory::Text) {
    Debug::Log(Format("[{0}] is not managed!", widget->TableData()->category));
    return;
  }
  OpenWidgetEditor(category, widget);
}

void UI_Page_World_Home::OnClickRemoveWidget(AbstractWidget* widget) {
  if (!widget || !widget->Page()) return;
  // Marked before the routine starts, because SaveOf leaves marked widgets out and the save sends
  // the page without this one.
  widget->SetIsReservedToRemove(true);
  StartRoutine(RemoveWidgetImpl(widget));
}

Routine UI_Page_World_Home::RemoveWidgetImpl(AbstractWidget* widget) {
  platform::ObjectRef widgetObject(&widget->gameObject());
  const int32_t pageKey = widget->Page()->PageKey();
  const int32_t widgetId = widget->ID();
  // Copied before the request, as the widget's vote is removed from this record afterwards.
  const WidgetSaveData record = widget->ToWidgetSaveData();
  const bool isVote = widget->TableData() && widget->TableData()->type == static_cast<int32_t>(eWidgetType::Vote);
  const bool saved = co_await SaveWorldPageImpl(FindPage(pageKey), nullptr);
  if (!widgetObject) co_return;
  if (!saved) {
    // After a refusal the mark is taken off again, so later saves of the page include the widget.
    widget->SetIsReservedToRemove(false);
    co_return;
  }
  // The vote itself is removed once the layout without it was accepted. Its second option is what
  // the request takes, so a record with fewer than two options sends nothing.
  if (isVote && record.options.size() >= 2) {
    RequestCover cover(iGameUI);
    co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldVoteRemove, WorldKey(), record.options[1]);
    if (!widgetObject) co_return;
  }
  backendPlaces_.erase(widgetId);
  if (UI_Widget_Page* page = FindPage(pageKey)) page->DestoryWidget(widget);
}

bool UI_Page_World_Home::HasAvailablePlace(AbstractWidget* widgetToPlace, AbstractWidget* originalWidget) {
  if (!widgetToPlace) return false;
  // With the same template the new widget takes over the old one's place, so the zone is not
  // asked.
  if (originalWidget && originalWidget->TableData() && widgetToPlace->TableData() &&
      originalWidget->TableData()->view_template == widgetToPlace->TableData()->view_template) {
    return true;
  }
  UI_Widget_Page* page = CurrentPage();
  DropZone* zone = page ? page->Zone() : nullptr;
  if (zone) {
    const platform::Vector2Int size = widgetToPlace->Size();
    // Excluding the original makes its own cells count as free. Its place is tried first, then
    // another place that fits.
    const int32_t excluded = originalWidget ? originalWidget->ID() : 0;
    if (originalWidget) {
      const platform::Vector2Int place = originalWidget->PositionInZone();
      if (zone->IsAvailablePlace(place.x, place.y, size.x, size.y, excluded)) return true;
    }
    if (zone->GetAvailablePosition(size.x, size.y, excluded)) return true;
  }
  Debug::Log("no position to place the widget!");
  return false;
}

// ---- dragging and snapping ----------------------------------------------------------------------------------

AbstractWidget* UI_Page_World_Home::MovingWidget() const { return movingWidgetObject_ ? movingWidget : nullptr; }

// The pointer and the object reference are set together; MovingWidget uses the reference to return
// null once the widget is destroyed.
void UI_Page_World_Home::SetMovingWidget(AbstractWidget* widget) {
  movingWidget = widget;
  movingWidgetObject_ = platform::ObjectRef(widget ? &widget->gameObject() : nullptr);
}

void UI_Page_World_Home::SetTouchable(bool touchable) {
  for (platform::CanvasGroup* group : canvasGroup) {
    if (group) group->blocksRaycasts = touchable;
  }
}

void UI_Page_World_Home::OnWidgetOutOfBound(AbstractWidget* widget, int direction) {
  if (!widget || !scrollSnap || direction == 0) return;
  // Just the sign of direction counts, so the move goes one page at a time. The add tile is no
  // target, because the limit is the number of pages.
  const int target = scrollSnap->currentPage() + (direction > 0 ? 1 : -1);
  if (target < 0 || target >= static_cast<int>(pages.size())) return;
  SetMovingWidget(widget);
  // The widget hangs under the home itself while the pages scroll, so it does not leave with its
  // old page. OnPageChangeEnded gives it to the new one.
  widget->gameObject().SetParent(&gameObject());
  widget->SetPage(pages[static_cast<size_t>(target)]);
  scrollSnap->snapSpeed = kSnapSpeedMovingWidget;
  scrollSnap->SnapTo(target);
}

// Input stays blocked on the canvas groups until SetTouchable(true), which both OnEndDragWidget
// and OnPointerExitPage call; another way of ending a drag would have to do so too.
void UI_Page_World_Home::OnBeginDragWidget(AbstractWidget*) { SetTouchable(false); }

void UI_Page_World_Home::OnEndDragWidget(AbstractWidget*) {
  SetMovingWidget(nullptr);
  SetTouchable(true);
}

void UI_Page_World_Home::OnPointerExitPage() {
  SetMovingWidget(nullptr);
  for (UI_Widget_Page* page : pages) page->CancelDrag_AllWidgets();
  SetTouchable(true);
}

void UI_Page_World_Home::OnPageChangeStarted() {
  if (iData) iData->SetIsChangingWorldHomePage(true);
  if (topBar) topBar->SetActiveDeleteBtn(false);
}

void UI_Page_World_Home::OnPageChangeEnded(int index) {
  const bool onPage = index >= 0 && index < static_cast<int>(pages.size());
  if (isEditMode) {
    const bool onTile = !onPage && IsAddTileShown();
    // With two pages the bottom bar is hidden on the tile, where no page is there to take a
    // widget; with a single page it stays shown.
    const bool showBars = pages.size() == 1 || !onTile;
    if (topBar) topBar->SetActiveDeleteBtn(pages.size() > 1 && onPage);
    if (bottomTabBar) bottomTabBar->gameObject().SetActive(showBars);
  }
  if (scrollSnap) {
    scrollSnap->StopMovement();
    // Undoes the speed that OnWidgetOutOfBound set for carrying a widget to the next page.
    scrollSnap->snapSpeed = kSnapSpeedNormal;
  }
  if (iData) iData->SetIsChangingWorldHomePage(false);
  if (onPage) {
    UI_Widget_Page* page = pages[static_cast<size_t>(index)];
    platform::GameObject* grid = page->Zone() ? &page->Zone()->gameObject() : nullptr;
    if (AbstractWidget* moving = MovingWidget()) {
      // The grid is made last before the widget joins the page, so the carried widget follows it
      // in sibling order; without one the grid goes back to the front.
      if (grid) grid->SetAsLastSibling();
      moving->gameObject().SetParent(&page->gameObject());
    } else if (grid) {
      grid->SetAsFirstSibling();
    }
  }
  ShowPageCount(index);
}

void UI_Page_World_Home::OpenPackageShop() {
  if (!iGameState) return;
  auto param = std::make_shared<WorldShopWidgetPackageStateParam>();
  param->worldKey = WorldKey();
  param->worldTitle = data.title;
  param->world_type_for_ga = GetWorlType_ForGA();
  for (const StatePtr& state : iGameState->GetAllStates(true)) {
    std::shared_ptr<IWorldPurchesedItem> purchased = std::dynamic_pointer_cast<IWorldPurchesedItem>(state);
    // iPurchasedItem is a plain pointer, while the parameter wants shared ownership, so the
    // matching state is searched for. Without a match both fields stay unset.
    if (purchased && purchased.get() == iPurchasedItem) {
      param->iPurchasedItem = purchased;
      param->senderState = state;
    }
  }
  iGameState->PushStateAsync<GameState::StateShopWidgetPackage>(param);
}

// ---- the widget editor --------------------------------------------------------------------------------------

UI_Popup_Widget* UI_Page_World_Home::WidgetEditor() const { return uiPopupWidgetObject_ ? uiPopupWidget : nullptr; }

void UI_Page_World_Home::OpenWidgetEditor(eWidgetCategory category, AbstractWidget* widget) {
  Show_UI_Popup_Widget();
  if (UI_Popup_Widget* editor = WidgetEditor()) {
    editor->SetData(category, CommonBgPicture(), 0, std::string(), 0, false, kDefaultThemeKey, widget);
  }
}

void UI_Page_World_Home::Show_UI_Popup_Widget() {
  if (!iGameUI) return;
  // Read before the fields are replaced. It is also true when an earlier popup was destroyed, and
  // the new one then needs its confirm callback again.
  const bool first = WidgetEditor() == nullptr;
  platform::GameObject* go = iGameUI->ShowUIByTypeName(UI_Popup_Widget::kTypeName);
  UI_Popup_Widget* editor = go ? go->GetComponent<UI_Popup_Widget>() : nullptr;
  if (!editor) return;
  uiPopupWidget = editor;
  uiPopupWidgetObject_ = platform::ObjectRef(go);
  if (first) {
    editor->SetWorldHome(this);
    editor->onClickConfirm = platform::BindToOwner<const UI_Popup_Widget::ResultData&>(
        Ref(), [this](const UI_Popup_Widget::ResultData& result) { StartRoutine(SaveWidgetImpl(result)); });
  } else {
    editor->SetToDefault();
  }
  if (topBar) topBar->gameObject().SetActive(false);
}

void UI_Page_World_Home::Hide_UI_Popup_Widget() {
  if (topBar) topBar->gameObject().SetActive(true);
  if (WidgetEditor() && iGameUI) iGameUI->HideUIByTypeName(UI_Popup_Widget::kTypeName);
}

Routine UI_Page_World_Home::SaveWidgetImpl(UI_Popup_Widget::ResultData result) {
  RequestCover cover(iGameUI);
  UI_Widget_Page* page = CurrentPage();
  AbstractWidget* preview = result.widget;
  AbstractWidget* original = result.originalWidget;
  // Backgrounds and themes are saved with the world's property (and a page's own background), not with a page's
  // layout.
  if (result.category == eWidgetCategory::Bg) {
    co_await SaveBgImpl(std::move(result));
    co_return;
  }
  if (result.category == eWidgetCategory::Theme) {
    co_await SaveThemeImpl(std::move(result));
    co_return;
  }
  // Layout saves need a page in view and a preview with a table row; otherwise nothing is sent and
  // the editor stays open.
  if (!page || !preview || !preview->TableData()) co_return;
  const int32_t pageKey = page->PageKey();
  platform::ObjectRef previewObject(&preview->gameObject());
  platform::ObjectRef originalObject(original ? &original->gameObject() : nullptr);
  const WidgetSaveData previewRecord = preview->ToWidgetSaveData();
  // Held for the rest of the routine, because AddWidgetImpl is given a plain pointer taken from
  // it.
  WorldWidgetCatalogue::Row previewRow = WorldWidgetCatalogue::Loaded().Find(preview->TableData()->id);

  // The same template: the page is saved with the preview's record in the changed widget's place.
  if (original && original->TableData() &&
      original->TableData()->view_template == preview->TableData()->view_template) {
    PageSave save;
    for (const AbstractWidget* widget : page->Widgets()) {
      if (widget == original) {
        save.record.widgets.push_back(previewRecord);
        // The place is noted under the original's ID, since that view stays on the page and takes
        // over the new contents.
        save.places.emplace_back(original->ID(), original->PositionInZone());
      } else if (!widget->IsReservedToRemove()) {
        save.Add(*widget);
      }
    }
    const bool saved = co_await SavePageRecordImpl(pageKey, save.record.Write(), save.places);
    if (!saved || !originalObject) co_return;
    // The visible widget changes after the page was accepted, so a refusal leaves the old contents
    // on screen and the editor open.
    original->SetData(previewRow);
    original->SetData(previewRecord);
    Hide_UI_Popup_Widget();
    co_return;
  }

  // A new widget, or one that changes template: the changed widget's place when it still fits, else the first fit.
  DropZone* zone = page->Zone();
  const platform::Vector2Int size = preview->Size();
  std::optional<platform::Vector2Int> place;
  if (zone && original) {
    const platform::Vector2Int at = original->PositionInZone();
    // The old widget's cells count as free here. A 1x1 widget at (2, 1) that becomes 2x1 is first
    // tried at (2, 1).
    if (zone->IsAvailablePlace(at.x, at.y, size.x, size.y, original->ID())) place = at;
  }
  if (zone && !place) {
    platform::Result<platform::Vector2Int> fit =
        zone->GetAvailablePosition(size.x, size.y, original ? original->ID() : 0);
    if (fit) place = *fit;
  }
  if (!place) {
    Debug::Log("no position to place the widget!");
    // Lifted before the popup opens, so that the cover does not lie over it.
    cover.Lift();
    iGameUI->OpenPopupNormal(TxtMgr::Get("No_Place_Title"), TxtMgr::Get("No_Place_Desc"));
    co_return;
  }
  // The place must be set before saving, as the preview's record takes its position from it. With
  // the original marked as removed, the page is sent with the new widget and without the old.
  preview->SetPostionInZone(place->x, place->y);
  if (original) original->SetIsReservedToRemove(true);
  const bool saved = co_await SaveWorldPageImpl(page, preview);
  if (!saved) {
    // The page was not changed on the backend, so the original must count in later saves again.
    if (originalObject) original->SetIsReservedToRemove(false);
    co_return;
  }
  page = FindPage(pageKey);
  if (!page) co_return;
  if (original && originalObject) {
    backendPlaces_.erase(original->ID());
    page->DestoryWidget(original);
  }
  AbstractWidget* added = nullptr;
  co_await AddWidgetImpl(previewRow.get(), page, place->x, place->y, [&added](AbstractWidget* w) { added = w; });
  if (!added) co_return;
  // The widget on the page is a new view with its own ID, so the accepted place is noted under
  // that ID.
  backendPlaces_[added->ID()] = {pageKey, *place};
  added->SetEditMode(true, false);
  // The record was copied earlier, but SetInfos reads the live preview, so both wait for this test
  // of whether it still exists.
  if (previewObject) {
    added->SetData(previewRecord);
    if (preview->TableData()->type == static_cast<int32_t>(eWidgetType::Vote) ||
        preview->TableData()->type == static_cast<int32_t>(eWidgetType::D_Day)) {
      added->SetInfos(*preview);
    }
  }
  const auto type = static_cast<eWidgetType>(previewRow->type);
  // A newly added visit counter asks for its number now, before the editor closes.
  if (type == eWidgetType::Visit_Today || type == eWidgetType::Visit_Total) co_await CheckVisitorCountImpl(true);
  Hide_UI_Popup_Widget();
}

}  // namespace UI
