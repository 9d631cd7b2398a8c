/*
 * Previews an item support before it is sent, with a description taken from the item's JSON
 * property. SetWorld supplies the storage and user that SetData reads, so it has to be called
 * first. Without them the preview shows no picture and an empty sender name. SetData also switches
 * the send button on, and OnClickSend reports the tap through OnClickSendButton.
 */
#include "economy/support/ui_contents_unit_support_preview_fmeticon.h"

#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/config/user_prefs.h"
#include "platform/json/json_reader.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/text/format.h"

namespace UI {

namespace {

// Holds the one value of the property JSON that this view shows.
struct ItemDescription : msg::Record {
  std::string desc;
  LD_FIELDS(msg::Record, desc)
};

}  // namespace

std::string UI_ContentsUnit_Support_Preview_Fmeticon::DescriptionOf(const std::string& property) {
  ItemDescription record;
  // An empty property and one that cannot be read both give an empty description, so bad item data
  // leaves the text blank and the rest of the preview intact.
  if (property.empty() || !msg::ReadJson(property, record)) return std::string();
  return record.desc;
}

void UI_ContentsUnit_Support_Preview_Fmeticon::SetWorld(IWorldStorage* storage, IWorldUser* user) {
  iWorldStorage = storage;
  iUser = user;
}

void UI_ContentsUnit_Support_Preview_Fmeticon::SetData(const BuyItemStructure& item, const std::string& writerName) {
  image_.Show(iWorldStorage, imgIcon, item.thumbnail_url, Ref());
  if (textItemName) textItemName->text = item.item_nm;
  if (textTo) textTo->text = "To. <U>" + writerName;
  // Null without a user or without its prefs; the line then reads "From. " with no name.
  const UserPrefs* me = iUser ? iUser->User() : nullptr;
  if (textFrom) textFrom->text = "From. " + (me ? me->nickName : std::string());
  if (textPrice) textPrice->text = platform::text::Format("{0:N0}", item.coin);
  if (textDesc) textDesc->text = DescriptionOf(item.property);
  // Sending is allowed as soon as an item is shown, since this view has no input for the user to
  // fill in first.
  if (SetActiveSendButton) SetActiveSendButton(true);
  if (alignment) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*alignment);
}

void UI_ContentsUnit_Support_Preview_Fmeticon::OnClickSend() {
  // The callback expects a text, and this view has none to give, so it passes an empty one.
  if (OnClickSendButton) OnClickSendButton(std::string());
}

void UI_ContentsUnit_Support_Preview_Fmeticon::OnDestroy() {
  image_.Return();
  Base::OnDestroy();
}

platform::GameObject* UI_ContentsUnit_Support_Preview_Fmeticon::BuildUnder(platform::GameObject* parent) {
  platform::GameObject* root = parts::Place("FmeticonUnit", parent, {0, 0}, {1000, 1200});
  auto* view = root->AddComponent<UI_ContentsUnit_Support_Preview_Fmeticon>();
  // The rebuild at the end of SetData starts from this root and so takes in the labels placed
  // below.
  view->alignment = &root->transform();
  view->imgIcon = parts::Place("ImgIcon", root, {0, 400}, {300, 300})->AddComponent<platform::RawImage>();
  view->textItemName = parts::Label("TextItemName", root, {0, 220});
  view->textTo = parts::Label("TextTo", root, {0, 160});
  view->textPrice = parts::Label("TextPrice", root, {0, 100});
  view->textDesc = parts::Label("TextDesc", root, {0, -20});
  view->textFrom = parts::Label("TextFrom", root, {0, -260});
  return root;
}

}  // namespace UI
