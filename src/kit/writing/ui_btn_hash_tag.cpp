/*
 * Dresses an on/off chip with a genre's name and reports its changes to the owner before showing
 * them. SetData comes first, since it stores the text, key and callback that both a tap and
 * SetActive pass on.
 */
#include "kit/writing/ui_btn_hash_tag.h"

#include "platform/scene/layout_rebuilder.h"

namespace {

constexpr platform::Vector2 kButtonSize{180, 64};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_Btn_HashTag::SetData(const GenreInfo& genre, OnClick onClick) {
  tagString = genre.genre_nm;
  genreIdx = genre.tag_genre_key;
  onClick_ = std::move(onClick);
  if (btn) btn->onClick().Subscribe(lifetime(), [this] { OnClickTag(); });
  const std::string label = "#" + tagString;
  if (txtOn) txtOn->text = label;
  if (txtOff) txtOff->text = label;
  // The label is laid out with its new text before its width is read, so the root fits this
  // genre's name.
  if (txtOn) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOn->transform());
  if (rtRoot && txtOn) rtRoot->sizeDelta.x = txtOn->preferredWidth() + kWidthPadding;
}

void UI_Btn_HashTag::OnClickTag() {
  // Worked out before the owner is called, so the state told and the state shown agree even if the
  // callback changes the look.
  const bool on = !IsOn();
  // The owner may take the button away; the looks change only while it lives.
  platform::OwnerRef self = Ref();
  if (onClick_) onClick_(tagString, genreIdx, on);
  if (self.As<UI_Btn_HashTag>()) ShowOn(on);
}

void UI_Btn_HashTag::SetActive(bool active) {
  platform::OwnerRef self = Ref();
  if (onClick_) onClick_(tagString, genreIdx, active);
  if (self.As<UI_Btn_HashTag>()) ShowOn(active);
}

void UI_Btn_HashTag::ResetHashTag() { ShowOn(false); }

float UI_Btn_HashTag::GetTextCompWidth() const { return txtOff ? txtOff->preferredWidth() : 0; }

std::unique_ptr<GameObject> UI_Btn_HashTag::BuildTemplate() {
  return BuildChipTemplate<UI_Btn_HashTag>(kTypeName, kButtonSize);
}

}  // namespace UI
