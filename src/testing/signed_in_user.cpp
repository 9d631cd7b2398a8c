/*
 * Creates a fresh user record holding just the nickname and token, installs it on the host's world
 * and returns the same shared record.
 */
#include "testing/signed_in_user.h"

#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "content/config/user_prefs.h"

namespace testhost {

std::shared_ptr<UserPrefs> SignInUser(GameManager& gm, const std::string& nickName, const std::string& token) {
  auto user = std::make_shared<UserPrefs>();
  user->nickName = nickName;
  user->token = token;
  gm.GetWorld<IWorldUser>()->SetUser(user);
  return user;
}

}  // namespace testhost
