/*
 * Runs a bottom bar in which text is typed, submitted and cleared, or blocked with a guide button
 * over it. BuildTemplate lays out the tree and fills the view's pointers; Awake then records the
 * input's resting metrics, sets the texts and subscribes to the buttons and the native input. A
 * size change of the native input flows to FitFrontBg, which resizes the plate behind the text.
 * EnableInputField switches between the two states and takes full effect only after Awake, which
 * hides the blocker and the guide.
 */
#include "app/controls/ui_contents_input_field.h"

#include "content/texts/txt_mgr.h"

namespace UI {

namespace {

using platform::GameObject;

// Template values.
constexpr float kBarHeight = 100;
constexpr float kInputBottom = 20;
constexpr float kSideInset = 20;
constexpr float kSubmitWidth = 120;
constexpr float kSubmitGap = 10;
constexpr float kFollowerOffset = 20;

// Across the bottom of parent, height tall, from left to right insets.
void AlongBottom(platform::RectTransform& rt, float left, float right, float bottom, float height) {
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 0};
  rt.pivot = {0.5f, 0};
  // Relative to the stretched anchors: insets of 20 and 150 give the parent's width less 170, with
  // the centre moved 65 to the left.
  rt.sizeDelta = {-(left + right), height};
  rt.anchoredPosition = {(left - right) / 2, bottom};
}

// A plate that covers the same rectangle as the input, drawn over it.
GameObject* OverInput(const char* name, GameObject& bar, const platform::RectTransform& input) {
  GameObject* go = GameObject::Create(name, &bar);
  platform::RectTransform& rt = go->transform();
  // Copied once, so the input must have its anchors and size before this is called.
  rt.anchorMin = input.anchorMin;
  rt.anchorMax = input.anchorMax;
  rt.pivot = input.pivot;
  rt.sizeDelta = input.sizeDelta;
  rt.anchoredPosition = input.anchoredPosition;
  return go;
}

}  // namespace

void UI_Contents_InputField::Awake() {
  if (rtfInput) {
    // The height comes first because the two values below are read from the resulting rectangle:
    // 20 and 60 for the template.
    rtfInput->sizeDelta.y = BOTTOM_BUTTON_HEIGHT;
    originOffsetMinY = rtfInput->offsetMin().y;
    originHeight = rtfInput->rect().height;
  }
  if (inputField) inputField->SetPlaceHolderText(TxtMgr::Get("Achieve_Story_Title_Input"));
  for (platform::Text* label : txtSubmit)
    if (label) label->text = TxtMgr::Get("Btn_Submit");
  if (objTouchBlock) objTouchBlock->SetActive(false);
  if (btnGuide) {
    btnGuide->gameObject().SetActive(false);
    btnGuide->onClick().Subscribe(lifetime(), [this] {
      if (auto handler = onClickGuide) handler();
    });
  }
  for (platform::Button* button : btnSubmit)
    if (button) button->onClick().Subscribe(lifetime(), [this] { OnClickSubmit(); });
  if (inputField && inputField->nativeInput)
    inputField->nativeInput->OnSizeChanged().Subscribe(lifetime(), [this](platform::Vector2 size) {
      if (rtfFrontBg) FitFrontBg(*rtfFrontBg, size);
    });
}

void UI_Contents_InputField::OnClickSubmit() {
  if (!inputField) return;
  const std::string text = inputField->Text();
  if (text.empty()) return;
  // A copy: the handler may replace itself.
  if (auto handler = onClickSubmit) handler(text);
  // Cleared after the handler, so text the handler writes into the field does not survive.
  inputField->SetText("");
}

void UI_Contents_InputField::SetCharacterLimit(int count) {
  if (inputField) inputField->SetCharacterLimit(count);
}

void UI_Contents_InputField::SetLineLimit(int line) {
  if (inputField) inputField->SetLineLimit(line);
}

void UI_Contents_InputField::SetVerticalResizeMode() {
  if (inputField && inputField->nativeInput) inputField->nativeInput->SetVerticalResizeMode(kMaxResizeHeight);
}

void UI_Contents_InputField::SetBottomOffset(float value) {
  if (modesController) modesController->BottomBarHeight = value;
}

