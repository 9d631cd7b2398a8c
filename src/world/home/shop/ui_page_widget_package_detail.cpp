/*
 * Shows one package with its contents and carries its purchase through, from the tap to the return
 * to the list. SetData stores the package, its items and the world, which the later purchase steps
 * work from. OnClickBuy checks sign-in and coins, then Buy sends the request and passes the answer
 * to OnPurchased or ShowPurchaseError. A completed purchase marks the shared record and the
 * catalogue rows, is announced through the message broker, and ends by raising the bar's back
 * button, which the owning state listens to.
 */
#include "world/home/shop/ui_page_widget_package_detail.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/template_parts.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "economy/coins/state_shop_coins.h"
#include "kit/pages/owned_page.h"
#include "net/http_connector.h"
#include "net/world_manage_requests.h"
#include "platform/device/attribution.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/rx/message_broker.h"
#include "platform/text/format.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "world/home/buy_item_property_reader.h"
#include "world/home/ui_contents_main_menu_bar_world.h"
#include "world/home/ui_contents_unit_widget_item_small.h"
#include "world/home/ui_contents_unit_widget_item_small_pairs.h"
#include "world/home/world_item_purchase_message.h"

namespace UI {

namespace {

using BarType = UI_Contents_MainMenuBar_World::eType;

// Purchase answers the page tells apart.
constexpr int kNotExistItem = 1;
// Serves both the server's refusal and the local check in OnClickBuy, so both end in the same
// popup with its way to the coin shop.
constexpr int kNotEnoughCoin = 72;
constexpr int kAlreadyPurchased = 78;
constexpr float kToastSeconds = 1.0f;

constexpr platform::Vector2 kPreviewPlace{0, 500};
constexpr platform::Vector2 kPreviewSize{900, 500};
constexpr platform::Vector2 kPackagePlace{-350, 180};
constexpr platform::Vector2 kPriceInfoPlace{0, 100};
constexpr platform::Vector2 kPriceInfoSize{1000, 80};
constexpr platform::Vector2 kDiscountPlace{350, 180};
constexpr platform::Vector2 kDiscountSize{160, 60};
constexpr platform::Vector2 kRowsPlace{0, -300};
constexpr float kRowHeight = 260;
constexpr platform::Vector2 kBuyPlace{0, -800};
constexpr platform::Vector2 kBuySize{900, 140};

// An empty text counts as blank too, since the search then finds nothing either.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

void UI_Page_Widget_Package_Detail::Awake() {
  Base::Awake();
  if (topBar) {
    // The button types are flags, so the two wanted ones are combined bit by bit.
    topBar->SetType(static_cast<int32_t>(BarType::Btn_Back) | static_cast<int32_t>(BarType::Btn_Coin));
    // The back button sits in the bar's normal group, the coin counter in its edit group: the page shows both.
    topBar->SetEditMode(false);
    if (topBar->objEditMode) topBar->objEditMode->SetActive(true);
    topBar->onClickBtn.Subscribe(lifetime(), [this](BarType type) { OnClickTopBar(static_cast<int32_t>(type)); });
  }
  if (btnBuy) btnBuy->onClick().Subscribe(lifetime(), [this] { OnClickBuy(); });
  if (txtBuyBtn) txtBuyBtn->text = TxtMgr::Get("Btn_Buy");
  if (txtPackage) txtPackage->text = TxtMgr::Get("Package_Items");
  // Holds the caption of the price, not a number of items; BuildTemplate puts it to the left of
  // txtPrice.
  if (txtItemCount) txtItemCount->text = TxtMgr::Get("Package_Price");
}

void UI_Page_Widget_Package_Detail::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  for (UI_ContentsUnit_WidgetItem_Small_Pairs* row : units)
    if (row) row->Initialize(ui);
  iUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  // Dropped before subscribing again, so that a repeated call does not leave two listeners writing
  // the coin text, and a page without a user keeps none.
  coinSubscription_.Dispose();
  if (iUser)
    coinSubscription_ = iUser->ObservableCoin().Subscribe(lifetime(), [this](const int& coin) {
      if (topBar) topBar->SetTxtCoin(platform::text::Format("{0:N0}", coin));
    });
}

void UI_Page_Widget_Package_Detail::OnClickTopBar(int32_t type) {
  // The back button is the screen's: its state listens too.
  if (type != static_cast<int32_t>(BarType::Btn_Coin)) return;
  OpenCoinShop();
}

void UI_Page_Widget_Package_Detail::SetData(int32_t worldKey, std::shared_ptr<ItemStructure> package,
                                            std::vector<SubItemStructure> items,
                                            std::shared_ptr<platform::Sprite> preview) {
  world_key = worldKey;
  packageData = std::move(package);
  itemsInPackage = std::move(items);
  // Without a package the views keep what they showed before, and OnClickBuy refuses to start.
  if (!packageData) return;
  if (imgPreview) imgPreview->sprite = std::move(preview);
  if (txtPrice) txtPrice->text = platform::text::Format("{0:N0}", packageData->coin);
  const bool bought = packageData->isPaid_Mod;
  if (btnBuy) btnBuy->gameObject().SetActive(!bought);
  if (objPriceInfo) objPriceInfo->SetActive(!bought);
  if (objDiscount) {
    BuyItemProperty property;
    // A bought package skips the parsing, and a property that cannot be read counts as no
    // discount. A discount of 0 hides the badge, while 15 shows it as -15%.
    const bool discounted = !bought && msg::ReadJson(packageData->property, property) && property.discount >= 1;
    objDiscount->SetActive(discounted);
    if (discounted && txtDiscount) txtDiscount->text = platform::text::Format("-{0}%", property.discount);
  }
  // Runs on across all the rows. Seven items fill the first two rows and the left cell of the
  // third, whose other two cells are hidden; the fourth row is switched off.
  size_t next = 0;
  for (UI_ContentsUnit_WidgetItem_Small_Pairs* row : units) {
    if (!row) continue;
    const bool used = next < itemsInPackage.size();
    row->SetActive(used);
    UI_ContentsUnit_WidgetItem_Small* cells[] = {row->unitLeft, row->unitCenter, row->unitRight};
    for (UI_ContentsUnit_WidgetItem_Small* cell : cells) {
      if (!cell) continue;
      const bool hasItem = next < itemsInPackage.size();
      cell->gameObject().SetActive(hasItem);
      if (!hasItem) continue;
      // Taken by reference, because the key written below must stay in itemsInPackage: OnPurchased
      // looks up the catalogue rows by it. A blank or unreadable property leaves the key as it
      // came.
      SubItemStructure& item = itemsInPackage[next++];
      if (!IsBlank(item.property))
        if (std::optional<int32_t> key = ReadBuyItemPropertyKey(item.property)) item.table_key_Mod = *key;
      cell->SetData(item);
    }
  }
  // Four rows of three give twelve cells, so 14 items would report 2 left over. Those stay in
  // itemsInPackage and are still unlocked by a purchase.
  if (next < itemsInPackage.size())
    Debug::LogError(platform::text::Format("{0} items of the package have no cell", itemsInPackage.size() - next));
}

void UI_Page_Widget_Package_Detail::OnClickBuy() {
  // Buying starts only from a filled page, and once at a time.
  if (!packageData || isBuying_) return;
  // Nothing about the purchase is handed to the login screen, so after signing in the user has to
  // tap the button again.
  if (!iUser || !iUser->HasToken()) {
    if (iGame) PushOverCurrent<GameState::StateLogin>(*iGame, std::make_shared<LoadStateParam>());
    return;
  }
  // Compares with the locally known balance and spares a request that would be refused. An exact
  // match is enough: 300 coins buy a package that costs 300.
  if (iUser->Coin() < packageData->coin) {
    ShowPurchaseError(kNotEnoughCoin);
    return;
  }
  StartRoutine(Buy());
}

platform::Routine UI_Page_Widget_Package_Detail::Buy() {
  isBuying_ = true;
  // Declared outside the block so that the answer outlives the cover, which has to be gone before
  // a popup, a toast or the way back follows.
  std::optional<RequestAnswer<ItemBuy_Ack>> answer;
  {
    // Touches are blocked until the answer came: a second tap cannot buy again.
    LoadCover cover(iGameUI);
    answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldBuyItem, packageData->item_key,
                                                      world_key);
  }
  // Reset before the answer is examined, so that a failed or refused purchase can be tried again.
  isBuying_ = false;
  // A failed exchange was reported by the request layer; the page stays as it was.
  if (!answer->ok()) co_return;
  const int err = answer->reply->result.err;
  if (err == 0)
    OnPurchased(*answer->reply);
  else
    ShowPurchaseError(err);
}

