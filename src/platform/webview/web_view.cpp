/*
 * Answers taps, typing and text queries with an already finished task that carries an error, for
 * web views that do not override them, and keeps the web view factory as a part of the runtime.
 */
#include "platform/webview/web_view.h"

#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// What the runtime's web views are made with; none until set.
struct WebViewFactoryPart {
  explicit WebViewFactoryPart(Runtime&) {}
  std::shared_ptr<WebViewFactory> factory;
};

constexpr const char* kTakesNoInput = "this web view takes no input";

}  // namespace

Task<Result<void>> WebView::TapElement(const std::string&) {
  return Task<Result<void>>::FromResult(Fail(kTakesNoInput));
}

Task<Result<void>> WebView::TypeIntoElement(const std::string&, const std::string&) {
  return Task<Result<void>>::FromResult(Fail(kTakesNoInput));
}

Task<Result<std::string>> WebView::ElementText(const std::string&) {
  return Task<Result<std::string>>::FromResult(Fail(kTakesNoInput));
}

const std::shared_ptr<WebViewFactory>& Runtime::webViews() const {
  // The getter returns a reference, so the empty answer has to be an object that outlives the
  // call, not a temporary.
  static const std::shared_ptr<WebViewFactory> kNone;
  const auto* part = parts_.Find<WebViewFactoryPart>();
  return part ? part->factory : kNone;
}

void Runtime::SetWebViewFactory(std::shared_ptr<WebViewFactory> factory) {
  Part<WebViewFactoryPart>().factory = std::move(factory);
}

}  // namespace platform
