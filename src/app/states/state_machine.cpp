/*
 * Moves the app from one screen state to another and calls the hooks of both in a set order. The
 * Async calls check Blocked and hand a Job routine to mono_; the job raises isChanging_ as its
 * first step and lowers it once the move is done. In a job the leaving state gets Uninit first,
 * then the arriving one loads or resumes, and only after that is the leaving one disposed or
 * paused. The Parent links and stateStack_ describe the same chain, so a move has to update both.
 */
#include "app/states/state_machine.h"

#include <algorithm>

#include "app/states/abstract_game_state.h"
#include "app/states/state_registry.h"
#include "app/views/ui_top_fade_in_out.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/component.h"

using GameState::AbstractGameState;
using platform::Routine;

namespace {

// Hooks of a state run with that state as the ambient owner, so what they start belongs to it.
template <class F>
void AsOwner(AbstractGameState& s, F&& f) {
  // The scope lasts only for the synchronous call of f. OnLoad and OnResume are awaited outside
  // it.
  platform::AmbientOwner::Scope scope(s.Ref());
  f();
}

constexpr float kFadeInSeconds = 1.0f;

}  // namespace

StateMachine::StateMachine(IGame& host, IGameUI& ui, platform::Component& mono, const StateRegistry& registry)
    : host_(host), ui_(ui), mono_(mono), registry_(registry) {}

StateMachine::~StateMachine() {
  // States hold no link back to the machine; dropping the chain frees them newest first.
  post_.reset();
  current_.reset();
}

// While a new state loads, this still names the one being left, because current_ is replaced only
// after the load.
EGameState StateMachine::CurrentStateId() const { return current_ ? current_->GameState() : EGameState::None; }

AbstractGameState* StateMachine::PreviousState() const { return current_ ? current_->PreviousState.get() : nullptr; }

EGameState StateMachine::PreviousStateId() const {
  AbstractGameState* p = PreviousState();
  return p ? p->GameState() : EGameState::None;
}

bool StateMachine::IsCurrent(EGameState id) const { return current_ && current_->GameState() == id; }

bool StateMachine::IsCurrent(const AbstractGameState* state) const { return current_ && current_.get() == state; }

// Compares the exact dynamic type; an object of a derived class does not match.
bool StateMachine::IsCurrentType(const std::type_info& type) const { return current_ && typeid(*current_) == type; }

std::vector<StatePtr> StateMachine::Parents(const StatePtr& of) const {
  std::vector<StatePtr> out;
  if (!of) return out;
  // The nearest parent comes first and the bottom of the chain last, and the state passed in is
  // left out. The pop methods rely on this order when they take back() as the bottom.
  for (StatePtr p = of->Parent; p; p = p->Parent) out.push_back(p);
  return out;
}

std::vector<StatePtr> StateMachine::GetAllStates(bool includeCurrent) const {
  std::vector<StatePtr> out;
  if (!current_) return out;
  if (includeCurrent) out.push_back(current_);
  for (auto& p : Parents(current_)) out.push_back(p);
  return out;
}

int StateMachine::StateStackCount(EGameState id) const {
  // Counts identifiers, not classes: two open states of different classes that answer the same
  // identifier count as two.
  return static_cast<int>(std::count(stateStack_.begin(), stateStack_.end(), id));
}

bool StateMachine::HasState(const std::type_info& type) const {
  // During a change the answer looks ahead. The state in post_ already counts as present, and
  // while post_ is empty the type of current_ counts as absent, even if a parent has that type
  // too.
  if (isChanging_) {
    if (post_ && typeid(*post_) == type) return true;
    if (!post_ && current_ && typeid(*current_) == type) return false;
  }
  for (auto& s : GetAllStates(true))
    if (typeid(*s) == type) return true;
  return false;
}

void StateMachine::Start(Routine routine) { mono_.StartRoutine(std::move(routine)); }

void StateMachine::ShowFadeCover() { ui_.ShowUI<UI::UI_Top_FadeInOut>(); }

