/*
 * Fills the given registration: three start-up states under their names, the logo page among the
 * embedded views, and StateInit as the state the host begins with.
 */
#include "services/boot/boot_screens.h"

#include "services/boot/state_init.h"
#include "services/boot/state_logo.h"
#include "services/boot/state_reset.h"
#include "services/boot/ui_page_logo.h"
#include "services/world/screen_registration.h"

void RegisterBootScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateInit>("StateInit");
  r.states.Register<StateLogo>("StateLogo");
  r.states.Register<StateReset>("StateReset");
  // The logo shows before any bundle has arrived.
  AddBuiltView<UI::UI_Page_Logo>(r.embedded);
  r.host.firstState = StateTypeOf<StateInit>();
}
