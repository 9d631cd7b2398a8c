/*
 * Shows the user's balance and lays out the coin packages as rows of two in a scrolled column.
 * InitAfterCreation ties the balance label to the user's coins; SetData then builds the rows from
 * the server's list. A tap travels from a cell through its row's onClickUnit to OnClickItem, which
 * pushes either sign-in or the payment screen. The callback for a completed purchase is passed
 * along to that screen.
 */
#include "economy/coins/ui_page_shop_coins.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/payment_select_state_param.h"
#include "economy/coins/state_payment_select.h"
#include "economy/coins/ui_contents_unit_shop_coin_pair.h"
#include "platform/text/format.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

constexpr platform::Vector2 kBalancePos{-120, 480};
constexpr platform::Vector2 kHistoryPos{220, 480};
constexpr platform::Vector2 kHistorySize{240, 80};
// Rows are 320 high, so five packages make three rows and take 3 * 320 + 2 * 20 = 1000, padding
// aside, which just fills the scroll area.
constexpr float kRowSpacing = 20;

}  // namespace

void UI_Page_Shop_Coins::Awake() {
  Base::Awake();
  if (uiTopBar) {
    uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Btn_Back | UI_Contents_MainMenuBar::eType::Txt_Title);
    uiTopBar->SetTitle(TxtMgr::Get("Page_Coin_Shop_Title"));
    uiTopBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (textCoinTitle) textCoinTitle->text = TxtMgr::Get("Own_Coin");
  if (textHistory) textHistory->text = TxtMgr::Get("Page_Coin_History_Title");
}

void UI_Page_Shop_Coins::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser_ = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (iUser_)
    iUser_->ObservableCoin().Subscribe(lifetime(), [this](const int& coin) {
      // N0 groups the digits without decimals: 12345 reads as 12,345.
      if (textCoin) textCoin->text = platform::text::Format("{0:N0}", coin);
    });
}

void UI_Page_Shop_Coins::SetData(const CoinList_Ack& ack) {
  // The row is kept between passes: an even index opens one and the odd index after it fills its
  // right half. Five packages give three rows, the last with its right cell hidden. If a row could
  // not be made, its right-hand package is skipped as well. Rows are added below those already
  // there.
  UI_ContentsUnit_Shop_Coin_Pair* row = nullptr;
  for (size_t i = 0; i < ack.coinList.size(); ++i) {
    const CoinStructure& coin = ack.coinList[i];
    if (i % 2 == 0) {
      row = CreateUnit();
      if (row) row->SetLeftData(coin.coin_key, coin.img_url, coin.cnt, coin.price, coin.content);
    } else if (row) {
      row->SetRigntData(coin.coin_key, coin.img_url, coin.cnt, coin.price, coin.content);
    }
  }
}

UI_ContentsUnit_Shop_Coin_Pair* UI_Page_Shop_Coins::CreateUnit() {
  if (!scrollRect || !scrollRect->content()) return nullptr;
  // The scroll content takes ownership of the row; the pointers in rows_ do not own anything.
  platform::GameObject* go = scrollRect->content()->Adopt(UI_ContentsUnit_Shop_Coin_Pair::BuildTemplate());
  auto* row = go->GetComponent<UI_ContentsUnit_Shop_Coin_Pair>();
  // Has to run before the row is filled, because it hides the right cell.
  row->Initialize(iGameUI);
  row->onClickUnit = platform::BindToOwner<int32_t, int32_t, int32_t, const std::string&>(
      Ref(), [this](int32_t key, int32_t count, int32_t price, const std::string& itemID) {
        OnClickItem(key, count, price, itemID);
      });
  rows_.push_back(row);
  return row;
}

void UI_Page_Shop_Coins::OnClickItem(int32_t key, int32_t count, int32_t price, const std::string& itemID) {
  if (!iGame || !iGameState) return;
  // The tapped package is not handed to the sign-in screen, so the user has to tap it again
  // afterwards.
  if (!iUser_ || !iUser_->HasToken()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  auto param = std::make_shared<PaymentSelectStateParam>();
  if (GameState::AbstractGameState* current = iGameState->CurrentState())
    param->senderState = current->weak_from_this();
  param->key = key;
  param->itemID = itemID;
  param->count = count;
  param->price = price;
  param->isMoveURL = false;
  // Copied at the moment of the tap, so the screen must have set it by then.
  param->onPuchase = onPuchase;
  iGameState->PushStateAsync<GameState::StatePaymentSelect>(param);
}

void UI_Page_Shop_Coins::ScrollToTop() {
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

std::unique_ptr<platform::GameObject> UI_Page_Shop_Coins::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* page = root->AddComponent<UI_Page_Shop_Coins>();
  page->uiTopBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  GameObject* balance = parts::Place("Balance", root.get(), kBalancePos, {600, 80});
  page->textCoinTitle = parts::Label("TextCoinTitle", balance, {-200, 0});
  page->textCoin = parts::Label("TextCoin", balance, {100, 0});
  page->btnHistory = parts::TextButton("BtnHistory", root.get(), kHistoryPos, kHistorySize, page->textHistory);
  GameObject* scroll = parts::Place("Scroll", root.get(), {0, -100}, {720, 1000});
  page->scrollRect = scroll->AddComponent<platform::ScrollRect>();
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(scroll, kRowSpacing);
  page->scrollRect->SetContent(&column->gameObject());
  return root;
}

}  // namespace UI
