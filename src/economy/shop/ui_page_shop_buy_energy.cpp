/*
 * Runs the page where energy packs are bought with coins. SetData fills a fixed set of option
 * slots from a list of packs and selects the first; a tap on a slot moves the selection, and the
 * buy button acts on the selected slot. Control then passes through login and balance checks into
 * the Buy coroutine, which sends the request, stores the new balances and leaves the page.
 * selectedIndex, filled_ and isBuying_ tie these steps together: a purchase starts only for a
 * filled slot and while no other is waiting.
 */
#include "economy/shop/ui_page_shop_buy_energy.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "economy/history/state_energy_history.h"
#include "kit/pages/owned_page.h"
#include "net/shop_requests.h"
#include "platform/device/attribution.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

// Reply code on which Buy opens the coin shop; it covers the case where the local balance check in
// OnClickBuy passed but the server still refused.
constexpr int kNotEnoughCoin = 72;
constexpr float kToastSeconds = 1.0f;

constexpr platform::Vector2 kCoinPlace{-250, 600};
constexpr platform::Vector2 kEnergyPlace{250, 600};
constexpr platform::Vector2 kBalanceButtonSize{300, 90};
constexpr platform::Vector2 kFirstOptionPlace{0, 350};
constexpr platform::Vector2 kOptionSize{900, 160};
// Slots go downwards from y 350, at 350, 160, -30 and -220; with a height of 160, a step of 190
// leaves a gap of 30.
constexpr float kOptionStep = 190;
constexpr platform::Vector2 kBuyPlace{0, -800};
constexpr platform::Vector2 kBuySize{900, 140};

// The pack's discount in percent; a property that is not a JSON object of integers, or holds none, gives none.
int DiscountOf(const std::string& property) {
  // With exceptions switched off, malformed text yields a discarded value, which is no object and
  // so gives 0. A discount of 20 is returned as 20, while 12.5 or a quoted "20" gives 0 because
  // neither is stored as an integer.
  const nlohmann::json read = nlohmann::json::parse(property, nullptr, false);
  if (!read.is_object()) return 0;
  auto found = read.find("discount");
  return found != read.end() && found->is_number_integer() ? found->get<int>() : 0;
}

void SetAll(const std::vector<platform::Text*>& labels, const std::string& text) {
  for (platform::Text* label : labels)
    if (label) label->text = text;
}

}  // namespace

void UI_Page_Shop_Buy_Energy::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(
        static_cast<UI_Contents_MainMenuBar::eType>(static_cast<int32_t>(UI_Contents_MainMenuBar::eType::Btn_Back) |
                                                    static_cast<int32_t>(UI_Contents_MainMenuBar::eType::Txt_Title)));
    topBar->SetTitle(TxtMgr::Get("Energy_Buy_Title"));
  }
  if (btnBuyCoin) btnBuyCoin->onClick().Subscribe(lifetime(), [this] { OnClickBuyCoin(); });
  if (btnEnergyHistory) btnEnergyHistory->onClick().Subscribe(lifetime(), [this] { OnClickEnergyHistory(); });
  if (btnBuy) btnBuy->onClick().Subscribe(lifetime(), [this] { OnClickBuy(); });
  for (size_t j = 0; j < options.size(); ++j) {
    if (options[j].btnSelect)
      options[j].btnSelect->onClick().Subscribe(lifetime(), [this, j] { OnClickOption(static_cast<int32_t>(j)); });
  }
  if (textOwnCoinTitle) textOwnCoinTitle->text = TxtMgr::Get("Own_Coin");
  if (textBuyCoinBtn) textBuyCoinBtn->text = TxtMgr::Get("Btn_Charge_Coin");
  if (textOwnEnergyTitle) textOwnEnergyTitle->text = TxtMgr::Get("Energy");
  if (textEnergyHistoryBtn) textEnergyHistoryBtn->text = TxtMgr::Get("Energy_History_Title");
  if (textBuyBtn) textBuyBtn->text = TxtMgr::Get("Btn_Buy");
}

