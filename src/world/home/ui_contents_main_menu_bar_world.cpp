/*
 * Builds the bar's object tree in code, wires its buttons to one event and lets a host choose what
 * is seen. BuildTemplate creates the tree and fills in the component's part pointers; Awake
 * subscribes the buttons, so those pointers must be set by the time it runs. Two independent
 * switches decide visibility: SetType turns single buttons on or off, SetEditMode turns their
 * parent groups on or off, and a button is seen only when both agree. The setters skip parts that
 * are null.
 */
#include "world/home/ui_contents_main_menu_bar_world.h"

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "content/tables/data_rows.h"
#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;
using eType = UI_Contents_MainMenuBar_World::eType;

constexpr float kBarHeight = 140;
constexpr Vector2 kIconButtonSize{100, 100};
constexpr Vector2 kInfoButtonSize{520, 100};
constexpr Vector2 kTextButtonSize{180, 100};
constexpr Vector2 kCoinButtonSize{260, 100};
constexpr Vector2 kInfoIconSize{48, 48};
// Places along the bar, from its centre.
constexpr Vector2 kBackPlace{-490, 0};
constexpr Vector2 kHomePlace{-380, 0};
constexpr Vector2 kInfoPlace{0, 0};
constexpr Vector2 kInfoIconPlace{-220, 0};
constexpr Vector2 kMenuPlace{490, 0};
// The edit group's places leave its buttons clear of one another: text L covers -530 to -350,
// delete -290 to -190, coin 30 to 290 and text R 350 to 530.
constexpr Vector2 kTextLPlace{-440, 0};
constexpr Vector2 kTextRPlace{440, 0};
constexpr Vector2 kCoinPlace{160, 0};
constexpr Vector2 kDeletePlace{-240, 0};
constexpr Vector2 kCoinTitlePlace{-60, 0};
constexpr Vector2 kCoinAmountPlace{60, 0};

GameObject* Place(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = size;
  return go;
}

// The image goes on the same object as the button; BuildTemplate relies on this when it takes the
// info button's own image as imgInfoBg.
platform::Button* MakeButton(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  GameObject* go = Place(name, parent, pos, size);
  go->AddComponent<platform::Image>();
  return go->AddComponent<platform::Button>();
}

platform::Text* Label(const char* name, GameObject* parent, Vector2 pos, Vector2 size) {
  return Place(name, parent, pos, size)->AddComponent<platform::Text>();
}

void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}

void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}

}  // namespace

// Returns a snapshot of the pointers as they are now, null ones included, so callers must check
// each button. SetType and Awake both walk this table, which keeps the bit that shows a button and
// the flag it raises the same.
std::array<std::pair<platform::Button*, UI_Contents_MainMenuBar_World::eType>, 8>
UI_Contents_MainMenuBar_World::Buttons() const {
  return {{{btnBack, eType::Btn_Back},
           {btnHome, eType::Btn_Home},
           {btnInfo, eType::Btn_Info},
           {btnMenu, eType::Btn_Menu},
           {btnText_L, eType::Btn_Text_L},
           {btnText_R, eType::Btn_Text_R},
           {btnCoin, eType::Btn_Coin},
           {btnDelete, eType::Btn_Delete}}};
}

// Tests the bits one by one: Type_WorldHome is 223 = 128+64+16+8+4+2+1, so only Btn_Text_R (32) is
// hidden. Bits that belong to no button are ignored. The groups are not touched, so a button can
// be switched on here and stay unseen until its group is shown.
void UI_Contents_MainMenuBar_World::SetType(int32_t flags) {
  for (const auto& [button, flag] : Buttons()) SetShown(button, (flags & static_cast<int32_t>(flag)) != 0);
}

void UI_Contents_MainMenuBar_World::SetEditMode(bool isEditMode) {
  if (objMain) objMain->SetActive(!isEditMode);
  if (objEditMode) objEditMode->SetActive(isEditMode);
}

void UI_Contents_MainMenuBar_World::SetInfoTitle(const std::string& title) { SetText(txtInfoTitle, title); }
void UI_Contents_MainMenuBar_World::SetTextBtn_L(const std::string& text) { SetText(txtTextBtn_L, text); }
void UI_Contents_MainMenuBar_World::SetTextBtn_R(const std::string& text) { SetText(txtTextBtn_R, text); }
// Overrides the delete bit alone, and lasts until the next SetType, which sets the button from its
// flags again.
void UI_Contents_MainMenuBar_World::SetActiveDeleteBtn(bool isActive) { SetShown(btnDelete, isActive); }
void UI_Contents_MainMenuBar_World::SetTxtCoin(const std::string& text) { SetText(txtCoin, text); }

