/*
 * Shows one world as a card and ties its picture to its visibility. Both record types go through
 * Show, which fills the texts and badges and keeps the URL; the picture is then rented by
 * LoadImage, either from OnEnable when the card is switched on or directly when it is already
 * active. OnDisable gives the picture back but keeps the URL, so a later enable can rent it again.
 */
#include "kit/world/ui_contents_unit_world.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/build_under.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {
constexpr float kPictureHeight = 200;
constexpr platform::Vector2 kBadgeSize{100, 36};
}  // namespace

void UI_ContentsUnit_World::Awake() {
  LoopCellBase::Awake();
  if (imgThumbnail) imgThumbnail->color = Common::Globals::IMG_LOADING_COLOR;
  if (textOriginal) textOriginal->text = TxtMgr::Get("Original");
  if (textContractUser) textContractUser->text = TxtMgr::Get("Fablemoor_With");
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(worldKey);
    });
}

void UI_ContentsUnit_World::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  Initialize(ui);
}

void UI_ContentsUnit_World::Initialize(IGameUI* ui) {
  // A null ui leaves the storage found earlier in place.
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_World::SetData(const Home_RecommendWorldStructure& data) {
  Show(data.world_key, data.img_url, data.title, data.original_type, data.lv, data.usercnt, data.content);
}

void UI_ContentsUnit_World::SetData(const WorldViewStructure& data) {
  Show(data.world_key, data.img_url, data.title, data.original_type, data.lv, data.usercnt, data.content);
}

void UI_ContentsUnit_World::SetData(std::nullopt_t) {
  // Without the URL, switching the object on again rents nothing.
  img_url.clear();
  poolUnit.Return();
  gameObject().SetActive(false);
}

void UI_ContentsUnit_World::Show(int world_key, const std::string& url, const std::string& title, int original_type,
                                 int lv, int usercnt, const std::string& content) {
  worldKey = world_key;
  img_url = url;
  if (textTitle) textTitle->text = title;
  if (objContractUser) objContractUser->SetActive(original_type == 2);
  if (objOriginal) objOriginal->SetActive(original_type == 1);
  // Types 1 and 2 have their own badges; another value, such as 0, shows the level, so exactly one
  // badge is visible.
  const bool ordinary = original_type != 1 && original_type != 2;
  if (objLevel) objLevel->SetActive(ordinary);
  if (ordinary && textLevel) textLevel->text = platform::text::Format("Lv.{0}", lv);
  if (textMemberCount) textMemberCount->text = ETCExtension::ToOriginalMemberCount(usercnt);
  if (textSummary) textSummary->text = content;
  // Calling LoadImage as well after switching the card on would load the same picture twice. A
  // card that is active itself but under a hidden parent loads nothing here; OnEnable does it once
  // the parent is shown.
  if (!gameObject().activeSelf())
    gameObject().SetActive(true);  // the enable hook rents the picture
  else if (isActiveAndEnabled())
    LoadImage();
}

void UI_ContentsUnit_World::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  if (auto record = data ? data->Data<WorldViewStructure>() : nullptr) SetData(*record);
}

void UI_ContentsUnit_World::LoadImage() {
  // An address without a value must still give back the earlier picture, or a reused card would go
  // on holding another world's.
  if (!ETCExtension::HasVaue(img_url)) {
    poolUnit.Return();
    if (imgThumbnail) imgThumbnail->color = Common::Globals::IMG_LOADING_COLOR;
    return;
  }
  poolUnit.Load(iWorldStorage, imgThumbnail, img_url, kMaxImageSize);
}

void UI_ContentsUnit_World::ReturnCell() {
  // Clearing the URL separates this from OnDisable: a returned card has nothing to load until it
  // is filled again.
  img_url.clear();
  poolUnit.Return();
}

void UI_ContentsUnit_World::OnEnable() { LoadImage(); }

void UI_ContentsUnit_World::OnDisable() { poolUnit.Return(); }

void UI_ContentsUnit_World::OnDestroy() { ReturnCell(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_World>();
  // Places count from the card's centre: top is 360 / 2 = 180, so the picture's centre lies at 180
  // - 100 = 80 and the title at 180 - 200 - 30 = -50.
  const float top = kSize.y / 2;
  view->imgThumbnail = Place("ImgThumbnail", root.get(), {0, top - kPictureHeight / 2}, {kSize.x, kPictureHeight})
                           ->AddComponent<platform::RawImage>();
  const platform::Vector2 badgeAt{-kSize.x / 2 + kBadgeSize.x / 2, top - kBadgeSize.y / 2};
  // The three badges share one place, which works because Show leaves one of them visible.
  view->objLevel = Place("ObjLevel", root.get(), badgeAt, kBadgeSize);
  view->textLevel = Label("TxtLevel", view->objLevel);
  view->objOriginal = Place("ObjOriginal", root.get(), badgeAt, kBadgeSize);
  view->textOriginal = Label("TxtOriginal", view->objOriginal);
  view->objOriginal->SetActive(false);
  view->objContractUser = Place("ObjContractUser", root.get(), badgeAt, kBadgeSize);
  view->textContractUser = Label("TxtContractUser", view->objContractUser);
  view->objContractUser->SetActive(false);
  view->textTitle = Label("TxtTitle", root.get(), {0, top - kPictureHeight - 30});
  view->textMemberCount = Label("TxtMemberCount", root.get(), {0, top - kPictureHeight - 80});
  view->textSummary = Label("TxtSummary", root.get(), {0, top - kPictureHeight - 130});
  view->btnMain = Place("BtnMain", root.get(), {}, kSize)->AddComponent<platform::Button>();
  return root;
}

UI_ContentsUnit_World* UI_ContentsUnit_World::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildUnderParent<UI_ContentsUnit_World>(parent, std::move(name));
}

}  // namespace UI
