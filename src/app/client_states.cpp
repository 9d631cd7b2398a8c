/*
 * Pairs each of five screen state classes with a string name spelled like the class; including
 * their headers here keeps them out of the header that declares the function.
 */
#include "app/client_states.h"

#include "app/state_registry.h"
#include "core/state_init.h"
#include "core/state_login.h"
#include "core/state_logo.h"
#include "core/state_reset.h"
#include "economy/state_shop_coins.h"

void RegisterClientStates(StateRegistry& registry) {
  registry.Register<GameState::StateInit>("StateInit");
  registry.Register<GameState::StateLogin>("StateLogin");
  registry.Register<GameState::StateLogo>("StateLogo");
  registry.Register<GameState::StateReset>("StateReset");
  registry.Register<GameState::StateShopCoins>("StateShopCoins");
}
