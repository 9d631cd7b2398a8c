/*
 * Runs the shop page from category request to opened item. LoadCategories names the tabs and opens
 * the first; from then on a tap goes through OnClickTab or OnClickTabDetail to LoadList, whose
 * accepted answer becomes paired rows in the scroll view. OnAddUnit connects each row back to
 * OnClickItem, and OpenItem chooses the popup. Requests are awaited in coroutines while the page
 * stays usable, so listRequest_ drops outdated lists and isOpeningItem_ refuses a second opening.
 * InitAfterCreation must measure the layout before any list is placed.
 */
#include "economy/shop/ui_page_shop.h"

#include <memory>
#include <string>
#include <utility>

#include "app/controls/ui_common_tab_bar.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/views/template_parts.h"
#include "content/config/contents_config.h"
#include "content/tables/table_color.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "economy/shop/buy_energy_state_param.h"
#include "economy/shop/state_buy_energy.h"
#include "economy/shop/ui_contents_unit_shop_bg_item_pair.h"
#include "economy/shop/ui_popup_shop_buy_bg.h"
#include "kit/popups/ui_popup_shop_reward_ad.h"
#include "net/shop_requests.h"
#include "platform/log/debug.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;

// The heights stack down from the top edge: balance at 140, energy at 300, tabs at 420 and
// sub-tabs at 516.
constexpr float kTopBarHeight = 140;
constexpr float kBalanceHeight = 160;
constexpr float kEnergyHeight = 120;
constexpr float kTabBarHeight = 96;
constexpr float kSubTabBarHeight = 90;
constexpr float kCommentListInset = 20;
constexpr int kTabCount = 2;
constexpr int kSubTabCount = 3;

// Hides the loading cover however an item's opening ends.
struct CoverHider {
  IGameUI* ui;
  ~CoverHider() {
    if (ui) ui->HideLoadingUI();
  }
};

// An answer counts only if the request itself succeeded and the server reported err 0. The order
// matters, since reply is read only after ok() holds.
template <class Ack>
bool Accepted(const RequestAnswer<Ack>& answer) {
  return answer.ok() && answer.reply->result.err == 0;
}

// A row with both sides empty is taken for the ad row, so an item row must have its left side
// filled.
CellRow PairRow(std::optional<TempShopItemData> left, std::optional<TempShopItemData> right, bool isComment) {
  auto row = std::make_shared<TempShopCellData>();
  row->left = std::move(left);
  row->right = std::move(right);
  row->isCommentData = isComment;
  return row;
}

}  // namespace

// Wires what needs no host. Whatever depends on the user, the config or the measured layout waits
// for InitAfterCreation.
void UI_Page_Shop::Awake() {
  Base::Awake();
  if (tabBar)
    tabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(), [this](int index, int prev, std::function<void()> done) { OnClickTab(index, prev, std::move(done)); });
  if (shopDetailTabBar)
    shopDetailTabBar->onClickTab = platform::BindToOwner<int, int, std::function<void()>>(
        Ref(),
        [this](int index, int prev, std::function<void()> done) { OnClickTabDetail(index, prev, std::move(done)); });
  if (mainTopBar) {
    mainTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    mainTopBar->SetTitle(TxtMgr::Get("Shop"));
    mainTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  // This has to be set before the list creates cells, because OnAddUnit is what links a row's taps
  // to the page.
  if (scrollView)
    scrollView->onAddItem = platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddUnit(cell); });
  if (btnBuyCoin) btnBuyCoin->onClick().Subscribe(lifetime(), [this] { OnClickBuyCoin(); });
  if (btnBuyEnergy) btnBuyEnergy->onClick().Subscribe(lifetime(), [this] { OnClickBuyEnergy(); });
  if (btnWriterRegister) btnWriterRegister->onClick().Subscribe(lifetime(), [this] { OnWriterRegister(); });
  if (textOwnCoinTitle) textOwnCoinTitle->text = TxtMgr::Get("Own_Coin");
  if (textBuyCoinBtn) textBuyCoinBtn->text = TxtMgr::Get("Btn_Charge_Coin");
  if (textOwnEnergyTitle) textOwnEnergyTitle->text = TxtMgr::Get("Energy");
  if (textBuyEnergyBtn) textBuyEnergyBtn->text = TxtMgr::Get("Btn_Charge_Energy");
}

