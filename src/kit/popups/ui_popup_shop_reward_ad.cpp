/*
 * Runs the offer of a free item for watched ads, from a board's banner to the claim.
 * OfferFromBoard fetches the item, its options and the watch count in turn, then shows the popup,
 * gives it its close action, fills it and hides the page. In the popup, a tapped choice is kept in
 * selectedData once the count is full, and the get-free button sends it through OnClickBuy to Buy,
 * which ends in OnBought on success. Requests and popups may outlast the page or this popup, so
 * object references and owner-bound callbacks guard what runs after them.
 */
#include "kit/popups/ui_popup_shop_reward_ad.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/lists/list_page.h"
#include "app/states/state_messages.h"
#include "content/texts/txt_mgr.h"
#include "kit/pages/owned_page.h"
#include "kit/shop/ui_contents_unit_my_items_comment.h"
#include "kit/shop/ui_contents_unit_watch_ad.h"
#include "net/shop_requests.h"
#include "platform/device/attribution.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kLineSize{900, 80};
constexpr float kTitleY = 400;
constexpr float kCounterY = 300;
constexpr float kDescY = 200;
constexpr float kFirstChoiceY = 80;
constexpr float kChoiceStep = 90;
constexpr Vector2 kBuyPlace{0, -850};
constexpr Vector2 kBuySize{900, 140};

// The boards offer the items of this shop category, and of these the first of this type.
const std::string kBoardItemCategory = "1";
constexpr int32_t kAdRewardItemType = 5;

// Hides the loading cover however the offer ends: run through, stopped, or ended early.
struct CoverHider {
  IGameUI* ui;
  ~CoverHider() {
    if (ui) ui->HideLoadingUI();
  }
};

// The transport result is tested first because the reply is read only when it is ok; a reply with
// a non-zero err counts as refused.
template <class Ack>
bool Accepted(const RequestAnswer<Ack>& answer) {
  return answer.ok() && answer.reply->result.err == 0;
}

platform::Text* AddLine(GameObject* parent, const std::string& name, float y) {
  GameObject* line = GameObject::Create(name, parent);
  line->transform().anchoredPosition = {0, y};
  line->transform().sizeDelta = kLineSize;
  return line->AddComponent<platform::Text>();
}

}  // namespace

void UI_Popup_Shop_RewardAd::Awake() {
  Base::Awake();
  if (textAdsTitle) textAdsTitle->text = TxtMgr::Get("Watch_Ads");
  if (textAdsDesc) textAdsDesc->text = TxtMgr::Get("Ads_Reward_Guide_1");
  if (textColorTitle) textColorTitle->text = TxtMgr::Get("Choose_Color");
  if (textColorDesc) textColorDesc->text = TxtMgr::Get("Ads_Reward_Guide_2");
  if (textBuyBtn) textBuyBtn->text = TxtMgr::Get("Btn_Get_Free");
  // The callback captures a raw this and is stored in another object, hence the binding to this
  // popup's Ref().
  if (topBar) topBar->onClose = platform::BindToOwner<>(Ref(), [this] { ClosePopup(); });
  if (btnBuy) btnBuy->onClick().Subscribe(lifetime(), [this] { OnClickGetFree(); });
  // Set before SetPopup fills the list, so that cells get their tap handler as they are added.
  if (scrollView)
    scrollView->onAddItem =
        platform::BindToOwner<GameObject&>(Ref(), [this](GameObject& cell) { OnAddCommentUnit(cell); });
}

void UI_Popup_Shop_RewardAd::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) topBar->Initialize(ui);
  if (adInfo) adInfo->InitAfterCreation(ui);
  if (scrollView) scrollView->iUI = ui;
}

