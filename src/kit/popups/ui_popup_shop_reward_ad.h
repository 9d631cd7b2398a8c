#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/scene/widgets.h"

namespace UI {

class InfinityScrollView;
class UI_Contents_TotalDepthMenu;
class UI_ContentsUnit_MyItems_Comment;
class UI_ContentsUnit_WatchAd;

// The comment colour given for watched rewarded ads: the stamp card with its watch button, the colours on offer
// (choosable once every stamp is filled) and the get-free button. The colour is got once the server takes it; the
// success popup may lead to the user's items.
class UI_Popup_Shop_RewardAd : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Shop_RewardAd";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  InfinityScrollView* scrollView = nullptr;
  UI_ContentsUnit_WatchAd* adInfo = nullptr;
  platform::Button* btnBuy = nullptr;
  platform::Text* textBuyBtn = nullptr;
  platform::GameObject* objButtonOn = nullptr;
  platform::GameObject* objButtonOff = nullptr;
  platform::Text* textDesc = nullptr;
  platform::Text* textAdsTitle = nullptr;
  platform::Text* textAdsDesc = nullptr;
  platform::Text* textColorTitle = nullptr;
  platform::Text* textColorDesc = nullptr;

  // Called once when the popup closes; the caller shows its page again and destroys the popup.
  std::function<void()> onClose;
  std::optional<SubItemStructure> selectedData;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetPopup(const AdsWatchCount_Ack& adsWatchData, const std::vector<SubItemStructure>& items,
                const std::string& itemName, int32_t itemKey);
  void OnAddCommentUnit(platform::GameObject& cell);
  void OnClickCommentItem(UI_ContentsUnit_MyItems_Comment* cell);
  void OnClickBuy(int32_t itemKey);
  void ClosePopup();
  void ScrollToTop() override {}

  int32_t ItemKey() const { return itemKey_; }
  bool IsBuying() const { return isBuying_; }
  // The colours on offer, in order.
  std::vector<SubItemStructure> Offered() const;

  // A comment board's reward banner: the first ad-reward item of the item category the boards offer, its
  // options and the user's watch count. An item already received is told in a popup; otherwise this popup
  // shows and `page` hides until it closes. The loading cover shows meanwhile; a failed or refused step ends
  // the offer with the cover hidden, and so does the page going away.
  static platform::Routine OfferFromBoard(IGameUI* ui, Base* page);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnClickGetFree();
  platform::Routine Buy(int32_t itemKey);
  void OnBought();

  int32_t itemKey_ = 0;
  bool closed_ = false;
  bool isBuying_ = false;
};

}  // namespace UI
