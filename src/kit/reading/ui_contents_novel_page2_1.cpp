/*
 * Fills a tappable world card from either a category's state parameter or a book's page record.
 * Both SetData overloads reduce their input to one Shown value, and Show writes it to the widgets,
 * so the two sources cannot drift apart in how badges, title and block mark are chosen. Show also
 * keeps the world's key and block type, which the tap handler reads later to report the world,
 * explain the block or do nothing. The picture is rented: it goes back before each new load and
 * when the card is destroyed.
 */
#include "kit/reading/ui_contents_novel_page2_1.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/reading_messages.h"
#include "platform/text/format.h"
#include "services/world/globals.h"
#include "services/world/manage_world_category_detail_state_param.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

// original_type of a world record.
constexpr int32_t kOfficialWorld = 1;
// Any other original_type, such as 0 or 3, counts as an ordinary world.
constexpr int32_t kContractWorld = 2;
// world_block_type of a world record.
constexpr int32_t kBlockedAutomatically = 1;
// These two values choose the popup on a tap; hiding the title needs only a value other than 0.
constexpr int32_t kBlockedByAdmin = 2;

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

// Parts may be missing from a card, so a null object is skipped.
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

// Subscribes the button for the card's lifetime and writes the texts that do not depend on the
// world. The button must be assigned before this runs, or taps go unheard.
void UI_Contents_NovelPage2_1::Awake() {
  Base::Awake();
  if (btnGotoWorld) btnGotoWorld->onClick().Subscribe(lifetime(), [this] { OnClickGotoWorld(); });
  if (txtOriginal) txtOriginal->text = TxtMgr::Get("Original");
  if (txtBlock) txtBlock->text = TxtMgr::Get("Blocked_World");
}

void UI_Contents_NovelPage2_1::OnDestroy() {
  picture_.Return(imgWorld);
  Base::OnDestroy();
}

// The picture loader takes its storage from the UI here, so this belongs before the first SetData.
// Without a UI the storage is null.
void UI_Contents_NovelPage2_1::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  picture_.SetStorage(ui ? ui->GetWorld<IWorldStorage>() : nullptr);
}

void UI_Contents_NovelPage2_1::SetData(const ManageWorldCategoryDetailStateParam& param) {
  gameObject().SetActive(true);
  // The strings are passed by pointer and read only while Show runs, so nothing of the parameter
  // has to outlive this call.
  Show({param.worldKey, &param.worldimg_url, param.original_type, &param.worldTitle, param.world_lv,
        param.world_block_type, "World_Shortcut_Guide_F_Category"},
       iGameUI);
}

// Unlike the other overload this one leaves the card's active state alone and takes the grade
// sprite from the UI handed in.
void UI_Contents_NovelPage2_1::SetData(const BookPageStructure& data, IGameUI* ui) {
  Show({data.world_key, &data.world_img_url, data.original_type, &data.title, data.world_lv, data.world_block_type,
        "World_Shortcut_Guide_F_Story"},
       ui);
}

void UI_Contents_NovelPage2_1::Show(const Shown& world, IGameUI* ui) {
  worldKey_ = world.worldKey;
  // The old picture goes back before the next load, so a reused card does not go on showing the
  // previous world.
  picture_.Return(imgWorld);
  if (fitterWorld) fitterWorld->SetDefaultRatio();
  // The tint and the ratio wait for the picture, since the fitter was just put back to its default
  // for the time of the load.
  picture_.Load(imgWorld, *world.imageUrl, Ref(), kPictureMaxSize, [this] {
    if (imgWorld) imgWorld->color = COLOR_DEFAULT;
    if (fitterWorld) fitterWorld->SetAspectRatioFitter();
  });
  // Exactly one badge shows: type 1 gives official, 2 gives contract, and anything else gives the
  // normal badge.
  const bool official = world.originalType == kOfficialWorld;
  const bool contract = world.originalType == kContractWorld;
  SetShown(objOfficial, official);
  SetShown(objContract, contract);
  SetShown(objNormal, !official && !contract);
  if (layoutElement) layoutElement->preferredWidth = contract ? kContractWidth : kBadgeWidth;
  // Level and grade sit on the normal badge, so the other two kinds leave them untouched. Level 7
  // fills the {0} of the level text.
  if (!official && !contract) {
    if (txtLevel) txtLevel->text = TxtMgr::Get("Level_Lv_Lower", world.level);
    if (imgGrade && ui) imgGrade->sprite = ui->GetWorldGradeSprite(world.level);
  }
  // A blocked world shows its mark where the title stands.
  worldBlockType_ = world.blockType;
  // An unknown nonzero type also hides the title, though a tap on it then falls to the silent
  // default branch.
  const bool blocked = worldBlockType_ != 0;
  SetShown(objBlock, blocked);
  if (txtTitle) {
    txtTitle->gameObject().SetActive(!blocked);
    txtTitle->text = *world.title;
  }
  if (txtGuide) txtGuide->text = TxtMgr::Get(world.guideKey);
}