void UI_Page_Shop::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (scrollView) scrollView->iUI = ui;
  if (iUser) {
    iUser->ObservableCoin().Subscribe(lifetime(), [this](const int& coin) {
      if (textOwnCoin) textOwnCoin->text = platform::text::Format("{0:N0}", {coin});
    });
    iUser->ObservableEnergy().Subscribe(lifetime(), [this](const int& energy) {
      if (textOwnEnergy) textOwnEnergy->text = platform::text::Format("{0:N0}", {energy});
    });
  }
  // Without an app or a config the energy block stays hidden.
  const ContentsConfig* contents = iApp ? iApp->GetContentsConfig() : nullptr;
  const bool showEnergy = contents && contents->config.isShowEnergy;
  if (objEnergy) objEnergy->SetActive(showEnergy);
  // The sub-tab bar's height and the list's edges are stored once, before PlaceList first moves
  // the list. PlaceList works from these stored values, so switching tabs repeatedly does not add
  // up offsets.
  if (shopDetailTabBar) tabDetailHeight = shopDetailTabBar->transform().sizeDelta.y;
  if (scrollView) {
    const platform::Vector2 topRight = scrollView->transform().offsetMax();
    orgScrollTopRect = {topRight.y, topRight.x};
    if (showEnergy) orgScrollTopRect.first -= kEnergyHeight;
  }
  if (objAdBanner) objAdBanner->SetActive(iApp && iApp->IsShowAdsNative());
  if (shopDetailTabBar) shopDetailTabBar->gameObject().SetActive(false);
  PlaceList(false);
}

bool UI_Page_Shop::IsShowPopupBuy() const {
  // popupBuy is a raw pointer and can outlast its popup, so popupObject_ is tested before popupBuy
  // is dereferenced.
  return popupBuy && popupObject_ && popupBuy->gameObject().activeInHierarchy();
}

// An answer that fails or carries an error leaves the tabs and the energy key as they were; only
// the server's error code is logged.
platform::Routine UI_Page_Shop::LoadCategories() {
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqShopCategory);
  if (!answer.ok()) co_return;
  if (answer.reply->result.err != 0) {
    Debug::LogError(platform::text::Format("err - ReqShopCategory:{0}", {answer.reply->result.err}));
    co_return;
  }
  SetCategory(answer.reply->categoryList);
  // The fallback stands unless a category with the energy name is found; the first match wins.
  energy_item_category_key = kFallbackEnergyCategory;
  bool found = false;
  for (const CategoryStructure& category : answer.reply->categoryList) {
    if (category.category_nm == kEnergyCategoryName) {
      energy_item_category_key = category.item_category_key;
      found = true;
      break;
    }
  }
  if (!found) Debug::LogError("에너지 item_category_key 체크!!!!!");
}

void UI_Page_Shop::SetCategory(const std::vector<CategoryStructure>& categories) {
  categoryList.insert(categoryList.end(), categories.begin(), categories.end());
  // A shop with fewer categories than tabs shows them empty and asks for nothing.
  if (categoryList.size() < kTabCount) return;
  if (tabBar) tabBar->SetText({categoryList[0].category_nm, categoryList[1].category_nm});
  // The label order must match the indexes OnClickTabDetail expects: 0 is the total, 1 the first
  // sub-category and 2 the second.
  std::vector<std::string> subTabs{TxtMgr::Get("Shop_Total")};
  for (size_t i = 0; i < 2 && i < categoryList[1].sub_category_list.size(); ++i)
    subTabs.push_back(categoryList[1].sub_category_list[i].category_nm);
  if (shopDetailTabBar) shopDetailTabBar->SetText(subTabs);
  // Before any list was taken currentPageIndex is -1, so this loads tab 0. If tab 0 is already
  // shown, the call returns without a request.
  OnClickTab(0, currentPageIndex);
}

// A negative prevIndex means there is nothing to clear, either because no list was shown yet or
// because the caller has just cleared it.
void UI_Page_Shop::ClearList(int prevIndex) {
  if (prevIndex >= 0 && scrollView) scrollView->Clear();
  if (objWriterRegister) objWriterRegister->SetActive(false);
  if (scrollView) scrollView->gameObject().SetActive(true);
}

