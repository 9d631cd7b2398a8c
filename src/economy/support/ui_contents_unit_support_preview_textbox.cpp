/*
 * Previews a heart that is about to be sent with a message. SetWorld has to come before SetData,
 * which hands the storage to the picture and reads the sender's nickname from the user. SetData
 * turns the price into a character limit for the input field and the counter. Edits then pass
 * through OnMessageChanged, which tells the owner through SetActiveSendButton whether there is
 * anything to send.
 */
#include "economy/support/ui_contents_unit_support_preview_textbox.h"

#include "app/controls/zr_input_field.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/text/format.h"
#include "platform/text/utf16.h"

namespace UI {

namespace {
constexpr const char* kLengthFormat = "{0}/{1}";
}  // namespace

void UI_ContentsUnit_Support_Preview_Textbox::Awake() {
  Base::Awake();
  if (!inputMessage) return;
  // The field starts with the template's 10 unless SetData has already worked out a limit from the
  // price.
  inputMessage->SetCharacterLimit(CharacterLimit);
  inputMessage->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnMessageChanged(text); });
}

void UI_ContentsUnit_Support_Preview_Textbox::OnMessageChanged(const std::string& text) {
  // Counted in UTF-16 units, not bytes: a Hangul syllable counts as 1, an emoji outside the basic
  // plane as 2. Four letters typed for a 95-coin heart show "4/9".
  const int length = static_cast<int>(platform::text::Utf16Length(text));
  if (textMessageLength) textMessageLength->text = platform::text::Format(kLengthFormat, length, CharacterLimit);
  if (SetActiveSendButton) SetActiveSendButton(length > 0);
}

void UI_ContentsUnit_Support_Preview_Textbox::SetWorld(IWorldStorage* storage, IWorldUser* user) {
  iWorldStorage = storage;
  iUser = user;
}

void UI_ContentsUnit_Support_Preview_Textbox::SetData(const BuyItemStructure& item, const std::string& writerName) {
  image_.Show(iWorldStorage, imgIcon, item.thumbnail_url, Ref());
  // The price buys the message's length: a 95-coin heart allows 9 characters; below 10 coins there is no limit.
  CharacterLimit = item.coin / kCoinsPerCharacter;
  // Read before the new limit is set, so the button state below follows the text as it stood when
  // the item arrived.
  const std::string typed = inputMessage ? inputMessage->Text() : std::string();
  if (inputMessage) inputMessage->SetCharacterLimit(CharacterLimit);
  if (textMessageLength) textMessageLength->text = platform::text::Format("0/{0}", CharacterLimit);
  if (textTo) textTo->text = "To. " + writerName;
  const UserPrefs* me = iUser ? iUser->User() : nullptr;
  if (textFrom) textFrom->text = "From. " + (me ? me->nickName : std::string());
  if (textPrice) textPrice->text = platform::text::Format("{0:N0}", item.coin);
  if (SetActiveSendButton) SetActiveSendButton(!typed.empty());
  // Runs last, so the layout is worked out from the final texts.
  if (alignment) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*alignment);
}

void UI_ContentsUnit_Support_Preview_Textbox::OnClickSend() {
  // Without an input field the callback still runs, with an empty message.
  if (OnClickSendButton) OnClickSendButton(inputMessage ? inputMessage->Text() : std::string());
}

void UI_ContentsUnit_Support_Preview_Textbox::OnDestroy() {
  image_.Return();
  Base::OnDestroy();
}

platform::GameObject* UI_ContentsUnit_Support_Preview_Textbox::BuildUnder(platform::GameObject* parent) {
  platform::GameObject* root = parts::Place("HeartUnit", parent, {0, 0}, {1000, 1200});
  auto* view = root->AddComponent<UI_ContentsUnit_Support_Preview_Textbox>();
  view->alignment = &root->transform();
  view->imgIcon = parts::Place("ImgIcon", root, {0, 400}, {300, 300})->AddComponent<platform::RawImage>();
  view->textTo = parts::Label("TextTo", root, {0, 200});
  view->textPrice = parts::Label("TextPrice", root, {0, 140});
  platform::GameObject* input = parts::Place("InputMessage", root, {0, -40}, {900, 240});
  view->inputMessage = ZRInputField::Build(*input, platform::text::LineKind::MultiLine);
  view->textMessageLength = parts::Label("TextMessageLength", root, {350, -190});
  view->textFrom = parts::Label("TextFrom", root, {0, -260});
  return root;
}

}  // namespace UI
