#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/owner.h"

class IGameUI;
class IGameState;
class IWorldFunction;

// The offer to join a world made from a talk board's disabled input: on yes, the world-join flow. Joining tells
// the current state and its parents; an application sent, or a membership found, tells the parents. onJoined runs
// while owner lives, before the news goes out.
void OfferTalkWorldJoin(IGameUI* ui, IGameState* states, IWorldFunction* function, platform::OwnerRef owner,
                        int32_t worldKey, bool isOriginalWorld, const std::string& worldTitle,
                        std::function<void()> onJoined);
