#pragma once

#include <memory>

#include "platform/runtime/routine.h"

class IGame;
class ScreenRoutes;

namespace AIimage {

// How the maker is entered: a guest signs in first and nothing is sent; otherwise the user's working settings are
// loaded, and when they can be picked up again the user chooses between them and a fresh start. One entry at a
// time: a second call while one runs is ignored.
void RegisterEntry(ScreenRoutes& routes);

// The entry itself, on the host's routine runner; `busy` is set while it runs.
platform::Routine JobEnter(IGame& game, std::shared_ptr<bool> busy);

}  // namespace AIimage
