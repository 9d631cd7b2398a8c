#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "net/messages/shop_messages.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/toggle_group.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_Contents_MainMenuBar;

// Paying for one coin package, by the backend's web payment page or by the device's store. The web route asks an
// order, shows the payment page in the popup web view and, when the page reports success, has the backend credit
// the order; the completion popup then sets the new balance and the screen closes with the coin shop below it.
class UI_Page_Payment_Select : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Payment_Select";

  enum class PaymentType { None = 0, Toss = 1, InApp = 2 };

  UI_Contents_MainMenuBar* uiTopBar = nullptr;
  platform::ToggleGroup* toggleGroup = nullptr;
  platform::Toggle* togToss = nullptr;
  platform::Toggle* togInApp = nullptr;
  platform::Text* textInApp = nullptr;
  platform::Text* textInAppDesc = nullptr;
  platform::Button* btnPay = nullptr;
  platform::Text* textPay = nullptr;
  platform::Button* btnPrivacy = nullptr;
  platform::Text* textPrivacy = nullptr;
  platform::Text* textPackage = nullptr;
  platform::Text* textPrice = nullptr;
  platform::Text* textPriceTitle = nullptr;
  platform::Text* textWayTitle = nullptr;
  platform::Text* textGuide = nullptr;
  platform::ScrollRect* scrollRect = nullptr;

  // Set by the screen: an immediate pop of it.
  std::function<void()> onBackState;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void SetPaymentData(int32_t key, int32_t count, int32_t price, const std::string& itemID, bool isMoveURL,
                      std::function<void()> onPuchase);
  void OnChangeValueToss(bool isOn);
  void OnChangeValueInApp(bool isOn);
  void OnClickPayButton();
  void OnClickPrivacy();
  void InitializePurchasing(int32_t key, const std::string& itemID);
  void InAppPayment();
  void ScrollToTop() override;
  const std::string& ProductId() const { return productid; }

  PaymentType CurrentPaymentType() const { return paymentType; }
  const std::string& OrderId() const { return orderId; }

  // The web payment page of an order.
  static std::string PaymentPageUrl(const std::string& orderId);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine TossPayment();
  platform::Routine ProcessTossOrder(std::string webViewResult, std::string order);
  platform::Routine Privacy();
  void CloseWebView();
  void ShowComplete(int32_t coin, int32_t price);
  void OpenErrorPopup();
  void LogCoinEvent(const std::string& name, bool attributed);
  bool CoverIsUp() const;

  IWorldUser* iUser_ = nullptr;
  int32_t key = 0;
  bool isMoveURL = false;
  std::string orderId;
  int32_t cntCoin = 0;
  int32_t coinPrice = 0;
  std::string itemID_;
  std::string productid;
  std::function<void()> onPuchase;
  PaymentType paymentType = PaymentType::None;
  // One web order at a time: from the pay button to the page's report and its answer.
  TapLatch payLatch_;
  TapLatch privacyLatch_;
};

}  // namespace UI
