/*
 * Loads the device settings page, hooks its top bar's back button to the pop, and slides the page
 * in from the right. Leaving pops this state and hands the pop a routine that slides the page out,
 * while a resume only shows the page again.
 */
#include "account/state_setting_device.h"

#include <memory>

#include "account/ui_page_settings_device.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "platform/log/debug.h"

namespace GameState {

using platform::Routine;
using UI::UI_Page_Settings_Device;

namespace {

constexpr int kPopCmd = AbstractGameState::STOP_TWEENING | AbstractGameState::FIRST_SIBLING;

}  // namespace

UI_Page_Settings_Device* StateSettingDevice::uiDeviceSettings() const {
  return dynamic_cast<UI_Page_Settings_Device*>(uiOwn());
}

Routine StateSettingDevice::OnLoad(IGame& game) {
  Set(game);
  auto* page = iUI ? iUI->GetUI<UI_Page_Settings_Device>() : nullptr;
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateSettingDevice - UI_Page_Settings_Device is missing!");
    co_return;
  }
  if (page->TopBar()) page->TopBar()->onClickBack = platform::BindToOwner<>(Ref(), [this] { OnClickBack(); });
  page->Show();
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

void StateSettingDevice::OnClickBack() {
  // The back button and the back key can both fire in one frame: only the first one leaves.
  if (!iGameState || iGameState->IsChanging() || !iGameState->IsCurrent(this)) return;
  // The pop can finish after this state is gone, so its completion holds a weak pointer and hands
  // back an empty routine when the lock fails.
  std::weak_ptr<AbstractGameState> weak = weak_from_this();
  iGameState->PopStateAsync(std::make_shared<LoadStateParam>(kPopCmd), [weak]() -> Routine {
    if (auto self = weak.lock()) return self->OnOutState();
    return Routine();
  });
}

void StateSettingDevice::Resume() { ReshowOwnPage(); }

}  // namespace GameState
