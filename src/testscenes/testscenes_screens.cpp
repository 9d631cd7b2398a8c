/*
 * Enters the UI and API test states in the registration's state registry, each under its class
 * name.
 */
#include "testscenes/testscenes_screens.h"

#include "services/world/screen_registration.h"
#include "testscenes/state_apitest.h"
#include "testscenes/state_uitest.h"

void RegisterTestscenesScreens(ScreenRegistration& r) {
  using namespace GameState;
  r.states.Register<StateUITest>("StateUITest");
  r.states.Register<Test::StateAPITest>("StateAPITest");
}
