/*
 * Loading hands the game to Set and finishes without acquiring a page.
 */
#include "economy/state_shop_coins.h"

namespace GameState {

platform::Routine StateShopCoins::OnLoad(IGame& game) {
  Set(game);
  co_return;
}

}  // namespace GameState
