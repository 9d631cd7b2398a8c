#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace platform {
class Button;
class RawImage;
class RectTransform;
class Text;
struct Texture;
class WebView;
class WebViewFactory;
}  // namespace platform

namespace UIWebViewTest {

// One embedded web view of the test page: its rectangle, title and buttons, and the view made over it.
class Unit : public platform::Component {
 public:
  platform::RectTransform* rt = nullptr;
  platform::Text* txtTitle = nullptr;
  platform::Text* txtEnable = nullptr;
  platform::Button* btnEnable = nullptr;
  platform::Button* btnCreate = nullptr;
  platform::Button* btnDestroy = nullptr;
  // Shows the still picture of the view while the view is hidden.
  platform::RawImage* imgWebView = nullptr;
  std::string url;

  // Null until made and once removed.
  platform::WebView* webView() const;

 private:
  friend class UI_Page_Common_Embedded;
  platform::ObjectRef viewObject_;
};

// The embedded web view test page: each unit makes a web view over its rectangle, removes it, and swaps it for a
// still picture of it and back.
class UI_Page_Common_Embedded : public platform::Component {
 public:
  static constexpr int kCaptureMaxSize = 512;
  static constexpr std::string_view kEnable = "Enable";
  static constexpr std::string_view kDisable = "Disable";

  std::vector<Unit*> units;
  // Where the views are made; none: the runtime's web views.
  std::shared_ptr<platform::WebViewFactory> webViews;

  // Makes the unit's view when it has none: loading its address, shown, over its rectangle.
  void Create(Unit& unit);
  void Destroy(Unit& unit);
  // A shown view is hidden behind a still picture of it ("Enable"); a hidden one is shown again ("Disable").
  void ToggleEnable(Unit& unit);
  // What the screen shows under the unit's rectangle, as a picture of its size; nothing for an empty rectangle.
  static std::shared_ptr<platform::Texture> ScreenShoot(const Unit& unit);

 protected:
  void Start() override;
};

}  // namespace UIWebViewTest
