#include "writing/novels/wizard/make_novel_flow.h"

#include <vector>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "services/agents/firebase_agent.h"

namespace MakeNovelFlow {

void LogEvent(const std::string& name, IWorldUser* user, IGameApplication* app, const std::string* storyTitle) {
  const std::string nick = user ? user->NickNameForTracking() : "";
  const std::string inflow = app ? app->InflowRoute() : "";
  std::vector<platform::AnalyticsParameter> parameters{{"user", nick}};
  platform::AttributionValues attributed{{"user", nick}};
  if (storyTitle) {
    parameters.push_back({"story_title", *storyTitle});
    attributed.emplace_back("story_title", *storyTitle);
  }
  parameters.push_back({"fm_from", inflow});
  attributed.emplace_back("fm_from", inflow);
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent(name, parameters);
  agent.attribution().LogEvent(name, attributed);
}

}  // namespace MakeNovelFlow