void UI_Page_Shop::OnClickTab(int index, int prevIndex, std::function<void()> onFinish) {
  if (index == prevIndex || categoryList.size() < kTabCount || index < 0 || index >= kTabCount) return;
  ClearList(prevIndex);
  if (index == 1) {
    // The support tab has no list of its own and opens a sub-tab: the first at the start, later
    // the one last shown.
    if (currentDetailPageIndex == -1) currentDetailPageIndex = 0;
    // Passing -1 as the previous index gets past the same-tab check, so returning to sub-tab 2
    // loads it again. It also skips a second clear.
    OnClickTabDetail(currentDetailPageIndex, -1);
    return;
  }
  (void)onFinish;
  StartRoutine(LoadList(std::to_string(categoryList[index].item_category_key), false, index));
}

void UI_Page_Shop::OnClickTabDetail(int index, int prevIndex, std::function<void()> onFinish) {
  (void)onFinish;
  if (index == prevIndex || categoryList.size() < kTabCount || index < 0 || index >= kSubTabCount) return;
  ClearList(prevIndex);
  const std::vector<CategoryDetailStructure>& subs = categoryList[1].sub_category_list;
  // A support category without its two sub-categories shows its tab empty.
  if (subs.size() < 2) {
    PlaceList(true);
    return;
  }
  // Sub-tab 0 asks for both sub-categories in one request. With keys 21 and 22, index 0 sends
  // "21,22", index 1 sends "21" and index 2 sends "22".
  const std::string keys =
      index == 0 ? platform::text::Format("{0},{1}", {subs[0].item_category_key, subs[1].item_category_key})
                 : std::to_string(subs[static_cast<size_t>(index - 1)].item_category_key);
  StartRoutine(LoadList(keys, true, index));
}

// The keys are taken by value because the routine outlives the caller's string while it waits.
platform::Routine UI_Page_Shop::LoadList(std::string categories, bool writerTab, int pageIndex) {
  // Each request takes the next number, and only the latest may fill the list. If request 1 is
  // pending when a tap starts request 2, answer 1 finds listRequest_ at 2 and is dropped,
  // whichever arrives first.
  const int request = ++listRequest_;
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqShopMainList, categories);
  // A later tab's list won: this answer is old.
  if (request != listRequest_) co_return;
  if (!Accepted(answer)) {
    // The tab bars go back to the tab still shown, so a second tap asks again.
    if (writerTab && shopDetailTabBar && currentDetailPageIndex >= 0 && currentPageIndex == 1)
      shopDetailTabBar->SetIndex(currentDetailPageIndex, false);
    if (tabBar && currentPageIndex >= 0) tabBar->SetIndex(currentPageIndex, false);
    co_return;
  }
  if (writerTab) {
    // The page index moves only once an answer is accepted. Until then it names the tab last
    // filled, which the failure branch above uses to set the bars back.
    currentPageIndex = 1;
    currentDetailPageIndex = pageIndex;
    SetData_WriterItem(answer.reply->itemList);
  } else {
    currentPageIndex = pageIndex;
    SetData_UserItem(answer.reply->itemList);
  }
}

void UI_Page_Shop::PlaceList(bool underSubTabs) {
  if (!scrollView) return;
  platform::RectTransform& rt = scrollView->transform();
  // Offsets below the parent's top are negative, so subtracting the bar's height moves the list
  // down. With a stored top of -516 and a 90-high sub-tab bar, the list starts at -606.
  const float top = underSubTabs ? orgScrollTopRect.first - tabDetailHeight : orgScrollTopRect.first;
  rt.SetOffsetMax({orgScrollTopRect.second, top});
  if (shopDetailTabBar) shopDetailTabBar->gameObject().SetActive(underSubTabs);
  if (platform::GameObject* content =
          scrollView->RecyclingScrollRect() ? scrollView->RecyclingScrollRect()->content() : nullptr) {
    // The inset of 20 belongs to the comment list; under the sub-tabs the rows start flush.
    if (auto* column = content->GetComponent<platform::VerticalLayoutGroup>())
      column->padding.top = underSubTabs ? 0 : static_cast<int>(kCommentListInset);
  }
}

void UI_Page_Shop::BeginRows(std::vector<CellRow>& rows) {
  const bool nativeAds = iApp && iApp->IsShowAdsNative();
  if (objAdBanner) objAdBanner->SetActive(nativeAds);
  // A default row has neither side filled, which the cell shows as the banner. It is appended, so
  // BeginRows has to run before the item rows are added.
  if (nativeAds) rows.push_back(std::make_shared<TempShopCellData>());
}

