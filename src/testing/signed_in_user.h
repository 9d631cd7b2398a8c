#pragma once

#include <memory>
#include <string>

class GameManager;
struct UserPrefs;

namespace testhost {

// Puts a signed-in user on the host's world, as a finished sign-in leaves it, without sending anything: a fresh
// record with the nickname and the token. Returns the record, for what else a test gives the user.
std::shared_ptr<UserPrefs> SignInUser(GameManager& gm, const std::string& nickName, const std::string& token);

}  // namespace testhost