Routine StateMachine::FadeIn() {
  // Without a loaded cover there is nothing to wait for and the routine ends at once.
  if (auto* cover = ui_.GetUILoaded<UI::UI_Top_FadeInOut>()) {
    co_await cover->JobFadeIn(kFadeInSeconds);
    ui_.DestroyUI<UI::UI_Top_FadeInOut>();
  }
}

void StateMachine::CollectGarbage() { platform::Runtime::Instance().CollectGarbage(); }

void StateMachine::ReplaceTop(EGameState id) {
  // The stack is empty when the first state is opened; later replacements keep the depth and
  // change only the last identifier.
  if (stateStack_.empty())
    stateStack_.push_back(id);
  else
    stateStack_.back() = id;
}

void StateMachine::RebuildStack() {
  stateStack_.clear();
  auto chain = GetAllStates(true);
  // The chain runs from newest to oldest, so it is walked backwards: current C with parents B and
  // A gives A, B, C.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) stateStack_.push_back((*it)->GameState());
}

void StateMachine::MergeParam(AbstractGameState& into, const StateParamPtr& newParam) {
  if (!newParam) return;
  // Only cmd is copied into an existing parameter, so its other fields survive and whoever shares
  // the object sees the new command. A state without a parameter takes newParam itself, shared
  // with the caller.
  if (into.StateParam)
    into.StateParam->cmd = newParam->cmd;
  else
    into.StateParam = newParam;
}

// ---- changes -------------------------------------------------------------------------------

void StateMachine::ChangeState(const StateType& type, StateParamPtr param) {
  if (Blocked() || (current_ && type.isInstance(current_.get()))) return;
  isChanging_ = true;
  StatePtr old = current_;
  StatePtr parent, previous;
  if (old) {
    AsOwner(*old, [&] { old->Uninit(); });
    // The new state takes the old one's place in the pushed chain, so a later pop leads to the
    // same parent as before.
    parent = old->Parent;
    previous = old;
  }
  StatePtr s = type.make();
  s->Parent = parent;
  s->PreviousState = previous;
  s->StateParam = param;
  // Set before the hooks run, so that PostState and HasState can already find the new state from
  // inside them.
  post_ = s;
  AsOwner(*s, [&] {
    s->Set(host_);
    s->SetCachedStateParam(param);
  });
  // The disposed state stays referenced through PreviousState, which is what lets a later back
  // call initialise it again.
  if (old) AsOwner(*old, [&] { old->Dispose(); });
  CollectGarbage();
  AsOwner(*s, [&] { s->Init(host_); });
  // Assigned after Init, so code running in Init still gets the old state from CurrentState.
  current_ = s;
  post_.reset();
  ReplaceTop(s->GameState());
  // Lowered before OnChangedState, so that this hook can itself request the next move without
  // having it dropped.
  isChanging_ = false;
  AsOwner(*s, [&] { s->OnChangedState(); });
}

void StateMachine::ChangeStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad,
                                    bool savePrevious, bool byName) {
  if (Blocked()) return;
  // A request by name is refused only for exactly the same class, while a typed one leaves the
  // decision to isInstance.
  if (current_ && (byName ? typeid(*current_) == *type.type : type.isInstance(current_.get()))) return;
  Start(JobChangeStateAsync(type, std::move(param), std::move(onLoad), savePrevious, byName));
}

void StateMachine::ChangeStateAsync(const std::string& typeName, StateParamPtr param, ChangeStateCallback onLoad,
                                    bool savePrevious) {
  const StateType* type = registry_.Find(typeName);
  if (!type) {
    Debug::LogError("Unknown state class: " + typeName);
    return;
  }
  ChangeStateAsync(*type, std::move(param), std::move(onLoad), savePrevious, true);
}

