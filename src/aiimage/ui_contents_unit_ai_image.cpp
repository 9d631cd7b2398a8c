/*
 * Shows a downloaded picture in a cell that can be selected and tapped, and places two such cells
 * side by side. SetData remembers the address, stops the running download and starts a new one on
 * the host; its callback ends in Shown, which swaps the picture or tints the old one. Init has to
 * come before SetData, because a cell without a host downloads nothing. Selection and taps are
 * independent of the download.
 */
#include "aiimage/ui_contents_unit_ai_image.h"

#include <utility>

#include "app/host/i_game.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"

namespace UI {

using platform::GameObject;
using platform::Vector2;

namespace {

// The frame is this much larger than the picture on every side.
constexpr float kFrameWidth = 6;

}  // namespace

void UI_ContentsUnit_AIimage::Awake() {
  Base::Awake();
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(*this);
    });
}

void UI_ContentsUnit_AIimage::Init(IGameUI* ui) { Base::InitAfterCreation(ui); }

void UI_ContentsUnit_AIimage::SetData(const std::string& url) {
  url_ = url;
  // Stopped before the host is checked, so that the old answer cannot arrive under the new address
  // even when no new download can start.
  download_.Stop();
  if (!iGameUI) return;
  download_.Start(iGameUI->SurrogateMono(), url,
                  [this, url](std::shared_ptr<platform::Texture> texture, const std::string& failure) {
                    if (!texture)
                      Debug::LogErrorFormat("<color=red>[ERROR - Download Texture] - url:{0} => {1}</color>", url,
                                            failure);
                    Shown(std::move(texture), failure);
                  });
}

void UI_ContentsUnit_AIimage::Shown(std::shared_ptr<platform::Texture> texture, const std::string& /*failure*/) {
  if (!imgMain) return;
  // The texture is left alone on failure, so Texture() goes on returning the earlier picture while
  // URL() already gives the address that failed.
  if (!texture) {
    imgMain->color = Common::Globals::IMG_LOADING_COLOR;
    return;
  }
  // White shows the picture in its own colours. It must be set again here because the template or
  // an earlier failure left the loading colour.
  imgMain->color = platform::Color::White();
  imgMain->texture = std::move(texture);
}

void UI_ContentsUnit_AIimage::SetSelected(bool isSelected) {
  if (objSelected) objSelected->SetActive(isSelected);
}

std::shared_ptr<platform::Texture> UI_ContentsUnit_AIimage::Texture() const {
  return imgMain ? imgMain->texture : nullptr;
}

std::unique_ptr<GameObject> UI_ContentsUnit_AIimage::BuildTemplate(Vector2 size) {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = size;
  GameObject* r = root.get();
  // Behind the picture, so that only its edge shows around it.
  GameObject* frame = GameObject::Create("ObjSelected", r);
  // The extra width counts twice, once for each side: a 400 wide cell gets a 412 wide frame.
  frame->transform().sizeDelta = {size.x + 2 * kFrameWidth, size.y + 2 * kFrameWidth};
  frame->AddComponent<platform::Image>()->raycastTarget = false;
  frame->SetActive(false);
  GameObject* picture = GameObject::Create("ImgMain", r);
  picture->transform().Stretch();
  auto* image = picture->AddComponent<platform::RawImage>();
  image->color = Common::Globals::IMG_LOADING_COLOR;
  // Created last and stretched, so the button lies over the picture and covers the whole cell.
  GameObject* button = GameObject::Create("BtnMain", r);
  button->transform().Stretch();
  auto* btn = button->AddComponent<platform::Button>();
  auto* cell = root->AddComponent<UI_ContentsUnit_AIimage>();
  cell->btnMain = btn;
  cell->imgMain = image;
  cell->objSelected = frame;
  return root;
}

// Returns null without a parent. Otherwise the parent takes over the tree, and the caller gets a
// plain pointer that is valid as long as the cell stays in it.
UI_ContentsUnit_AIimage* UI_ContentsUnit_AIimage::BuildUnder(GameObject* parent, std::string name, Vector2 position,
                                                             Vector2 size) {
  if (!parent) return nullptr;
  std::unique_ptr<GameObject> tree = BuildTemplate(size);
  tree->SetName(std::move(name));
  tree->transform().anchoredPosition = position;
  return parent->Adopt(std::move(tree))->GetComponent<UI_ContentsUnit_AIimage>();
}

void UI_ContentsUnit_AIimage_Pair::Init(IGameUI* ui) {
  if (unitLeft) unitLeft->Init(ui);
  if (unitRight) unitRight->Init(ui);
}

UI_ContentsUnit_AIimage_Pair* UI_ContentsUnit_AIimage_Pair::BuildUnder(GameObject* parent, std::string name,
                                                                       Vector2 position, Vector2 cellSize, float gap) {
  if (!parent) return nullptr;
  GameObject* root = GameObject::Create(std::move(name), parent);
  root->transform().sizeDelta = {2 * cellSize.x + gap, cellSize.y};
  root->transform().anchoredPosition = position;
  auto* pair = root->AddComponent<UI_ContentsUnit_AIimage_Pair>();
  // Distance from the middle of the pair to the middle of a cell. With cells 400 wide and a gap of
  // 20 it is 210, so the left cell spans -410 to -10 and the right one 10 to 410, which fills the
  // root's width of 820.
  const float offset = (cellSize.x + gap) / 2;
  pair->unitLeft = UI_ContentsUnit_AIimage::BuildUnder(root, "UnitLeft", {-offset, 0}, cellSize);
  pair->unitRight = UI_ContentsUnit_AIimage::BuildUnder(root, "UnitRight", {offset, 0}, cellSize);
  return pair;
}

}  // namespace UI