// Without a user world the balance labels are not filled in here, and OnClickBuy sends the player
// to login. Buy writes no balance label itself: it hands the new numbers to iUser, and these
// subscriptions are where the labels are written.
void UI_Page_Shop_Buy_Energy::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (!iUser) return;
  iUser->ObservableCoin().Subscribe(lifetime(), [this](const int& coin) {
    if (textOwnCoin) textOwnCoin->text = platform::text::Format("{0:N0}", {coin});
  });
  iUser->ObservableEnergy().Subscribe(lifetime(), [this](const int& energy) {
    if (textOwnEnergy) textOwnEnergy->text = platform::text::Format("{0:N0}", {energy});
  });
}

void UI_Page_Shop_Buy_Energy::SetData(const std::vector<SubItemStructure>& packs) {
  size_t i = 0;
  for (; i < packs.size(); ++i) {
    // Packs beyond the slots are dropped: with six packs the loop logs once at i = 4 and stops,
    // leaving filled_ at 4.
    if (i >= options.size()) {
      Debug::LogError("invalid options count!");
      break;
    }
    sOption& slot = options[i];
    slot.itemKey = packs[i].item_key;
    slot.price = packs[i].coin;
    SetAll(slot.txtAmount, packs[i].item_nm);
    SetAll(slot.txtCoin, std::to_string(packs[i].coin));
    const int discount = DiscountOf(packs[i].property);
    for (platform::GameObject* badge : slot.objDiscount)
      if (badge) badge->SetActive(discount >= 1);
    if (discount >= 1) SetAll(slot.txtDiscount, platform::text::Format("-{0}%", {discount}));
    if (slot.objRoot) slot.objRoot->SetActive(true);
  }
  // This is the bound OnClickBuy checks. Two packs give 2, and slots 2 and 3 are hidden but keep
  // whatever key and price they had.
  filled_ = i;
  for (size_t j = filled_; j < options.size(); ++j)
    if (options[j].objRoot) options[j].objRoot->SetActive(false);
  // An empty list also selects index 0, but filled_ is then 0 and the buy button has nothing to
  // act on.
  OnClickOption(0);
}

// The index is not checked here: one outside the slots just leaves every slot unselected, and
// OnClickBuy rejects it later.
void UI_Page_Shop_Buy_Energy::OnClickOption(int32_t index) {
  selectedIndex = index;
  for (size_t j = 0; j < options.size(); ++j) {
    const bool selected = static_cast<int32_t>(j) == index;
    if (options[j].objSelected) options[j].objSelected->SetActive(selected);
    if (options[j].objNotSelected) options[j].objNotSelected->SetActive(!selected);
  }
}

// Login comes before the pack check, so a player without a token is sent there even when no pack
// is listed.
void UI_Page_Shop_Buy_Energy::OnClickBuy() {
  if (!iGame) return;
  if (!iUser || !iUser->HasToken()) {
    PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  // Nothing to buy before a pack was listed; one purchase at a time.
  if (isBuying_ || selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= filled_) return;
  // Buy gets a copy, so the key it sends does not change if SetData rewrites the slot while the
  // routine runs.
  const sOption option = options[static_cast<size_t>(selectedIndex)];
  // A balance equal to the price is enough: 100 coins buy a pack of 100, while 99 open the coin
  // shop without a request.
  if (iUser->Coin() < option.price) {
    OpenCoinShop();
    return;
  }
  StartRoutine(Buy(option));
}

platform::Routine UI_Page_Shop_Buy_Energy::Buy(sOption option) {
  isBuying_ = true;
  std::optional<RequestAnswer<ItemBuy_Ack>> answer;
  {
    // Touches wait for the answer, so the screen cannot be left or the pack bought twice meanwhile.
    LoadCover cover(iGameUI);
    answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqShopBuyItem, option.itemKey);
  }
  // Cleared before the answer is examined, so every early return below leaves the page ready for
  // another try.
  isBuying_ = false;
  if (!answer->ok()) co_return;
  const ItemBuy_Ack& reply = *answer->reply;
  if (reply.result.err == kNotEnoughCoin) {
    OpenCoinShop();
    co_return;
  }
  if (reply.result.err != 0) co_return;
  if (iUser) {
    // The balances come from the reply rather than from subtracting the price, so they follow the
    // server's own count.
    iUser->SetEnergy(reply.energy);
    iUser->SetCoin(reply.coin);
  }
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Toast_Complete_Charge"), kToastSeconds);
  const std::string user = iUser ? iUser->NickNameForTracking() : "";
  const std::string inflow = iApp ? iApp->InflowRoute() : "";
  // The slot keeps no pack name, so the tracked name is read back from the first amount label,
  // where SetData put item_nm.
  const std::string amount = !option.txtAmount.empty() && option.txtAmount[0] ? option.txtAmount[0]->text : "";
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent(
      "shop_energy_buy",
      {{"user", user}, {"item_key", int64_t{option.itemKey}}, {"item_type_name", amount}, {"fm_from", inflow}});
  agent.attribution().LogEvent(
      "shop_energy_buy",
      {{"user", user}, {"item_key", std::to_string(option.itemKey)}, {"item_type_name", amount}, {"fm_from", inflow}});
  // Leaving comes last because it may take the page down, and the toast and the events above still
  // need its members.
  if (topBar && topBar->onClickBack) topBar->onClickBack();
}