// The arguments are taken by value because the routine outlives the call that started it;
// references to the caller's objects could dangle after the first wait.
Routine StateMachine::JobChangeStateAsync(StateType type, StateParamPtr param, ChangeStateCallback onLoad,
                                          bool savePrevious, bool byName) {
  isChanging_ = true;
  const bool fade = HasCmd(param, AbstractGameState::FADE_IN_LAST);
  if (fade) ShowFadeCover();
  StatePtr old = current_;
  StatePtr parent, previous;
  if (old) {
    AsOwner(*old, [&] { old->Uninit(); });
    parent = old->Parent;
    previous = old;
    if (!savePrevious) {
      // Cuts each link of the history, starting at the old state. next is held before the reset,
      // since the link may be the last owner of the state visited next. With previous emptied as
      // well, the new state has nothing to go back to.
      for (StatePtr h = old; h;) {
        StatePtr next = h->PreviousState;
        h->PreviousState.reset();
        h = next;
      }
      previous.reset();
    }
  }
  StatePtr s = type.make();
  s->Parent = parent;
  s->PreviousState = previous;
  s->StateParam = param;
  post_ = s;
  if (!byName)
    AsOwner(*s, [&] {
      s->Set(host_);
      s->SetCachedStateParam(param);
    });
  co_await s->OnLoad(host_);
  if (onLoad) co_await onLoad();
  // The old state is disposed only when both the load and the caller's onLoad have finished.
  if (old) AsOwner(*old, [&] { old->Dispose(); });
  if (fade) co_await FadeIn();
  CollectGarbage();
  AsOwner(*s, [&] { s->Init(host_); });
  current_ = s;
  post_.reset();
  ReplaceTop(s->GameState());
  isChanging_ = false;
  AsOwner(*s, [&] { s->OnChangedState(); });
}

// ---- going back ----------------------------------------------------------------------------

void StateMachine::BackStateAsync(StateParamPtr newParam, ChangeStateCallback onLoad) {
  // Without a previous state there is nowhere to go, and the request is dropped without a message.
  if (Blocked() || !current_ || !current_->PreviousState) return;
  Start(JobBackStateAsync(std::move(newParam), std::move(onLoad)));
}

Routine StateMachine::JobBackStateAsync(StateParamPtr newParam, ChangeStateCallback onLoad) {
  isChanging_ = true;
  StatePtr leaving = current_;
  StatePtr prev = leaving->PreviousState;
  AsOwner(*leaving, [&] { leaving->Uninit(); });
  bool fade = false;
  if (newParam) {
    // Merged before Set and OnLoad, so that both already see the new command. Without newParam
    // there is no fade, whatever command prev kept from its earlier opening.
    MergeParam(*prev, newParam);
    fade = newParam->Has(AbstractGameState::FADE_IN_LAST);
    if (fade) ShowFadeCover();
  }
  AsOwner(*prev, [&] {
    prev->Set(host_);
    // A parameter cached earlier wins; newParam is cached only when there is none.
    prev->SetCachedStateParam(prev->CachedStateParam() ? prev->CachedStateParam() : newParam);
  });
  co_await prev->OnLoad(host_);
  if (onLoad) co_await onLoad();
  AsOwner(*leaving, [&] { leaving->Dispose(); });
  // No state is current from here until prev is put back, so CurrentStateId answers None during
  // the fade.
  current_.reset();
  if (fade) co_await FadeIn();
  CollectGarbage();
  // Unlike a change to a new state, prev becomes current before its Init.
  current_ = prev;
  AsOwner(*prev, [&] { prev->Init(host_); });
  ReplaceTop(prev->GameState());
  isChanging_ = false;
  // The restored screen is announced like any other, with its back key working again.
  AsOwner(*prev, [&] {
    prev->ForgetEndedBackKeyEvent();
    prev->OnChangedState();
  });
}

void StateMachine::BackState(StateParamPtr newParam) {
  if (Blocked() || !current_ || !current_->PreviousState) return;
  StatePtr leaving = current_;
  StatePtr prev = leaving->PreviousState;
  // This immediate way back uses Dispose and Init alone: no loading, no fade and no waiting.
  AsOwner(*leaving, [&] { leaving->Dispose(); });
  current_.reset();
  CollectGarbage();
  current_ = prev;
  MergeParam(*prev, newParam);
  ReplaceTop(prev->GameState());
  AsOwner(*prev, [&] { prev->Init(host_); });
}

