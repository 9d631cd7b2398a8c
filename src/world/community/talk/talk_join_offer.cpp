/*
 * Hands a talk board's join request on to the world-join offer unchanged, moving the owner and the
 * callback along rather than copying them.
 */
#include "world/community/talk/talk_join_offer.h"

#include <utility>

#include "kit/world/world_join_offer.h"

void OfferTalkWorldJoin(IGameUI* ui, IGameState* states, IWorldFunction* function, platform::OwnerRef owner,
                        int32_t worldKey, bool isOriginalWorld, const std::string& worldTitle,
                        std::function<void()> onJoined) {
  OfferWorldJoin(ui, states, function, std::move(owner), worldKey, isOriginalWorld, worldTitle, std::move(onJoined));
}
