/*
 * Builds the tip module, fills it from a record and runs its action on a click. BuildTemplate
 * wires the labels, button and typing effect; SetData then stores the action and hands the title
 * to the effect, which writes it into the label over time. The click handler reads the stored
 * action, so a refill changes what the button does without a new subscription.
 */
#include "home/feed/explore/ui_contents_tipbox.h"

#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "home/feed/explore/typewriter_fx.h"
#include "home/home_module_layout.h"
#include "platform/scene/game_object.h"

namespace UI {

namespace {

constexpr float kHeight = 320;
constexpr float kTitleHeight = 70;
constexpr float kDescHeight = 120;
constexpr platform::Vector2 kButtonSize{500, 90};
constexpr int kTitleFontSize = 36;
constexpr int kDescFontSize = 26;
// The title types out with a cursor after it.
constexpr float kTitleCharSeconds = 0.05f;
constexpr char kTitleCursor = '|';

}  // namespace

void UI_Contents_Tipbox::Awake() {
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      // The action is read at click time; the empty strings and zeros stand for no link and no
      // keys.
      if (iWorldFunction) iWorldFunction->ExcuteHomeModuleAction(actionType, "", 0, 0, "");
    });
}

void UI_Contents_Tipbox::SetData(const TipBoxStructure& data) {
  // The typing effect owns the title: set at once it would show the whole title mid-pass.
  if (textTitle && !typewriterFx) textTitle->text = data.title;
  if (textDesc) textDesc->text = data.content;
  if (textBtnAction) textBtnAction->text = data.button_content;
  actionType = static_cast<eHomeModuleActionType>(data.hometablist_type);
  if (typewriterFx) {
    // The title goes in before Play, which needs it to type.
    typewriterFx->SetData(data.title);
    typewriterFx->Play();
  }
  IsActive = true;
}

std::unique_ptr<platform::GameObject> UI_Contents_Tipbox::BuildTemplate() {
  auto root = HomeModuleLayout::Root(std::string(kTypeName), kHeight);
  auto* view = root->AddComponent<UI_Contents_Tipbox>();
  view->textTitle = HomeModuleLayout::TopLabel(root.get(), "TextTitle", 0, kTitleHeight, kTitleFontSize);
  auto* typing = view->textTitle->gameObject().AddComponent<TypewriterFx>();
  typing->textMessage = view->textTitle;
  typing->timeBtwChars = kTitleCharSeconds;
  typing->leadingChar.assign(1, kTitleCursor);
  view->typewriterFx = typing;
  view->textDesc = HomeModuleLayout::TopLabel(root.get(), "TextDesc", kTitleHeight, kDescHeight, kDescFontSize);
  // The button's centre lies at -160 + 45 + 20 = -95, leaving 20 units below its lower edge.
  view->btnAction = parts::TextButton("BtnAction", root.get(), {0, -kHeight / 2 + kButtonSize.y / 2 + 20}, kButtonSize,
                                      view->textBtnAction);
  return root;
}

}  // namespace UI
