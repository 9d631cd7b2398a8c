/*
 * Finds what was registered for a request and calls it with the caller's world, answering false,
 * null or an empty optional when there is nothing to call. The maps and openers are only read
 * here, so registration has to come before the first opening. A true answer from an Open method
 * means that the opener was called, not that a screen appeared. The PushOverCurrent functions work
 * on the game, the second first resolving its target to a state type through the world's routes.
 */
#include "services/world/screen_routes.h"

#include <utility>

#include "app/host/i_world.h"
#include "app/states/abstract_game_state.h"
#include "platform/log/debug.h"

bool ScreenRoutes::OpenRoute(EGameState id, IWorldRouting& world, const std::vector<int32_t>& keys) const {
  auto it = routes_.find(id);
  // An empty function can be stored under an id, and calling it would throw
  // std::bad_function_call.
  if (it == routes_.end() || !it->second) {
    Debug::LogErrorFormat("MoveState - [{0}] has no screen registered", ToString(id));
    return false;
  }
  it->second(world, keys);
  return true;
}

bool ScreenRoutes::OpenAction(eHomeModuleActionType type, IWorldRouting& world, const HomeModuleAction& action) const {
  auto it = actions_.find(type);
  // A missing action is answered with false alone, without a log entry.
  if (it == actions_.end() || !it->second) return false;
  it->second(world, action);
  return true;
}

bool ScreenRoutes::OpenPageViewer(IWorldRouting& world, const WorldCategoryDetailStructure& page,
                                  const WorldPageContext& context) const {
  if (!pageViewer_) {
    Debug::LogError("OpenPageViewer - no world page viewer registered");
    return false;
  }
  pageViewer_(world, page, context);
  return true;
}

bool ScreenRoutes::OpenWorldLevelInfo(IWorldRouting& world, int32_t level, platform::OwnerRef owner,
                                      std::function<void()> onAnswered) const {
  if (!worldLevelInfo_) {
    Debug::LogError("OpenWorldLevelInfo - no world level sheet registered");
    return false;
  }
  worldLevelInfo_(world, level, std::move(owner), std::move(onAnswered));
  return true;
}

bool ScreenRoutes::OpenSupportWriter(IWorldRouting& world, int32_t writerUserKey, const std::string& writerName) const {
  if (!supportWriter_) {
    Debug::LogError("OpenSupportWriter - no support screen registered");
    return false;
  }
  supportWriter_(world, writerUserKey, writerName);
  return true;
}

UI::Base* ScreenRoutes::OpenApplyPopup(IWorldRouting& world, int worldKey, const std::string& worldTitle,
                                       std::function<void(bool isRequested)> onClose) const {
  if (!applyPopup_) {
    Debug::LogError("ShowApplyWorldPopup - no application popup registered");
    return nullptr;
  }
  return applyPopup_(world, worldKey, worldTitle, std::move(onClose));
}

const StateType* ScreenRoutes::Target(eScreenTarget target) const {
  auto it = targets_.find(target);
  // Points into the map, where entries stay in place when others are added.
  if (it != targets_.end()) return &it->second;
  Debug::LogErrorFormat("ScreenRoutes - target {0} has no screen registered", static_cast<int>(target));
  return nullptr;
}

std::optional<int> ScreenRoutes::MainTab(const GameState::AbstractGameState& state) const {
  auto it = targets_.find(eScreenTarget::Main);
  // Searches the map directly because Target would log an error, while here a missing main screen
  // is an ordinary answer. The isInstance test keeps states of other classes away from the tab
  // reader.
  if (it == targets_.end() || !mainTab_ || !it->second.isInstance(&state)) return std::nullopt;
  return mainTab_(state);
}

void PushOverCurrent(IGame& game, const StateType& type, StateParamPtr param) {
  auto* states = dynamic_cast<IGameState*>(&game);
  if (!states) return;
  // Has to precede the push, which moves param away. Without a current state the sender stays as
  // the caller set it; with one, param must not be null.
  if (GameState::AbstractGameState* current = states->CurrentState()) param->senderState = current->weak_from_this();
  states->PushStateAsync(type, std::move(param));
}

bool PushOverCurrent(IGame& game, eScreenTarget target, StateParamPtr param) {
  auto* routing = game.GetWorld<IWorldRouting>();
  const StateType* type = routing ? routing->Routes().Target(target) : nullptr;
  if (!type) return false;
  PushOverCurrent(game, *type, std::move(param));
  return true;
}
