#pragma once

#include "app/host/host_hooks.h"
#include "app/states/state_registry.h"
#include "content/config/client_settings.h"
#include "services/world/screen_routes.h"

class AssetManager;
struct ScreenRegistration;
namespace platform {
class SceneManager;
class TemplateRegistry;
}  // namespace platform

// The composition root: every folder registers its screens here, and the host is made over what they
// registered. The root lives as long as the scenes it registers.
class ClientRoot {
 public:
  // Registers the compiled-in views and every folder's screens into the asset manager's template registries
  // and the root's own registries.
  explicit ClientRoot(AssetManager& assets);
  ClientRoot(const ClientRoot&) = delete;
  ClientRoot& operator=(const ClientRoot&) = delete;

  StateRegistry& states() { return states_; }
  const ScreenRoutes& routes() const { return routes_; }
  const HostHooks& hooks() const { return hooks_; }

  // Registers the main scene, whose host is made over this root's registries and hooks.
  void RegisterScenes(platform::SceneManager& scenes, ClientSettings settings) const;

 private:
  StateRegistry states_;
  ScreenRoutes routes_;
  HostHooks hooks_;
};

// Every folder's registration, in one call.
void RegisterClientScreens(ScreenRegistration& registration);

// The templates of every folder's pages and of the popups the routing opens, into one registry: for hosts that
// never receive the bundle that names them.
void RegisterClientPages(platform::TemplateRegistry& templates);
