/*
 * Stores the host facets, callbacks and address given to the view.
 */
#include "testscenes/web_view_object_for_editor.h"

#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"

void WebViewObjectForEditor::Set(IGame* iGame) {
  // A cast of null gives null, so Set(nullptr) clears both facets.
  iGameUi = dynamic_cast<IGameUI*>(iGame);
  iWorldWebView = iGame ? iGame->GetWorld<IWorldWebView>() : nullptr;
}

void WebViewObjectForEditor::Init(platform::WebViewCallbacks callbacks, platform::WebViewOptions) {
  // Only these two callbacks are kept.
  onJS = std::move(callbacks.onMessage);
  onLoaded = std::move(callbacks.onLoaded);
}

void WebViewObjectForEditor::LoadURL(const std::string& address) {
  if (!address.empty()) url = address;
}
