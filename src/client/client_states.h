#pragma once

class StateRegistry;
namespace platform {
class TemplateRegistry;
}

// Every screen class of the client, by name.
void RegisterClientStates(StateRegistry& registry);

// The templates of the screens' pages and of the popups the screen routing opens.
void RegisterClientPages(platform::TemplateRegistry& templates);