// ---- pushes --------------------------------------------------------------------------------

void StateMachine::PushState(const StateType& type, StateParamPtr param) {
  if (Blocked() || (current_ && type.isInstance(current_.get()))) return;
  isChanging_ = true;
  // The state below stays open under the new one and is only paused; IGNORE_PAUSE in the parameter
  // lets it go on running.
  if (current_ && !HasCmd(param, AbstractGameState::IGNORE_PAUSE)) AsOwner(*current_, [&] { current_->Pause(); });
  StatePtr s = type.make();
  s->StateParam = param;
  s->Parent = current_;
  // Current before Init, unlike in ChangeState, so Init already finds the new state through
  // CurrentState. Moves requested from Init are still dropped, because isChanging_ is set.
  current_ = s;
  AsOwner(*s, [&] { s->SetCachedStateParam(param); });
  stateStack_.push_back(s->GameState());
  AsOwner(*s, [&] { s->Init(host_); });
  isChanging_ = false;
  AsOwner(*s, [&] { s->OnChangedState(); });
}

void StateMachine::PushState(const std::string& typeName, StateParamPtr param) {
  if (Blocked()) return;
  const StateType* type = registry_.Find(typeName);
  if (!type) {
    Debug::LogError("Unknown state class: " + typeName);
    return;
  }
  // Compares exact classes, so a class can be pushed on top of one it derives from.
  if (current_ && typeid(*current_) == *type->type) return;
  if (current_ && !HasCmd(param, AbstractGameState::IGNORE_PAUSE)) AsOwner(*current_, [&] { current_->Pause(); });
  StatePtr s = type->make();
  s->StateParam = param;
  s->Parent = current_;
  current_ = s;
  stateStack_.push_back(s->GameState());
  AsOwner(*s, [&] { s->Init(host_); });
}

void StateMachine::PushStateAsync(const StateType& type, StateParamPtr param, ChangeStateCallback onLoad, bool byName) {
  if (Blocked()) return;
  if (current_ && (byName ? typeid(*current_) == *type.type : type.isInstance(current_.get()))) return;
  Start(JobPushStateAsync(type, std::move(param), std::move(onLoad), byName));
}

void StateMachine::PushStateAsync(const std::string& typeName, StateParamPtr param, ChangeStateCallback onLoad) {
  const StateType* type = registry_.Find(typeName);
  if (!type) {
    Debug::LogError("Unknown state class: " + typeName);
    return;
  }
  PushStateAsync(*type, std::move(param), std::move(onLoad), true);
}

Routine StateMachine::JobPushStateAsync(StateType type, StateParamPtr param, ChangeStateCallback onLoad, bool byName) {
  isChanging_ = true;
  const bool fade = HasCmd(param, AbstractGameState::FADE_IN_LAST);
  if (fade) ShowFadeCover();
  StatePtr below = current_;
  // below remains current_ while the new state loads; whether it is paused or disposed is decided
  // only after the load has succeeded.
  if (below) AsOwner(*below, [&] { below->Uninit(); });
  StatePtr s = type.make();
  s->Parent = below;
  s->StateParam = param;
  post_ = s;
  if (!byName)
    AsOwner(*s, [&] {
      s->Set(host_);
      s->SetCachedStateParam(param);
    });
  co_await s->OnLoad(host_);
  if (onLoad) co_await onLoad();

  // Checked before current_ and stateStack_ are touched, so a failed load has no chain to restore;
  // only the new state, post_ and the cover are cleared away. isChanging_ is lowered before the
  // error hook, which may therefore request another move.
  if (!byName && s->ErrorWhenLoad != 0) {
    // A failed load drops the new screen; the user stays where the request came from.
    const int code = s->ErrorWhenLoad;
    AsOwner(*s, [&] {
      s->Uninit();
      s->Dispose();
    });
    post_.reset();
    if (fade) co_await FadeIn();
    CollectGarbage();
    isChanging_ = false;
    if (below) AsOwner(*below, [&] { below->OnErrorWhenChangingState(code); });
    co_return;
  }

  // With REMOVE_PRE_STATE the new state replaces below instead of covering it. Pushing C on the
  // stack A, B then gives A, C with A as parent of C; without the flag it gives A, B, C.
  const bool removed = below && HasCmd(param, AbstractGameState::REMOVE_PRE_STATE);
  if (removed) {
    s->Parent = below->Parent;
    AsOwner(*below, [&] { below->Dispose(); });
  } else if (below) {
    AsOwner(*below, [&] { below->Pause(); });
  }
  if (fade) co_await FadeIn();
  CollectGarbage();
  AsOwner(*s, [&] { s->Init(host_); });
  current_ = s;
  post_.reset();
  if (removed)
    ReplaceTop(s->GameState());
  else
    stateStack_.push_back(s->GameState());
  isChanging_ = false;
  AsOwner(*s, [&] { s->OnChangedState(); });
}

