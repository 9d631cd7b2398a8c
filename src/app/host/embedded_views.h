#pragma once

class AssetManager;

// Puts the framework's own view templates that ship with the client among the asset manager's embedded
// resources.
void RegisterEmbeddedViews(AssetManager& assets);
