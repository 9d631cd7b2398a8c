#include "world/community/make/ui_contents_unit_make_world_hash_tag_item.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_rebuilder.h"

namespace {

constexpr platform::Vector2 kChipSize{160, 64};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_MakeWorld_HashTagItem::Awake() {
  Base::Awake();
  if (btn) btn->onClick().Subscribe(lifetime(), [this] { OnClickChip(); });
}

void UI_ContentsUnit_MakeWorld_HashTagItem::InitContentsUnit(int32_t key, const std::string& hashtag, OnClick onClick) {
  hashtagIdx = key;
  onClick_ = std::move(onClick);
  const std::string label = "# " + hashtag;
  if (txtOn) txtOn->text = label;
  if (txtOff) txtOff->text = label;
  if (txtOn) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOn->transform());
  if (txtOff) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOff->transform());
  if (rtRoot && txtOn) rtRoot->sizeDelta.x = txtOn->preferredWidth() + kWidthPadding;
  if (objOn) objOn->SetActive(false);
  if (objOff) objOff->SetActive(true);
}

void UI_ContentsUnit_MakeWorld_HashTagItem::ForceActiveTrue() {
  if (objOn) objOn->SetActive(true);
  if (objOff) objOff->SetActive(false);
}

bool UI_ContentsUnit_MakeWorld_HashTagItem::IsOn() const { return objOn && objOn->activeSelf(); }

void UI_ContentsUnit_MakeWorld_HashTagItem::OnClickChip() {
  if (!onClick_) return;
  // The handler may rebuild the picker; the chip reads its own looks only while it still lives.
  platform::OwnerRef self = Ref();
  const bool refused = onClick_(hashtagIdx);
  if (refused || !self.As<UI_ContentsUnit_MakeWorld_HashTagItem>()) return;
  const bool wasOn = IsOn();
  if (objOn) objOn->SetActive(!wasOn);
  if (objOff) objOff->SetActive(wasOn);
}

std::unique_ptr<GameObject> UI_ContentsUnit_MakeWorld_HashTagItem::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kChipSize;
  root->AddComponent<platform::Image>();
  auto* button = root->AddComponent<platform::Button>();
  GameObject* on = parts::Place("On", root.get(), {}, kChipSize);
  on->AddComponent<platform::Image>();
  GameObject* off = parts::Place("Off", root.get(), {}, kChipSize);
  off->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_MakeWorld_HashTagItem>();
  view->rtRoot = &root->transform();
  view->btn = button;
  view->objOn = on;
  view->txtOn = parts::Label("TxtOn", on);
  view->objOff = off;
  view->txtOff = parts::Label("TxtOff", off);
  on->SetActive(false);
  return root;
}

}  // namespace UI