void UI_Page_Shop_Buy_Energy::OpenCoinShop() {
  if (!iGame) return;
  auto param = std::make_shared<ShopCoinsStateParam>();
  param->tweenDir = ETweenDirection::Right_Left;
  PushOverCurrent<GameState::StateShopCoins>(*iGame, param);
}

void UI_Page_Shop_Buy_Energy::OnClickBuyCoin() { OpenCoinShop(); }

void UI_Page_Shop_Buy_Energy::OnClickEnergyHistory() {
  if (iGame) PushOverCurrent<GameState::StateEnergyHistory>(*iGame, std::make_shared<LoadStateParam>());
}

// The returned root owns the whole tree; the view's raw pointers refer to objects inside it and
// must not be used after it is gone.
std::unique_ptr<platform::GameObject> UI_Page_Shop_Buy_Energy::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Shop_Buy_Energy>();
  GameObject* r = root.get();
  view->topBar = UI_Contents_MainMenuBar::BuildUnder(r, "TopBar");
  GameObject* coin = parts::Place("ObjCoin", r, kCoinPlace, {400, 200});
  view->textOwnCoinTitle = parts::Label("TextOwnCoinTitle", coin, {0, 60});
  view->textOwnCoin = parts::Label("TextOwnCoin", coin, {0, 0});
  view->btnBuyCoin = parts::TextButton("BtnBuyCoin", coin, {0, -70}, kBalanceButtonSize, view->textBuyCoinBtn);
  GameObject* energy = parts::Place("ObjEnergy", r, kEnergyPlace, {400, 200});
  view->textOwnEnergyTitle = parts::Label("TextOwnEnergyTitle", energy, {0, 60});
  view->textOwnEnergy = parts::Label("TextOwnEnergy", energy, {0, 0});
  view->btnEnergyHistory =
      parts::TextButton("BtnEnergyHistory", energy, {0, -70}, kBalanceButtonSize, view->textEnergyHistoryBtn);
  for (size_t i = 0; i < kOptionCount; ++i) {
    sOption& slot = view->options[i];
    const std::string name = "Option" + std::to_string(i);
    slot.objRoot = parts::Place(
        name.c_str(), r, {kFirstOptionPlace.x, kFirstOptionPlace.y - kOptionStep * static_cast<float>(i)}, kOptionSize);
    slot.objRoot->AddComponent<platform::Image>();
    slot.btnSelect = slot.objRoot->AddComponent<platform::Button>();
    slot.objSelected = parts::Place("ObjSelected", slot.objRoot, {-400, 0}, {60, 60});
    slot.objNotSelected = parts::Place("ObjNotSelected", slot.objRoot, {-400, 0}, {60, 60});
    slot.txtAmount.push_back(parts::Label("TxtAmount", slot.objRoot, {-150, 0}));
    slot.txtCoin.push_back(parts::Label("TxtCoin", slot.objRoot, {300, 0}));
    GameObject* discount = parts::Place("ObjDiscount", slot.objRoot, {100, 0}, {140, 60});
    slot.objDiscount.push_back(discount);
    slot.txtDiscount.push_back(parts::Label("TxtDiscount", discount));
    discount->SetActive(false);
  }
  view->btnBuy = parts::TextButton("BtnBuy", r, kBuyPlace, kBuySize, view->textBuyBtn);
  return root;
}

}  // namespace UI
