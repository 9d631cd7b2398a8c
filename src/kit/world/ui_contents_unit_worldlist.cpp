/*
 * Fills the wide list row of a world and refills it whenever the list reuses it. Awake subscribes
 * the buttons once, Init says whether the row belongs to the owner's list, and OnUpdateScroll then
 * writes everything that depends on the record. Because a row is reused, each flag is set both
 * ways and not merely switched on. BuildTemplate lays out the row with its optional marks mostly
 * hidden.
 */
#include "kit/world/ui_contents_unit_worldlist.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/states/abstract_game_state.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/i_novel_world_choice.h"
#include "kit/world/world_card_texts.h"
#include "services/world/globals.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1000, 220};
constexpr float kPictureSide = 200;
constexpr platform::Vector2 kBadgeSize{120, 40};
constexpr platform::Vector2 kEditSize{120, 80};
constexpr platform::Vector2 kRestrictSize{200, 40};
constexpr platform::Vector2 kSelectSize{60, 60};

// nullptr means that no label is shown, which covers type 0 and unknown types alike.
const char* RestrictKeyOf(int block_type) {
  if (block_type == 1) return "Blocked_Auto_Short";
  if (block_type == 2) return "Blocked_Admin_Short";
  return nullptr;
}

}  // namespace

void UI_ContentsUnit_Worldlist::Awake() {
  LoopCellBase::Awake();
  if (imgThumbnail) imgThumbnail->color = Common::Globals::IMG_LOADING_COLOR;
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      // worldKey is read at the time of the tap, so a single subscription serves whichever world
      // the row shows by then.
      if (onClick) onClick(worldKey);
    });
  if (btnEdit)
    btnEdit->onClick().Subscribe(lifetime(), [this] {
      if (onClickEdit) onClickEdit(worldKey);
    });
  if (objRestrict) objRestrict->SetActive(false);
}

void UI_ContentsUnit_Worldlist::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

// Call it before OnUpdateScroll: the flag takes effect only when the row is next filled.
void UI_ContentsUnit_Worldlist::Init(IGameUI* ui, bool ownWorld) {
  isOwnWorld = ownWorld;
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_Worldlist::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  auto record = data ? data->Data<WorldViewStructure>() : nullptr;
  // Without a WorldViewStructure the row keeps its earlier key and content; only index has moved
  // on.
  if (!record) return;
  if (!iWorldStorage && iUI) iWorldStorage = iUI->GetWorld<IWorldStorage>();
  // The state stack is reached by casting the UI object across to IGameState. It is kept once
  // found; a failed cast gives null and is tried again on the next fill.
  if (!states_) states_ = dynamic_cast<IGameState*>(iUI ? iUI : iGameUI);
  worldKey = record->world_key;
  poolUnit.Load(iWorldStorage, imgThumbnail, record->img_url, kMaxImageSize);
  if (textTitle) textTitle->text = record->title;
  const bool personal = record->personal_type == 1;
  if (objPersional) objPersional->SetActive(personal);
  if (objMembers) objMembers->SetActive(!personal);
  const bool original = record->original_type == 1;
  const bool contract = record->original_type == 2;
  // The personal mark wins: a personal world shows no badge, whatever its original_type.
  if (objOriginal) objOriginal->SetActive(!personal && (original || contract));
  if (objOriginalBg) objOriginalBg->SetActive(original);
  if (objContractUserBg) objContractUserBg->SetActive(contract);
  if (textOriginal) {
    textOriginal->text = TxtMgr::Get(contract ? "Fablemoor_With" : "Fablemoor_Original");
    textOriginal->color = contract ? kDefaultColor : platform::Color::White();
  }
  // For a personal world the old text may stay, as objMembers around it is hidden.
  if (textMemberCount && !personal)
    textMemberCount->text = WorldCardTexts::UserCount(original || contract, record->usercnt, record->limitcnt);
  if (textSummary) {
    textSummary->gameObject().SetActive(!isOwnWorld);
    textSummary->text = record->content;
  }
  if (btnEdit) btnEdit->gameObject().SetActive(isOwnWorld);
  // Needs the worldKey set above; any earlier, it would test the world this row showed before.
  if (objSelect) objSelect->SetActive(IsChosenInNovelWizard());
  const char* restrictKey = RestrictKeyOf(record->block_type);
  if (objRestrict) objRestrict->SetActive(restrictKey != nullptr);
  if (restrictKey && textRestrict) textRestrict->text = TxtMgr::Get(restrictKey);
}

bool UI_ContentsUnit_Worldlist::IsChosenInNovelWizard() const {
  // Null for any screen that offers no world choice, so there no row is marked.
  auto* step = states_ ? dynamic_cast<INovelWorldChoice*>(states_->CurrentState()) : nullptr;
  return step && step->IsChosenWorld(worldKey);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_Worldlist::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_Worldlist>();
  // Positions count from the row's centre: left is -500, the picture's centre -500 + 100 = -400,
  // and textX -500 + 200 + 200 = -100.
  const float left = -kSize.x / 2;
  view->imgThumbnail = Place("ImgThumbnail", root.get(), {left + kPictureSide / 2, 0}, {kPictureSide, kPictureSide})
                           ->AddComponent<platform::RawImage>();
  view->objSelect =
      Place("ObjSelect", root.get(), {left + kSelectSize.x / 2, kSize.y / 2 - kSelectSize.y / 2}, kSelectSize);
  view->objSelect->SetActive(false);
  const float textX = left + kPictureSide + 200;
  view->objOriginal = Place("ObjOriginal", root.get(), {textX, 70}, kBadgeSize);
  view->objOriginalBg = Place("ObjOriginalBg", view->objOriginal, {}, kBadgeSize);
  view->objContractUserBg = Place("ObjContractUserBg", view->objOriginal, {}, kBadgeSize);
  view->textOriginal = Label("TxtOriginal", view->objOriginal);
  // Hides the two backgrounds and the text with it, as they are its children.
  view->objOriginal->SetActive(false);
  view->textTitle = Label("TxtTitle", root.get(), {textX, 20});
  view->objMembers = Place("ObjMembers", root.get(), {textX, -30}, {200, 40});
  view->textMemberCount = Label("TxtMemberCount", view->objMembers);
  view->objPersional = Place("ObjPersonal", root.get(), {textX, -30}, {200, 40});
  view->objPersional->SetActive(false);
  view->textSummary = Label("TxtSummary", root.get(), {textX, -80});
  view->btnMain = Place("BtnMain", root.get(), {}, kSize)->AddComponent<platform::Button>();
  // Above the card's own button, so that it takes its taps.
  view->btnEdit = Place("BtnEdit", root.get(), {kSize.x / 2 - kEditSize.x / 2 - 20, 0}, kEditSize)
                      ->AddComponent<platform::Button>();
  view->btnEdit->gameObject().SetActive(false);
  view->objRestrict = Place("ObjRestrict", root.get(), {textX + 250, 70}, kRestrictSize);
  view->textRestrict = Label("TxtRestrict", view->objRestrict);
  return root;
}

}  // namespace UI
