#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/host/i_game.h"

class IWorld;
class World;
struct ClientSettings;

// What the host needs from the services and screens above it. The composition root and the folders that own
// those screens fill it in at start-up; the host only calls.
struct HostHooks {
  // The app-wide service object, and the same object as its class for the code that holds the whole of it.
  struct MadeWorld {
    std::unique_ptr<IWorld> object;
    World* world = nullptr;
  };
  std::function<MadeWorld(IGame& host)> makeWorld;
  // Sets up the analytics and link agents as the host wakes, before World: each incoming link's address goes
  // to onDynamicLink.
  std::function<void(IGameApplication& host, std::function<void(const std::string& url)> onDynamicLink)> wakeAgents;
  // Hands the deployment settings to the services that keep keys and addresses from them.
  std::function<void(const ClientSettings& settings)> applySettings;
  // Runs the personal verification; onResult gets "Success" when it passed.
  std::function<void(IGameUI& host, std::function<void(const std::string& result)> onResult)> personalVerification;

  // The screens the host opens itself: the first one, the sign-in screen, the main screen (links wait for it)
  // and the coin shop with a fresh parameter of its own.
  std::optional<StateType> firstState;
  std::optional<StateType> signInState;
  std::optional<StateType> mainState;
  std::optional<StateType> coinShopState;
  std::function<StateParamPtr()> coinShopParam;
};