// When inactive, the blocker covers the input, the submit buttons stop reacting and show their off
// looks, and the guide button appears. Null parts are skipped, so a bar may lack some.
void UI_Contents_InputField::EnableInputField(bool active) {
  if (objTouchBlock) objTouchBlock->SetActive(!active);
  for (platform::Button* button : btnSubmit)
    if (button) button->interactable = active;
  for (platform::GameObject* on : objSubmitOn)
    if (on) on->SetActive(active);
  for (platform::GameObject* off : objSubmitOff)
    if (off) off->SetActive(!active);
  if (btnGuide) btnGuide->gameObject().SetActive(!active);
}

// The plate is stretched across the input, so a width in sizeDelta adds to the input's own.
// Setting the x offsets afterwards replaces it and keeps the new height: 910 by 88.8 gives a plate
// 88.8 tall and about 909.5 wide. The reverse order would bring the extra width back.
void UI_Contents_InputField::FitFrontBg(platform::RectTransform& frontBg, platform::Vector2 size) {
  frontBg.sizeDelta = size;
  frontBg.SetOffsetMin({0, frontBg.offsetMin().y});
  frontBg.SetOffsetMax({-kFrontBgRightInset, frontBg.offsetMax().y});
}

UI_Contents_InputField::InputArea UI_Contents_InputField::BuildInputArea(GameObject& parent) {
  InputArea area;
  area.input = GameObject::Create("Input", &parent);
  area.field = ZRInputField::Build(*area.input, platform::text::LineKind::MultiLine);
  GameObject* bg = GameObject::Create("FrontBg", area.input);
  bg->SetAsFirstSibling();
  // Behind the text; touches go to the input.
  bg->AddComponent<platform::Image>()->raycastTarget = false;
  area.frontBg = &bg->transform();
  // Same inset and height as FitFrontBg gives at the starting size, so the plate fits before the
  // first size change.
  AlongBottom(*area.frontBg, 0, kFrontBgRightInset, 0, BOTTOM_BUTTON_HEIGHT);
  return area;
}

std::unique_ptr<GameObject> UI_Contents_InputField::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  AlongBottom(root->transform(), 0, 0, 0, kBarHeight);
  auto* follower = root->AddComponent<ModesController>();
  auto* view = root->AddComponent<UI_Contents_InputField>();

  InputArea area = BuildInputArea(*root);
  platform::RectTransform& input = area.input->transform();
  // On the right 20 + 120 + 10 = 150 stays free for the submit button and its gap.
  AlongBottom(input, kSideInset, kSideInset + kSubmitWidth + kSubmitGap, kInputBottom, BOTTOM_BUTTON_HEIGHT);
  view->rtfInput = &input;
  view->inputField = area.field;
  view->rtfFrontBg = area.frontBg;
  follower->resizeVerticalInputField = area.field->nativeInput;
  follower->offsetHeight = kFollowerOffset;
  view->modesController = follower;

  // Beside the input, and lifted with it.
  GameObject* submit = GameObject::Create("BtnSubmit", area.input);
  platform::RectTransform& rt = submit->transform();
  // The button's bottom left corner hangs on the input's bottom right one, 10 away: it starts 140
  // from the bar's right edge and ends 20 from it.
  rt.anchorMin = rt.anchorMax = {1, 0};
  rt.pivot = {0, 0};
  rt.anchoredPosition = {kSubmitGap, 0};
  rt.sizeDelta = {kSubmitWidth, BOTTOM_BUTTON_HEIGHT};
  view->btnSubmit.push_back(submit->AddComponent<platform::Button>());
  auto look = [submit](const char* name) {
    GameObject* go = GameObject::Create(name, submit);
    go->transform().Stretch();
    go->AddComponent<platform::Image>()->raycastTarget = false;
    return go;
  };
  view->objSubmitOn.push_back(look("On"));
  view->objSubmitOff.push_back(look("Off"));
  // Matches EnableInputField(true), since Awake does not touch the submit looks.
  view->objSubmitOff.back()->SetActive(false);
  GameObject* label = GameObject::Create("Text", submit);
  label->transform().Stretch();
  view->txtSubmit.push_back(label->AddComponent<platform::Text>());

  // Over the input, not under it, so that a tap on the blocker never reaches the input.
  view->objTouchBlock = OverInput("TouchBlock", *root, input);
  view->objTouchBlock->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  // Made after the blocker, so it lies on top and gets the taps while both are shown.
  GameObject* guide = OverInput("BtnGuide", *root, input);
  guide->AddComponent<platform::Image>()->color = {0, 0, 0, 0.01f};
  view->btnGuide = guide->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
