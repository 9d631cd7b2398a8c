/*
 * Runs the world name form: a name input with a check button, a choice between two options, and
 * two closable tips. Awake fills in the texts, sets the starting looks and forwards taps to the
 * public callbacks. Check and option taps change no look here; that takes a call to
 * SetCheckEnabledLook or SetShareSelected. The looks are themselves the state, held in which child
 * objects are active and read back from there.
 */
#include "world/community/make/ui_contents_make_world_name.h"

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/layout_group.h"
#include "platform/text/format.h"

namespace {

constexpr platform::Vector2 kInputSize{760, 110};
constexpr platform::Vector2 kButtonSize{220, 110};
constexpr platform::Vector2 kOptionSize{480, 100};
constexpr platform::Vector2 kTipSize{1000, 90};
// Also sizes the options' selection marks, so a change here affects them as well as the tips'
// close buttons.
constexpr platform::Vector2 kCloseSize{60, 60};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Contents_MakeWorld_Name::Awake() {
  Base::Awake();
  if (inputName) {
    inputName->SetCharacterLimit(kNameLimit);
    inputName->SetPlaceHolderText(TxtMgr::Get("World_Name_Placeholder"));
  }
  if (txtCheckOn) txtCheckOn->text = TxtMgr::Get("Signup_NickName_Btn");
  if (txtCheckOff) txtCheckOff->text = TxtMgr::Get("Signup_NickName_Btn");
  if (txtGuide) txtGuide->text = TxtMgr::Get("World_Make_Name_1");
  if (txtShare) txtShare->text = TxtMgr::Get("World_Make_Name_2");
  if (txtAlone) txtAlone->text = TxtMgr::Get("World_Make_Name_3");
  if (txtTip1) txtTip1->text = TxtMgr::Get("World_Name_Tip_2");
  if (txtTip2) txtTip2->text = TxtMgr::Get("World_Name_Tip_1");
  // The template does not choose between the paired objects, so these two calls give the form its
  // starting state: share selected, check shown disabled.
  SetShareSelected(true);
  SetCheckEnabledLook(false);
  // The check button takes taps in both looks: a name typed back to the checked one needs a new check.
  if (btnCheck)
    btnCheck->onClick().Subscribe(lifetime(), [this] {
      if (onClickCheck) onClickCheck();
    });
  // The tap itself does not move the selection; the handler has to call SetShareSelected for the
  // marks to change.
  if (btnShare)
    btnShare->onClick().Subscribe(lifetime(), [this] {
      if (onClickShare) onClickShare();
    });
  if (btnAlone)
    btnAlone->onClick().Subscribe(lifetime(), [this] {
      if (onClickAlone) onClickAlone();
    });
  // Both pointers are needed, because the handler uses the tip object without testing it again.
  // Closing hides the tip rather than destroying it.
  if (btnCloseTip1 && objTip1) btnCloseTip1->onClick().Subscribe(lifetime(), [this] { objTip1->SetActive(false); });
  if (btnCloseTip2 && objTip2) btnCloseTip2->onClick().Subscribe(lifetime(), [this] { objTip2->SetActive(false); });
}

void UI_Contents_MakeWorld_Name::Update() {
  // Shows the reported count less one, so 6 becomes "5/20". The 20 is literal text, not taken from
  // kNameLimit.
  if (txtCount && inputName) txtCount->text = platform::text::Format("{0}/20", inputName->CharacterCount() - 1);
}

// The two looks are faces of one button and switch together, so that one shows while the other
// hides. The button itself is not disabled.
void UI_Contents_MakeWorld_Name::SetCheckEnabledLook(bool enabled) {
  if (objCheckOn) objCheckOn->SetActive(enabled);
  if (objCheckOff) objCheckOff->SetActive(!enabled);
}

// Without objCheckOn this is false, whatever look was set last.
bool UI_Contents_MakeWorld_Name::IsCheckEnabledLook() const { return objCheckOn && objCheckOn->activeSelf(); }

// One argument drives both marks, so selecting one option clears the other.
void UI_Contents_MakeWorld_Name::SetShareSelected(bool share) {
  if (objShareOn) objShareOn->SetActive(share);
  if (objAloneOn) objAloneOn->SetActive(!share);
}

bool UI_Contents_MakeWorld_Name::IsShareSelected() const { return objShareOn && objShareOn->activeSelf(); }

// The vertical group stacks the children in the order they are created here: guide, input row,
// counter, options, tips. Moving a block moves its place on the form.
std::unique_ptr<GameObject> UI_Contents_MakeWorld_Name::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->AddComponent<platform::VerticalLayoutGroup>();
  auto* view = root->AddComponent<UI_Contents_MakeWorld_Name>();
  view->txtGuide = parts::Label("TxtGuide", root.get());
  GameObject* row = GameObject::Create("InputRow", root.get());
  row->AddComponent<platform::HorizontalLayoutGroup>();
  view->inputName = ZRInputField::Build(*parts::Place("InputName", row, {}, kInputSize));
  // The button sits on the parent of both looks, so swapping On and Off does not remove the object
  // that takes the taps.
  GameObject* check = parts::Place("BtnCheck", row, {}, kButtonSize);
  view->btnCheck = check->AddComponent<platform::Button>();
  view->objCheckOn = parts::Place("On", check, {}, kButtonSize);
  view->objCheckOn->AddComponent<platform::Image>();
  view->txtCheckOn = parts::Label("Text", view->objCheckOn);
  view->objCheckOff = parts::Place("Off", check, {}, kButtonSize);
  view->objCheckOff->AddComponent<platform::Image>();
  view->txtCheckOff = parts::Label("Text", view->objCheckOff);
  view->txtCount = parts::Label("TxtCount", root.get());
  // The reference-to-pointer parameters let the lambda fill the view's fields directly. The mark
  // is a child of the option, so it can be hidden while the option stays visible and tappable.
  auto option = [&](const char* name, platform::Button*& button, GameObject*& mark, platform::Text*& label) {
    GameObject* go = parts::Place(name, root.get(), {}, kOptionSize);
    go->AddComponent<platform::Image>();
    button = go->AddComponent<platform::Button>();
    mark = parts::Place("On", go, {}, kCloseSize);
    mark->AddComponent<platform::Image>();
    label = parts::Label("Text", go);
  };
  option("BtnShare", view->btnShare, view->objShareOn, view->txtShare);
  option("BtnAlone", view->btnAlone, view->objAloneOn, view->txtAlone);
  auto tip = [&](const char* name, GameObject*& obj, platform::Text*& label, platform::Button*& close) {
    obj = parts::Place(name, root.get(), {}, kTipSize);
    obj->AddComponent<platform::Image>();
    label = parts::Label("Text", obj);
    // Being a child of the tip, the close button disappears together with it.
    GameObject* x = parts::Place("BtnClose", obj, {}, kCloseSize);
    x->AddComponent<platform::Image>();
    close = x->AddComponent<platform::Button>();
  };
  tip("Tip1", view->objTip1, view->txtTip1, view->btnCloseTip1);
  tip("Tip2", view->objTip2, view->txtTip2, view->btnCloseTip2);
  return root;
}

}  // namespace UI
