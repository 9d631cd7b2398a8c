/*
 * Builds a page's top bar and switches it between its title forms. BuildUnder makes the tree with
 * BuildTemplate, renames it and hands it to the parent; Awake ties the two buttons to the
 * callbacks, and the SetData methods then turn parts on and off. Each SetData method leaves some
 * parts alone, so what the bar shows can depend on earlier calls. Initialize has to come before
 * SetData_TextWithIcon, which gets its sprite from the host.
 */
#include "app/controls/ui_contents_total_depth_menu.h"

#include "app/host/i_game.h"
#include "platform/log/debug.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr float kBarHeight = 140;
constexpr Vector2 kTitleSize{600, 80};
constexpr Vector2 kLeftTitlePlace{-270, 0};
constexpr Vector2 kCloseButtonSize{100, 100};
constexpr Vector2 kClosePlace{440, 0};
constexpr Vector2 kIconSize{48, 48};
// Shared by the icon image and the message icon, which take turns in the same spot.
constexpr Vector2 kIconPlace{-60, 0};
constexpr Vector2 kIconTitlePlace{60, 0};

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// Switches the whole object that holds the component, so hiding btnClose takes its image away
// along with the button.
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = kTitleSize;
  return go->AddComponent<platform::Text>();
}

}  // namespace

// The button pointers must be filled in before this runs, because a null button is skipped and
// gets no handler.
void UI_Contents_TotalDepthMenu::Awake() {
  if (btnClose)
    btnClose->onClick().Subscribe(lifetime(), [this] {
      // Read at the moment of the tap, so the page may set or replace the callback after Awake.
      if (onClose) onClose();
    });
  if (btnTop) {
    btnTop->gameObject().SetActive(true);
    btnTop->onClick().Subscribe(lifetime(), [this] {
      if (onClickTop) onClickTop();
    });
  }
}

// Of the title forms, this one alone sets the close button. A false given here stays in force
// through later centre and icon titles.
void UI_Contents_TotalDepthMenu::SetData_LeftTextTitleOnly(const std::string& title, bool isShowCloseBtn) {
  SetShown(txtLeftTitle, true);
  SetText(txtLeftTitle, title);
  SetShown(txtCenterTitle, false);
  // Hiding the group leaves the active flags of the two icons inside it as they were, and they
  // count again when the group returns.
  SetShown(objIconTitle, false);
  SetShown(btnClose, isShowCloseBtn);
}

void UI_Contents_TotalDepthMenu::SetData_CenterTextTitleOnly(const std::string& title) {
  SetShown(txtCenterTitle, true);
  SetText(txtCenterTitle, title);
  SetShown(txtLeftTitle, false);
  SetShown(objIconTitle, false);
}

void UI_Contents_TotalDepthMenu::SetData_TextWithIcon(const std::string& title, const std::string& spriteName) {
  SetShown(objIconTitle, true);
  SetText(txtIconTitle, title);
  if (imgIconTitle) {
    // Without a host the error is logged and the sprite is cleared, but the title still changes.
    if (!iUI) Debug::LogError("UI_Contents_TotalDepthMenu - icon title before Initialize");
    imgIconTitle->sprite = iUI ? iUI->GetSprite(spriteName) : nullptr;
  }
  SetShown(txtLeftTitle, false);
  SetShown(txtCenterTitle, false);
}

void UI_Contents_TotalDepthMenu::SetData_TextWithMessageIcon(const std::string& title) {
  SetShown(objIconTitle, true);
  SetText(txtIconTitle, title);
  // Both icons sit at kIconPlace, so the image has to go before the message icon is shown.
  SetShown(imgIconTitle, false);
  SetShown(objMessageIcon, true);
  SetShown(txtLeftTitle, false);
  SetShown(txtCenterTitle, false);
}

float UI_Contents_TotalDepthMenu::TopBarHeight() const { return transform().rect().height; }

std::unique_ptr<GameObject> UI_Contents_TotalDepthMenu::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  // Anchored along the parent's top edge with the pivot on that edge: a width offset of 0 gives
  // the parent's full width, and the bar hangs down by kBarHeight. Under a page 1080 wide it
  // measures 1080 by 140.
  root->transform().anchorMin = {0, 1};
  root->transform().anchorMax = {1, 1};
  root->transform().pivot = {0.5f, 1};
  root->transform().sizeDelta = {0, kBarHeight};
  root->AddComponent<platform::Image>();
  auto* bar = root->AddComponent<UI_Contents_TotalDepthMenu>();

  // First, so that the close button lies above it and takes its own taps.
  GameObject* top = GameObject::Create("BtnTop", root.get());
  top->transform().Stretch();
  bar->btnTop = top->AddComponent<platform::Button>();
  bar->txtLeftTitle = Label("TxtLeftTitle", root.get(), kLeftTitlePlace);
  bar->txtCenterTitle = Label("TxtCenterTitle", root.get(), {});
  // The tree starts in the left-title form, with the centre title and the icon group off and the
  // close button on.
  bar->txtCenterTitle->gameObject().SetActive(false);
  bar->objIconTitle = GameObject::Create("ObjIconTitle", root.get());
  bar->objIconTitle->transform().sizeDelta = kTitleSize;
  GameObject* icon = GameObject::Create("ImgIconTitle", bar->objIconTitle);
  icon->transform().anchoredPosition = kIconPlace;
  icon->transform().sizeDelta = kIconSize;
  bar->imgIconTitle = icon->AddComponent<platform::Image>();
  // Keeps the icon from catching taps meant for the strip beneath it.
  bar->imgIconTitle->raycastTarget = false;
  bar->objMessageIcon = GameObject::Create("ObjMessageIcon", bar->objIconTitle);
  bar->objMessageIcon->transform().anchoredPosition = kIconPlace;
  bar->objMessageIcon->transform().sizeDelta = kIconSize;
  bar->objMessageIcon->AddComponent<platform::Image>()->raycastTarget = false;
  // The icon image stays on while this starts off, so a first SetData_TextWithIcon shows the
  // sprite alone.
  bar->objMessageIcon->SetActive(false);
  bar->txtIconTitle = Label("TxtIconTitle", bar->objIconTitle, kIconTitlePlace);
  bar->objIconTitle->SetActive(false);
  GameObject* close = GameObject::Create("BtnClose", root.get());
  close->transform().anchoredPosition = kClosePlace;
  close->transform().sizeDelta = kCloseButtonSize;
  close->AddComponent<platform::Image>();
  bar->btnClose = close->AddComponent<platform::Button>();
  return root;
}

UI_Contents_TotalDepthMenu* UI_Contents_TotalDepthMenu::BuildUnder(GameObject* parent, std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  // The parent takes over the tree, and the caller gets a pointer that does not own the bar.
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_TotalDepthMenu>();
}

}  // namespace UI