// Starts the popup over for one item: it may close again, the earlier choice is dropped and the
// rows are rebuilt.
void UI_Popup_Shop_RewardAd::SetPopup(const AdsWatchCount_Ack& adsWatchData, const std::vector<SubItemStructure>& items,
                                      const std::string& itemName, int32_t itemKey) {
  itemKey_ = itemKey;
  closed_ = false;
  selectedData.reset();
  if (topBar) topBar->SetData_LeftTextTitleOnly(itemName, true);
  if (adInfo) adInfo->SetAdData(adsWatchData.ad_count, adsWatchData.view_cnt, itemKey);
  std::vector<CellRow> rows;
  for (const SubItemStructure& item : items) {
    auto row = std::make_shared<CellDataContainer>();
    // Each row holds its own copy, so the caller's vector need not outlive this call.
    row->SetData(std::make_shared<SubItemStructure>(item));
    rows.push_back(std::move(row));
  }
  if (scrollView) {
    scrollView->Clear();
    scrollView->SetData(rows, iGameUI);
  }
  // With 5 ads to watch, a view count of 5 shows the hint, while 3 leaves it empty and hidden.
  const bool allWatched = adsWatchData.view_cnt == adsWatchData.ad_count;
  if (textDesc) {
    textDesc->text = allWatched ? TxtMgr::Get("Desc_AdReward_GetItem") : std::string();
    textDesc->gameObject().SetActive(allWatched);
  }
  // The button starts in its off look even when all ads are watched, since a colour still has to
  // be tapped.
  if (objButtonOn) objButtonOn->SetActive(false);
  if (objButtonOff) objButtonOff->SetActive(true);
}

// Reads the rows back from the list and returns copies; an empty row or one without a sub item is
// left out.
std::vector<SubItemStructure> UI_Popup_Shop_RewardAd::Offered() const {
  std::vector<SubItemStructure> offered;
  if (!scrollView) return offered;
  for (const CellRow& row : scrollView->Datas())
    if (auto item = row ? row->Data<SubItemStructure>() : nullptr) offered.push_back(*item);
  return offered;
}

void UI_Popup_Shop_RewardAd::OnAddCommentUnit(GameObject& cell) {
  // The handler is assigned, not added, so a cell passed in again still reports a tap once.
  if (auto* unit = cell.GetComponent<UI_ContentsUnit_MyItems_Comment>())
    unit->onClick = platform::BindToOwner<UI_ContentsUnit_MyItems_Comment*>(
        Ref(), [this](UI_ContentsUnit_MyItems_Comment* tapped) { OnClickCommentItem(tapped); });
}

void UI_Popup_Shop_RewardAd::OnClickCommentItem(UI_ContentsUnit_MyItems_Comment* cell) {
  if (!cell || !adInfo) return;
  // Asked of adInfo at each tap, not remembered from SetPopup. With a maximum of 5, a count of 4
  // gives the off look and 5 the on look.
  const bool full = adInfo->Count() >= adInfo->MaxCount();
  if (objButtonOn) objButtonOn->SetActive(full);
  if (objButtonOff) objButtonOff->SetActive(!full);
  // Colours are chosen only once every stamp is filled.
  if (!full || !cell->SubData) return;
  // A copy, so the choice does not depend on what the cell shows later.
  selectedData = cell->SubData;
  platform::GameObject* content =
      scrollView && scrollView->RecyclingScrollRect() ? scrollView->RecyclingScrollRect()->content() : nullptr;
  if (!content) return;
  // Marks by item key over all cells now in the content, so the same pass clears the former
  // choice.
  for (size_t i = 0; i < content->childCount(); ++i)
    if (auto* unit = content->child(i)->GetComponent<UI_ContentsUnit_MyItems_Comment>())
      unit->SetSelected(unit->SubData && unit->SubData->item_key == selectedData->item_key);
}