// Price and picture are not filled in here, since a comment half shows a fixed price text and a
// colour swatch.
void UI_Page_Shop::SetData_UserItem(const std::vector<ItemStructure>& items) {
  PlaceList(false);
  std::vector<CellRow> rows;
  BeginRows(rows);
  const bool rewardAds = iApp && iApp->IsShowAdsReward();
  std::vector<TempShopItemData> shown;
  for (const ItemStructure& item : items) {
    const auto type = static_cast<eItemType>(item.item_type);
    // Items are dropped before pairing, so a skipped ad item leaves no hole in a row.
    if (type == eItemType::AdFree && !rewardAds) continue;
    TempShopItemData data;
    // The "#" is added because the parser is given the colour in that form: "FF0000" is passed as
    // "#FF0000". A colour that does not parse becomes fully transparent.
    data.bgColor = ParseTableColor("#" + item.colour).value_or(platform::Color{0, 0, 0, 0});
    data.itemKey = item.item_key;
    // The ad item keeps its own name; the others have theirs set into a translated phrase.
    data.itemName = type == eItemType::AdFree ? item.item_nm : TxtMgr::Get("Page_Shop_Comment_Item_Name", item.item_nm);
    data.isCommentData = true;
    data.itemType = type;
    data.property = item.property;
    shown.push_back(std::move(data));
  }
  // Five items make three rows: 0 and 1, 2 and 3, then 4 with an empty right side.
  for (size_t i = 0; i < shown.size(); i += 2)
    rows.push_back(PairRow(shown[i], i + 1 < shown.size() ? std::optional(shown[i + 1]) : std::nullopt, true));
  if (scrollView) scrollView->SetData(rows, iGameUI);
}

void UI_Page_Shop::SetData_WriterItem(const std::vector<ItemStructure>& items) {
  PlaceList(true);
  std::vector<CellRow> rows;
  BeginRows(rows);
  std::vector<TempShopItemData> shown;
  for (const ItemStructure& item : items) {
    TempShopItemData data;
    data.itemKey = item.item_key;
    data.itemName = item.item_nm;
    data.textureURL = item.thumbnail_url;
    data.price = item.coin;
    data.itemType = static_cast<eItemType>(item.item_type);
    data.property = item.property;
    shown.push_back(std::move(data));
  }
  // The last argument marks these as support rows, so the halves show the price and rent the
  // picture filled in above.
  for (size_t i = 0; i < shown.size(); i += 2)
    rows.push_back(PairRow(shown[i], i + 1 < shown.size() ? std::optional(shown[i + 1]) : std::nullopt, false));
  if (scrollView) scrollView->SetData(rows, iGameUI);
}

void UI_Page_Shop::OnAddUnit(GameObject& cell) {
  if (auto* pair = cell.GetComponent<UI_ContentsUnit_Shop_Bg_Item_Pair>())
    pair->onClickItem =
        platform::BindToOwner<const TempShopItemData&>(Ref(), [this](const TempShopItemData& d) { OnClickItem(d); });
}

void UI_Page_Shop::OnClickItem(const TempShopItemData& data) {
  // One item opens at a time; the popup of the first stands until closed.
  if (isOpeningItem_ || IsShowPopupBuy()) return;
  StartRoutine(OpenItem(data));
}

