#pragma once

#include "app/host/host_hooks.h"
#include "app/states/state_registry.h"
#include "app/views/page_templates.h"
#include "platform/scene/view_template.h"
#include "services/world/screen_routes.h"

// What a folder's registration fills in at start-up: its state classes by name, its view templates by name (the
// pages the "pages" bundle names, and the few compiled-in views the start-up shows before any bundle), the routes
// it serves and the screens the host opens itself.
struct ScreenRegistration {
  StateRegistry& states;
  platform::TemplateRegistry& pages;
  platform::TemplateRegistry& embedded;
  ScreenRoutes& routes;
  HostHooks& host;
};
