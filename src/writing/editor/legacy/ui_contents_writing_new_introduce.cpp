/*
 * Runs the introduction and summary inputs of the new-book form, with their counters and the Next
 * look. Typing in the introduction updates its counter and runs Verify at once. The summary has no
 * such binding here, so its counter and the check wait for a caller to use SetIntroBottomLength
 * and Verify. Readiness is kept in the active state of the On object.
 */
#include "writing/editor/legacy/ui_contents_writing_new_introduce.h"

#include "app/controls/auto_position_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/input/native_input_field.h"
#include "platform/text/utf16.h"

namespace {

constexpr platform::Vector2 kButtonSize{300, 100};
constexpr platform::Vector2 kIntroSize{900, 100};
constexpr platform::Vector2 kSummarySize{900, 500};

// Counts UTF-16 units, not bytes: "소개" is 2 although it takes 6 bytes in UTF-8, and an emoji
// outside the basic plane also counts 2. The limit is only shown; text over it is not cut.
std::string LengthOf(const std::string& text, int limit) {
  return TxtMgr::Get("WorldInfo_MemberCount", static_cast<int>(platform::text::Utf16Length(text)), limit);
}

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_Writing_New_Introduce::Awake() {
  Base::Awake();
  if (inpSummary) inpSummary->Init(&gameObject(), nullptr);
  // The template binds the introduction's changes to its counter and the check; the summary is checked when asked.
  if (inpIntro)
    inpIntro->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) {
      SetIntroTopLength(text);
      Verify();
    });
}

void UI_Contents_Writing_New_Introduce::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // Both inputs count as unfilled until Verify has looked at them, so the view opens with Next
  // off.
  DeactivateNext();
}

void UI_Contents_Writing_New_Introduce::SetIntroTopLength(const std::string& text) {
  if (txtIntroTop) txtIntroTop->text = LengthOf(text, introTopCount);
}

void UI_Contents_Writing_New_Introduce::SetIntroBottomLength(const std::string& text) {
  if (txtIntroBottom) txtIntroBottom->text = LengthOf(text, introBottomCount);
}

// Starts from off and turns on only if both inputs exist and hold text. Spaces count as text, and
// the length limits play no part, so a summary of 250 units still passes.
void UI_Contents_Writing_New_Introduce::Verify() {
  DeactivateNext();
  if (inpIntro && !inpIntro->text().empty() && inpSummary && !inpSummary->text().empty()) ActivateNext();
}

void UI_Contents_Writing_New_Introduce::ActivateNext() {
  if (goNextOn) goNextOn->SetActive(true);
  if (goNextOff) goNextOff->SetActive(false);
}

void UI_Contents_Writing_New_Introduce::DeactivateNext() {
  if (goNextOn) goNextOn->SetActive(false);
  if (goNextOff) goNextOff->SetActive(true);
}

std::unique_ptr<GameObject> UI_Contents_Writing_New_Introduce::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  GameObject* intro = parts::Place("InpIntro", root.get(), {0, 500}, kIntroSize);
  GameObject* summary = parts::Place("InpSummary", root.get(), {0, 100}, kSummarySize);
  // The summary input finds its container when the view wakes, so it goes in before the view.
  auto* summaryInput = summary->AddComponent<AutoPositionInputField>();
  summaryInput->textComponent = parts::Label("Text", summary);
  auto* view = root->AddComponent<UI_Contents_Writing_New_Introduce>();
  view->inpIntro = intro->AddComponent<platform::NativeInputField>();
  view->inpIntro->textComponent = parts::Label("Text", intro);
  view->inpSummary = summaryInput;
  view->txtIntroTop = parts::Label("TxtIntroTop", root.get(), {400, 430});
  view->txtIntroBottom = parts::Label("TxtIntroBottom", root.get(), {400, -170});
  // TextButton hands back its caption here; neither caption is needed later, so one variable
  // serves both calls.
  platform::Text* label = nullptr;
  view->btnBack = parts::TextButton("BtnBack", root.get(), {-300, -600}, kButtonSize, label);
  view->btnNext = parts::TextButton("BtnNext", root.get(), {300, -600}, kButtonSize, label);
  view->goNextOn = parts::Place("On", &view->btnNext->gameObject(), {}, kButtonSize);
  view->goNextOff = parts::Place("Off", &view->btnNext->gameObject(), {}, kButtonSize);
  return root;
}

}  // namespace UI
