#include "kit/writing/ui_contents_unit_make_novel_genre_item.h"

#include "app/views/template_parts.h"
#include "platform/scene/layout_rebuilder.h"

namespace {

constexpr platform::Vector2 kItemSize{200, 72};

}  // namespace

namespace UI {

using platform::GameObject;

void UI_ContentsUnit_MakeNovel_GenreItem::InitContentsUnit(int32_t genreKey, const std::string& genreName,
                                                           OnClick onClick) {
  genre_key = genreKey;
  onClick_ = std::move(onClick);
  if (txtOn) txtOn->text = genreName;
  if (txtOff) txtOff->text = genreName;
  if (txtOn) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOn->transform());
  if (txtOff) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(txtOff->transform());
  if (rtRoot && txtOn) rtRoot->sizeDelta.x = txtOn->preferredWidth() + kWidthPadding;
  SetSelected(false);
  // Bound once for the item's life: a grid built again must not toggle twice a tap.
  if (!isInitialized && btn) {
    isInitialized = true;
    btn->onClick().Subscribe(lifetime(), [this] { OnClickItem(); });
  }
}

void UI_ContentsUnit_MakeNovel_GenreItem::ForceActiveTrue() { SetSelected(true); }

void UI_ContentsUnit_MakeNovel_GenreItem::SetSelected(bool selected) {
  if (objOn) objOn->SetActive(selected);
  if (objOff) objOff->SetActive(!selected);
}

void UI_ContentsUnit_MakeNovel_GenreItem::OnClickItem() {
  if (!onClick_) return;
  // The handler may take the grid away; the item reads its own looks only while it still lives.
  platform::OwnerRef self = Ref();
  const bool refused = onClick_(genre_key);
  if (refused || !self.As<UI_ContentsUnit_MakeNovel_GenreItem>()) return;
  SetSelected(!IsOn());
}

std::unique_ptr<GameObject> UI_ContentsUnit_MakeNovel_GenreItem::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kItemSize;
  root->AddComponent<platform::Image>();
  auto* button = root->AddComponent<platform::Button>();
  GameObject* on = parts::Place("On", root.get(), {}, kItemSize);
  on->AddComponent<platform::Image>();
  GameObject* off = parts::Place("Off", root.get(), {}, kItemSize);
  off->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_ContentsUnit_MakeNovel_GenreItem>();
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