// Runs only for an answer without an error. The marks are set first, then the purchase is
// announced and logged, and leaving the page comes last.
void UI_Page_Widget_Package_Detail::OnPurchased(const ItemBuy_Ack& reply) {
  // The reply carries the resulting balance, so it replaces the local one and no price is
  // subtracted here.
  if (iUser) iUser->SetCoin(reply.coin);
  // The package list holds this same record, so the flag reaches it without a new request.
  packageData->isPaid_Mod = true;
  if (btnBuy) btnBuy->gameObject().SetActive(false);
  if (objPriceInfo) objPriceInfo->SetActive(false);
  if (objDiscount) objDiscount->SetActive(false);
  const WorldWidgetCatalogue catalogue = WorldWidgetCatalogue::Loaded();
  WorldItemPurchaseMessage message;
  message.world_key = world_key;
  message.item_key = packageData->item_key;
  for (const SubItemStructure& item : itemsInPackage) {
    // The table key read from the property comes first; the item key is the fallback when that
    // finds no row.
    WorldWidgetCatalogue::Row row = catalogue.Find(item.table_key_Mod);
    if (!row) row = catalogue.ByItemKey(item.item_key);
    if (row)
      row->isPaid_Mod = true;
    else
      Debug::LogError(platform::text::Format("cannot find widget data! - [{0}]", item.table_key_Mod));
    // Added even when no catalogue row was found, so the message names the full contents.
    message.itemsInPackage.push_back(item.item_key);
  }
  // Published after the record and the catalogue rows are marked, so that a listener reading them
  // finds the items already paid.
  platform::MessageBroker::Default().Publish(message);
  const std::string user = iUser ? iUser->NickNameForTracking() : "";
  const std::string inflow = iApp ? iApp->InflowRoute() : "";
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("shop_item_buy", {{"user", user}, {"item_type_name", packageData->item_nm}, {"fm_from", inflow}});
  agent.attribution().LogEvent("shop_item_buy",
                               {{"user", user}, {"item_type_name", packageData->item_nm}, {"fm_from", inflow}});
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Alert_Buy_Completed_2"), kToastSeconds);
  // Back to the list, through the screen's own listener.
  if (topBar) topBar->ForceRaiseEvent(BarType::Btn_Back);
}

