/*
 * Keeps a factory's views beside their weak lifetime tokens, drops expired entries before each add
 * or lookup, and searches from the newest back for one that is shown.
 */
#include "platform/webview/live_web_views.h"

#include <algorithm>

#include "platform/webview/web_view.h"

namespace platform {

void LiveWebViews::Add(WebView& view, std::weak_ptr<const int> alive) {
  std::erase_if(views_, [](const Entry& e) { return e.alive.expired(); });
  views_.push_back({&view, std::move(alive)});
}

WebView* LiveWebViews::Current() const {
  std::erase_if(views_, [](const Entry& e) { return e.alive.expired(); });
  for (auto it = views_.rbegin(); it != views_.rend(); ++it)
    if (it->view->GetVisibility()) return it->view;
  return nullptr;
}

}  // namespace platform