// Without a token the login screen is pushed and selectedData is kept. With a token but no choice,
// the tap does nothing.
void UI_Popup_Shop_RewardAd::OnClickGetFree() {
  IWorldUser* user = iGameUI ? iGameUI->GetWorld<IWorldUser>() : nullptr;
  if (!user || !user->HasToken()) {
    if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  if (selectedData) OnClickBuy(selectedData->item_key);
}

void UI_Popup_Shop_RewardAd::OnClickBuy(int32_t itemKey) {
  // One request at a time.
  if (isBuying_) return;
  StartRoutine(Buy(itemKey));
}

platform::Routine UI_Popup_Shop_RewardAd::Buy(int32_t itemKey) {
  // Stays set over the wait, which is what makes OnClickBuy ignore further taps.
  isBuying_ = true;
  std::optional<RequestAnswer<ItemBuy_Ack>> answer;
  {
    // The inner block takes the cover down as soon as the answer is in, before any result popup
    // opens; the answer is declared outside to survive it.
    LoadCover cover(iGameUI);
    answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqShopBuyItem, itemKey);
  }
  // Cleared ahead of the early exits, so a failed or refused request can be tried again.
  isBuying_ = false;
  // OnBought uses iGameUI unchecked and relies on this test.
  if (!answer->ok() || !iGameUI) co_return;
  const int err = answer->reply->result.err;
  if (err != 0) {
    // An err of 3 looks up "Title_AdReward_Buy_Error_3".
    const std::string key = "Title_AdReward_Buy_Error_" + std::to_string(err);
    // A code the texts do not name is told as the common error, never as its key.
    if (std::optional<std::string> text = TxtMgr::Find(key))
      iGameUI->OpenPopupOnlyTitleNormal(*text);
    else if (iGame)
      iGame->HandleCommonError(err);
    co_return;
  }
  OnBought();
}

// Logs the purchase, asks for the refreshes, then opens the success popup. Call it only with
// iGameUI set.
void UI_Popup_Shop_RewardAd::OnBought() {
  IWorldUser* user = iGameUI->GetWorld<IWorldUser>();
  const std::string tracked = user ? user->NickNameForTracking() : "";
  const std::string inflow = iApp ? iApp->InflowRoute() : "";
  const std::string name = selectedData ? selectedData->item_nm : "";
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("shop_item_buy",
                 {{"user", tracked}, {"item_type_name", name}, {"item_period", std::string("1")}, {"fm_from", inflow}});
  agent.attribution().LogEvent(
      "shop_item_buy", {{"user", tracked}, {"item_type_name", name}, {"item_period", "1"}, {"fm_from", inflow}});
  if (iGameState) {
    // Sent before the popup opens, so the refreshes do not depend on how the user answers it.
    iGameState->SendMessage(RefreshMessage(eRefreshType::MyItems), false);
    iGameState->SendMessage(RefreshMessage(eRefreshType::SupportItemList), false);
  }
  // Copied to locals because ClosePopup may destroy this popup, after which its members must not
  // be read.
  IGameUI* ui = iGameUI;
  IGame* game = iGame;
  const platform::ObjectRef self(&gameObject());
  ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Title_Item_Buy_Success"), TxtMgr::Get("Select_Go_To_MyItem"),
                                TxtMgr::Get("Editor_Save_Close"),
                                platform::BindToOwner<ePopupResult>(Ref(), [this, ui, game, self](ePopupResult result) {
                                  // Closing comes first, so the caller's page is back before the
                                  // items screen is pushed over the current one.
                                  ClosePopup();
                                  if ((result == ePopupResult::Confirm || result == ePopupResult::Yes) && game)
                                    PushOverCurrent(*game, eScreenTarget::MyItems, std::make_shared<LoadStateParam>());
                                  // The close action set by OfferFromBoard has already destroyed
                                  // the popup; self is then empty and the second destroy is
                                  // skipped. It still covers a close action that leaves the popup
                                  // alive.
                                  if (self && ui) ui->DestroyUI(this);
                                }));
}

void UI_Popup_Shop_RewardAd::ClosePopup() {
  if (closed_) return;
  // Set before the callback, so a nested call returns at the check above and no member is touched
  // after the callback.
  closed_ = true;
  // The caller's close action may destroy this popup: it runs last, from a copy.
  if (auto close = onClose) close();
}