// The item is taken by value, because the row that was tapped may be rebuilt while the routine
// waits.
platform::Routine UI_Page_Shop::OpenItem(TempShopItemData data) {
  if (!iGameUI || !iGame) co_return;
  isOpeningItem_ = true;
  // Clears the flag on each way out, so an early co_return cannot leave the shop refusing taps.
  // The cover hider is declared later and therefore destroyed first, so the cover is gone before
  // the next item may open.
  struct Opening {
    bool& flag;
    ~Opening() { flag = false; }
  } opening{isOpeningItem_};
  iGameUI->ShowLoadingUI(true, true);
  const CoverHider hider{iGameUI};
  const bool adFree = data.itemType == eItemType::AdFree;
  // The ad item needs a signed-in user; without a token the login state opens and nothing is
  // requested.
  if (adFree && (!iUser || !iUser->HasToken())) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    co_return;
  }
  if (!adFree) {
    popupBuy = iGameUI->GetUI<UI_Popup_Shop_Buy_Bg>();
    if (!popupBuy) co_return;
    popupObject_ = &popupBuy->gameObject();
    popupBuy->onClose = platform::BindToOwner<bool>(Ref(), [this](bool isBuy) { OnPopupBuyClosed(isBuy); });
  }
  // Support items carry their price and picture already, so their popup opens without asking for
  // options.
  if (data.itemType == eItemType::Heart || data.itemType == eItemType::Fmaticon) {
    popupBuy->SetData_Support(data);
    popupBuy->Show();
    LogItemClick(data);
    co_return;
  }
  HttpConnector& net = HttpConnector::Instance();
  const auto options = co_await net.Await(&ShopRequests::ReqShopSubList, data.itemKey);
  if (!Accepted(options)) {
    // Nothing opens: a popup made for the item goes.
    if (popupBuy && popupObject_) iGameUI->DestroyUI(popupBuy);
    popupBuy = nullptr;
    co_return;
  }
  if (!adFree) {
    // The popup may have been destroyed during the wait, so its object is checked again before
    // each use.
    if (data.isCommentData && popupBuy && popupObject_)
      popupBuy->SetData_Comment(data.itemName, data.bgColor, options.reply->itemList);
    if (popupBuy && popupObject_) popupBuy->Show();
    LogItemClick(data);
    co_return;
  }
  LogItemClick(data);
  const auto watched = co_await net.Await(&ShopRequests::ReqAdsWatchCount, data.itemKey, int32_t{0});
  if (!Accepted(watched)) co_return;
  // Status 1 ends here with a title-only message; the reward popup is not opened.
  if (watched.reply->status == 1) {
    iGameUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Title_AdReward_Recved"));
    co_return;
  }
  auto* reward = iGameUI->ShowUI<UI_Popup_Shop_RewardAd>();
  if (!reward) co_return;
  // Lets the close handler find out whether the popup still exists before destroying it.
  const platform::ObjectRef rewardObject(&reward->gameObject());
  IGameUI* ui = iGameUI;
  reward->onClose = platform::BindToOwner<>(Ref(), [this, ui, reward, rewardObject] {
    // Undoes the Hide at the end of OpenItem. The handler is set before the page hides, since
    // closing the popup is what brings the shop back.
    Show();
    if (rewardObject) ui->DestroyUI(reward);
  });
  reward->SetPopup(*watched.reply, options.reply->itemList, data.itemName, data.itemKey);
  Hide();
}

// A missing user or app leaves its field empty, and the event is still sent. OpenItem does not get
// here when the login state opens or the options are refused.
void UI_Page_Shop::LogItemClick(const TempShopItemData& data) {
  const std::string user = iUser ? iUser->NickNameForTracking() : "";
  const std::string inflow = iApp ? iApp->InflowRoute() : "";
  FirebaseAgent::Instance().LogEvent("shop_item_type_click",
                                     {{"user", user}, {"item_type_name", data.itemName}, {"fm_from", inflow}});
}

void UI_Page_Shop::OnPopupBuyClosed(bool isBuy) {
  UI_Popup_Shop_Buy_Bg* closed = popupBuy;
  const bool alive = static_cast<bool>(popupObject_);
  // Both members are cleared before the popup is destroyed, so code run by the destruction already
  // sees no popup open. The locals keep what is needed to destroy it.
  popupBuy = nullptr;
  popupObject_ = platform::ObjectRef();
  if (closed && alive && iGameUI) iGameUI->DestroyUI(closed);
  if (isBuy && iGameUI)
    iGameUI->OpenPopupNormal(TxtMgr::Get("Alert_Buy_Completed_2"), TxtMgr::Get("Alert_Item_Show_Path"));
}

void UI_Page_Shop::OnClickBuyCoin() {
  if (!iGame) return;
  auto param = std::make_shared<ShopCoinsStateParam>();
  param->tweenDir = ETweenDirection::Right_Left;
  PushOverCurrent<GameState::StateShopCoins>(*iGame, param);
}

void UI_Page_Shop::OnClickBuyEnergy() {
  if (!iGame) return;
  auto param = std::make_shared<BuyEnergyStateParam>();
  // Carries the key found by LoadCategories, or its fallback, to the energy shop.
  param->item_category_key = energy_item_category_key;
  PushOverCurrent<GameState::StateBuyEnergy>(*iGame, param);
}