// ---- pops ----------------------------------------------------------------------------------

void StateMachine::PopState(bool isUndisposed) {
  if (Blocked() || !current_) return;
  // The bottom state has no parent and is never popped: it stays current and just gets Resume
  // below.
  if (StatePtr parent = current_->Parent) {
    StatePtr leaving = current_;
    AsOwner(*leaving, [&] {
      if (isUndisposed)
        leaving->Reset();
      else
        leaving->Dispose();
    });
    current_ = parent;
    // Calling pop_back on an empty vector is undefined, so a stack that no longer matches the
    // chain is logged instead.
    if (stateStack_.empty())
      Debug::LogError("StateStack is Empty!!!");
    else
      stateStack_.pop_back();
  }
  StatePtr cur = current_;
  AsOwner(*cur, [&] { cur->Resume(); });
}

void StateMachine::PopStateAsync(StateParamPtr newParam, ChangeStateCallback onResume) {
  if (Blocked() || !current_) return;
  Start(JobPopStateAsync(std::move(newParam), std::move(onResume)));
}

Routine StateMachine::JobPopStateAsync(StateParamPtr newParam, ChangeStateCallback onResume) {
  isChanging_ = true;
  StatePtr leaving = current_;
  StatePtr parent = leaving->Parent;
  AsOwner(*leaving, [&] { leaving->Uninit(); });
  bool fade = false;
  // Without a parent to receive it newParam is ignored, including its fade flag.
  if (parent && newParam) {
    MergeParam(*parent, newParam);
    fade = newParam->Has(AbstractGameState::FADE_IN_LAST);
    if (fade) ShowFadeCover();
  }
  if (parent) {
    // The parent resumes while the leaving state is still current and undisposed, so onResume can
    // still reach the leaving state through CurrentState.
    co_await parent->OnResume();
    if (onResume) co_await onResume();
    AsOwner(*leaving, [&] { leaving->Dispose(); });
    current_ = parent;
    if (stateStack_.empty())
      Debug::LogError("StateStack is Empty!!!");
    else
      stateStack_.pop_back();
  } else {
    // Nothing lies below, so the state that just got Uninit is resumed and stays current.
    co_await leaving->OnResume();
    if (onResume) co_await onResume();
  }
  if (fade) co_await FadeIn();
  CollectGarbage();
  isChanging_ = false;
}

void StateMachine::PopAllState(bool keepCurrentState, bool isUndisposed, bool isLastResumeInvoked) {
  if (Blocked() || !current_) return;
  // When the current state is kept, only the states below it are candidates; if there are none,
  // the call ends without any hook.
  std::vector<StatePtr> chain = keepCurrentState ? Parents(current_) : GetAllStates(true);
  if (chain.empty()) return;
  // The bottom state survives. With C on B on A, C and B go and A becomes current; with
  // keepCurrentState only B goes and A becomes the parent of C.
  StatePtr bottom = chain.back();
  chain.pop_back();
  if (keepCurrentState)
    current_->Parent = bottom;
  else
    current_ = bottom;
  for (auto& s : chain)
    AsOwner(*s, [&] {
      if (isUndisposed)
        s->Reset();
      else
        s->Dispose();
    });
  RebuildStack();
  // Resume is for a bottom state that has become current. When the current state was kept it has a
  // parent here, so it gets no Resume.
  if (isLastResumeInvoked && !current_->Parent) {
    StatePtr cur = current_;
    AsOwner(*cur, [&] { cur->Resume(); });
  }
}