platform::Routine UI_Popup_Shop_RewardAd::OfferFromBoard(IGameUI* ui, Base* page) {
  if (!ui || !page) co_return;
  // Taken before the first wait; the raw page pointer is used later only after this reference has
  // been tested.
  const platform::ObjectRef pageObject(&page->gameObject());
  ui->ShowLoadingUI(true, true);
  // Lives in the coroutine's frame from here on, so every later co_return hides the cover without
  // a call of its own.
  const CoverHider hider{ui};
  HttpConnector& net = HttpConnector::Instance();

  const RequestAnswer<ItemMainList_Ack> items = co_await net.Await(&ShopRequests::ReqShopMainList, kBoardItemCategory);
  if (!pageObject || !Accepted(items)) co_return;
  // Points into the reply held by items, which stays in the coroutine's frame. The first match
  // wins: types 2, 5, 5 give the second entry.
  const ItemStructure* item = nullptr;
  for (const ItemStructure& candidate : items.reply->itemList) {
    if (candidate.item_type == kAdRewardItemType) {
      item = &candidate;
      break;
    }
  }
  if (!item) co_return;
  const int32_t itemKey = item->item_key;
  const std::string itemName = item->item_nm;

  const RequestAnswer<ItemSubList_Ack> options = co_await net.Await(&ShopRequests::ReqShopSubList, itemKey);
  if (!pageObject || !Accepted(options)) co_return;
  const RequestAnswer<AdsWatchCount_Ack> watched =
      co_await net.Await(&ShopRequests::ReqAdsWatchCount, itemKey, int32_t{0});
  if (!pageObject || !Accepted(watched)) co_return;

  // Ends before Hide is reached, so the page stays visible under the message.
  if (watched.reply->status == 1) {
    ui->OpenPopupOnlyTitleNormal(TxtMgr::Get("Title_AdReward_Recved"));
    co_return;
  }
  auto* popup = ui->ShowUI<UI_Popup_Shop_RewardAd>();
  if (!popup) co_return;
  const platform::ObjectRef popupObject(&popup->gameObject());
  // Page and popup are checked separately, as either may go first. The popup is destroyed last,
  // and ClosePopup runs a copy of this function, so its captures outlive the popup.
  popup->onClose = [ui, pageObject, popupObject, page, popup] {
    if (pageObject) page->Show();
    if (popupObject) ui->DestroyUI(popup);
  };
  popup->SetPopup(*watched.reply, options.reply->itemList, itemName, itemKey);
  // Hidden last, so an offer that ends earlier leaves the page as it was.
  page->Hide();
}

// The view's fields are raw pointers into the returned tree, which owns all the objects made here.
std::unique_ptr<GameObject> UI_Popup_Shop_RewardAd::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* view = root->AddComponent<UI_Popup_Shop_RewardAd>();
  GameObject* r = root.get();
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  view->textAdsTitle = AddLine(r, "TextAdsTitle", kTitleY);
  view->textAdsDesc = AddLine(r, "TextAdsDesc", kCounterY);
  view->adInfo = UI_ContentsUnit_WatchAd::BuildUnder(r, "AdInfo")->GetComponent<UI_ContentsUnit_WatchAd>();
  view->textDesc = AddLine(r, "TextDesc", kDescY);
  // Stays hidden until SetPopup finds all ads watched.
  view->textDesc->gameObject().SetActive(false);
  view->textColorTitle = AddLine(r, "TextColorTitle", kFirstChoiceY);
  // One step below the title: 80 - 90 puts it at -10.
  view->textColorDesc = AddLine(r, "TextColorDesc", kFirstChoiceY - kChoiceStep);
  GameObject* list = GameObject::Create("ScrollView", r);
  list->transform().anchoredPosition = {0, -350};
  list->transform().sizeDelta = {1000, 700};
  view->scrollView =
      ListPage::BuildList(*list, {.listName = "List",
                                  .topBarHeight = 0,
                                  .cellTemplate = ListPage::CellTemplate<UI_ContentsUnit_MyItems_Comment>()})
          .view;
  GameObject* buy = GameObject::Create("BtnBuy", r);
  buy->transform().anchoredPosition = kBuyPlace;
  buy->transform().sizeDelta = kBuySize;
  buy->AddComponent<platform::Image>();
  view->btnBuy = buy->AddComponent<platform::Button>();
  // The two looks of the buy button; SetPopup and OnClickCommentItem keep exactly one of them
  // active.
  view->objButtonOn = GameObject::Create("ObjButtonOn", buy);
  view->objButtonOff = GameObject::Create("ObjButtonOff", buy);
  view->textBuyBtn = AddLine(buy, "Text", 0);
  return root;
}

}  // namespace UI
