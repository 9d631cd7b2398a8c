/*
 * Passes a tap to the handler given at set-up and flips the chip's look unless the answer is true.
 * ForceActiveTrue switches the chip on without asking, which is how a saved selection is restored.
 */
#include "world/community/make/ui_contents_unit_make_world_hash_tag_item.h"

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
  SetLabel("# " + hashtag, kWidthPadding);
  // Every set-up starts the chip off, so a saved selection has to be applied after it.
  ShowOn(false);
}

void UI_ContentsUnit_MakeWorld_HashTagItem::ForceActiveTrue() { ShowOn(true); }

void UI_ContentsUnit_MakeWorld_HashTagItem::OnClickChip() {
  // Without a handler a tap changes nothing, not even the look.
  if (!onClick_) return;
  // The handler may rebuild the picker; the chip reads its own looks only while it still lives.
  platform::OwnerRef self = Ref();
  const bool refused = onClick_(hashtagIdx);
  if (refused || !self.As<UI_ContentsUnit_MakeWorld_HashTagItem>()) return;
  ShowOn(!IsOn());
}

std::unique_ptr<GameObject> UI_ContentsUnit_MakeWorld_HashTagItem::BuildTemplate() {
  return BuildChipTemplate<UI_ContentsUnit_MakeWorld_HashTagItem>(kTypeName, kChipSize);
}

}  // namespace UI
