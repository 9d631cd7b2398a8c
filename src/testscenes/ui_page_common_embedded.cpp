/*
 * Runs a page of units, each able to create, remove and hide its own web view through its buttons.
 * Start connects the buttons; Create makes a holder object and the unit keeps a reference to it,
 * through which the other actions find the view. Hiding a view leaves a captured picture in its
 * place. ScreenShoot stands apart from this and draws the scene under a unit's rectangle into a
 * texture.
 */
#include "testscenes/ui_page_common_embedded.h"

#include <cmath>

#include "platform/image/texture.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/canvas_raster.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/widgets.h"
#include "platform/webview/web_view.h"
#include "services/webview/web_view_controller.h"
#include "services/webview/web_view_utils.h"
#include "testscenes/web_view_test_scene.h"

namespace UIWebViewTest {

platform::WebView* Unit::webView() const { return WebViewHolder::ViewOn(viewObject_); }

void UI_Page_Common_Embedded::Start() {
  for (Unit* unit : units) {
    if (!unit) continue;
    // A unit's buttons go with it; the page's lifetime ends what they would reach on it.
    if (unit->btnCreate) unit->btnCreate->onClick().Subscribe(lifetime(), [this, unit] { Create(*unit); });
    if (unit->btnDestroy) unit->btnDestroy->onClick().Subscribe(lifetime(), [this, unit] { Destroy(*unit); });
    if (unit->btnEnable) unit->btnEnable->onClick().Subscribe(lifetime(), [this, unit] { ToggleEnable(*unit); });
  }
}

void UI_Page_Common_Embedded::Create(Unit& unit) {
  // A second press keeps the existing view; a new one needs Destroy first.
  if (unit.webView()) return;
  const std::string name = "WebViewObject_" + (unit.txtTitle ? unit.txtTitle->text : std::string());
  WebViewHolder* holder = WebViewHolder::Make(unit.gameObject(), name, webViews);
  if (!holder) return;
  // Set before the view is used, since webView() finds the view only through this reference.
  unit.viewObject_ = &holder->gameObject();
  holder->webView->Init({}, {});
  holder->webView->LoadURL(unit.url);
  holder->webView->SetVisibility(true);
  // A unit without its own rectangle uses its transform, as ScreenShoot does.
  const WebViewUtils::Margins margins = WebViewUtils::ToMargins(unit.rt ? *unit.rt : unit.transform());
  holder->webView->SetMargins(margins.Left, margins.Top, margins.Right, margins.Bottom);
  if (unit.txtEnable) unit.txtEnable->text = kDisable;
}

void UI_Page_Common_Embedded::Destroy(Unit& unit) {
  if (platform::GameObject* object = unit.viewObject_.get()) platform::GameObject::Destroy(object);
  // Cleared at once, so webView() finds nothing and Create can make a new view straight away.
  unit.viewObject_ = {};
}

void UI_Page_Common_Embedded::ToggleEnable(Unit& unit) {
  platform::WebView* view = unit.webView();
  if (!view) return;
  if (view->GetVisibility()) {
    // Captured while the view is still shown, so the picture is in place before the view
    // disappears.
    const std::optional<platform::WebViewCapture> capture = view->Capture(kCaptureMaxSize);
    if (unit.imgWebView) unit.imgWebView->texture = WebViewController::CaptureTexture(capture);
    view->SetVisibility(false);
    if (unit.txtEnable) unit.txtEnable->text = kEnable;
  } else {
    view->SetVisibility(true);
    if (unit.txtEnable) unit.txtEnable->text = kDisable;
  }
}

std::shared_ptr<platform::Texture> UI_Page_Common_Embedded::ScreenShoot(const Unit& unit) {
  const platform::RectTransform& rt = unit.rt ? *unit.rt : unit.transform();
  const platform::Rect area = rt.worldRect();
  const int width = static_cast<int>(std::lround(area.width));
  const int height = static_cast<int>(std::lround(area.height));
  // Checked after rounding, so a side of 0.4 becomes 0 and gives no texture.
  if (width <= 0 || height <= 0) return nullptr;
  // Drawing starts from the topmost parent, so whatever else lies in the area is included, not
  // just the unit's own children.
  const platform::GameObject* root = &rt.gameObject();
  while (root->parent()) root = root->parent();
  auto texture = std::make_shared<platform::Texture>();
  texture->name = "ScreenShoot";
  texture->width = width;
  texture->height = height;
  texture->format = platform::Texture::Format::RGBA32;
  // Four values per pixel: 300 by 200 needs 240000. Widening before the multiplication keeps a
  // large area from overflowing int.
  texture->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // Opaque black remains wherever nothing is drawn.
  platform::ClearPixels(*texture, {0, 0, 0, 1});
  platform::RasterTree(*root, area, *texture, platform::CaptureGlyphs());
  return texture;
}

}  // namespace UIWebViewTest
