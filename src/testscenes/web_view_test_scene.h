#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace platform {
class Text;
class WebView;
class WebViewFactory;
}  // namespace platform

// One native web view on a scene object of its own: destroying the object removes the view.
class WebViewHolder : public platform::Component {
 public:
  std::unique_ptr<platform::WebView> webView;

  // A child of parent named name holding a view from factory (the runtime's when none); null, and no child left,
  // when there are no web views.
  static WebViewHolder* Make(platform::GameObject& parent, const std::string& name,
                             std::shared_ptr<platform::WebViewFactory> factory);
  // The view held on object; null when object is gone or holds none.
  static platform::WebView* ViewOn(const platform::ObjectRef& object);

 protected:
  void OnDestroy() override;
};

// The web view test scene: on start shows a page in a web view 50 pixels below the screen's top, writes what the
// page posts and its errors to the log label, and asks the page its address every frame; the back key removes
// the view.
class WebViewTest : public platform::Component {
 public:
  static constexpr int kTopMargin = 50;
  // The server's identity-verification page, shown when strUrl is left empty.
  static std::string DefaultUrl();
  // Posts the page's address through the app's bridge, when the page has the bridge.
  static std::string LocationScript();

  std::string strUrl;
  platform::Text* txtLog = nullptr;
  // Where the view is made; none: the runtime's web views.
  std::shared_ptr<platform::WebViewFactory> webViews;

  // Null before start and once removed.
  platform::WebView* webView() const;

 protected:
  void Start() override;

 private:
  void Update() override;
  void Log(const std::string& line);

  platform::ObjectRef viewObject_;
};
