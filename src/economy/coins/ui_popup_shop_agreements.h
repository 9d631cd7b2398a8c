#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input/input_field.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace UI {

class UI_Contents_TotalDepthMenu;

// A legal representative's consent to a young user's purchases: a user without recorded consent verifies the
// representative, accepts both agreements and gives the representative's e-mail, which goes to the backend; a
// user whose consent is recorded only accepts the agreements. onClose(true) lets the purchase go on. The
// opener removes the popup in answer to onClose; the back key slides it away.
class UI_Popup_Shop_Agreements : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Popup_Shop_Agreements";
  static constexpr const char* kEmailPattern = R"(([0-9a-zA-Z_\.-])@([0-9a-zA-Z_-]+)(\.[0-9a-zA-Z_-]+){1,2}$)";

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  platform::InputField* inputEmail = nullptr;
  platform::Toggle* toggleAgree1 = nullptr;
  platform::Toggle* toggleAgree2 = nullptr;
  platform::Button* btnPass = nullptr;
  platform::GameObject* objPass[2] = {nullptr, nullptr};
  platform::Button* btnPurchase = nullptr;
  platform::GameObject* objPurchaseBG[2] = {nullptr, nullptr};
  platform::GameObject* objNotice = nullptr;
  platform::GameObject* objAuth = nullptr;
  platform::ScrollRect* scrollRect = nullptr;

  std::function<void(bool)> onClose;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void Show() override;
  void Hide() override;
  void CheckInput();
  // What the representative's verification reported: "Success", "Fail" or anything else.
  void OnVerification(const std::string& result);
  void OnClickPurchase();
  void ScrollToTop() override;

  bool IsCompleteAuth() const { return isCompleteAuth; }
  bool ParentalChk() const { return parental_chk; }
  // Whether the purchase button is enabled for these inputs.
  static bool PurchaseAllowed(bool consentRecorded, bool verifiedHere, bool bothAgreed, const std::string& email);
  // Whether the e-mail text passes the representative's address check.
  static bool IsEmailAccepted(const std::string& email);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  platform::Routine Purchase();
  platform::Routine JobHide();
  void Close(bool result);

  IWorldUser* iUser_ = nullptr;
  bool isCompleteAuth = false;
  bool parental_chk = false;
  bool hiding_ = false;
  TapLatch purchaseLatch_;
};

}  // namespace UI
