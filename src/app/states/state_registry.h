#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

#include "app/host/i_game.h"

// The screen classes the client knows by name: the by-name state operations create states from
// it, and traces print the class name of a state from it.
class StateRegistry {
 public:
  template <class T>
  void Register(std::string className) {
    StateType t = StateTypeOf<T>();
    names_[std::type_index(typeid(T))] = className;
    byName_.emplace(std::move(className), std::move(t));
  }
  const StateType* Find(const std::string& className) const;
  // The registered name of a state's class; a class never registered reads as its mangled name.
  std::string ClassNameOf(const GameState::AbstractGameState& state) const;

 private:
  std::map<std::type_index, std::string> names_;
  std::map<std::string, StateType> byName_;
};
