#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/controls/tap_latch.h"
#include "app/views/ui_base.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/widgets.h"

class IWorldUser;
class ZRInputField;
struct Default_Ack;

namespace UI {

class UI_Contents_MainMenuBar;

// The writer registration page: a contact e-mail, the identity verification for writers (which also earns a
// coin reward), the agreement to the handling of personal information with its terms page, and the register
// button, enabled only when all three are there. What the user types here is sent to the backend and nowhere
// else: no log line, report or stored record carries it.
class UI_Page_Writer_Register : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Writer_Register";
  static constexpr int32_t kRewardCoinKey = 7;
  static constexpr int32_t kPersonalInfoTerms = 2;
  static constexpr float kToastSeconds = 1;

  // From the template.
  UI_Contents_MainMenuBar* titleBar = nullptr;
  platform::Text* txtNickName = nullptr;
  platform::ScrollRect* scroll = nullptr;
  ZRInputField* inputEmail = nullptr;
  platform::Button* passAuth = nullptr;
  platform::GameObject* objPassAuthOn = nullptr;
  platform::GameObject* objPassAuthOff = nullptr;
  platform::Button* toggleAgree = nullptr;
  platform::GameObject* objAgreeOn = nullptr;
  platform::Button* btnTerm = nullptr;
  platform::Button* btnRegisterOn = nullptr;
  platform::GameObject* btnRegisterOff = nullptr;

  // Set by the state.
  std::function<void()> onSucceedRegister;
  std::function<void()> onClickClose;

  bool passAuthPassed = false;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override;

  bool IsAgreed() const;
  bool IsRegisterEnabled() const;
  // What the verification reported: only "Success" verifies.
  void OnPassAuthComplete(const std::string& result);
  void OnClickPassAuth();
  void OnClickTerm();
  void OnClickRegister();

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Start() override;
  void Update() override;

 private:
  void RefreshRegisterButton();
  void OnRegister(const Default_Ack& ack);

  IWorldUser* iUser = nullptr;
  IGameUI* iUI = nullptr;
  TapLatch passAuthLatch_;
  TapLatch::Hold passAuthHold_;
  // The verification page has shown since the tap; once it is gone the user may try again.
  bool passAuthPageSeen_ = false;
  TapLatch termLatch_;
  TapLatch registerLatch_;
};

}  // namespace UI
