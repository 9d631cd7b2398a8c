#include "kit/writing/ui_btn_hash_tag.h"

#include "app/views/template_parts.h"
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
  if (btnHashTag) btnHashTag->onClick().Subscribe(lifetime(), [this] { OnClickTag(); });
  const std::string label = "#" + tagString;
  if (txtOn) txtOn->text = label;
  if (txtOff) txtOff->text = label;
  if (txtOn) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOn->transform());
  if (rtrRoot && txtOn) rtrRoot->sizeDelta.x = txtOn->preferredWidth() + kWidthPadding;
}

void UI_Btn_HashTag::OnClickTag() {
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

void UI_Btn_HashTag::ShowOn(bool on) {
  if (objOn) objOn->SetActive(on);
  if (objOff) objOff->SetActive(!on);
}

std::unique_ptr<GameObject> UI_Btn_HashTag::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kButtonSize;
  root->AddComponent<platform::Image>();
  auto* button = root->AddComponent<platform::Button>();
  GameObject* on = parts::Place("On", root.get(), {}, kButtonSize);
  on->AddComponent<platform::Image>();
  GameObject* off = parts::Place("Off", root.get(), {}, kButtonSize);
  off->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Btn_HashTag>();
  view->rtrRoot = &root->transform();
  view->btnHashTag = button;
  view->objOn = on;
  view->txtOn = parts::Label("TxtOn", on);
  view->objOff = off;
  view->txtOff = parts::Label("TxtOff", off);
  on->SetActive(false);
  return root;
}

}  // namespace UI
