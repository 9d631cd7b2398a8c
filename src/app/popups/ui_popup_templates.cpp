/*
 * Registers a builder for each common popup under its type name; nothing is built until a
 * registered function is called. Build makes the shared part, a backdrop with a box, title, body
 * and three buttons, and wires the labels and buttons into the view's fields. BuildInput, AddRows
 * and the lambdas in RegisterPopupTemplates add what a variant needs on top, while the outlink
 * popup brings its own builder.
 */
#include "app/popups/ui_popup_templates.h"

#include <memory>
#include <string>

#include "app/controls/zr_input_field.h"
#include "app/popups/ui_popup_common.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/popups/ui_popup_common_c.h"
#include "app/popups/ui_popup_common_d.h"
#include "app/popups/ui_popup_common_delete_id.h"
#include "app/popups/ui_popup_common_e.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "app/popups/ui_popup_common_f.h"
#include "app/popups/ui_popup_common_g.h"
#include "app/popups/ui_popup_common_g2.h"
#include "app/popups/ui_popup_common_h.h"
#include "app/popups/ui_popup_outlink.h"
#include "platform/scene/view_template.h"

namespace {

using platform::GameObject;

constexpr platform::Vector2 kPopupSize{880, 560};
constexpr platform::Vector2 kButtonSize{360, 120};
constexpr platform::Vector2 kInputSize{720, 100};
// The rows go down from here by kRowStep, so three rows stand at 90, 30 and -30.
constexpr float kRowTop = 90;
// Popups with rows keep their body above the rows.
constexpr platform::Vector2 kBodyAboveRows{0, 150};
constexpr float kRowStep = 60;
constexpr float kRowTitleX = -200;
constexpr float kRowContentX = 120;
constexpr int kRowsG = 3;
constexpr int kRowsG2 = 2;
constexpr int kMaxCountInput = 20;
constexpr const char* kNoticeTitle = "알림";
constexpr const char* kBlockedTitle = "이용 제한 안내";

platform::Text* Label(const char* name, GameObject* parent, platform::Vector2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  return go->AddComponent<platform::Text>();
}

// The caption parameter is a reference to the view's own pointer, so one call wires both: the
// button through the return value, its label through the reference.
platform::Button* MakeButton(const char* name, GameObject* parent, platform::Vector2 pos, platform::Text*& caption) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().anchoredPosition = pos;
  go->transform().sizeDelta = kButtonSize;
  auto* button = go->AddComponent<platform::Button>();
  caption = Label("Text", go, {0, 0});
  return button;
}

// Relies on the name that Build gives the box. Extra parts go under the box and not under the
// root, so their positions are relative to the box.
GameObject* Box(const GameObject& root) { return root.Find("Box"); }

// Title, body and the three buttons on a dimmed full-screen backdrop that catches touches.
template <class View>
std::unique_ptr<GameObject> Build(std::string_view name) {
  auto root = std::make_unique<GameObject>(std::string(name));
  root->transform().Stretch();
  root->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  GameObject* box = GameObject::Create("Box", root.get());
  box->transform().sizeDelta = kPopupSize;
  box->AddComponent<platform::Image>();
  // The view sits on the root object, which is why the variant builders below can fetch it with
  // GetComponent on the root.
  auto* view = root->AddComponent<View>();
  view->title = Label("Title", box, {0, 200});
  view->txtContents = Label("Contents", box, {0, 40});
  view->btnConfirm = MakeButton("BtnConfirm", box, {0, -200}, view->txtConfirm);
  // Yes and no are centred 400 apart and each is 360 wide, which leaves 40 between them.
  view->btnYes = MakeButton("BtnYes", box, {-200, -200}, view->txtYes);
  view->btnNo = MakeButton("BtnNo", box, {200, -200}, view->txtNo);
  return root;
}

template <class View>
void Add(platform::TemplateRegistry& templates) {
  templates.Register(std::string(View::kTypeName), [] { return Build<View>(View::kTypeName); });
}

// Rows of a title label and a content label under the body.
template <class View>
void AddRows(View& view, GameObject* box, int rows, float top) {
  GameObject* list = GameObject::Create("Rows", box);
  for (int i = 0; i < rows; ++i) {
    GameObject* row = GameObject::Create("Row" + std::to_string(i), list);
    row->transform().anchoredPosition = {0, top - kRowStep * static_cast<float>(i)};
    // Titles and contents are pushed in pairs, so the same index in both lists means the same row.
    view.titles.push_back(Label("Title", row, {kRowTitleX, 0}));
    view.contents.push_back(Label("Content", row, {kRowContentX, 0}));
  }
}

