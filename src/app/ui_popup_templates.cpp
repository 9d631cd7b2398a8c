/*
 * Builds the object trees of the three common popups in code and registers one builder for each
 * under its view's type name. A single generic function lays out the backdrop, box, texts and
 * buttons and stores pointers to them in the view's fields, so the popups share one layout. Each
 * call of a builder makes a new tree and hands its ownership to the caller.
 */
#include "app/ui_popup_templates.h"

#include <memory>
#include <string>

#include "app/ui_popup_common_a.h"
#include "app/ui_popup_common_ab.h"
#include "app/ui_popup_common_b.h"
#include "platform/scene/view_template.h"

namespace {

using platform::GameObject;

constexpr platform::Vector2 kPopupSize{880, 560};
constexpr platform::Vector2 kButtonSize{360, 120};

platform::Text* Label(const char* name, GameObject* parent, platform::Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  return go->AddComponent<platform::Text>();
}

// The caption comes back through a reference, so the view's text field is filled in the same call
// that returns the button.
platform::Button* MakeButton(const char* name, GameObject* parent, platform::Vector2 pos, platform::Text*& caption) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = kButtonSize;
  auto* button = go->AddComponent<platform::Button>();
  caption = Label("Text", go, {0, 0});
  return button;
}

// Title, body and the three buttons on a dimmed full-screen backdrop that catches touches.
template <class View>
std::unique_ptr<GameObject> Build(const char* name) {
  auto root = std::make_unique<GameObject>(name);
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  GameObject* box = GameObject::Create("Box", root.get());
  box->transform().sizeDelta = kPopupSize;
  box->AddComponent<platform::Image>();
  auto* view = root->AddComponent<View>();
  view->title = Label("Title", box, {0, 200});
  view->txtContents = Label("Contents", box, {0, 40});
  // Yes and No are 400 apart, which leaves a gap of 40 between buttons 360 wide. Confirm sits 200
  // from each and would overlap both if all three were shown.
  view->btnConfirm = MakeButton("BtnConfirm", box, {0, -200}, view->txtConfirm);
  view->btnYes = MakeButton("BtnYes", box, {-200, -200}, view->txtYes);
  view->btnNo = MakeButton("BtnNo", box, {200, -200}, view->txtNo);
  return root;
}

}  // namespace

void RegisterPopupTemplates(platform::TemplateRegistry& templates) {
  templates.Register(std::string(UI::UI_Popup_Common_A::kTypeName), [] { return Build<UI::UI_Popup_Common_A>("UI_Popup_Common_A"); });
  templates.Register(std::string(UI::UI_Popup_Common_AB::kTypeName), [] {
    auto root = Build<UI::UI_Popup_Common_AB>("UI_Popup_Common_AB");
    // This template brings its own title text. The view is looked up on the root because Build
    // attaches it there.
    root->GetComponent<UI::UI_Popup_Common_AB>()->title->text = "알림";
    return root;
  });
  templates.Register(std::string(UI::UI_Popup_Common_B::kTypeName), [] { return Build<UI::UI_Popup_Common_B>("UI_Popup_Common_B"); });
}
