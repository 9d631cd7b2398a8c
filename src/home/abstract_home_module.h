#pragma once

#include <functional>
#include <utility>

#include "net/messages/default_ack.h"
#include "platform/scene/component.h"

class IGame;
class IGameUI;
class IGameState;
class IGameApplication;
class IWorldUser;
class IWorldFunction;
class IWorldStorage;

namespace UI {

// The base of every home module view. A tab takes module views from its pool and gives them back on a clear
// or a reload, so a view outlives the data it was handed: replies bound with BindReply are dropped once the
// view has been cleared since the bind, or is gone.
class AbstractHomeModule : public platform::Component {
 public:
  // Fills the facets; nothing when they are already filled.
  virtual void Initialize(IGame* iGame);
  // Overriders call the base: it drops late replies.
  virtual void Clear() { NewEpoch(); }
  virtual void SetReload(bool /*isReloading*/) {}

  bool IsActive = false;

 protected:
  // A reply handler that runs only while this module lives and has not been cleared since the bind.
  template <class Ack>
  std::function<void(const Ack&)> BindReply(std::function<void(const Ack&)> f) {
    return [ref = Ref(), epoch = epoch_, self = this, f = std::move(f)](const Ack& ack) {
      if (!ref.Alive() || self->epoch_ != epoch || !f) return;
      f(ack);
    };
  }
  std::function<void(const Http_Ack_Error&)> BindError(std::function<void(const Http_Ack_Error&)> f);
  void NewEpoch() { ++epoch_; }
  int Epoch() const { return epoch_; }

  IGame* iGame = nullptr;
  IGameUI* iGameUi = nullptr;
  IGameState* iGameState = nullptr;
  IGameApplication* iApp = nullptr;
  IWorldUser* iWorldUser = nullptr;
  IWorldFunction* iWorldFunction = nullptr;
  IWorldStorage* iWorldStorage = nullptr;

 private:
  int epoch_ = 0;
};

}  // namespace UI
