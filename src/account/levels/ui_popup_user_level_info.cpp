/*
 * Shows a two-text guide sheet that slides in when opened and slides back out before it is
 * destroyed. Open gets the popup from the host and starts the entry tween; the top bar's close
 * button and the Escape key both lead to ClosePopup, which starts CloseRoutine. The closing_ flag
 * is shared by these paths and lets a closing run only once.
 */
#include "account/levels/ui_popup_user_level_info.h"

#include <string>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "app/views/ui_header.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/input.h"

namespace UI {

namespace {
// Vertical start of the entry tween, which ends at 0.
constexpr float kSlideFrom = -1920;
}  // namespace

void UI_Popup_UserLevel_Info::Awake() {
  Base::Awake();
  if (topUI) {
    topUI->SetData_LeftTextTitleOnly(TxtMgr::Get("Popup_UserLevel_Info_Title"), true);
    topUI->onClose = [this] { ClosePopup(); };
  }
  if (txtGuide_1) txtGuide_1->text = TxtMgr::Get("UserLevel_Guide_1");
  if (txtGuide_2) txtGuide_2->text = TxtMgr::Get("UserLevel_Guide_2");
}

UI_Popup_UserLevel_Info* UI_Popup_UserLevel_Info::Open(IGameUI* iGameUI) {
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_UserLevel_Info>() : nullptr;
  if (!popup) return nullptr;
  popup->closing_ = false;
  popup->StartRoutine(popup->Play_TP(ETweenDirection::Bottom_Top, kEntryTweenSeconds, false));
  return popup;
}

void UI_Popup_UserLevel_Info::Update() {
  if (closing_ || !iGameUI) return;
  if (!platform::Runtime::Instance().input().GetKeyDown(platform::KeyCode::Escape)) return;
  // With several popups stacked, Escape closes this one only while it is in front.
  if (!iGameUI->IsFrontPopup(UIHeader::EName::UI_Popup_UserLevel_Info, &gameObject())) return;
  ClosePopup();
}

void UI_Popup_UserLevel_Info::ClosePopup() {
  // A second tap during the exit slide would otherwise start another CloseRoutine and ask for the
  // same popup to be destroyed twice.
  if (closing_) return;
  closing_ = true;
  StartRoutine(CloseRoutine());
}

platform::Routine UI_Popup_UserLevel_Info::CloseRoutine() {
  // The destruction waits for the reversed tween, since the slide plays on the object being
  // destroyed.
  co_await PlayReverse_TP(false);
  if (iGameUI) iGameUI->DestroyUI(this);
}

std::unique_ptr<platform::GameObject> UI_Popup_UserLevel_Info::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {1, 1, 1, 1};
  ViewObjectExtensions::GetOrAddTweenPosition(*root, {0, kSlideFrom, 0}, {0, 0, 0}, kEntryTweenSeconds);
  auto* view = root->AddComponent<UI_Popup_UserLevel_Info>();
  view->topUI = UI_Contents_TotalDepthMenu::BuildUnder(root.get(), "TopUI");
  view->txtGuide_1 = parts::Label("TxtGuide_1", root.get(), {0, 200});
  view->txtGuide_2 = parts::Label("TxtGuide_2", root.get(), {0, 100});
  return root;
}

}  // namespace UI
