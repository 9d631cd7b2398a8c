/*
 * Reports one newly written talk post or reply twice, first as an analytics event and then through
 * the attribution object of the same agent. Both reports are built from the same local values, so
 * a key added to one has to be added to the other to keep them alike. They differ in value types
 * only: analytics takes the numbers as 64-bit integers, attribution takes them as text.
 */
#include "world/community/talk/talk_post_event.h"

#include <map>
#include <vector>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "services/agents/firebase_agent.h"

void SendTalkPostEvent(IWorldUser* user, IGameApplication* app, const std::string& worldTitle, int32_t worldKey,
                       int32_t worldTypeForGa, eWorldRole role) {
  // A missing user or app does not stop the event; its name or inflow route is then sent empty.
  const std::string name = user ? user->NickNameForTracking() : "";
  const std::string inflow = app ? app->InflowRoute() : "";
  // Only the owner counts as 1; a Creator, the role a user gets on joining, is sent as 0.
  const int64_t memberType = role == eWorldRole::Owner ? 1 : 0;
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent("add_world_talk", std::vector<platform::AnalyticsParameter>{{"user", name},
                                                                             {"world_title", worldTitle},
                                                                             {"world_key", int64_t{worldKey}},
                                                                             {"world_type", int64_t{worldTypeForGa}},
                                                                             {"member_type", memberType},
                                                                             {"fm_from", inflow}});
  agent.attribution().LogEvent("add_world_talk",
                               platform::AttributionValues{{"user", name},
                                                           {"world_title", worldTitle},
                                                           {"world_key", std::to_string(worldKey)},
                                                           {"world_type", std::to_string(worldTypeForGa)},
                                                           {"member_type", std::to_string(memberType)},
                                                           {"fm_from", inflow}});
}
