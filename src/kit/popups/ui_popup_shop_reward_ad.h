#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

// The offer of an item for watching rewarded ads: its name, the ad counter and one row per sub-item. This least
// form shows what it was given and closes; watching and the free pick come with the shop's own screens.
class UI_Popup_Shop_RewardAd : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Shop_RewardAd";
  static constexpr int kMaxChoices = 8;

  platform::Text* textTitle = nullptr;
  platform::Text* textCounter = nullptr;
  platform::Text* textDesc = nullptr;
  std::vector<platform::Text*> textChoices;
  platform::Button* btnClose = nullptr;

  // Called once when the popup closes; the caller shows its page again and destroys the popup.
  std::function<void()> onClose;

  void SetPopup(const AdsWatchCount_Ack& adsWatchData, const std::vector<SubItemStructure>& items,
                const std::string& itemName, int32_t itemKey);
  void ClosePopup();
  void ScrollToTop() override {}

  int32_t ItemKey() const { return itemKey_; }

  // A comment board's reward banner: the first ad-reward item of the item category the boards offer, its
  // options and the user's watch count. An item already received is told in a popup; otherwise this popup
  // shows and `page` hides until it closes. The loading cover shows meanwhile; a failed or refused step ends
  // the offer with the cover hidden, and so does the page going away.
  static platform::Routine OfferFromBoard(IGameUI* ui, Base* page);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  int32_t itemKey_ = 0;
  bool closed_ = false;
};

}  // namespace UI
