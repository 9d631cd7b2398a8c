/*
 * Shows one banner record as a page: SetData copies the record and starts loading the picture, and
 * FitPicture sizes it through the callback given to the load. Awake looks up the parts the fitting
 * needs and wires the button, which passes the page itself to onClick. Initialize comes before
 * SetData because it sets the storage for the picture.
 */
#include "home/feed/ui_contents_unit_main_banner.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"

namespace UI {

namespace {

constexpr platform::Vector2 kPageSize{1080, 540};

}  // namespace

void UI_ContentsUnit_Main_Banner::Awake() {
  if (imgMain) {
    ratioFitter = imgMain->gameObject().GetComponent<platform::AspectRatioFitter>();
    imgMain->color = Common::Globals::IMG_LOADING_COLOR;
  }
  rt = &transform();
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      // The handler is copied before the call, so it stays alive even if onClick is replaced or
      // emptied while it runs.
      if (auto click = onClick) click(this);
    });
}

void UI_ContentsUnit_Main_Banner::Initialize(IGame* iGame) {
  picture_.SetStorage(iGame ? iGame->GetWorld<IWorldStorage>() : nullptr);
}

void UI_ContentsUnit_Main_Banner::SetData(const HomeModuleBannerStructure& data) {
  homeModuleData_ = data;
  // A record without an action keeps the one the page had.
  if (data.hometablist_type != 0) bannerType_ = data.hometablist_type;
  worldKey_ = data.world_key;
  url_ = data.link_url;
  picture_.Load(imgMain, data.img_url, Ref(), kImageMaxSize, [this] { FitPicture(); });
}

void UI_ContentsUnit_Main_Banner::FitPicture() {
  if (!imgMain || !rt) return;
  // The page's width is the fixed side and the height follows the picture's ratio, so this has to
  // wait for a loaded picture.
  Utilities::SetAspectRatioFitter(imgMain, platform::AspectRatioFitter::AspectMode::WidthControlsHeight,
                                  rt->rect().width, ratioFitter);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Main_Banner::BuildTemplate() {
  using platform::GameObject;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kPageSize;
  auto* page = root->AddComponent<UI_ContentsUnit_Main_Banner>();
  GameObject* image = GameObject::Create("ImgMain", root.get());
  image->transform().Stretch();
  page->imgMain = image->AddComponent<platform::RawImage>();
  // Added here so that Awake finds it on the picture's object and FitPicture can pass it on.
  image->AddComponent<platform::AspectRatioFitter>();
  // Over the picture, so that the whole page takes the tap.
  GameObject* button = GameObject::Create("BtnMain", root.get());
  button->transform().Stretch();
  page->btnMain = button->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
