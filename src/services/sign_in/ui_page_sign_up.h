#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/views/ui_base.h"
#include "platform/rx/subject.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_format.h"

class IWorldUser;
class SignUpStateParam;
class ZRInputField;
struct Default_Ack;
struct Common_Register_Ack;
struct UserInfo_Ack;

namespace UI {

class DateTimeScroller;

// The sign-up page: a nickname the backend has checked, three required consents (and marketing), a
// birth date at least 14 years back, then the registration of a nickname-only or a social account.
class UI_Page_Sign_Up : public Base {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_Sign_Up";
  // Consent bits; All is the three required ones. Age takes no part in it and is never set.
  enum class eTerms : int32_t { None = 0, ServiceTerm = 1, Privacy = 2, Adult = 4, Age = 8, All = 7 };
  static constexpr int kMinimumAge = 14;

  platform::Text* textTitle = nullptr;
  platform::Text* textNickName = nullptr;
  ZRInputField* inputNickName = nullptr;
  platform::Button* btnCheckNickName = nullptr;
  platform::Text* textCheckNickName = nullptr;
  platform::Text* textBirth = nullptr;
  platform::Button* btnBirthDate = nullptr;
  platform::Text* textBirthDate = nullptr;
  platform::Text* textGuide = nullptr;
  platform::Button* btnSeeServiceTerm = nullptr;
  platform::Button* btnSeePrivacy = nullptr;
  platform::Button* btnPaymentTerm = nullptr;
  platform::Text* textSeeServiceTerm = nullptr;
  platform::Text* textSeePrivacy = nullptr;
  platform::Text* textPaymentTerm = nullptr;
  platform::Toggle* toggleAll = nullptr;
  platform::Toggle* toggleServiceTerm = nullptr;
  platform::Toggle* togglePrivacy = nullptr;
  platform::Toggle* toggleAdult = nullptr;
  platform::Toggle* toggleMarketing = nullptr;
  platform::Text* textToggleAll = nullptr;
  platform::Text* textToggleServiceTerm = nullptr;
  platform::Text* textTogglePrivacy = nullptr;
  platform::Text* textToggleAdult = nullptr;
  platform::Text* textToggleMarketing = nullptr;
  DateTimeScroller* dateTimeScroller = nullptr;
  platform::Button* btnRegister = nullptr;
  platform::Text* textRegister = nullptr;
  platform::GameObject* objRegisterBtnOff = nullptr;
  platform::Button* btnClose = nullptr;

  // eTerms bits of the required consents given.
  int32_t termsAgreement = 0;
  // The nickname now in the input passed the backend check.
  platform::ReactiveProperty<bool> isCheckedNickName{false};
  // The account to register: 0 and empty for a nickname-only account.
  int32_t snsType = 0;
  std::string snsId;
  std::string accessToken;
  int32_t ctype = 0;
  // "yyyy-MM-dd"; empty until a date is chosen.
  std::string birthDate;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void ScrollToTop() override {}
  void Dispose(bool disposing) override;

  void SetData(const SignUpStateParam& param);
  void SetActiveRegisterButton(bool isActive);
  void AgreeTerms(eTerms terms, bool isAgree);
  // The load callback of the pops that close this screen.
  platform::Routine OnEndLoad();

  // The age in whole years on today of a birth date written exactly "yyyy-MM-dd"; nothing for any other text.
  static std::optional<int> AgeOn(std::string_view birthDate, const platform::text::LocalDateTime& today);
  // Whether text holds a white-space character (Unicode's, as the phone's text classes know them).
  static bool HasWhiteSpace(std::string_view text);

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnNickNameChanged(const std::string& text);
  void CheckNickName();
  void OnCheckNickName(const Default_Ack& ack);
  void OpenTerms(int32_t termsType, const char* titleKey);
  void OnSelectDate(const std::string& date);
  void RefreshRegisterButton();
  void Register();
  void OnRegister(const Common_Register_Ack& ack);
  void SignInExistingAccount();
  void OnUserInfo(const UserInfo_Ack& ack);
  void Close();
  void ShowPopup(const std::string& title, const std::string& text);
  void ShowCover();
  void HideCover();

  IWorldUser* iUser = nullptr;
  // The host behind iGameUI: a page destroyed with the whole host asks nothing of it.
  platform::OwnerRef host_;
  std::string watchedNickName_;
  // The loading cover this page put up is still shown.
  bool holdsCover_ = false;
};

}  // namespace UI
