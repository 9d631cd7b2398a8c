#include "services/sign_in/sign_in_screens.h"

#include "services/sign_in/pass_auth.h"
#include "services/sign_in/state_login.h"
#include "services/sign_in/state_sign_up.h"
#include "services/sign_in/ui_page_login.h"
#include "services/sign_in/ui_page_sign_up.h"
#include "services/world/screen_registration.h"

void RegisterSignInScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateLogin>("StateLogin");
  r.states.Register<StateSignUp>("StateSignUp");
  AddBuiltView<UI::UI_Page_Login>(r.pages);
  AddBuiltView<UI::UI_Page_Sign_Up>(r.pages);
  r.host.signInState = StateTypeOf<StateLogin>();
  r.host.personalVerification = [](IGameUI& host, std::function<void(const std::string&)> onResult) {
    PassAuth::TryAuthentication(&host, PassAuth::AuthType::User, std::move(onResult), false);
  };
}
