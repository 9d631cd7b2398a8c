#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/scene/widgets.h"

class IWorldUser;
class IGameUGS;
class ZRInputField;
enum class SNS_Type : int32_t;
struct SocialGetToken_Ack;

namespace UI {

// The sign-in page: four providers (Kakao and Naver in the popup web view, Google and Apple in the
// external browser, whose outcome is fetched when the app regains focus), a close button and, on test
// server targets, a sign-in by nickname.
class UI_Page_Login : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Login";
  // Device keys the browser sign-in leaves behind.
  static constexpr const char* kIdentifierKey = "_IDENTIFIER_";
  static constexpr const char* kSnsTypeKey = "_SNS_TYPE_";

  platform::Text* textTitle = nullptr;
  platform::Text* textWelcome = nullptr;
  platform::Text* textBtnsTitle = nullptr;
  platform::Button* buttonKakao = nullptr;
  platform::Button* buttonNaver = nullptr;
  platform::Button* buttonGoogle = nullptr;
  platform::Button* buttonApple = nullptr;
  platform::Text* textKakao = nullptr;
  platform::Text* textNaver = nullptr;
  platform::Text* textGoogle = nullptr;
  platform::Text* textApple = nullptr;
  platform::Button* buttonClose = nullptr;
  platform::GameObject* objTest = nullptr;
  ZRInputField* inputNickName = nullptr;
  platform::Button* buttonTestLogin = nullptr;
  platform::Text* textTestLogin = nullptr;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}

  // A browser sign-in is waiting for the app to regain focus.
  bool IsTryWebBrowerLogin() const { return isTryWebBrowerLogin; }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void SocialLoginInApp(SNS_Type type);
  void SocialLoginInBrowser(SNS_Type type);
  void OnSocialGetToken(const SocialGetToken_Ack& ack);
  void OnBrowserSignIn(int err, const std::string& msg, const std::string& snsId);
  void GoToNext_Temp();
  void GoToSignUp(SNS_Type type, const std::string& snsId, const std::string& accessToken);
  void GoToSignUp();
  void OnCompleteLogin();
  void Close();
  void ForgetDeviceKeys();
  void ShowErrorPopup(const std::string& title, const std::string& text);

  IWorldUser* iUser = nullptr;
  IGameUGS* iGameUGS = nullptr;
  SNS_Type snsType{};
  std::string identifier;
  bool isTryWebBrowerLogin = false;
  // One token request per return to the app: a focus event while it is out sends nothing.
  bool isRequestingToken = false;
};

}  // namespace UI
