/*
 * Runs the rich-text panel around one input field. Bind must come after if1 is set and before the
 * first Update, since it records the resting bottom that Update lifts from. Text changes refresh
 * the fill bar through events, while Update polls the keyboard and rewrites the labels every
 * frame. The lift also needs SetScaleFactor to have been called; until then the field stays at
 * rest.
 */
#include "writing/editor/legacy/ui_contents_writing_edit.h"

#include <algorithm>
#include <cmath>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/writing/copy_input_field_tmp.h"
#include "platform/device/device.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/view_template.h"
#include "platform/text/format.h"

namespace UI {

void UI_Contents_Writing_Edit::Bind() {
  if (!if1) return;
  if1->shouldHideMobileInput = true;
  if1->SetCharacterLimit(kCharacterLimit);
  if1->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { if1->RemoveEmptyRichText(); });
  if1->OnValueChanged().Subscribe(lifetime(), [this](const std::string&) { SetSlider(); });
  // Update starts from this stored value and not from the current offset, so lifts do not pile up
  // and the field comes back once the keyboard is gone.
  initBottom = if1->transform().offsetMin().y;
}

void UI_Contents_Writing_Edit::SetSlider() {
  if (!if1 || !characterCountSlider) return;
  // characterCount is one more than the characters shown, hence the minus one: 300 letters give
  // 300 / 600 = 0.5. The clamp holds longer text at a full bar.
  characterCountSlider->SetValue(std::clamp(static_cast<float>(if1->characterCount() - 1) / kFullCount, 0.0f, 1.0f));
}

std::string UI_Contents_Writing_Edit::GetWroteText() const { return if1 ? if1->text() : std::string(); }

void UI_Contents_Writing_Edit::SetWroteText(const std::string& text) {
  if (!if1) return;
  if1->SetText(text);
  // Sets the bar directly, so it is right whether or not SetText raises a change event.
  SetSlider();
}

void UI_Contents_Writing_Edit::SetPageInfoText(const std::string& text) {
  pageInfo = text;
  if (txtPageInfo) txtPageInfo->text = text;
}

void UI_Contents_Writing_Edit::SetScaleFactor(const platform::CanvasScaler* scaler) {
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  if (!scaler || !runtime || scaler->referenceResolution.y <= 0) return;
  // Screen pixels per canvas unit by height: 2400 pixels over a reference of 1920 give 1.25. The
  // early return above keeps the former factor.
  canvasScaleFactor = static_cast<float>(runtime->device().ScreenHeight()) / scaler->referenceResolution.y;
}

void UI_Contents_Writing_Edit::SetOnSelectWordBlock() {
  if (!if1) return;
  const platform::OwnerRef self = Ref();
  if1->OnSelectWordBlock = [this, self](platform::Vector3 screen) {
    if (!self.Alive() || !if1) return;
    // The canvas draws over the screen in its pixels: a screen point is a canvas point.
    const platform::Rect field = if1->transform().worldRect();
    const platform::Vector2 pivot = if1->transform().pivot;
    // The option box is placed relative to the field's pivot. With a 1000 by 1200 field centred on
    // (540, 1200) and a centre pivot, a press at (400, 1500) becomes (-140, 300).
    const platform::Vector2 origin{field.x + field.width * pivot.x, field.y + field.height * pivot.y};
    if1->SetLongTabOption({screen.x - origin.x, screen.y - origin.y, 0});
  };
}

void UI_Contents_Writing_Edit::Update() {
  if (!if1) return;
  platform::Runtime* runtime = platform::Runtime::TryInstance();
  if (!runtime) return;
  const float k = static_cast<float>(runtime->keyboard().height());
  const float H = static_cast<float>(runtime->device().ScreenHeight());
  platform::RectTransform& rt = if1->transform();
  const platform::Rect field = rt.worldRect();
  const float y = field.y + field.height * rt.pivot.y;
  const float h = field.height;
  const float d = H / 2 - y + h / 2;
  // Without a scale factor there is nothing to divide the lift by: the field rests.
  const bool scaled = canvasScaleFactor > 0 && std::isfinite(canvasScaleFactor);
  // With H 2400 and the resting field centred, d is 600; a keyboard of 400 leaves 200 pixels, or
  // 160 units at 1.25, so the bottom goes from -600 to -420. At 700 the difference is negative and
  // the field rests.
  const float bottom =
      (k > 0 && d - k > 0 && scaled) ? initBottom + (d - k) / canvasScaleFactor + kKeyboardGap : initBottom;
  rt.SetOffsetMin({rt.offsetMin().x, bottom});
  const int shown = std::max(if1->characterCount() - 1, 0);
  if (txtPercent) txtPercent->text = TxtMgr::Get("WorldInfo_MemberCount", shown, static_cast<int>(kFullCount));
  if (txtPageInfo)
    txtPageInfo->text = platform::text::Format("{0} - H : {1} / {2}\n{3}/{4}/{5}/{6}/{7}", pageInfo, rt.rect().height,
                                               bottom, d, k, H, y, h);
}

UI_Contents_Writing_Edit* UI_Contents_Writing_Edit::BuildUnder(platform::GameObject* parent) {
  platform::GameObject* root = parts::Place("UI_Contents_Writing_Edit", parent, {}, {1080, 1600});
  auto* panel = root->AddComponent<UI_Contents_Writing_Edit>();
  panel->if1 = CopyInputField_TMP::BuildUnder(root, "If1", {1000, 1200});
  panel->txtPageInfo = parts::Label("TxtPageInfo", root, {0, 700});
  panel->txtPercent = parts::Label("TxtPercent", root, {400, -700});
  platform::GameObject* slider = parts::Place("CharacterCountSlider", root, {0, -650}, {1000, 12});
  panel->characterCountSlider = slider->AddComponent<platform::Slider>();
  panel->Bind();
  return panel;
}

}  // namespace UI
