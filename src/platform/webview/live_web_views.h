#pragma once

#include <memory>
#include <vector>

namespace platform {

class WebView;

// The web views a factory made that still exist, oldest first; each is held by its lifetime token,
// so a destroyed view is never touched.
class LiveWebViews {
 public:
  void Add(WebView& view, std::weak_ptr<const int> alive);
  // The shown view made last; null when no view is shown.
  WebView* Current() const;

 private:
  struct Entry {
    WebView* view;
    std::weak_ptr<const int> alive;
  };
  mutable std::vector<Entry> views_;
};

}  // namespace platform
