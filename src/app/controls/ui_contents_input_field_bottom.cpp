/*
 * Shows a growing text input over a dim backdrop and keeps a counter of the typed length beside
 * the limit. Native size changes go to the same FitFrontBg that the submit bar uses, and value
 * changes go to ShowCount. The counter is written nowhere else here, so after SetCharacterLimit it
 * keeps its old text until the next value change. BuildTemplate fills the pointers that Awake and
 * the setters test before use.
 */
#include "app/controls/ui_contents_input_field_bottom.h"

#include "app/controls/ui_contents_input_field.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace UI {

namespace {

using platform::GameObject;

// Template values.
constexpr float kBarHeight = 100;
constexpr float kInputBottom = 20;
constexpr float kSideInset = 20;
constexpr float kCountWidth = 120;
constexpr float kFollowerOffset = 20;

}  // namespace

void UI_Contents_InputField_Bottom::Awake() {
  if (rtfInput) {
    // Set before the metrics are read, or they would describe the old height.
    rtfInput->sizeDelta.y = BOTTOM_BUTTON_HEIGHT;
    originOffsetMinY = rtfInput->offsetMin().y;
    originHeight = rtfInput->rect().height;
  }
  if (inputField && inputField->nativeInput)
    inputField->nativeInput->OnSizeChanged().Subscribe(lifetime(), [this](platform::Vector2 size) {
      if (rtfFrontBg) UI_Contents_InputField::FitFrontBg(*rtfFrontBg, size);
    });
  if (inputField)
    inputField->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { ShowCount(text); });
  if (ojbBlockBg) ojbBlockBg->SetActive(true);
}

void UI_Contents_InputField_Bottom::ShowCount(const std::string& text) {
  if (!txtCount || !inputField) return;
  // Counts UTF-16 units, not characters: three Hangul syllables and one emoji that needs a
  // surrogate pair give 3 + 2, shown as 5/100 when the limit is 100.
  txtCount->text = platform::text::Format("{0}/{1}", platform::text::Utf16Length(text), inputField->CharacterLimit());
}

void UI_Contents_InputField_Bottom::SetCharacterLimit(int count) {
  if (inputField) inputField->SetCharacterLimit(count);
}

void UI_Contents_InputField_Bottom::SetLineLimit(int line) {
  if (inputField) inputField->SetLineLimit(line);
}

void UI_Contents_InputField_Bottom::SetVerticalResizeMode() {
  if (inputField && inputField->nativeInput)
    inputField->nativeInput->SetVerticalResizeMode(UI_Contents_InputField::kMaxResizeHeight);
}

void UI_Contents_InputField_Bottom::SetBottomOffset(float value) {
  if (modesController) modesController->BottomBarHeight = value;
}

std::unique_ptr<GameObject> UI_Contents_InputField_Bottom::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  platform::RectTransform& bar = root->transform();
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  bar.sizeDelta = {0, kBarHeight};
  auto* follower = root->AddComponent<UI::ModesController>();
  auto* view = root->AddComponent<UI_Contents_InputField_Bottom>();

  // The backdrop first, so that it lies under the input.
  GameObject* backdrop = GameObject::Create("BlockBg", root.get());
  backdrop->transform().Stretch();
  backdrop->AddComponent<platform::Image>()->color = {0, 0, 0, 0.6f};
  view->ojbBlockBg = backdrop;

  UI_Contents_InputField::InputArea area = UI_Contents_InputField::BuildInputArea(*root);
  platform::RectTransform& input = area.input->transform();
  input.anchorMin = {0, 0};
  input.anchorMax = {1, 0};
  input.pivot = {0.5f, 0};
  // Negative against the stretched anchors, which leaves 20 free on both sides.
  input.sizeDelta = {-(2 * kSideInset), BOTTOM_BUTTON_HEIGHT};
  input.anchoredPosition = {0, kInputBottom};
  view->rtfInput = &input;
  view->inputField = area.field;
  view->rtfFrontBg = area.frontBg;
  follower->resizeVerticalInputField = area.field->nativeInput;
  follower->offsetHeight = kFollowerOffset;
  view->modesController = follower;

  auto counter = [&area](const char* name) {
    GameObject* go = GameObject::Create(name, area.input);
    platform::RectTransform& rt = go->transform();
    // Anchors and pivot share one corner, so the counter lies inside the input at its bottom
    // right.
    rt.anchorMin = rt.anchorMax = rt.pivot = {1, 0};
    rt.sizeDelta = {kCountWidth, BOTTOM_BUTTON_HEIGHT};
    return go->AddComponent<platform::Text>();
  };
  view->txtCount = counter("Count");
  view->txtCount_Web = counter("Count_Web");
  // Both counters occupy the same spot, so this one is hidden.
  view->txtCount_Web->gameObject().SetActive(false);
  return root;
}

}  // namespace UI