// Acts on the block type kept by the last Show: 1 and 2 open a popup if there is a UI, 0 reports
// the world, and other values are ignored.
void UI_Contents_NovelPage2_1::OnClickGotoWorld() {
  switch (worldBlockType_) {
    case kBlockedByAdmin:
      if (iGameUI)
        iGameUI->OpenPopupNormal(TxtMgr::Get("Title_Block_Admin_WorldLink"), TxtMgr::Get("Desc_Block_Admin_WorldLink"));
      return;
    case kBlockedAutomatically:
      if (iGameUI)
        iGameUI->OpenPopupNormal(TxtMgr::Get("Title_Block_Auto_WorldLink"), TxtMgr::Get("Desc_Block_Auto_WorldLink"));
      return;
    case 0:
      if (worldKey_ == 0) return;
      // The callback is copied before the call, so a handler that replaces or clears
      // onClickGotoWorld does not destroy the function being run.
      if (auto tap = onClickGotoWorld) tap(worldKey_);
      return;
    default:
      return;
  }
}

// Builds the tree in sibling order and wires each part into the card's fields. The caller owns the
// returned root.
std::unique_ptr<GameObject> UI_Contents_NovelPage2_1::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCardSize;
  root->AddComponent<platform::Image>()->raycastTarget = false;
  auto* card = root->AddComponent<UI_Contents_NovelPage2_1>();
  card->layoutElement = root->AddComponent<platform::LayoutElement>();
  GameObject* r = root.get();
  // First, so that the parts above it take no taps from it: the whole card is the button.
  GameObject* tap = GameObject::Create("BtnGotoWorld", r);
  tap->transform().Stretch();
  card->btnGotoWorld = tap->AddComponent<platform::Button>();

  card->imgWorld = parts::WebPicture("ImgWorld", r, kPicturePlace, kPictureSize, card->fitterWorld);
  card->imgWorld->color = Common::Globals::IMG_LOADING_COLOR;
  card->objOfficial = &(parts::Icon("ObjOfficial", r, kBadgePlace, kBadgeSize)->gameObject());
  card->txtOriginal = parts::SizedLabel("TxtOriginal", card->objOfficial, {}, kBadgeSize);
  card->objContract = &(parts::Icon("ObjContract", r, kBadgePlace, kBadgeSize)->gameObject());
  card->objNormal = parts::Place("ObjNormal", r, kBadgePlace, kBadgeSize);
  card->txtLevel = parts::SizedLabel("TxtLevel", card->objNormal, {}, kBadgeSize);
  card->imgGrade = parts::Icon("ImgGrade", card->objNormal, kGradePlace, kGradeSize);
  card->txtTitle = parts::SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  card->objBlock = &(parts::Icon("ObjBlock", r, kTitlePlace, kTitleSize)->gameObject());
  card->txtBlock = parts::SizedLabel("TxtBlock", card->objBlock, {}, kTitleSize);
  // The block mark stays hidden until Show has a blocked world to mark.
  card->objBlock->SetActive(false);
  card->txtGuide = parts::SizedLabel("TxtGuide", r, kGuidePlace, kGuideSize);
  return root;
}

}  // namespace UI