void UI_Contents_MainMenuBar_World::ApplyTheme(const WorldWidgetData& row, IGameUI* iGameUI) {
  // A row without a text colour leaves the title and icon in the colour they had, whereas the
  // background below falls back to white, which shows the sprite untinted.
  if (ETCExtension::HasVaue(row.text_color_1)) {
    if (txtInfoTitle) txtInfoTitle->color = row.color_text_1;
    if (imgInfoIcon) imgInfoIcon->color = row.color_text_1;
  }
  if (!imgInfoBg) return;
  imgInfoBg->color = ETCExtension::HasVaue(row.image_color_1) ? row.color_image_1 : platform::Color::White();
  if (iGameUI) imgInfoBg->sprite = iGameUI->GetSprite(std::string(row.image));
}

// Checks neither the button's bit nor the mode, so a flag can be raised while its button is
// hidden.
void UI_Contents_MainMenuBar_World::ForceRaiseEvent(eType flag) { onClickBtn.OnNext(flag); }

void UI_Contents_MainMenuBar_World::Awake() {
  SetText(txtCoinTitle, TxtMgr::Get("Own_Coin"));
  // The lambda copies the flag because the loop variable is gone by the time of a press. The
  // subscriptions are bound to the component's lifetime, since they hold this.
  for (const auto& [button, flag] : Buttons())
    if (button) button->onClick().Subscribe(lifetime(), [this, flag = flag] { onClickBtn.OnNext(flag); });
}

std::unique_ptr<platform::GameObject> UI_Contents_MainMenuBar_World::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  // Anchored to both top corners with the pivot on the top edge: a width delta of 0 makes the bar
  // as wide as its parent, and it hangs 140 down from the top.
  root->transform().anchorMin = {0, 1};
  root->transform().anchorMax = {1, 1};
  root->transform().pivot = {0.5f, 1};
  root->transform().sizeDelta = {0, kBarHeight};
  auto* bar = root->AddComponent<UI_Contents_MainMenuBar_World>();

  bar->objMain = GameObject::Create("ObjMain", root.get());
  bar->objMain->transform().Stretch();
  bar->btnBack = MakeButton("BtnBack", bar->objMain, kBackPlace, kIconButtonSize);
  bar->btnHome = MakeButton("BtnHome", bar->objMain, kHomePlace, kIconButtonSize);
  bar->btnInfo = MakeButton("BtnInfo", bar->objMain, kInfoPlace, kInfoButtonSize);
  GameObject* info = &bar->btnInfo->gameObject();
  bar->imgInfoBg = info->GetComponent<platform::Image>();
  bar->imgInfoIcon = Place("ImgInfoIcon", info, kInfoIconPlace, kInfoIconSize)->AddComponent<platform::Image>();
  // The icon lies over the info button; without this it could take the taps meant for the button.
  bar->imgInfoIcon->raycastTarget = false;
  bar->txtInfoTitle = Label("TxtInfoTitle", info, {}, kInfoButtonSize);
  bar->btnMenu = MakeButton("BtnMenu", bar->objMain, kMenuPlace, kIconButtonSize);

  bar->objEditMode = GameObject::Create("ObjEditMode", root.get());
  bar->objEditMode->transform().Stretch();
  bar->btnText_L = MakeButton("BtnText_L", bar->objEditMode, kTextLPlace, kTextButtonSize);
  bar->txtTextBtn_L = Label("TxtTextBtn_L", &bar->btnText_L->gameObject(), {}, kTextButtonSize);
  bar->btnText_R = MakeButton("BtnText_R", bar->objEditMode, kTextRPlace, kTextButtonSize);
  bar->txtTextBtn_R = Label("TxtTextBtn_R", &bar->btnText_R->gameObject(), {}, kTextButtonSize);
  bar->btnCoin = MakeButton("BtnCoin", bar->objEditMode, kCoinPlace, kCoinButtonSize);
  bar->txtCoinTitle = Label("TxtCoinTitle", &bar->btnCoin->gameObject(), kCoinTitlePlace, kTextButtonSize);
  bar->txtCoin = Label("TxtCoin", &bar->btnCoin->gameObject(), kCoinAmountPlace, kTextButtonSize);
  bar->btnDelete = MakeButton("BtnDelete", bar->objEditMode, kDeletePlace, kIconButtonSize);

  // Nothing shows until the host picks its buttons and mode.
  bar->SetType(0);
  bar->SetEditMode(false);
  return root;
}

// Ownership of the tree passes to the parent, so the returned pointer is only borrowed. With a
// null parent nothing is built and null is returned. The name is set before adoption and is part
// of the path by which the bar's buttons are found.
UI_Contents_MainMenuBar_World* UI_Contents_MainMenuBar_World::BuildUnder(platform::GameObject* parent,
                                                                         std::string name) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate();
  tree->SetName(std::move(name));
  return parent->Adopt(std::move(tree))->GetComponent<UI_Contents_MainMenuBar_World>();
}

}  // namespace UI
