#include "kit/reading/ui_contents_novel_page2_1.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"
#include "services/world/globals.h"
#include "services/world/manage_world_category_detail_state_param.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// original_type of a world record.
constexpr int32_t kOfficialWorld = 1;
constexpr int32_t kContractWorld = 2;

constexpr Vector2 kCardSize{960, 200};
constexpr Vector2 kPicturePlace{-380, 0};
constexpr Vector2 kPictureSize{160, 160};
constexpr Vector2 kBadgePlace{-200, 50};
constexpr Vector2 kBadgeSize{120, 40};
constexpr Vector2 kGradePlace{-40, 0};
constexpr Vector2 kGradeSize{40, 40};
constexpr Vector2 kTitlePlace{100, 0};
constexpr Vector2 kTitleSize{560, 50};
constexpr Vector2 kGuidePlace{100, -60};
constexpr Vector2 kGuideSize{560, 40};

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void UI_Contents_NovelPage2_1::Awake() {
  Base::Awake();
  if (btnGotoWorld)
    btnGotoWorld->onClick().Subscribe(lifetime(), [this] {
      if (worldKey_ == 0) return;
      if (auto tap = onClickGotoWorld) tap(worldKey_);
    });
}

void UI_Contents_NovelPage2_1::OnDestroy() {
  picture_.Return(imgWorld);
  Base::OnDestroy();
}

void UI_Contents_NovelPage2_1::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  picture_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_Contents_NovelPage2_1::SetData(const ManageWorldCategoryDetailStateParam& param) {
  worldKey_ = param.worldKey;
  picture_.Return(imgWorld);
  picture_.Load(imgWorld, param.worldimg_url, Ref(), kPictureMaxSize, [this] {
    if (fitterWorld) fitterWorld->SetAspectRatioFitter();
  });
  const bool official = param.original_type == kOfficialWorld;
  const bool contract = param.original_type == kContractWorld;
  SetShown(objOfficial, official);
  SetShown(objContract, contract);
  SetShown(objNormal, !official && !contract);
  if (txtLevel) txtLevel->text = TxtMgr::Get("Level_Lv_Lower", param.world_lv);
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetWorldGradeSprite(param.world_lv);
  // A blocked world shows its mark where the title stands.
  const bool blocked = param.world_block_type != 0;
  SetShown(objBlock, blocked);
  if (txtTitle) {
    txtTitle->gameObject().SetActive(!blocked);
    txtTitle->text = param.worldTitle;
  }
  if (txtGuide) txtGuide->text = TxtMgr::Get("World_Shortcut_Guide_F_Category");
}

std::unique_ptr<GameObject> UI_Contents_NovelPage2_1::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCardSize;
  root->AddComponent<platform::Image>()->raycastTarget = false;
  auto* card = root->AddComponent<UI_Contents_NovelPage2_1>();
  GameObject* r = root.get();
  // First, so that the parts above it take no taps from it: the whole card is the button.
  GameObject* tap = GameObject::Create("BtnGotoWorld", r);
  tap->transform().Stretch();
  card->btnGotoWorld = tap->AddComponent<platform::Button>();

  card->imgWorld = parts::WebPicture("ImgWorld", r, kPicturePlace, kPictureSize, card->fitterWorld);
  card->imgWorld->color = Common::Globals::IMG_LOADING_COLOR;
  card->objOfficial = &(parts::Icon("ObjOfficial", r, kBadgePlace, kBadgeSize)->gameObject());
  card->objContract = &(parts::Icon("ObjContract", r, kBadgePlace, kBadgeSize)->gameObject());
  card->objNormal = parts::Place("ObjNormal", r, kBadgePlace, kBadgeSize);
  card->txtLevel = parts::SizedLabel("TxtLevel", card->objNormal, {}, kBadgeSize);
  card->imgGrade = parts::Icon("ImgGrade", card->objNormal, kGradePlace, kGradeSize);
  card->txtTitle = parts::SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  card->objBlock = &(parts::Icon("ObjBlock", r, kTitlePlace, kTitleSize)->gameObject());
  card->objBlock->SetActive(false);
  card->txtGuide = parts::SizedLabel("TxtGuide", r, kGuidePlace, kGuideSize);
  return root;
}

}  // namespace UI
