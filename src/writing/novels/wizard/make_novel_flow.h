#pragma once

#include <string>

class IWorldUser;
class IGameApplication;

namespace MakeNovelFlow {

// Logs a wizard event ("make_story_cancel", "make_story_register") with the user's tracking name, the novel's
// title when given, and the inflow route, to the analytics and the attribution service alike.
void LogEvent(const std::string& name, IWorldUser* user, IGameApplication* app,
              const std::string* storyTitle = nullptr);

}  // namespace MakeNovelFlow
