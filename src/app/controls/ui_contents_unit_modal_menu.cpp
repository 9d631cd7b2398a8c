/*
 * Fills and builds one row of an action menu. BuildTemplate makes the tree and wires the row's
 * pointers, Awake passes taps on to onClick, and SetData sets the index, title and icon. Init has
 * to come before SetData, which asks the host for the sprite named by ToString.
 */
#include "app/controls/ui_contents_unit_modal_menu.h"

#include <array>

#include "app/host/i_game.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kRowSize{1080, 120};
constexpr platform::Vector2 kIconSize{18, 18};
// The bell is drawn taller than the other icons.
constexpr platform::Vector2 kAlarmIconSize{18, 21};
constexpr platform::Vector2 kIconPlace{-480, 0};
constexpr platform::Vector2 kTitlePlace{-120, 0};
constexpr platform::Vector2 kTitleSize{600, 80};
constexpr platform::Vector2 kNewPlace{200, 20};
constexpr platform::Vector2 kNewSize{16, 16};

// Indexed by the value of eType, so the order must match the enum: entry 12 is icon_alarm. A new
// member needs its name added at the same position.
constexpr std::array<const char*, 14> kIconNames{
    "icon_edit",         "icon_setting", "icon_share", "icon_warn",    "icon_out",  "icon_change", "icon_give",
    "icon_delete_modal", "icon_pin",     "icon_unpin", "icon_achieve", "icon_mail", "icon_alarm",  "icon_decorate"};

}  // namespace

std::string UI_ContentsUnit_Modal_Menu::ToString(eType type) {
  const int32_t v = static_cast<int32_t>(type);
  // The sign is tested before the cast, since a negative value would turn into a huge size_t. 13
  // gives "icon_decorate", while 14 gives "14" and -1 gives "-1".
  if (v >= 0 && static_cast<size_t>(v) < kIconNames.size()) return kIconNames[static_cast<size_t>(v)];
  return std::to_string(v);
}

void UI_ContentsUnit_Modal_Menu::Awake() {
  if (!btnAction) return;
  btnAction->onClick().Subscribe(lifetime(), [this] {
    // Index and callback are read at tap time, so a row filled again by SetData reports its new
    // index.
    if (onClick) onClick(index);
  });
}

void UI_ContentsUnit_Modal_Menu::SetData(int idx, eType type, const std::string& title) {
  index = idx;
  if (txtTitle) txtTitle->text = title;
  if (!imgIcon) return;
  // Without a host the sprite is cleared, so an old icon does not stay beside the new title.
  imgIcon->sprite = iUI ? iUI->GetSprite(ToString(type)) : nullptr;
  // Set on every call, so a row that showed the alarm icon goes back from 18 by 21 to 18 by 18.
  imgIcon->transform().sizeDelta = type == eType::icon_alarm ? kAlarmIconSize : kIconSize;
}

// SetData leaves the marker alone, so a reused row keeps it until this is called.
void UI_ContentsUnit_Modal_Menu::SetNew(bool isNew) {
  if (objNew) objNew->SetActive(isNew);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Modal_Menu::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  root->AddComponent<platform::Image>();
  auto* row = root->AddComponent<UI_ContentsUnit_Modal_Menu>();
  // The button sits on the root, which makes the whole row the tap area; the icon and the marker
  // are kept out of raycasts for that reason.
  row->btnAction = root->AddComponent<platform::Button>();
  GameObject* icon = GameObject::Create("ImgIcon", root.get());
  icon->transform().anchoredPosition = kIconPlace;
  icon->transform().sizeDelta = kIconSize;
  row->imgIcon = icon->AddComponent<platform::Image>();
  row->imgIcon->raycastTarget = false;
  GameObject* title = GameObject::Create("TxtTitle", root.get());
  title->transform().anchoredPosition = kTitlePlace;
  title->transform().sizeDelta = kTitleSize;
  row->txtTitle = title->AddComponent<platform::Text>();
  row->objNew = GameObject::Create("ObjNew", root.get());
  row->objNew->transform().anchoredPosition = kNewPlace;
  row->objNew->transform().sizeDelta = kNewSize;
  row->objNew->AddComponent<platform::Image>()->raycastTarget = false;
  row->objNew->SetActive(false);
  return root;
}

}  // namespace UI
