#pragma once

#include <cstdint>
#include <string>

#include "net/messages/world_home_messages.h"

class IWorldUser;
class IGameApplication;

// The analytics event of a new talk post or reply, "add_world_talk", to the analytics and attribution services.
void SendTalkPostEvent(IWorldUser* user, IGameApplication* app, const std::string& worldTitle, int32_t worldKey,
                       int32_t worldTypeForGa, eWorldRole role);
