/*
 * Slides a request page in, hands one book key on when its button is tapped, and slides out again.
 * InitPage has to follow creation, because it sets the key and the callback and starts the slide.
 * The close and request buttons both end in Close, which blocks further taps, plays the slide
 * backwards and then has the UI host destroy the page.
 */
#include "writing/novels/settings/ui_page_request_charge.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

constexpr platform::Vector2 kButtonSize{960, 140};
constexpr float kButtonBottom = 160;

}  // namespace

void UI_Page_Request_Charge::Awake() {
  Base::Awake();
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(TxtMgr::Get("Page_Request_Charge_Title"), true);
    topUI->onClose = [self = Ref(), this] {
      // Alive is asked first because closing_ is a field of the page and must not be read once the
      // page is gone.
      if (self.Alive() && !closing_) StartRoutine(Close());
    };
  }
  if (btnRequest)
    btnRequest->onClick().Subscribe(lifetime(), [this] {
      // A second tap during the slide out stops here, so the request is not handed on twice.
      if (closing_) return;
      // The page goes either way; the request runs on behalf of whoever handed the action in.
      if (onRequest_) onRequest_(bookKey);
      StartRoutine(Close());
    });
}

void UI_Page_Request_Charge::InitPage(int key, std::function<void(int)> onRequest) {
  bookKey = key;
  onRequest_ = std::move(onRequest);
  // If this stayed true from an earlier close, both buttons would do nothing.
  closing_ = false;
  StartRoutine(Play_TP(ETweenDirection::Right_Left, kSlideSeconds, true));
}

platform::Routine UI_Page_Request_Charge::Close() {
  closing_ = true;
  co_await PlayReverse_TP(true);
  // The page may no longer exist after this call, so it has to stay the last step.
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<platform::GameObject> UI_Page_Request_Charge::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  auto* view = root->AddComponent<UI_Page_Request_Charge>();
  view->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopUI");
  parts::Label("TxtGuide", root.get(), {0, 200})->text = TxtMgr::Get("Desc_Request_Charge_Guide");
  GameObject* bottom = parts::Place("Bottom", root.get(), {}, {});
  // Both anchors sit at the middle of the bottom edge, so the button keeps its distance of 160
  // from it whatever the screen height.
  bottom->transform().anchorMin = {0.5f, 0};
  bottom->transform().anchorMax = {0.5f, 0};
  bottom->transform().anchoredPosition = {0, kButtonBottom};
  platform::Text* label = nullptr;
  view->btnRequest = parts::TextButton("BtnRequest", bottom, {}, kButtonSize, label);
  label->text = TxtMgr::Get("Btn_Request_Charge");
  return root;
}

}  // namespace UI