void UI_Page_Shop::OnWriterRegister() {
  if (auto* functions = iGameUI ? iGameUI->GetWorld<IWorldFunction>() : nullptr) functions->GoToWriterRegister();
}

void UI_Page_Shop::ScrollToTop() { ListPage::ScrollToTop(scrollView); }

std::unique_ptr<GameObject> UI_Page_Shop::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Shop>();
  GameObject* r = root.get();
  // 140 + 160 + 120 + 96 = 516, the bottom of the tab bar. The sub-tab bar starts at the same
  // height, which is why PlaceList has to lower the list when that bar shows.
  constexpr float kListTop = kTopBarHeight + kBalanceHeight + kEnergyHeight + kTabBarHeight;
  view->scrollView =
      ListPage::BuildList(*r, {.listName = "ScrollView",
                               .topBarHeight = kListTop,
                               .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_Shop_Bg_Item_Pair>()})
          .view;
  view->objAdBanner = parts::Place("ObjAdBanner", r, {0, 0}, {1000, 200});
  view->objAdBanner->SetActive(false);
  GameObject* coin = parts::Place("ObjCoin", r, {0, 0}, {1000, kBalanceHeight});
  coin->transform().anchorMin = {0, 1};
  coin->transform().anchorMax = {1, 1};
  // Anchored to the top edge and placed by its centre: 140 plus half of 160 puts it at -220. The
  // energy block follows at -360 in the same way.
  coin->transform().anchoredPosition = {0, -kTopBarHeight - kBalanceHeight / 2};
  view->textOwnCoinTitle = parts::Label("TextOwnCoinTitle", coin, {-350, 0});
  view->textOwnCoin = parts::Label("TextOwnCoin", coin, {-100, 0});
  view->btnBuyCoin = parts::TextButton("BtnBuyCoin", coin, {300, 0}, {300, 90}, view->textBuyCoinBtn);
  view->objEnergy = parts::Place("ObjEnergy", r, {0, 0}, {1000, kEnergyHeight});
  view->objEnergy->transform().anchorMin = {0, 1};
  view->objEnergy->transform().anchorMax = {1, 1};
  view->objEnergy->transform().anchoredPosition = {0, -kTopBarHeight - kBalanceHeight - kEnergyHeight / 2};
  view->textOwnEnergyTitle = parts::Label("TextOwnEnergyTitle", view->objEnergy, {-350, 0});
  view->textOwnEnergy = parts::Label("TextOwnEnergy", view->objEnergy, {-100, 0});
  view->btnBuyEnergy = parts::TextButton("BtnBuyEnergy", view->objEnergy, {300, 0}, {300, 90}, view->textBuyEnergyBtn);
  auto tabs = [&](const char* name, int count, float height, float y) {
    std::unique_ptr<GameObject> bar =
        UI_Common_Tab_Bar::BuildTemplate(UI_Common_Tab_Bar::eSelectedFxType::ObjectOnOff, count);
    bar->SetName(name);
    bar->transform().sizeDelta = {0, height};
    bar->transform().anchorMin = {0, 1};
    bar->transform().anchorMax = {1, 1};
    // With the pivot on the top edge, y is the distance from the page's top to the bar's top, with
    // no half height to add.
    bar->transform().pivot = {0.5f, 1};
    bar->transform().anchoredPosition = {0, -y};
    // Adopt hands the bar to the root, so the returned pointer stays usable after the unique_ptr
    // is given away.
    return r->Adopt(std::move(bar))->GetComponent<UI_Common_Tab_Bar>();
  };
  view->tabBar = tabs("TabBar", kTabCount, kTabBarHeight, kTopBarHeight + kBalanceHeight + kEnergyHeight);
  view->shopDetailTabBar = tabs("ShopDetailTabBar", kSubTabCount, kSubTabBarHeight, kListTop);
  view->objWriterRegister = parts::Place("ObjWriterRegister", r, {0, 0}, {1000, 400});
  view->objWriterRegister->AddComponent<platform::Image>();
  view->btnWriterRegister = view->objWriterRegister->AddComponent<platform::Button>();
  view->objWriterRegister->SetActive(false);
  view->mainTopBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  return root;
}

}  // namespace UI
