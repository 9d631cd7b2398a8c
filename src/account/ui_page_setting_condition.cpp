/*
 * Shows a web page in a native view below the top bar and keeps that view in step with the page
 * object. InitAfterCreation looks up the web view world and must come before LoadUrl, which
 * otherwise does nothing. LoadUrl replaces the view in wc; Show, Hide and ScrollToTop act on wc
 * when there is one, and Dispose closes it.
 */
#include "account/ui_page_setting_condition.h"

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "net/pelko_network.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"

namespace UI {

namespace {

// rfind with position 0 tests the prefix alone, so an address further inside api does not count.
bool IsWholeAddress(const std::string& api) { return api.rfind("http://", 0) == 0 || api.rfind("https://", 0) == 0; }

}  // namespace

void UI_Page_Setting_Condition::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  iWebView = ui ? ui->GetWorld<IWorldWebView>() : nullptr;
  if (auto* owner = dynamic_cast<platform::Owner*>(ui)) host_ = owner->Ref();
  if (!uiBar) return;
  topHeight = uiBar->transform().sizeDelta.y;
  uiBar->onClickTop = [this] { ScrollToTop(); };
}

std::string UI_Page_Setting_Condition::AddressOf(const std::string& api, const Params& params) {
  std::string address = IsWholeAddress(api) ? api : PelkoNetwork::Transaction::SERVER_ADDRESS + "/" + api;
  // With api "a" and parameters x=1 and y=2 the result is the server address followed by
  // /a?x=1&y=2. A whole address gets its parameters the same way.
  for (size_t i = 0; i < params.size(); ++i) address += (i == 0 ? "?" : "&") + params[i].first + "=" + params[i].second;
  return address;
}

void UI_Page_Setting_Condition::LoadUrl(EWebCommand cmd, const std::string& api, const Params& params,
                                        WebViewController::Actions actions) {
  if (!iWebView) return;
  // The previous view is closed first, so the page does not leave one behind when it loads again.
  iWebView->CloseWebView(wc);
  // Forwarders: a message that arrives once this page is gone reaches no one.
  auto forward = [this, &actions](size_t i) -> std::function<void(const std::string&)> {
    // A missing or empty action becomes a null function rather than a wrapper around nothing.
    if (i >= actions.size() || !actions[i]) return nullptr;
    return platform::BindToOwner<const std::string&>(Ref(),
                                                     [action = actions[i]](const std::string& text) { action(text); });
  };
  wc = iWebView->OpenWebView(cmd, {forward(0), forward(1)});
  if (!wc) return;
  const float canvasHeight = iGameUI ? iGameUI->CanvasRectTransform().rect().size().y : 0;
  const int screenHeight = platform::Runtime::Instance().device().ScreenHeight();
  // Converts the bar's height from canvas units to screen pixels: a bar of 150 on a canvas 1920
  // high and a screen of 2880 gives 225. An unknown canvas height gives 0 instead of a division by
  // zero.
  const int top = canvasHeight > 0 ? static_cast<int>(topHeight * static_cast<float>(screenHeight) / canvasHeight) : 0;
  wc->SetMargins(0, top, 0, 0);
  // A page that is loaded while hidden keeps its view hidden until Show.
  wc->SetVisibility(gameObject().activeInHierarchy());
  wc->LoadUrl(AddressOf(api, params));
}

// The native surface lies above every view: it shows and hides with its page.
void UI_Page_Setting_Condition::Show() {
  Base::Show();
  if (wc) wc->SetVisibility(true);
}

void UI_Page_Setting_Condition::Hide() {
  Base::Hide();
  if (wc) wc->SetVisibility(false);
}

void UI_Page_Setting_Condition::ScrollToTop() {
  if (wc) wc->EvaluateJS("setTop()");
}

void UI_Page_Setting_Condition::Dispose(bool disposing) {
  // OnDestroy also ends up here, so the method can be reached after an explicit Dispose.
  if (disposedValue) return;
  if (iWebView && host_.Alive()) iWebView->CloseWebView(wc);
  wc = nullptr;
  Base::Dispose(disposing);
}

void UI_Page_Setting_Condition::OnDestroy() { Dispose(true); }

std::unique_ptr<platform::GameObject> UI_Page_Setting_Condition::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_Setting_Condition>();
  view->uiBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");
  return root;
}

}  // namespace UI