// The input field with its typed text and hint, and optionally the length counter beside it.
template <class View>
std::unique_ptr<GameObject> BuildInput(std::string_view name, bool withCounter) {
  auto root = Build<View>(name);
  // The word template is needed because the type of root depends on View; without it the compiler
  // would read the bracket after GetComponent as a less-than sign.
  auto* view = root->template GetComponent<View>();
  GameObject* box = Box(*root);
  GameObject* field = GameObject::Create("InputField", box);
  field->transform().anchoredPosition = {0, -40};
  field->transform().sizeDelta = kInputSize;
  field->AddComponent<platform::Image>();
  ZRInputField* input = ZRInputField::Build(*field);
  input->SetCharacterLimit(kMaxCountInput);
  view->inputField = input;
  // The field and the view each hold the limit, so the two values have to be kept equal.
  view->charMaxCount = kMaxCountInput;
  // 720 / 2 - 60 puts the counter at 300, towards the field's right end, and -110 is 70 below the
  // field's centre. Without a counter, textMaxCount is left as the view has it.
  if (withCounter) view->textMaxCount = Label("TextMaxCount", box, {kInputSize.x / 2 - 60, -110});
  return root;
}

template <class View>
void AddInput(platform::TemplateRegistry& templates, bool withCounter) {
  // The flag is captured by value, because the registered function is called after this one has
  // returned.
  templates.Register(std::string(View::kTypeName),
                     [withCounter] { return BuildInput<View>(View::kTypeName, withCounter); });
}

}  // namespace

void RegisterPopupTemplates(platform::TemplateRegistry& templates) {
  Add<UI::UI_Popup_Common>(templates);
  Add<UI::UI_Popup_Common_A>(templates);
  templates.Register(std::string(UI::UI_Popup_Common_AB::kTypeName), [] {
    auto root = Build<UI::UI_Popup_Common_AB>(UI::UI_Popup_Common_AB::kTypeName);
    // The shortcuts that pass just one text put it in the body, so this title is the one the user
    // sees.
    root->GetComponent<UI::UI_Popup_Common_AB>()->title->text = kNoticeTitle;
    return root;
  });
  Add<UI::UI_Popup_Common_B>(templates);
  Add<UI::UI_Popup_Common_C>(templates);
  Add<UI::UI_Popup_Common_D>(templates);
  Add<UI::UI_Popup_Common_Embedded>(templates);

  AddInput<UI::UI_Popup_Common_E>(templates, true);
  AddInput<UI::UI_Popup_Common_F>(templates, true);
  // The nickname to type is the user's own; there is no length to show.
  AddInput<UI::UI_Popup_Common_deleteID>(templates, false);

  templates.Register(std::string(UI::UI_Popup_Common_G::kTypeName), [] {
    auto root = Build<UI::UI_Popup_Common_G>(UI::UI_Popup_Common_G::kTypeName);
    auto* view = root->GetComponent<UI::UI_Popup_Common_G>();
    // Moves the body from 40 up to 150, clear of the first row at 90.
    view->txtContents->transform().anchoredPosition = kBodyAboveRows;
    AddRows(*view, Box(*root), kRowsG, kRowTop);
    return root;
  });
  templates.Register(std::string(UI::UI_Popup_Common_G2::kTypeName), [] {
    auto root = Build<UI::UI_Popup_Common_G2>(UI::UI_Popup_Common_G2::kTypeName);
    auto* view = root->GetComponent<UI::UI_Popup_Common_G2>();
    view->txtContents->transform().anchoredPosition = kBodyAboveRows;
    view->desc = Label("Desc", Box(*root), {0, kRowTop});
    // The description takes the place of the first row at 90, so the two rows start one step
    // lower, at 30 and -30.
    AddRows(*view, Box(*root), kRowsG2, kRowTop - kRowStep);
    return root;
  });
  templates.Register(std::string(UI::UI_Popup_Common_H::kTypeName), [] {
    auto root = Build<UI::UI_Popup_Common_H>(UI::UI_Popup_Common_H::kTypeName);
    auto* view = root->GetComponent<UI::UI_Popup_Common_H>();
    view->title->text = kBlockedTitle;
    view->textAdditionalDesc = Label("TextAdditionalDesc", Box(*root), {0, 40});
    return root;
  });

  templates.Register(std::string(UI::UI_Popup_Outlink::kTypeName), UI::UI_Popup_Outlink::BuildTemplate);
}
