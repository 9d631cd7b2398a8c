/*
 * Drives a purchase popup whose body is one of three content blocks, picked by which SetData call
 * is made and by the item type. The blocks report the chosen key, price and period through the
 * same onSelect handler, and the buy button uses the latest values. Buy then sends the request
 * and, by the answer, closes the popup, swaps it for the coin shop or leaves it open. isBuying_
 * holds off hiding and second purchases while an answer is awaited, and closed_ lets onClose run
 * only once. InitAfterCreation has to come before the SetData calls, because they pass iGameUI and
 * the user on to the blocks.
 */
#include "economy/shop/ui_popup_shop_buy_bg.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/state_messages.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "economy/shop/ui_contents_shop_comment_buy.h"
#include "economy/shop/ui_contents_shop_support_buy.h"
#include "economy/shop/ui_contents_shop_support_fmeticon_buy.h"
#include "kit/pages/owned_page.h"
#include "net/shop_requests.h"
#include "platform/device/attribution.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

constexpr int kNotEnoughCoin = 72;
constexpr float kSlideSeconds = 0.25f;

constexpr platform::Vector2 kCoinPlace{0, -650};
constexpr platform::Vector2 kCoinButtonSize{300, 90};
constexpr platform::Vector2 kBuyPlace{0, -820};
constexpr platform::Vector2 kBuySize{900, 140};

}  // namespace

void UI_Popup_Shop_Buy_Bg::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->onClose = platform::BindToOwner<>(Ref(), [this] { Hide(); });
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (btnBuy) btnBuy->onClick().Subscribe(lifetime(), [this] { OnClickBuyButton(); });
  if (btnBuyCoin) btnBuyCoin->onClick().Subscribe(lifetime(), [this] { OnClickBuyCoin(); });
  // The casts bring three pointer types to the common base the list needs; a null stays null and
  // is skipped. All blocks write the same three fields, so the buy button need not know which one
  // is showing.
  for (UI_Contents_Shop_Comment_Buy* block :
       {contentsComment, static_cast<UI_Contents_Shop_Comment_Buy*>(contentsSupport),
        static_cast<UI_Contents_Shop_Comment_Buy*>(contentsSupportFmeticon)}) {
    if (!block) continue;
    block->onSelect = [this](int32_t key, int32_t price, const std::string& period) {
      selectedIndex = key;
      selectedPrice = price;
      itemPeriod = period;
    };
  }
  if (textOwnCoinTitle) textOwnCoinTitle->text = TxtMgr::Get("Own_Coin");
  if (textBuyCoinBtn) textBuyCoinBtn->text = TxtMgr::Get("Btn_Charge_Coin");
  if (textBuyBtn) textBuyBtn->text = TxtMgr::Get("Btn_Buy");
}

void UI_Popup_Shop_Buy_Bg::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  if (topBar) topBar->Initialize(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (iUser)
    iUser->ObservableCoin().Subscribe(lifetime(), [this](const int& coin) {
      if (textOwnCoin) textOwnCoin->text = platform::text::Format("{0:N0}", {coin});
    });
  // The back key closes the popup while it is the front one over the shop.
  lifetime().Add(platform::Runtime::Instance().AddFrameHook(platform::BindToOwner<>(Ref(), [this] {
    if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
    // The popup must be the front one, so that Escape does not close it from under another popup;
    // during a purchase the key is ignored.
    if (isBuying_ || !iGameUI || !iGameUI->IsFrontPopup(UIHeader::EName::UI_Popup_Shop_Buy_Bg, &gameObject())) return;
    GameState::AbstractGameState* current = iGameState ? iGameState->CurrentState() : nullptr;
    if (current && current->GameState() == EGameState::Shop) Hide();
  })));
}

void UI_Popup_Shop_Buy_Bg::SetData_Comment(const std::string& name, const platform::Color& colour,
                                           const std::vector<SubItemStructure>& items) {
  itemName = name;
  if (contentsComment) contentsComment->gameObject().SetActive(true);
  if (contentsSupport) contentsSupport->gameObject().SetActive(false);
  if (contentsSupportFmeticon) contentsSupportFmeticon->gameObject().SetActive(false);
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_Shop_Buy_Title", itemName), true);
  if (contentsComment) contentsComment->SetCommentData(iGameUI, iUser ? iUser->User() : nullptr, colour, items);
}