void StateMachine::PopAllStateTo(const std::type_info& type, bool keepCurrentState, bool isUndisposed,
                                 bool isLastResumeInvoked) {
  if (Blocked() || !current_) return;
  std::vector<StatePtr> chain = keepCurrentState ? Parents(current_) : GetAllStates(true);
  if (chain.empty()) return;
  // Finds the nearest match from the top. Unless the current state is kept it takes part in the
  // search, so if it has the wanted type itself, nothing is removed.
  auto it = std::find_if(chain.begin(), chain.end(), [&](const StatePtr& s) { return typeid(*s) == type; });
  StatePtr target;
  if (it != chain.end()) {
    target = *it;
    // The target and everything below it leave the list, so only the states above it are closed.
    // Going to B from D, C, B, A closes D and C and leaves the stack A, B.
    chain.erase(it, chain.end());
  } else {
    // No state has the type, so the bottom one becomes the target, as in PopAllState.
    target = chain.back();
    chain.pop_back();
  }
  if (keepCurrentState)
    current_->Parent = target;
  else
    current_ = target;
  for (auto& s : chain)
    AsOwner(*s, [&] {
      if (isUndisposed)
        s->Reset();
      else
        s->Dispose();
    });
  RebuildStack();
  if (isLastResumeInvoked && !current_->Parent) {
    StatePtr cur = current_;
    AsOwner(*cur, [&] { cur->Resume(); });
  }
}

void StateMachine::PopAllStateAsync(StateParamPtr newParam, ChangeStateCallback onResume) {
  if (Blocked() || !current_) return;
  Start(JobPopAllStateAsync(std::move(newParam), std::move(onResume)));
}

Routine StateMachine::JobPopAllStateAsync(StateParamPtr newParam, ChangeStateCallback onResume) {
  isChanging_ = true;
  StatePtr leaving = current_;
  std::vector<StatePtr> parents = Parents(leaving);
  StatePtr bottom;
  if (!parents.empty()) {
    bottom = parents.back();
    parents.pop_back();
  }
  // The states between top and bottom close first, before the leaving state gets Uninit and the
  // bottom one resumes.
  for (auto& s : parents)
    AsOwner(*s, [&] {
      s->Uninit();
      s->Dispose();
    });
  AsOwner(*leaving, [&] { leaving->Uninit(); });
  bool fade = false;
  if (bottom && newParam) {
    MergeParam(*bottom, newParam);
    fade = newParam->Has(AbstractGameState::FADE_IN_LAST);
    if (fade) ShowFadeCover();
  }
  if (bottom) {
    co_await bottom->OnResume();
    if (onResume) co_await onResume();
    AsOwner(*leaving, [&] { leaving->Dispose(); });
    current_ = bottom;
  } else {
    co_await leaving->OnResume();
    if (onResume) co_await onResume();
  }
  if (fade) co_await FadeIn();
  CollectGarbage();
  // Several levels can vanish at once, so the stack is derived anew from the chain instead of
  // popped once.
  RebuildStack();
  isChanging_ = false;
}

void StateMachine::PopAllStateAsyncTo(const std::type_info& type, StateParamPtr newParam, ChangeStateCallback onActive,
                                      ChangeStateCallback onFinish) {
  if (Blocked() || !current_) return;
  // Passed as a pointer because the routine runs on after this call. Objects obtained from typeid
  // live until the program ends, so the pointer stays valid across the waits.
  Start(JobPopAllStateAsyncTo(&type, std::move(newParam), std::move(onActive), std::move(onFinish)));
}

