/*
 * Fills a world card from one of two record types and manages the rental of its cover. SetData
 * writes the key, address and texts, then hands over to ShowAndLoad, which gets the cover loaded
 * either through the enable hook or directly. The cover is held only while the card is enabled:
 * disabling returns it but keeps the address, so enabling rents it again. InitAfterCreation has to
 * supply the storage before a cover can be rented from it.
 */
#include "kit/world/ui_contents_unit_world_original.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_card_texts.h"
#include "platform/log/debug.h"
#include "services/world/globals.h"

namespace UI {

namespace {
constexpr platform::Vector2 kCardSize{480, 520};
// Fixed for every card size, so BuildParts needs a card tall enough for the texts below it.
constexpr float kCoverHeight = 300;
}  // namespace

void UI_ContentsUnit_World_Original::Awake() {
  LoopCellBase::Awake();
  if (imgCover) imgCover->color = Common::Globals::IMG_LOADING_COLOR;
  if (textPersonal) textPersonal->text = TxtMgr::Get("Title_Personal_World");
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      // worldKey is read at tap time, so a reused cell reports the row it shows now.
      if (onClick) onClick(worldKey);
    });
}

void UI_ContentsUnit_World_Original::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_World_Original::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto record = data ? data->Data<WorldViewStructure>() : nullptr;
  if (!record) {
    // Without this a tap would report the world this cell showed before.
    worldKey = -1;
    Debug::LogErrorFormat("[{0}]: invalid data!", idx);
    return;
  }
  SetData(*record);
}

void UI_ContentsUnit_World_Original::SetData(const WorldViewStructure& data) {
  Data = data;
  worldKey = data.world_key;
  img_url = data.img_url;
  if (textTitle) textTitle->text = data.title;
  if (textSummary) textSummary->text = data.content;
  const bool personal = data.personal_type == 1;
  if (objPersional) objPersional->SetActive(personal);
  if (objMembers) objMembers->SetActive(!personal);
  // The count is skipped for a personal world, whose members part has just been hidden.
  if (!personal) SetUserCount(data.original_type == 1 || data.original_type == 2, data.usercnt, data.limitcnt);
  ShowAndLoad();
}

void UI_ContentsUnit_World_Original::SetData(const GetWorldListInHomeStructure& data) {
  worldKey = data.world_key;
  img_url = data.img_url;
  if (textTitle) textTitle->text = data.title;
  if (textSummary) textSummary->text = data.content;
  const bool personal = data.personal_type == 1;
  if (objPersional) objPersional->SetActive(personal);
  if (objMembers) objMembers->SetActive(!personal);
  SetUserCount(data.original_type == 1 || data.original_type == 2, data.usercnt, data.limitcnt);
  // Must stay last: activating the card can run LoadImage at once, and that reads img_url.
  ShowAndLoad();
}

void UI_ContentsUnit_World_Original::SetUserCount(bool isOriginalType, int count, int max) {
  if (textUserCount) textUserCount->text = WorldCardTexts::UserCount(isOriginalType, count, max);
}

// An inactive card is only activated, since loading here as well would ask for the cover twice. A
// card that is active itself but under a hidden parent does neither; its cover waits for OnEnable.
void UI_ContentsUnit_World_Original::ShowAndLoad() {
  if (!gameObject().activeSelf())
    gameObject().SetActive(true);  // the enable hook rents the cover
  else if (isActiveAndEnabled())
    LoadImage();
}

void UI_ContentsUnit_World_Original::LoadImage() {
  // A card without an address gives back the cover of its previous record instead of keeping it.
  if (!ETCExtension::HasVaue(img_url)) return ReturnPoolUnit();
  poolUnit.Load(iWorldStorage, imgCover, img_url, MaxImageSize());
}

void UI_ContentsUnit_World_Original::ReturnPoolUnit() {
  poolUnit.Return();
  if (imgCover) imgCover->color = Common::Globals::IMG_LOADING_COLOR;
}

void UI_ContentsUnit_World_Original::ReturnCell() {
  // Cleared so that enabling the pooled cell again does not rent the old cover.
  img_url.clear();
  ReturnPoolUnit();
}

void UI_ContentsUnit_World_Original::OnEnable() { LoadImage(); }

void UI_ContentsUnit_World_Original::OnDisable() { poolUnit.Return(); }

void UI_ContentsUnit_World_Original::OnDestroy() {
  img_url.clear();
  poolUnit.Return();
}

// Offsets run down from the top edge. For a height of 520 top is 260: the cover is centred at 110
// and ends at -40, the title sits at -70, the member line at -120 and the summary at -170.
void UI_ContentsUnit_World_Original::BuildParts(platform::GameObject& root, UI_ContentsUnit_World_Original& view,
                                                platform::Vector2 size) {
  using parts::Label;
  using parts::Place;
  root.transform().sizeDelta = size;
  const float top = size.y / 2;
  view.imgCover =
      Place("ImgCover", &root, {0, top - kCoverHeight / 2}, {size.x, kCoverHeight})->AddComponent<platform::RawImage>();
  view.textTitle = Label("TxtTitle", &root, {0, top - kCoverHeight - 30});
  view.objMembers = Place("ObjMembers", &root, {-size.x / 4, top - kCoverHeight - 80}, {size.x / 2, 40});
  view.textUserCount = Label("TxtUserCount", view.objMembers);
  // Takes the same place as the members part; SetData shows exactly one of the two.
  view.objPersional = Place("ObjPersonal", &root, {-size.x / 4, top - kCoverHeight - 80}, {size.x / 2, 40});
  view.textPersonal = Label("TxtPersonal", view.objPersional);
  view.objPersional->SetActive(false);
  view.textSummary = Label("TxtSummary", &root, {0, top - kCoverHeight - 130});
  view.btnMain = Place("BtnMain", &root, {}, size)->AddComponent<platform::Button>();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Original::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  BuildParts(*root, *root->AddComponent<UI_ContentsUnit_World_Original>(), kCardSize);
  return root;
}

}  // namespace UI
