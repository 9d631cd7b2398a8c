/*
 * Drives two input field test scenes that move their controls with the software keyboard and show
 * its state. Awake connects the field and buttons, and Update reads the keyboard anew each frame
 * and places the field, scrollbar and bottom menu by its height. The first scene works from
 * offsets recorded in Start; the web view scene uses the height directly. Both share the helpers
 * below and ActivationMessage.
 */
#include "testscenes/input_field_test_scene.h"

#include "kit/writing/copy_input_field_tmp.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/software_keyboard.h"
#include "platform/scene/widgets.h"
#include "platform/text/format.h"

namespace {

// The keyboard's height and whether it is up; none without a runtime.
struct KeyboardState {
  // Tells "no runtime" apart from a keyboard that is merely hidden; ActivationMessage words the
  // two differently.
  bool exists = false;
  bool shown = false;
  int height = 0;
};

KeyboardState Keyboard() {
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  if (!runtime) return {};
  const platform::SoftwareKeyboard& keyboard = runtime->keyboard();
  return {true, keyboard.visible(), keyboard.height()};
}

// Moves only the lower edge and keeps the left one. A null part is skipped, so a scene may leave
// parts out.
void SetBottom(platform::RectTransform* rt, float y) {
  if (rt) rt->SetOffsetMin({rt->offsetMin().x, y});
}

void SetAnchoredY(platform::RectTransform* rt, float y) {
  if (rt) rt->anchoredPosition.y = y;
}

}  // namespace

// The missing keyboard is checked first, as shown means nothing without one. The anchor appears
// only when the keyboard is up: 5 gives "KeyBoard Activate 5".
std::string InputFieldTestParts::ActivationMessage(bool hasKeyboard, bool shown, int anchor) {
  if (!hasKeyboard) return "KeyBoard is Null";
  if (shown) return platform::text::Format("KeyBoard Activate {0}", anchor);
  return "KeyBoard Enactivate";
}

// One height fills Rate, Default, Height and RHeight alike; the first is passed as a double and so
// formatted as one.
std::string InputFieldTestScene::InfoText(int h, bool shown, float fieldBottom) {
  return platform::text::Format("Rate:{0}/Default:{1}\nVisible:{2}", static_cast<double>(h), h, shown) + "\n" +
         platform::text::Format("{0}\nHeight:{1} / RHeight:{2}", static_cast<double>(fieldBottom), h, h);
}

void InputFieldTestScene::Awake() {
  // The button handlers below use if1 without checking it, so without a field none of them is
  // connected.
  if (!if1) return;
  if1->shouldHideMobileInput = true;
  consumesOutsideTouches = false;
  if1->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { if1->RemoveEmptyRichText(); });
  // Holds the field itself and nothing of the scene, so it does not depend on the scene still
  // being there.
  if1->OnActivateInputField = [field = if1] {
    const KeyboardState keyboard = Keyboard();
    field->SetLogText(ActivationMessage(keyboard.exists, keyboard.shown, field->selectionStringAnchorPosition()));
  };
  if (printSelectStringButton)
    printSelectStringButton->onClick().Subscribe(lifetime(), [this] { if1->SetLogText(if1->GetSelectedString()); });
  if (toggleOutsideTouchClose)
    toggleOutsideTouchClose->onClick().Subscribe(lifetime(),
                                                 [this] { consumesOutsideTouches = !consumesOutsideTouches; });
  if (hideKeyboardButton)
    hideKeyboardButton->onClick().Subscribe(lifetime(), [this] {
      if1->SetLogText("hideKeyboardButton Clicked");
      if1->DeactivateInputField(false, true);
    });
  using Tag = CopyInputField_TMP::RichTagType;
  const std::pair<platform::Button*, Tag> tags[] = {
      {italicButton, Tag::Italic}, {boldButton, Tag::Bold}, {underlineButton, Tag::UnderLine}};
  // The tag is captured by value, so each handler keeps its own after the loop and the local array
  // are gone.
  for (const auto& [button, tag] : tags)
    if (button) button->onClick().Subscribe(lifetime(), [this, tag = tag] { if1->InsertRichTag(tag); });
}

// Records the resting lower edges once, before Update starts moving them.
void InputFieldTestScene::Start() {
  if (if1) orgY1 = if1->transform().offsetMin().y;
  if (verticalScrollbar) orgY2 = verticalScrollbar->offsetMin().y;
}

void InputFieldTestScene::Update() {
  const KeyboardState keyboard = Keyboard();
  const float h = static_cast<float>(keyboard.height);
  // Computed from the recorded edge and not the current one, so the shift does not add up from
  // frame to frame. With an edge of 100 and a height of 300 the new one is 400 less the gap.
  if (if1) SetBottom(&if1->transform(), orgY1 + h - kKeyboardGap);
  SetBottom(verticalScrollbar, orgY2 + h - kKeyboardGap);
  SetAnchoredY(bottomMenu, h);
  // Comes last, so the text reports the field's lower edge as just set; it is 0 without a field.
  if (posInfoText)
    posInfoText->text = InfoText(keyboard.height, keyboard.shown, if1 ? if1->transform().offsetMin().y : 0.f);
}

void InputFieldTestSceneWebView::Awake() {
  if (!if1) return;
  if1->shouldHideMobileInput = true;
  // The field may outlive this scene: a later activation then finds it gone.
  if1->OnActivateInputField = [this, alive = Ref()] {
    // The check must come before any use of this, since debugText and if1 are members of the
    // scene.
    if (!alive.Alive()) return;
    const KeyboardState keyboard = Keyboard();
    const std::string message =
        ActivationMessage(keyboard.exists, keyboard.shown, if1->selectionStringAnchorPosition());
    if (debugText) debugText->text = message;
  };
  if (printSelectStringButton)
    printSelectStringButton->onClick().Subscribe(lifetime(), [this] { if1->SetLogText(if1->GetSelectedString()); });
}

void InputFieldTestSceneWebView::Update() {
  const float h = static_cast<float>(Keyboard().height);
  // No resting offset here: the lower edge is the height plus the gap, whatever the layout had, so
  // with the keyboard down it sits one gap up.
  if (if1) SetBottom(&if1->transform(), h + kKeyboardGap);
  SetBottom(verticalScrollbar, h + kKeyboardGap);
  SetAnchoredY(bottomMenu, h);
}
