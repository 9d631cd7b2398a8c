/*
 * Builds and runs the title form that the wizard step and the rename step share. Each InitContents
 * overload fills the widgets from its state and binds the form's callbacks to that state,
 * replacing the earlier ones. Taps and typing then go through those callbacks, while the form
 * itself switches the looks of the check button, the tip and the rating. The chosen rating and the
 * check button's readiness are not kept in fields: they are read back from which "On" object is
 * active.
 */
#include "writing/novels/wizard/title/ui_contents_make_novel_title.h"

#include "app/controls/zr_input_field.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "writing/novels/wizard/title/state_edit_novel_title.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"

namespace UI {

namespace {

constexpr platform::Vector2 kInputSize{900, 110};
constexpr platform::Vector2 kCheckSize{220, 110};
constexpr platform::Vector2 kTipSize{960, 160};
constexpr platform::Vector2 kCloseSize{60, 60};
constexpr platform::Vector2 kGradeSize{960, 110};
constexpr platform::Vector2 kOptionSize{460, 110};
constexpr float kColumnSpacing = 30;
// The 15 is written out here, so a change to kTitleLimit needs the same change in this text.
constexpr const char* kCounterFormat = "{0} / 15";
// Verified adults may rate their novel; everyone else writes for all ages.
constexpr int kVerifiedAdult = 2;

void Shown(platform::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// A picture stretched over its parent that takes no taps itself, so they still reach the button it
// covers.
platform::GameObject* Look(const char* name, platform::GameObject* parent) {
  platform::GameObject* look = platform::GameObject::Create(name, parent);
  look->transform().Stretch();
  look->AddComponent<platform::Image>()->raycastTarget = false;
  return look;
}

}  // namespace

using platform::GameObject;

// Subscribes just to the widgets already set, and nothing subscribes later, so BuildUnder must
// have filled the fields before this runs. The handlers read the callbacks at the tap, so
// InitContents may come afterwards.
void UI_Contents_MakeNovel_Title::Awake() {
  SetAdult(false);
  if (inputTitle) inputTitle->SetPlaceHolderText(TxtMgr::Get("Story_Make_Title_1"));
  const std::string check = TxtMgr::Get("Signup_NickName_Btn");
  if (textCheckDupBtnOn) textCheckDupBtnOn->text = check;
  if (textCheckDupBtnOff) textCheckDupBtnOff->text = check;
  if (textGuide) textGuide->text = TxtMgr::Get("Story_Make_Title_2");
  if (textOption1) textOption1->text = TxtMgr::Get("Story_Make_Title_3");
  if (textOption2) textOption2->text = TxtMgr::Get("Story_Make_Title_4");
  if (textTip) textTip->text = TxtMgr::Get("Story_Tip_1");
  platform::Lifetime& l = lifetime();
  if (btnAll) btnAll->onClick().Subscribe(l, [this] { SetAdult(false); });
  if (btnAdult) btnAdult->onClick().Subscribe(l, [this] { SetAdult(true); });
  if (btnCheckDup)
    btnCheckDup->onClick().Subscribe(l, [this] {
      // The "On" look is the gate: while it is off or absent, a tap sends no check.
      if (IsCheckEnabled() && onCheck_) onCheck_(Title());
    });
  if (btnTopClose)
    btnTopClose->onClick().Subscribe(l, [this] {
      Shown(objTip, false);
      if (onTipClosed_) onTipClosed_();
    });
  if (inputTitle)
    inputTitle->OnValueChanged().Subscribe(l, [this](const std::string& text) {
      // The state hears of the change first, so the button's look set on the next line stands over
      // one the state may have set. Any text that is not empty can be checked again.
      if (onTextChanged_) onTextChanged_();
      SetCheckEnabled(!text.empty());
      RefreshCounter();
    });
  RefreshCounter();
}

void UI_Contents_MakeNovel_Title::Update() { RefreshCounter(); }

void UI_Contents_MakeNovel_Title::InitContents(GameState::StateMakeNovel_Title& state) {
  const MakeNovelStateParam* record = state.Record().get();
  if (inputTitle) inputTitle->SetText(record ? record->novelTitle : std::string());
  // Set after SetText, so that a change notice from filling the input cannot decide the button's
  // look. An unchecked "Lumen" lights it; an empty title, a checked one or no record leaves it
  // dark.
  SetCheckEnabled(!state.IsNameChecked() && record && !record->novelTitle.empty());
  // The rating buttons sit inside objGrade, so a writer who cannot see it keeps the all-ages
  // choice made in Awake.
  Shown(objGrade, state.UserMinor() == kVerifiedAdult);
  Shown(objTip, record && !record->isWith && !record->isTitleTipClosed);
  // The form's buttons reach the step only while it lives.
  const platform::OwnerRef owner = state.Ref();
  // The form does not darken the button on the tap. It hands the state a callback for that, so the
  // state decides when the button goes off.
  onCheck_ = platform::BindToOwner<const std::string&>(owner, [&state, this](const std::string& text) {
    state.OnClickCheckDub(text, [this] { SetCheckEnabled(false); });
  });
  onTextChanged_ = platform::BindToOwner<>(owner, [&state] { state.OnTitleChanged(); });
  onTipClosed_ = platform::BindToOwner<>(owner, [&state] { state.OnCloseTip(); });
  RefreshCounter();
}

void UI_Contents_MakeNovel_Title::InitContents(GameState::StateEditNovel_Title& state) {
  if (inputTitle) inputTitle->SetText(state.BookName());
  // Comes after SetText for the same reason as in the wizard's overload: the book's present title
  // must not light the button.
  SetCheckEnabled(false);
  Shown(objGrade, false);
  Shown(objTip, false);
  const platform::OwnerRef owner = state.Ref();
  onCheck_ = platform::BindToOwner<const std::string&>(owner, [&state, this](const std::string& text) {
    state.OnClickCheckDub(text, [this] { SetCheckEnabled(false); });
  });
  onTextChanged_ = platform::BindToOwner<>(owner, [&state] { state.OnTitleChanged(); });
  // Drops a binding that an earlier fill may have left.
  onTipClosed_ = nullptr;
  RefreshCounter();
}

std::string UI_Contents_MakeNovel_Title::Title() const { return inputTitle ? inputTitle->Text() : std::string(); }

// The two looks and interactable change together, since IsCheckEnabled() reads the look and the
// button obeys interactable.
void UI_Contents_MakeNovel_Title::SetCheckEnabled(bool enabled) {
  Shown(objBtnDupOn, enabled);
  Shown(objBtnDupOff, !enabled);
  if (btnCheckDup) btnCheckDup->interactable = enabled;
}

// The looks are the stored choice, read back by IsAdultGrade(). Neither InitContents resets them,
// so a choice survives a refill.
void UI_Contents_MakeNovel_Title::SetAdult(bool adult) {
  Shown(objAllOn, !adult);
  Shown(objAdultOn, adult);
}

// One is taken off the field's count: 6 shows as "5 / 15". Without a field it shows 0.
void UI_Contents_MakeNovel_Title::RefreshCounter() {
  if (!textTitleCount) return;
  const int count = inputTitle ? inputTitle->CharacterCount() - 1 : 0;
  textTitleCount->text = platform::text::Format(kCounterFormat, count);
}

UI_Contents_MakeNovel_Title* UI_Contents_MakeNovel_Title::BuildUnder(GameObject* parent, std::string name) {
  GameObject* root = GameObject::Create(name, parent);
  root->transform().Stretch();
  auto* form = root->AddComponent<UI_Contents_MakeNovel_Title>();
  root->AddComponent<platform::VerticalLayoutGroup>()->spacing = kColumnSpacing;

  form->objTip = parts::Place("ObjTip", root, {}, kTipSize);
  form->objTip->AddComponent<platform::Image>();
  form->textTip = parts::Label("TextTip", form->objTip);
  GameObject* close = parts::Place("BtnTipClose", form->objTip, {}, kCloseSize);
  close->AddComponent<platform::Image>();
  form->btnTopClose = close->AddComponent<platform::Button>();

  form->textGuide = parts::Label("TextGuide", root);
  // 900 + 220 makes the row 1120 wide; the check button is placed at x = 900, where the input's
  // width ends.
  GameObject* row = parts::Place("TitleRow", root, {}, {kInputSize.x + kCheckSize.x, kInputSize.y});
  form->inputTitle = ZRInputField::Build(*parts::Place("InputTitle", row, {}, kInputSize));
  form->inputTitle->SetCharacterLimit(kTitleLimit);
  GameObject* check = parts::Place("BtnCheckDup", row, {kInputSize.x, 0}, kCheckSize);
  check->AddComponent<platform::Image>();
  form->btnCheckDup = check->AddComponent<platform::Button>();
  form->objBtnDupOn = Look("On", check);
  form->textCheckDupBtnOn = parts::Label("Text", form->objBtnDupOn);
  form->objBtnDupOff = Look("Off", check);
  form->textCheckDupBtnOff = parts::Label("Text", form->objBtnDupOff);
  form->textTitleCount = parts::Label("TextTitleCount", root);

  form->objGrade = parts::Place("ObjGrade", root, {}, kGradeSize);
  GameObject* all = parts::Place("BtnAll", form->objGrade, {}, kOptionSize);
  all->AddComponent<platform::Image>();
  form->btnAll = all->AddComponent<platform::Button>();
  form->objAllOn = Look("On", all);
  form->textOption1 = parts::Label("Text", all);
  GameObject* adult = parts::Place("BtnAdult", form->objGrade, {kOptionSize.x, 0}, kOptionSize);
  adult->AddComponent<platform::Image>();
  form->btnAdult = adult->AddComponent<platform::Button>();
  form->objAdultOn = Look("On", adult);
  form->textOption2 = parts::Label("Text", adult);
  return form;
}

}  // namespace UI
