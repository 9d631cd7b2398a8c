#include "kit/popups/ui_popup_shop_reward_ad.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "net/shop_requests.h"
#include "platform/scene/game_object.h"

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
constexpr Vector2 kCloseSize{120, 120};
constexpr Vector2 kClosePlace{440, 520};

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
  if (btnClose) btnClose->onClick().Subscribe(lifetime(), [this] { ClosePopup(); });
}

void UI_Popup_Shop_RewardAd::SetPopup(const AdsWatchCount_Ack& adsWatchData, const std::vector<SubItemStructure>& items,
                                      const std::string& itemName, int32_t itemKey) {
  itemKey_ = itemKey;
  closed_ = false;
  if (textTitle) textTitle->text = itemName;
  if (textCounter)
    textCounter->text = std::to_string(adsWatchData.view_cnt) + "/" + std::to_string(adsWatchData.ad_count);
  const bool allWatched = adsWatchData.ad_count > 0 && adsWatchData.view_cnt >= adsWatchData.ad_count;
  if (textDesc) {
    textDesc->text = allWatched ? TxtMgr::Get("Desc_AdReward_GetItem") : std::string();
    textDesc->gameObject().SetActive(allWatched);
  }
  for (size_t i = 0; i < textChoices.size(); ++i) {
    platform::Text* choice = textChoices[i];
    if (!choice) continue;
    const bool used = i < items.size();
    choice->text = used ? items[i].item_nm : std::string();
    choice->gameObject().SetActive(used);
  }
}

void UI_Popup_Shop_RewardAd::ClosePopup() {
  if (closed_) return;
  closed_ = true;
  // The caller's close action may destroy this popup: it runs last, from a copy.
  if (auto close = onClose) close();
}

platform::Routine UI_Popup_Shop_RewardAd::OfferFromBoard(IGameUI* ui, Base* page) {
  if (!ui || !page) co_return;
  const platform::ObjectRef pageObject(&page->gameObject());
  ui->ShowLoadingUI(true, true);
  const CoverHider hider{ui};
  HttpConnector& net = HttpConnector::Instance();

  const RequestAnswer<ItemMainList_Ack> items = co_await net.Await(&ShopRequests::ReqShopMainList, kBoardItemCategory);
  if (!pageObject || !Accepted(items)) co_return;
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

  if (watched.reply->status == 1) {
    ui->OpenPopupOnlyTitleNormal(TxtMgr::Get("Title_AdReward_Recved"));
    co_return;
  }
  auto* popup = ui->ShowUI<UI_Popup_Shop_RewardAd>();
  if (!popup) co_return;
  const platform::ObjectRef popupObject(&popup->gameObject());
  popup->onClose = [ui, pageObject, popupObject, page, popup] {
    if (pageObject) page->Show();
    if (popupObject) ui->DestroyUI(popup);
  };
  popup->SetPopup(*watched.reply, options.reply->itemList, itemName, itemKey);
  page->Hide();
}

std::unique_ptr<GameObject> UI_Popup_Shop_RewardAd::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* view = root->AddComponent<UI_Popup_Shop_RewardAd>();
  view->textTitle = AddLine(root.get(), "TextTitle", kTitleY);
  view->textCounter = AddLine(root.get(), "TextAdsCount", kCounterY);
  view->textDesc = AddLine(root.get(), "TextDesc", kDescY);
  view->textDesc->gameObject().SetActive(false);
  for (int i = 0; i < kMaxChoices; ++i) {
    platform::Text* choice =
        AddLine(root.get(), "Choice" + std::to_string(i), kFirstChoiceY - kChoiceStep * static_cast<float>(i));
    choice->gameObject().SetActive(false);
    view->textChoices.push_back(choice);
  }
  GameObject* close = GameObject::Create("BtnClose", root.get());
  close->transform().anchoredPosition = kClosePlace;
  close->transform().sizeDelta = kCloseSize;
  close->AddComponent<platform::Image>();
  view->btnClose = close->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
