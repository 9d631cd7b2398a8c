/*
 * Pushes a world's home state over the current one, handing it the world key in a shared parameter
 * object; a null game or a refused zero key leaves the screen as it is.
 */
#include "home/world_home_opener.h"

#include <memory>

#include "platform/log/debug.h"
#include "services/world/screen_routes.h"
#include "world/home/home/state_world_home.h"
#include "world/home/world_common_state_param.h"

namespace UI {

void WorldHomeOpener::Open(IGame* iGame, int world_key, bool refuseKeyZero) {
  if (refuseKeyZero && world_key == 0) {
    Debug::LogErrorFormat("invalid world key! - {0}", world_key);
    return;
  }
  if (!iGame) return;
  auto param = std::make_shared<WorldCommonStateParam>();
  param->worldKey = world_key;
  PushOverCurrent<GameState::StateWorldHome>(*iGame, param);
}

}  // namespace UI
