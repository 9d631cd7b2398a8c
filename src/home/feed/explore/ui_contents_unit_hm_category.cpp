/*
 * Fills a picture tile from one category record and passes taps on to whoever set onClick.
 * BuildTemplate makes the object tree and wires the widget pointers, Awake hooks the button, and
 * Init fetches the storage that SetData hands to the image loader, so Init belongs before SetData.
 * The picture is held through poolUnit until OnDestroy returns it.
 */
#include "home/feed/explore/ui_contents_unit_hm_category.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/tables/table_color.h"
#include "kit/cells/build_under.h"
#include "platform/scene/game_object.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr platform::Vector2 kImageSize{160, 160};
// A background colour that does not read as one shows the plain tile.
constexpr platform::Color kUnreadableColor{1, 1, 1, 1};

}  // namespace

void UI_ContentsUnit_HM_Category::Awake() {
  if (imageContent) imageContent->color = Common::Globals::IMG_LOADING_COLOR;
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      // The callback is looked up at the tap, not at the subscription, so an owner may set or
      // replace it after Awake has run.
      if (onClick) onClick(this);
    });
}

void UI_ContentsUnit_HM_Category::Init(IGame* game) {
  // A null game leaves the storage pointer as it was.
  if (game) iWorldStorage = game->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_HM_Category::SetData(const HomeModuleCategoryStucture& data, bool isTag) {
  Data = data;
  if (textTitle) textTitle->text = isTag ? "# " + data.title : data.title;
  // A tile that is filled again may still hold a picture, which is fitted at once; the callback
  // below fits the one that Load brings.
  if (poolUnit.IsHeld() && ratioFitter) ratioFitter->SetAspectRatioFitter();
  poolUnit.Load(iWorldStorage, imageContent, data.img_url, kMaxImageSize, true,
                [fitter = ratioFitter](platform::RawImage&) {
                  if (fitter) fitter->SetAspectRatioFitter();
                });
  // The record's colour is given without its hash sign: "FF8800" is parsed as "#FF8800".
  if (imageBg) imageBg->color = ParseTableColor("#" + data.color).value_or(kUnreadableColor);
}

void UI_ContentsUnit_HM_Category::OnDestroy() { poolUnit.Return(); }

std::unique_ptr<GameObject> UI_ContentsUnit_HM_Category::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* tile = root->AddComponent<UI_ContentsUnit_HM_Category>();
  GameObject* bg = parts::Place("ImageBg", root.get(), {}, kSize);
  tile->imageBg = bg->AddComponent<platform::Image>();
  tile->btnAction = bg->AddComponent<platform::Button>();
  GameObject* content = parts::Place("ImageContent", root.get(), {0, 20}, kImageSize);
  tile->imageContent = content->AddComponent<platform::RawImage>();
  tile->ratioFitter = content->AddComponent<ImageAspectRatioFitter>();
  // With a height of 240 the title sits at -240 / 2 + 30 = -90, 30 units above the bottom edge.
  tile->textTitle = parts::Label("TextTitle", root.get(), {0, -kSize.y / 2 + 30});
  return root;
}

UI_ContentsUnit_HM_Category* UI_ContentsUnit_HM_Category::BuildUnder(GameObject* parent, std::string name) {
  return BuildUnderParent<UI_ContentsUnit_HM_Category>(parent, std::move(name));
}

}  // namespace UI