void UI_Popup_Shop_Buy_Bg::SetData_Support(const TempShopItemData& data) {
  if (contentsComment) contentsComment->gameObject().SetActive(false);
  const bool heart = data.itemType == eItemType::Heart;
  const bool emoticon = data.itemType == eItemType::Fmaticon;
  if (contentsSupport) contentsSupport->gameObject().SetActive(heart);
  if (contentsSupportFmeticon) contentsSupportFmeticon->gameObject().SetActive(emoticon);
  itemName = data.itemName;
  if (topBar) topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_Shop_Buy_Title", itemName), true);
  if (heart && contentsSupport) contentsSupport->SetData(iGameUI, data);
  if (emoticon && contentsSupportFmeticon) contentsSupportFmeticon->SetData(iGameUI, data);
}

void UI_Popup_Shop_Buy_Bg::Show() {
  // Moved to the start of the slide before it is shown, so it does not appear at its resting place
  // first.
  SetToTweenStartPosition(ETweenDirection::Bottom_Top);
  Base::Show();
  StartRoutine(Play_TP(ETweenDirection::Bottom_Top, kSlideSeconds, false));
}

void UI_Popup_Shop_Buy_Bg::Hide() {
  // A purchase under way ends the popup itself.
  if (isBuying_ || closed_) return;
  // The lambda takes self as a parameter instead of capturing it: the coroutine frame copies
  // parameters, whereas captures live in this temporary lambda, which is gone once the statement
  // ends. Base::Hide is named in full because a plain Hide would come back to this override.
  // Close(false) comes last, as onClose may destroy the popup.
  StartRoutine([](UI_Popup_Shop_Buy_Bg* self) -> platform::Routine {
    co_await self->PlayReverse_TP(false);
    self->Base::Hide();
    self->Close(false);
  }(this));
}

void UI_Popup_Shop_Buy_Bg::ScrollToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void UI_Popup_Shop_Buy_Bg::OnClickBuyButton() {
  if (!iUser || !iUser->HasToken()) {
    if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  // selectedIndex holds an item key, not a position. It starts at -1, so nothing is bought until a
  // block reports a choice; after a report of key 7 and price 300 this calls OnClickBuy(7, 300).
  if (selectedIndex >= 1) OnClickBuy(selectedIndex, selectedPrice);
}

// Public, so it repeats the user check of the button handler. Coins equal to the price are enough:
// 300 pass for a price of 300, while 299 lead to the coin shop without a request.
void UI_Popup_Shop_Buy_Bg::OnClickBuy(int32_t itemKey, int32_t price) {
  if (isBuying_ || closed_ || !iUser) return;
  if (iUser->Coin() < price) {
    OpenCoinShopInstead();
    return;
  }
  StartRoutine(Buy(itemKey));
}

platform::Routine UI_Popup_Shop_Buy_Bg::Buy(int32_t itemKey) {
  isBuying_ = true;
  std::optional<RequestAnswer<ItemBuy_Ack>> answer;
  {
    // The purchase is told only once the server took it; touches wait for its answer.
    LoadCover cover(iGameUI);
    answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqShopBuyItem, itemKey);
  }
  // Cleared ahead of the branches, because Hide and OnClickBuy both refuse while it is set and the
  // popup may stay open.
  isBuying_ = false;
  // A failed exchange was told by the request layer; the popup stays, with the choice made.
  if (!answer->ok()) co_return;
  const int err = answer->reply->result.err;
  if (err == 0) {
    // OnBought goes first: it reads itemName, itemPeriod and the state pointers, and Close may
    // destroy the popup that holds them.
    OnBought(*answer->reply);
    Close(true);
  } else if (err == kNotEnoughCoin) {
    OpenCoinShopInstead();
  } else if (iGame) {
    iGame->HandleCommonError(err);
  }
}

