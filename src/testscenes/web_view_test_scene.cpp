/*
 * Shows a page in a web view held by a child object and keeps asking the page for its address.
 * Start makes the holder, ties the view's callbacks to the log label and loads the page; Update
 * then runs the script until Escape destroys the holder. The scene looks the view up through an
 * object reference each time, so a holder that is gone reads as no view.
 */
#include "testscenes/web_view_test_scene.h"

#include <utility>

#include "net/pelko_network.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"
#include "platform/webview/web_view.h"

void WebViewHolder::OnDestroy() { webView.reset(); }

WebViewHolder* WebViewHolder::Make(platform::GameObject& parent, const std::string& name,
                                   std::shared_ptr<platform::WebViewFactory> factory) {
  if (!factory) factory = platform::Runtime::Instance().webViews();
  if (!factory) return nullptr;
  platform::GameObject* object = platform::GameObject::Create(name, &parent);
  auto* holder = object->AddComponent<WebViewHolder>();
  holder->webView = factory->Create(name);
  if (holder->webView) return holder;
  // The object was made before the view, so it has to be removed again when the factory gives
  // none.
  platform::GameObject::Destroy(object);
  return nullptr;
}

platform::WebView* WebViewHolder::ViewOn(const platform::ObjectRef& object) {
  platform::GameObject* go = object.get();
  WebViewHolder* holder = go ? go->GetComponent<WebViewHolder>() : nullptr;
  return holder ? holder->webView.get() : nullptr;
}

std::string WebViewTest::LocationScript() {
  const std::string bridge(platform::kWebViewBridgeFunction);
  // Takes the part before the first dot, so the script can test the object before its member;
  // reading a member of a missing object would raise an error in the page.
  const std::string object = bridge.substr(0, bridge.find('.'));
  return "if(window." + object + "&&" + bridge + "){" + bridge + "(location.href);}";
}

std::string WebViewTest::DefaultUrl() { return PelkoNetwork::Transaction::SERVER_ADDRESS + "/pass/verify"; }

platform::WebView* WebViewTest::webView() const { return WebViewHolder::ViewOn(viewObject_); }

void WebViewTest::Log(const std::string& line) {
  // The latest line only: the page answers every frame, and a growing log would grow without end.
  if (txtLog) txtLog->text = line;
}

void WebViewTest::Start() {
  if (strUrl.empty()) strUrl = DefaultUrl();
  WebViewHolder* holder = WebViewHolder::Make(gameObject(), "WebViewObject", webViews);
  if (!holder) {
    Log("no web view on this device");
    return;
  }
  viewObject_ = &holder->gameObject();
  platform::WebViewCallbacks callbacks;
  // The view may call back after this component is gone, so the reference is checked before this
  // is touched.
  callbacks.onMessage = [this, alive = Ref()](const std::string& message) {
    if (alive.Alive()) Log(message);
  };
  callbacks.onError = [this, alive = Ref()](const std::string& error) {
    if (alive.Alive()) Log(error);
  };
  // Callbacks go in before the load so that no early message or error is missed, and the view is
  // shown last, once its margins are set.
  holder->webView->Init(std::move(callbacks), {});
  holder->webView->LoadURL(strUrl);
  holder->webView->SetMargins(0, kTopMargin, 0, 0);
  holder->webView->SetVisibility(true);
}

void WebViewTest::Update() {
  platform::WebView* view = webView();
  if (!view) return;
  if (platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) {
    platform::GameObject::Destroy(viewObject_.get());
    // Clearing the reference makes webView() null at once, and the return keeps the script from
    // running on a view being removed.
    viewObject_ = {};
    return;
  }
  view->EvaluateJS(LocationScript());
}