// Turns an error code into a popup title. Codes without a text of their own are logged and put
// into the general message; without the game UI nothing is shown or logged.
void UI_Page_Widget_Package_Detail::ShowPurchaseError(int err) {
  if (!iGameUI) return;
  std::string text;
  switch (err) {
    case kNotExistItem:
      text = TxtMgr::Get("Error_Not_Exist_Item");
      break;
    case kNotEnoughCoin:
      text = TxtMgr::Get("Popup_Not_Enough_Coin");
      break;
    case kAlreadyPurchased:
      text = TxtMgr::Get("Error_Already_Purchased_Item");
      break;
    default:
      Debug::LogError(platform::text::Format("ReqWorldBuyItem error : {0}", err));
      text = TxtMgr::Get("Error_Default", err);
      break;
  }
  UI_Popup_Common_AB* popup = iGameUI->OpenPopupOnlyTitleNormal(text);
  // Only a lack of coins gets a follow-up: whichever result the popup gives, the coin shop opens.
  if (popup && err == kNotEnoughCoin)
    popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this](ePopupResult) { OpenCoinShop(); });
}

// Shared by the bar's coin button and the popup about missing coins.
void UI_Page_Widget_Package_Detail::OpenCoinShop() {
  if (!iGame) return;
  auto param = std::make_shared<ShopCoinsStateParam>();
  param->tweenDir = ETweenDirection::Right_Left;
  PushOverCurrent<GameState::StateShopCoins>(*iGame, param);
}

// Builds the page's object tree and points the view's raw members into it; the returned pointer
// owns everything. Texts and amounts are filled in later by Awake and SetData.
std::unique_ptr<platform::GameObject> UI_Page_Widget_Package_Detail::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Widget_Package_Detail>();
  GameObject* r = root.get();
  view->topBar = UI_Contents_MainMenuBar_World::BuildUnder(r, "TopBar");
  view->imgPreview = parts::Place("ImgPreview", r, kPreviewPlace, kPreviewSize)->AddComponent<platform::Image>();
  view->txtPackage = parts::Label("TxtPackage", r, kPackagePlace);
  view->objPriceInfo = parts::Place("ObjPriceInfo", r, kPriceInfoPlace, kPriceInfoSize);
  // Caption and amount are children of the price block, so hiding that block for a bought package
  // hides both.
  view->txtItemCount = parts::Label("TxtItemCount", view->objPriceInfo, {-300, 0});
  view->txtPrice = parts::Label("TxtPrice", view->objPriceInfo, {300, 0});
  view->objDiscount = parts::Place("ObjDiscount", r, kDiscountPlace, kDiscountSize);
  view->txtDiscount = parts::Label("TxtDiscount", view->objDiscount);
  // Hidden until SetData finds a discount to show.
  view->objDiscount->SetActive(false);
  for (size_t i = 0; i < kRowCount; ++i) {
    std::unique_ptr<GameObject> tree = UI_ContentsUnit_WidgetItem_Small_Pairs::BuildTemplate();
    tree->SetName("Units" + std::to_string(i));
    // Each row lies 260 below the one before: the first at -300, the second at -560.
    tree->transform().anchoredPosition = {kRowsPlace.x, kRowsPlace.y - kRowHeight * static_cast<float>(i)};
    // The page's root takes the tree over and tree is empty afterwards, so the row view is fetched
    // from the object that Adopt returns.
    view->units[i] = r->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_WidgetItem_Small_Pairs>();
  }
  view->btnBuy = parts::TextButton("BtnBuy", r, kBuyPlace, kBuySize, view->txtBuyBtn);
  return root;
}

}  // namespace UI
