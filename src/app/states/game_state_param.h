#pragma once

#include <functional>
#include <memory>

#include "app/states/e_game_state.h"
#include "platform/runtime/routine.h"

namespace GameState {
class AbstractGameState;
}

// The parameter a new state is opened with. Holders share it, so a change of cmd made by one is
// seen by all. The sender is held weakly: a parameter never keeps a left screen alive.
class AbstractGameStateParam {
 public:
  AbstractGameStateParam() = default;
  explicit AbstractGameStateParam(int cmd) : cmd(cmd) {}
  virtual ~AbstractGameStateParam() = default;

  int cmd = 0;
  std::weak_ptr<GameState::AbstractGameState> senderState;

  // A member-wise copy of the same concrete type; cmd is replaced unless it is -1.
  virtual std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const {
    auto copy = std::make_shared<AbstractGameStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
  bool Has(int bit) const { return (cmd & bit) != 0; }
};

class LoadStateParam : public AbstractGameStateParam {
 public:
  LoadStateParam() = default;
  explicit LoadStateParam(int cmd) : AbstractGameStateParam(cmd) {}

  EGameState stateFrom = EGameState::None;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<LoadStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

using StateParamPtr = std::shared_ptr<AbstractGameStateParam>;

// A callback without arguments whose routine the state machine starts and waits for.
using ChangeStateCallback = std::function<platform::Routine()>;

inline bool HasCmd(const StateParamPtr& p, int bit) { return p && p->Has(bit); }
