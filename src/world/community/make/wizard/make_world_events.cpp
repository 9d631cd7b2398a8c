/*
 * Builds one event in two forms, analytics parameters and attribution values, and logs both under
 * the same name. Any field added to one list has to be added to the other to keep the services
 * alike.
 */
#include "world/community/make/wizard/make_world_events.h"

#include <map>
#include <vector>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "services/agents/firebase_agent.h"

void SendMakeWorldEvent(const std::string& name, IWorldUser* user, IGameApplication* app,
                        const std::string* worldTitle) {
  // A null user or app gives an empty string, so "user" and "fm_from" are sent in either case.
  const std::string nick = user ? user->NickNameForTracking() : "";
  const std::string inflow = app ? app->InflowRoute() : "";
  std::vector<platform::AnalyticsParameter> parameters{{"user", nick}};
  platform::AttributionValues attributed{{"user", nick}};
  if (worldTitle) {
    parameters.push_back({"world_title", *worldTitle});
    attributed.emplace_back("world_title", *worldTitle);
  }
  parameters.push_back({"fm_from", inflow});
  attributed.emplace_back("fm_from", inflow);
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent(name, parameters);
  agent.attribution().LogEvent(name, attributed);
}
