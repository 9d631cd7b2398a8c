/*
 * Runs a popup of one text from its slide-in to its removal. BuildTemplate wires the parts, Awake
 * sets the title and the close button, and Update listens for the back key. Both ways out start
 * Close, with closing_ as the shared guard.
 */
#include "home/feed/tabs/ui_popup_info.h"

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kTweenSeconds = 0.25f;
// The tween runs y from here to 0, so the popup travels 1920 units in 0.25 seconds.
constexpr float kSlideFrom = -1920;

}  // namespace

void UI_Popup_Info::SetData(const std::string& contents) {
  if (txtContents) txtContents->text = contents;
}

void UI_Popup_Info::Awake() {
  Base::Awake();
  if (!topBar) return;
  topBar->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_Info_1"), true);
  // Alive is tested first, because closing_ may be read only while the popup still exists.
  topBar->onClose = [self = Ref(), this] {
    if (self.Alive() && !closing_) StartRoutine(Close());
  };
}

void UI_Popup_Info::Update() {
  // While the reverse tween plays, a further key press must not start a second Close.
  if (closing_ || !iGameUI) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  if (!iGameUI->IsFrontPopup(kName, &gameObject())) return;
  StartRoutine(Close());
}

platform::Routine UI_Popup_Info::Close() {
  // Set before the wait, so the key and the button are ignored during the tween.
  closing_ = true;
  co_await PlayReverse_TP(false);
  // Comes last, since no member may be used once the popup is given up.
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<platform::GameObject> UI_Popup_Info::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_Info>();
  view->topBar = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopBar");
  GameObject* body = GameObject::Create("TxtContents", root.get());
  body->transform().Stretch();
  view->txtContents = body->AddComponent<platform::Text>();
  return root;
}

}  // namespace UI
