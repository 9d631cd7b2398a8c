/*
 * Builds and runs the introduction input, with its counters and a tip that can be closed.
 * BuildUnder creates the widgets, Awake fills in texts and wires the close button, and
 * InitStateParamData then loads a record into them. The counters are recounted on every Update()
 * instead of on a change event.
 */
#include "writing/novels/wizard/title/ui_contents_make_novel_introduce.h"

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "writing/novels/wizard/make_novel_state_param.h"

namespace UI {

namespace {

constexpr platform::Vector2 kInputSize{960, 600};
constexpr platform::Vector2 kTipSize{960, 160};
constexpr platform::Vector2 kCloseSize{60, 60};
constexpr float kColumnSpacing = 30;
// The 200 is written out here, so a change to kIntroduceLimit needs the same change in this text.
constexpr const char* kCounterFormat = "{0}/200";
// The input's own count under it and the one beside the tip.
constexpr int kCounterCount = 2;

}  // namespace

using platform::GameObject;

// The tip starts hidden and stays so until InitStateParamData decides on it. The close button is
// subscribed nowhere else, so it must be set before this runs.
void UI_Contents_MakeNovel_Introduce::Awake() {
  if (objTip) objTip->SetActive(false);
  if (inputField) inputField->SetPlaceHolderText(TxtMgr::Get("Story_Intro_Placeholder"));
  if (txtTip) txtTip->text = TxtMgr::Get("Story_Tip_1");
  if (btnCloseTip)
    btnCloseTip->onClick().Subscribe(lifetime(), [this] {
      if (objTip) objTip->SetActive(false);
      // Looked up at the tap, so InitContents may set or replace the callback after Awake.
      if (onClickTip_) onClickTip_();
    });
  RefreshCounters();
}

void UI_Contents_MakeNovel_Introduce::Update() { RefreshCounters(); }

void UI_Contents_MakeNovel_Introduce::InitContents(std::function<void()> onClickTip) {
  onClickTip_ = std::move(onClickTip);
}

void UI_Contents_MakeNovel_Introduce::InitStateParamData(const MakeNovelStateParam& param) {
  if (objTip) objTip->SetActive(!param.isWith && !param.isIntroduceTipClosed);
  // An empty stored text leaves the input as it is; it does not clear what was there.
  if (!param.introduce.empty() && inputField) inputField->SetText(param.introduce);
  RefreshCounters();
}

std::string UI_Contents_MakeNovel_Introduce::InputString() const {
  return inputField ? inputField->Text() : std::string();
}

// One is taken off the field's count: 13 shows as "12/200" and 1 as "0/200". Without a field the
// count is 0, not -1.
void UI_Contents_MakeNovel_Introduce::RefreshCounters() {
  const int count = inputField ? inputField->CharacterCount() - 1 : 0;
  const std::string text = platform::text::Format(kCounterFormat, count);
  for (platform::Text* label : txtInputTextCount)
    if (label) label->text = text;
}

UI_Contents_MakeNovel_Introduce* UI_Contents_MakeNovel_Introduce::BuildUnder(GameObject* parent, std::string name) {
  GameObject* root = GameObject::Create(name, parent);
  root->transform().Stretch();
  auto* form = root->AddComponent<UI_Contents_MakeNovel_Introduce>();
  root->AddComponent<platform::VerticalLayoutGroup>()->spacing = kColumnSpacing;

  form->objTip = parts::Place("ObjTip", root, {}, kTipSize);
  form->objTip->AddComponent<platform::Image>();
  form->txtTip = parts::Label("TxtTip", form->objTip);
  GameObject* close = parts::Place("BtnCloseTip", form->objTip, {}, kCloseSize);
  close->AddComponent<platform::Image>();
  form->btnCloseTip = close->AddComponent<platform::Button>();

  form->inputField =
      ZRInputField::Build(*parts::Place("InputField", root, {}, kInputSize), platform::text::LineKind::MultiLine);
  form->inputField->SetCharacterLimit(kIntroduceLimit);
  // The labels are named from 1, so i = 0 makes "TxtInputTextCount1".
  for (int i = 0; i < kCounterCount; ++i) {
    const std::string label = "TxtInputTextCount" + std::to_string(i + 1);
    form->txtInputTextCount.push_back(parts::Label(label.c_str(), root));
  }
  return form;
}

}  // namespace UI