Routine StateMachine::JobPopAllStateAsyncTo(const std::type_info* type, StateParamPtr newParam,
                                            ChangeStateCallback onActive, ChangeStateCallback onFinish) {
  isChanging_ = true;
  const bool fade = HasCmd(newParam, AbstractGameState::FADE_IN_LAST);
  if (fade) ShowFadeCover();
  StatePtr leaving = current_;
  // The leaving state is not part of the list, so a current state of the wanted type is still left
  // for a lower one of that type.
  std::vector<StatePtr> list = Parents(leaving);
  StatePtr target;
  auto it = std::find_if(list.begin(), list.end(), [&](const StatePtr& s) { return typeid(*s) == *type; });
  if (it != list.end()) {
    target = *it;
    list.erase(it, list.end());
  } else if (!list.empty()) {
    target = list.back();
    list.pop_back();
  }
  if (target) {
    MergeParam(*target, newParam);
    for (auto& s : list) {
      if (typeid(*s) == typeid(*leaving)) {
        // States of the current state's class share its page: end what they started, keep the page.
        AsOwner(*s, [&] { s->ReleaseKeepingPageOf(*leaving); });
        continue;
      }
      AsOwner(*s, [&] {
        s->Uninit();
        s->Dispose();
      });
    }
  }
  AsOwner(*leaving, [&] { leaving->Uninit(); });
  if (target) {
    co_await target->OnResume();
    if (onActive) co_await onActive();
    AsOwner(*leaving, [&] { leaving->Dispose(); });
    current_ = target;
  }
  if (fade) co_await FadeIn();
  RebuildStack();
  CollectGarbage();
  isChanging_ = false;
  // Awaited after isChanging_ is lowered, so onFinish may start another move, whereas onActive
  // runs while moves are still blocked.
  if (onFinish) co_await onFinish();
}

// ---- history, stop, messages ---------------------------------------------------------------

void StateMachine::DisposeAllPrevious(AbstractGameState* stopState) {
  if (Blocked() || !current_ || !current_->PreviousState) return;
  std::vector<StatePtr> passed;
  StatePtr stop;
  for (StatePtr s = current_->PreviousState; s; s = s->PreviousState) {
    // A null stopState matches no entry, so the whole history is walked and the case at the end
    // applies.
    if (s.get() == stopState) {
      stop = s;
      break;
    }
    passed.push_back(s);
  }
  if (stop) {
    // Going back should not lead to the same class again. With the history C, B, A and stop state
    // B, the current state gets B as its previous state, or A if it has the class of B.
    StatePtr newPrevious = typeid(*current_) == typeid(*stop) ? stop->PreviousState : stop;
    // Only links are cut here and no hook runs. passed keeps the states alive until the loop is
    // through.
    for (auto& p : passed) p->PreviousState.reset();
    current_->PreviousState = newPrevious;
    return;
  }
  // The stop state is not in the history: only the immediate previous state stays.
  for (auto& p : passed) p->PreviousState.reset();
}

void StateMachine::DisposeAllPrevious() {
  if (Blocked() || !current_) return;
  for (StatePtr s = current_->PreviousState; s;) {
    StatePtr next = s->PreviousState;
    s->PreviousState.reset();
    s = next;
  }
  // Nothing remains to go back to, so BackState and BackStateAsync do nothing until a later change
  // saves a previous state.
  current_->PreviousState.reset();
}

void StateMachine::Stop() {
  mono_.StopAllRoutines();
  // A stopped job never reaches the line that lowers the flag; without this, each later move would
  // be dropped.
  isChanging_ = false;
}

void StateMachine::SendMessage(const AbstractStateMessage& message, bool includeCurrent) {
  // Runs over a copy of the chain, newest first, so a hook may open or close states without
  // disturbing the loop. States held only in the history get no message.
  for (auto& s : GetAllStates(includeCurrent)) AsOwner(*s, [&] { s->OnReceiveMessage(message); });
}
