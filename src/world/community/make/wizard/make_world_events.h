#pragma once

#include <string>

class IWorldUser;
class IGameApplication;

// The make-world analytics events, sent to the analytics and the attribution services alike: "user" and
// "fm_from", with "world_title" when one is given.
void SendMakeWorldEvent(const std::string& name, IWorldUser* user, IGameApplication* app,
                        const std::string* worldTitle = nullptr);
