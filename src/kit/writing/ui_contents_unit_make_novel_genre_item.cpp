#include "kit/writing/ui_contents_unit_make_novel_genre_item.h"

namespace {

constexpr platform::Vector2 kItemSize{200, 72};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_MakeNovel_GenreItem::InitContentsUnit(int32_t genreKey, const std::string& genreName,
                                                           OnClick onClick) {
  genre_key = genreKey;
  onClick_ = std::move(onClick);
  SetLabel(genreName, kWidthPadding);
  SetSelected(false);
  // Bound once for the item's life: a grid built again must not toggle twice a tap.
  if (!isInitialized && btn) {
    isInitialized = true;
    btn->onClick().Subscribe(lifetime(), [this] { OnClickItem(); });
  }
}

void UI_ContentsUnit_MakeNovel_GenreItem::ForceActiveTrue() { SetSelected(true); }

void UI_ContentsUnit_MakeNovel_GenreItem::SetSelected(bool selected) { ShowOn(selected); }

void UI_ContentsUnit_MakeNovel_GenreItem::OnClickItem() {
  if (!onClick_) return;
  // The handler may take the grid away; the item reads its own looks only while it still lives.
  platform::OwnerRef self = Ref();
  const bool refused = onClick_(genre_key);
  if (refused || !self.As<UI_ContentsUnit_MakeNovel_GenreItem>()) return;
  SetSelected(!IsOn());
}

std::unique_ptr<GameObject> UI_ContentsUnit_MakeNovel_GenreItem::BuildTemplate() {
  return BuildChipTemplate<UI_ContentsUnit_MakeNovel_GenreItem>(kTypeName, kItemSize);
}

}  // namespace UI
