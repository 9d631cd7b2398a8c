#pragma once

class StateRegistry;

// Every screen class of the client, by name.
void RegisterClientStates(StateRegistry& registry);
