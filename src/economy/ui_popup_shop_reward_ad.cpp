/*
 * Shows how many reward ads have been watched and which items can be won. BuildTemplate creates a
 * fixed set of text lines, and SetPopup fills them and hides those it has no use for. The close
 * button runs the caller's onClose through ClosePopup, at most once for each SetPopup.
 */
#include "economy/ui_popup_shop_reward_ad.h"

#include <algorithm>

#include "core/texts/txt_mgr.h"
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
// Ten more than the height of a line, which leaves a small gap between choices.
constexpr float kChoiceStep = 90;
constexpr Vector2 kCloseSize{120, 120};
constexpr Vector2 kClosePlace{440, 520};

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
  // Lets a popup that was closed before and is filled again close once more.
  closed_ = false;
  if (textTitle) textTitle->text = itemName;
  if (textCounter)
    textCounter->text = std::to_string(adsWatchData.view_cnt) + "/" + std::to_string(adsWatchData.ad_count);
  // The test on ad_count keeps 0/0 from counting as complete. With 5 ads, 4 views show "4/5" and
  // no description, while 5 views show it.
  const bool allWatched = adsWatchData.ad_count > 0 && adsWatchData.view_cnt >= adsWatchData.ad_count;
  if (textDesc) {
    textDesc->text = allWatched ? TxtMgr::Get("Desc_AdReward_GetItem") : std::string();
    textDesc->gameObject().SetActive(allWatched);
  }
  for (size_t i = 0; i < textChoices.size(); ++i) {
    platform::Text* choice = textChoices[i];
    if (!choice) continue;
    // Two items fill the first two lines, and the remaining ones are emptied and hidden. Items
    // beyond the last line are not shown.
    const bool used = i < items.size();
    choice->text = used ? items[i].item_nm : std::string();
    choice->gameObject().SetActive(used);
  }
}

void UI_Popup_Shop_RewardAd::ClosePopup() {
  if (closed_) return;
  // Set before the action runs, so a close action that calls back into ClosePopup returns at once.
  closed_ = true;
  // The caller's close action may destroy this popup: it runs last, from a copy.
  if (auto close = onClose) close();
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
