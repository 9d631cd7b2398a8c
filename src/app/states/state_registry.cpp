/*
 * Looks up screen classes both ways, from name to type and from state to name.
 */
#include "app/states/state_registry.h"

#include "app/states/abstract_game_state.h"

const StateType* StateRegistry::Find(const std::string& className) const {
  // Map nodes do not move, so the returned pointer survives later registrations.
  auto it = byName_.find(className);
  return it == byName_.end() ? nullptr : &it->second;
}

std::string StateRegistry::ClassNameOf(const GameState::AbstractGameState& state) const {
  // typeid on the reference gives the state's dynamic class, not the base.
  auto it = names_.find(std::type_index(typeid(state)));
  return it == names_.end() ? typeid(state).name() : it->second;
}
