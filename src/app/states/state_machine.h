/*
 * Declares the machine that owns the open screen states and the calls that move between them. A
 * caller chooses the direction and whether the move happens at once or through one of the private
 * Job routines, which load, fade and wait. The moves share current_, post_ and stateStack_, and
 * the queries read them without changing them. Host, UI, component and registry are held by
 * reference, so they must outlive the machine.
 */
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "app/host/i_game.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/routine.h"

namespace platform {
class Component;
}

class StateRegistry;

// The screens as a state machine: one current state, a chain of pushed states through Parent and
// a history of replaced states through PreviousState. Every operation that moves between states
// runs as a routine on the host and blocks all others until it ends; requests made meanwhile are
// dropped, never queued.
class StateMachine : public platform::Owner {
 public:
  StateMachine(IGame& host, IGameUI& ui, platform::Component& mono, const StateRegistry& registry);
  ~StateMachine() override;

  EGameState CurrentStateId() const;
  GameState::AbstractGameState* CurrentState() const { return current_.get(); }
  // The reference follows later moves; copy the pointer to keep hold of one particular state.
  const StatePtr& CurrentStatePtr() const { return current_; }
  // Null except while ChangeState, ChangeStateAsync or PushStateAsync is bringing in a new state;
  // the other moves do not set it.
  GameState::AbstractGameState* PostState() const { return post_.get(); }
  GameState::AbstractGameState* PreviousState() const;
  EGameState PreviousStateId() const;
  bool IsChanging() const { return isChanging_; }
  bool IsCurrent(EGameState id) const;
  bool IsCurrent(const GameState::AbstractGameState* state) const;
  bool IsCurrentType(const std::type_info& type) const;
  // Newest first, following Parent; the history of replaced states is not included.
  std::vector<StatePtr> GetAllStates(bool includeCurrent) const;
  int StateStackCount(EGameState id) const;
  // Oldest first, with the current state's identifier last.
  const std::vector<EGameState>& StateStack() const { return stateStack_; }
  bool HasState(const std::type_info& type) const;

  void ChangeState(const StateType& type, StateParamPtr param);
  // With savePrevious false the whole history is dropped, so the new state cannot go back.
  void ChangeStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad, bool savePrevious,
                        bool byName);
  void ChangeStateAsync(const std::string& typeName, StateParamPtr param, ChangeStateCallback onLoad,
                        bool savePrevious);
  void BackStateAsync(StateParamPtr newParam, ChangeStateCallback onLoad);
  void BackState(StateParamPtr newParam);
  void PushState(const StateType& type, StateParamPtr param);
  void PushState(const std::string& typeName, StateParamPtr param);
  void PushStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad, bool byName);
  void PushStateAsync(const std::string& typeName, StateParamPtr param, ChangeStateCallback onLoad);
  // With isUndisposed the state that is left gets Reset instead of Dispose; the same holds for
  // PopAllState and PopAllStateTo.
  void PopState(bool isUndisposed);
  void PopStateAsync(StateParamPtr newParam, ChangeStateCallback onResume);
  void PopAllState(bool keepCurrentState, bool isUndisposed, bool isLastResumeInvoked);
  void PopAllStateTo(const std::type_info& type, bool keepCurrentState, bool isUndisposed, bool isLastResumeInvoked);
  void PopAllStateAsync(StateParamPtr newParam, ChangeStateCallback onResume);
  void PopAllStateAsyncTo(const std::type_info& type, StateParamPtr newParam, ChangeStateCallback onActive,
                          ChangeStateCallback onFinish);
  // Shortens the history down to stopState. If that is not found, or is null, only the immediate
  // previous state stays.
  void DisposeAllPrevious(GameState::AbstractGameState* stopState);
  void DisposeAllPrevious();
  void Stop();
  void SendMessage(const AbstractStateMessage& message, bool includeCurrent);

 private:
  platform::Routine JobChangeStateAsync(StateType type, StateParamPtr param, ChangeStateCallback onLoad,
                                        bool savePrevious, bool byName);
  platform::Routine JobPushStateAsync(StateType type, StateParamPtr param, ChangeStateCallback onLoad, bool byName);
  platform::Routine JobBackStateAsync(StateParamPtr newParam, ChangeStateCallback onLoad);
  platform::Routine JobPopStateAsync(StateParamPtr newParam, ChangeStateCallback onResume);
  platform::Routine JobPopAllStateAsync(StateParamPtr newParam, ChangeStateCallback onResume);
  platform::Routine JobPopAllStateAsyncTo(const std::type_info* type, StateParamPtr newParam,
                                          ChangeStateCallback onActive, ChangeStateCallback onFinish);
  platform::Routine FadeIn();

  bool Blocked() const { return isChanging_; }
  void Start(platform::Routine routine);
  void ShowFadeCover();
  void CollectGarbage();
  void ReplaceTop(EGameState id);
  void RebuildStack();
  std::vector<StatePtr> Parents(const StatePtr& of) const;
  static void MergeParam(GameState::AbstractGameState& into, const StateParamPtr& newParam);

  IGame& host_;
  IGameUI& ui_;
  platform::Component& mono_;
  const StateRegistry& registry_;
  // Owns the top state and, through its Parent and PreviousState links, the states reachable from
  // it.
  StatePtr current_;
  StatePtr post_;
  // Guards the moves: it has to be lowered on each way out of a job, including a failed load, or
  // later requests are dropped.
  bool isChanging_ = false;
  // Mirrors the Parent chain as identifiers, so a change to that chain has to be repeated here.
  std::vector<EGameState> stateStack_;
};
