/*
 * Switches a box between layouts of one, two or three buttons and reports touches that land on
 * other UI. Each layout setter records the layout in buttonType, activates one group, switches off
 * the other two and fills the labels. Update later reads the same buttonType to decide which
 * buttons count as inside. BuildTemplate creates all three groups up front and inactive, so no
 * button shows until a layout setter has run.
 */
#include "app/controls/ui_contents_menu_box.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/event_system.h"
#include "platform/scene/scene.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kBoxSize{320, 360};
constexpr Vector2 kButtonSize{300, 100};
// Distance between button centres. Buttons are 100 high, so neighbours sit 10 apart, and three of
// them span 2 * 110 + 100 = 320 of the box's 360.
constexpr float kButtonStep = 110;

// A null target is passed over, here and in the helpers below, so a box lacking some of its parts
// can still change layout.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
  if (c) c->gameObject().SetActive(shown);
}
void SetText(platform::Text* t, const std::string& text) {
  if (t) t->text = text;
}
// Compares by address with the button's own object; a child of the button, such as its label, does
// not match, and neither does a missing button.
bool Is(const platform::Button* button, const GameObject* go) { return button && &button->gameObject() == go; }

// Returns the button and hands its label back through the out parameter. The label is a child
// stretched over the button; y is the button's offset within the group.
platform::Button* MakeButton(const char* name, GameObject* group, float y, platform::Text** label) {
  GameObject* go = GameObject::Create(name, group);
  go->transform().anchoredPosition = {0, y};
  go->transform().sizeDelta = kButtonSize;
  go->AddComponent<platform::Image>();
  auto* button = go->AddComponent<platform::Button>();
  GameObject* text = GameObject::Create("Text", go);
  text->transform().Stretch();
  *label = text->AddComponent<platform::Text>();
  return button;
}

GameObject* Group(const char* name, GameObject* root) {
  GameObject* go = GameObject::Create(name, root);
  go->transform().Stretch();
  go->SetActive(false);
  return go;
}

}  // namespace

void UI_Contents_MenuBox::Set_1ButtonType(const std::string& name) {
  buttonType = eButtonType::Button_1;
  SetShown(obj1Button, true);
  SetShown(obj2Button, false);
  SetShown(obj3Button, false);
  // Set_2ButtonType has to undo this: the two buttons now carry their own inactive flag besides
  // that of their group.
  SetShown(btn2Button_1st, false);
  SetShown(btn2Button_2nd, false);
  Set_1Button_Text(name);
}

void UI_Contents_MenuBox::Set_2ButtonType(const std::string& first, const std::string& second) {
  buttonType = eButtonType::Button_2;
  SetShown(obj1Button, false);
  SetShown(obj2Button, true);
  SetShown(obj3Button, false);
  // Activating the group would not be enough after Set_1ButtonType, which switches these two
  // buttons off individually.
  SetShown(btn2Button_1st, true);
  SetShown(btn2Button_2nd, true);
  Set_2Button_Text(first, second);
}

void UI_Contents_MenuBox::Set_3ButtonType(const std::string& first, const std::string& second,
                                          const std::string& third) {
  buttonType = eButtonType::Button_3;
  SetShown(obj1Button, false);
  SetShown(obj2Button, false);
  SetShown(obj3Button, true);
  SetShown(btn3Button_1st, true);
  SetShown(btn3Button_2nd, true);
  SetShown(btn3Button_3rd, true);
  // Three arguments select the overload that writes the txt3Button labels; the two-argument one
  // fills the two-button group.
  Set_2Button_Text(first, second, third);
}

void UI_Contents_MenuBox::Set_1Button_Text(const std::string& name) { SetText(txt1Button, name); }
void UI_Contents_MenuBox::Set_2Button_1st_Text(const std::string& name) { SetText(txt2Button_1st, name); }
void UI_Contents_MenuBox::Set_2Button_2st_Text(const std::string& name) { SetText(txt2Button_2nd, name); }

void UI_Contents_MenuBox::Set_2Button_Text(const std::string& first, const std::string& second) {
  Set_2Button_1st_Text(first);
  Set_2Button_2st_Text(second);
}

void UI_Contents_MenuBox::Set_2Button_Text(const std::string& first, const std::string& second,
                                           const std::string& third) {
  SetText(txt3Button_1st, first);
  SetText(txt3Button_2nd, second);
  SetText(txt3Button_3rd, third);
}

// Only the current layout's buttons match. In Button_1, for example, btn2Button_1st yields false,
// and in None nothing matches, so any selected element counts as outside.
bool UI_Contents_MenuBox::IsOwnButton(const GameObject* go) const {
  if (!go) return false;
  switch (buttonType) {
    case eButtonType::Button_1:
      return Is(btn1Button, go);
    case eButtonType::Button_2:
      return Is(btn2Button_1st, go) || Is(btn2Button_2nd, go);
    case eButtonType::Button_3:
      return Is(btn3Button_1st, go) || Is(btn3Button_2nd, go) || Is(btn3Button_3rd, go);
    default:
      return false;
  }
}

// Keeps no memory of earlier reports, so the callback runs in each frame that passes the checks. A
// touch over no UI element ends at the second check and is not reported.
void UI_Contents_MenuBox::Update() {
  if (!checkTouch) return;
  platform::EventSystem& events = platform::Runtime::Instance().scene().eventSystem();
  if (events.touchCount() == 0 || !events.IsPointerOverGameObject()) return;
  GameObject* selected = events.currentSelectedGameObject();
  // A null selection is not an own button, so it goes on to the callback as null.
  if (IsOwnButton(selected)) return;
  if (onSelectOutside) onSelectOutside(selected);
}

std::unique_ptr<GameObject> UI_Contents_MenuBox::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kBoxSize;
  root->AddComponent<platform::Image>();
  auto* box = root->AddComponent<UI_Contents_MenuBox>();
  box->checkTouch = true;
  box->obj1Button = Group("Obj1Button", root.get());
  box->btn1Button = MakeButton("Btn1", box->obj1Button, 0, &box->txt1Button);
  box->obj2Button = Group("Obj2Button", root.get());
  // Half a step either way puts the centres at 55 and -55, which keeps the pair centred with the
  // usual 10 between them.
  box->btn2Button_1st = MakeButton("Btn1", box->obj2Button, kButtonStep / 2, &box->txt2Button_1st);
  box->btn2Button_2nd = MakeButton("Btn2", box->obj2Button, -kButtonStep / 2, &box->txt2Button_2nd);
  box->obj3Button = Group("Obj3Button", root.get());
  box->btn3Button_1st = MakeButton("Btn1", box->obj3Button, kButtonStep, &box->txt3Button_1st);
  box->btn3Button_2nd = MakeButton("Btn2", box->obj3Button, 0, &box->txt3Button_2nd);
  box->btn3Button_3rd = MakeButton("Btn3", box->obj3Button, -kButtonStep, &box->txt3Button_3rd);
  // The caller owns the whole tree. The box's raw pointers refer to objects inside it and are
  // valid only while those objects live.
  return root;
}

}  // namespace UI
