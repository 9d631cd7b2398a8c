/*
 * Runs the device settings page, a single on/off switch whose choice lives in the preference
 * store. BuildTemplate assembles the object tree and fills the page's pointers, Awake sets the
 * texts and wires the taps, and Show sets the On and Off objects from the stored number. A tap
 * flips what is on display, hands the new value to the application and then stores it, so the next
 * Show reads the same choice.
 */
#include "account/ui_page_settings_device.h"

#include <string>

#include "account/e_setting_menus.h"
#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/host/game_manager.h"
#include "app/host/i_game.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

namespace {

constexpr float kTopBarHeight = 150;
constexpr float kRowHeight = 220;
constexpr float kRowWidth = 1080;
constexpr float kSwitchWidth = 160;
constexpr float kSwitchHeight = 90;

// A key that was never written reads as 0, so the switch starts off; any other number than 0
// counts as on.
bool StoredChoice() { return platform::Runtime::Instance().prefs().GetInt(GameManager::kNaviBarPrefKey, 0) != 0; }

}  // namespace

void UI_Page_Settings_Device::Awake() {
  Base::Awake();
  if (topBar) {
    topBar->SetType(UI_Contents_MainMenuBar::eType::Type_Search)
        .SetTitle(TxtMgr::Get("Setting_" + std::string(NameOf(eSettingMenus::DeviceSettings))));
    topBar->onClickTop = platform::BindToOwner<>(Ref(), [this] { ScrollToTop(); });
  }
  if (objNaviBar) objNaviBar->SetActive(true);
  if (txtNaviBarTitle) txtNaviBarTitle->text = TxtMgr::Get("Settings_Device_1");
  if (txtNaviBarDesc) txtNaviBarDesc->text = TxtMgr::Get("Settings_Device_2");
  if (btnNaviBar) btnNaviBar->onClick().Subscribe(lifetime(), [this] { OnClickNaviBar(); });
}

void UI_Page_Settings_Device::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Stays null when the host is not an IGameApplication; a tap then still flips and stores the
  // choice but applies no offset.
  iApplication = dynamic_cast<IGameApplication*>(ui);
}

void UI_Page_Settings_Device::Show() {
  Base::Show();
  const bool on = StoredChoice();
  if (objNaviBarOn) objNaviBarOn->SetActive(on);
  if (objNaviBarOff) objNaviBarOff->SetActive(!on);
}

void UI_Page_Settings_Device::ScrollToTop() {
  if (!scrollRect) return;
  scrollRect->StopMovement();
  // 1 is the top of the vertical range. Movement is stopped first so that a running fling does not
  // carry the list away again.
  scrollRect->SetVerticalNormalizedPosition(1);
}

void UI_Page_Settings_Device::OnClickNaviBar() {
  // The current state is read from the On object, not from the preference: with On active a tap
  // gives false, shows Off and stores 0.
  const bool on = !(objNaviBarOn && objNaviBarOn->activeSelf());
  if (objNaviBarOn) objNaviBarOn->SetActive(on);
  if (objNaviBarOff) objNaviBarOff->SetActive(!on);
  if (iApplication) iApplication->ApplyBottomOffset(on);
  platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
  prefs.SetInt(GameManager::kNaviBarPrefKey, on ? 1 : 0);
  prefs.Save();
}

std::unique_ptr<platform::GameObject> UI_Page_Settings_Device::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = platform::Color::White();
  auto* page = root->AddComponent<UI_Page_Settings_Device>();
  page->topBar = UI_Contents_MainMenuBar::BuildUnder(root.get(), "TopBar");

  platform::GameObject* body = platform::GameObject::Create("Scroll", root.get());
  body->transform().Stretch();
  body->transform().SetOffsetMax({0, -kTopBarHeight});
  page->scrollRect = body->AddComponent<platform::ScrollRect>();
  page->scrollRect->horizontal = false;
  platform::VerticalLayoutGroup* column = parts::ScrollColumn(body, 0);
  page->scrollRect->SetContent(&column->gameObject());

  page->objNaviBar = parts::Place("NaviBar", &column->gameObject(), {}, {kRowWidth, kRowHeight});
  page->txtNaviBarTitle = parts::Label("TxtTitle", page->objNaviBar, {-200, 40});
  page->txtNaviBarDesc = parts::Label("TxtDesc", page->objNaviBar, {-200, -40});
  // The x offset comes to 1080 / 2 - 160 = 380 and follows when either width constant changes.
  platform::GameObject* toggle =
      parts::Place("BtnNaviBar", page->objNaviBar, {kRowWidth / 2 - kSwitchWidth, 0}, {kSwitchWidth, kSwitchHeight});
  toggle->AddComponent<platform::Image>();
  page->btnNaviBar = toggle->AddComponent<platform::Button>();
  page->objNaviBarOn = parts::Place("On", toggle, {}, {kSwitchWidth, kSwitchHeight});
  // Neither state image takes raycasts, so the tap reaches the toggle's own Image and its Button.
  page->objNaviBarOn->AddComponent<platform::Image>()->raycastTarget = false;
  page->objNaviBarOff = parts::Place("Off", toggle, {}, {kSwitchWidth, kSwitchHeight});
  page->objNaviBarOff->AddComponent<platform::Image>()->raycastTarget = false;
  // Off is what the template displays until Show puts in the stored choice.
  page->objNaviBarOn->SetActive(false);
  return root;
}

}  // namespace UI