void UI_Popup_Shop_Buy_Bg::OnBought(const ItemBuy_Ack& reply) {
  if (iUser) iUser->SetCoin(reply.coin);
  const std::string user = iUser ? iUser->NickNameForTracking() : "";
  const std::string inflow = iApp ? iApp->InflowRoute() : "";
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("shop_item_buy",
                 {{"user", user}, {"item_type_name", itemName}, {"item_period", itemPeriod}, {"fm_from", inflow}});
  agent.attribution().LogEvent(
      "shop_item_buy",
      {{"user", user}, {"item_type_name", itemName}, {"item_period", itemPeriod}, {"fm_from", inflow}});
  if (iGameState) {
    iGameState->SendMessage(RefreshMessage(eRefreshType::MyItems), false);
    iGameState->SendMessage(RefreshMessage(eRefreshType::SupportItemList), false);
  }
}

// Replaces the popup with the coin shop, unlike OnClickBuyCoin, which does not remove it. The
// popup is destroyed directly, so onClose is not called from here. If iGame is null or does not
// implement IGameState, the cast gives null and nothing happens.
void UI_Popup_Shop_Buy_Bg::OpenCoinShopInstead() {
  auto* states = dynamic_cast<IGameState*>(iGame);
  if (!states) return;
  auto param = std::make_shared<ShopCoinsStateParam>();
  param->tweenDir = ETweenDirection::None;
  if (GameState::AbstractGameState* current = states->CurrentState()) param->senderState = current->weak_from_this();
  const platform::OwnerRef self = Ref();
  states->PushStateAsync<GameState::StateShopCoins>(param, [self, this]() -> platform::Routine {
    co_await platform::NextFrame();
    // The popup may have gone during the wait, so self is asked before this is used.
    if (self.Get() && iGameUI) iGameUI->DestroyUI(this);
  });
}

void UI_Popup_Shop_Buy_Bg::OnClickBuyCoin() {
  if (!iGame) return;
  auto param = std::make_shared<ShopCoinsStateParam>();
  param->tweenDir = ETweenDirection::Right_Left;
  PushOverCurrent<GameState::StateShopCoins>(*iGame, param);
}

// onClose gets true only after a completed purchase. closed_ is set before the call, so a Close
// that comes back in from the callback returns at once. The copy matters because destroying the
// popup also destroys its onClose member, which would otherwise still be running.
void UI_Popup_Shop_Buy_Bg::Close(bool isBuy) {
  if (closed_) return;
  closed_ = true;
  // The shop's close action destroys this popup: it runs last, from a copy.
  if (auto close = onClose) close(isBuy);
}

std::unique_ptr<platform::GameObject> UI_Popup_Shop_Buy_Bg::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Popup_Shop_Buy_Bg>();
  GameObject* r = root.get();
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(r, "TopBar");
  GameObject* scroll = parts::Place("ScrollRect", r, {0, 200}, {1000, 1200});
  view->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  // All three blocks are built into the same scroll area; the SetData methods switch on the one
  // that fits the item.
  view->contentsComment =
      UI_Contents_Shop_Comment_Buy::BuildUnder(scroll, "ContentsComment")->GetComponent<UI_Contents_Shop_Comment_Buy>();
  view->contentsSupport =
      UI_Contents_Shop_Support_Buy::BuildUnder(scroll, "ContentsSupport")->GetComponent<UI_Contents_Shop_Support_Buy>();
  view->contentsSupportFmeticon = UI_Contents_Shop_Support_Fmeticon_Buy::BuildUnder(scroll, "ContentsSupportFmeticon")
                                      ->GetComponent<UI_Contents_Shop_Support_Fmeticon_Buy>();
  GameObject* coin = parts::Place("ObjCoin", r, kCoinPlace, {1000, 120});
  view->textOwnCoinTitle = parts::Label("TextOwnCoinTitle", coin, {-350, 0});
  view->textOwnCoin = parts::Label("TextOwnCoin", coin, {-100, 0});
  view->btnBuyCoin = parts::TextButton("BtnBuyCoin", coin, {300, 0}, kCoinButtonSize, view->textBuyCoinBtn);
  view->btnBuy = parts::TextButton("BtnBuy", r, kBuyPlace, kBuySize, view->textBuyBtn);
  return root;
}

}  // namespace UI
