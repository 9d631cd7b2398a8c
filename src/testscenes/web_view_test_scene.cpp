#include "testscenes/web_view_test_scene.h"

#include <utility>

#include "net/pelko_network.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"
#include "platform/webview/web_view.h"

void WebViewHolder::OnDestroy() { webView.reset(); }

std::string WebViewTest::LocationScript() {
  const std::string bridge(platform::kWebViewBridgeFunction);
  const std::string object = bridge.substr(0, bridge.find('.'));
  return "if(window." + object + "&&" + bridge + "){" + bridge + "(location.href);}";
}

std::string WebViewTest::DefaultUrl() { return PelkoNetwork::Transaction::SERVER_ADDRESS + "/pass/verify"; }

platform::WebView* WebViewTest::webView() const {
  platform::GameObject* object = viewObject_.get();
  WebViewHolder* holder = object ? object->GetComponent<WebViewHolder>() : nullptr;
  return holder ? holder->webView.get() : nullptr;
}

void WebViewTest::Log(const std::string& line) {
  // The latest line only: the page answers every frame, and a growing log would grow without end.
  if (txtLog) txtLog->text = line;
}

void WebViewTest::Start() {
  if (strUrl.empty()) strUrl = DefaultUrl();
  std::shared_ptr<platform::WebViewFactory> factory = webViews ? webViews : platform::Runtime::Instance().webViews();
  if (!factory) {
    Log("no web view on this device");
    return;
  }
  platform::GameObject* object = platform::GameObject::Create("WebViewObject", &gameObject());
  auto* holder = object->AddComponent<WebViewHolder>();
  holder->webView = factory->Create(object->name());
  if (!holder->webView) {
    platform::GameObject::Destroy(object);
    Log("no web view on this device");
    return;
  }
  viewObject_ = object;
  platform::WebViewCallbacks callbacks;
  callbacks.onMessage = [this, alive = Ref()](const std::string& message) {
    if (alive.Alive()) Log(message);
  };
  callbacks.onError = [this, alive = Ref()](const std::string& error) {
    if (alive.Alive()) Log(error);
  };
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
    viewObject_ = {};
    return;
  }
  view->EvaluateJS(LocationScript());
}
