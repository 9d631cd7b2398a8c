/*
 * Fills one ranking card from a record and manages the picture it holds on loan. Initialize comes
 * first, since it supplies the sprite source and binds the picture slot to the storage. SetData
 * then keeps a copy of the record, which outlives a disable: the picture goes back when the card
 * is disabled and is loaded again from that copy when it is enabled. ResetUnit drops both.
 */
#include "home/feed/modules/ui_contents_unit_character_rank.h"

#include "app/host/i_game.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "app/views/extension_methods.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "services/world/globals.h"

namespace UI {

namespace {

using parts::CoverButton;
using parts::Icon;
using parts::SizedLabel;
using parts::WebPicture;
using platform::GameObject;
using platform::Vector2;

// Places count from the card's centre. The frame, for example, spans x -340 to -240 and y 340 to
// 440, which leaves 10 to the card's edges at -350 and 450.
constexpr Vector2 kCardSize{700, 900};
constexpr Vector2 kPicturePlace{0, 120};
constexpr Vector2 kPictureSize{600, 600};
constexpr Vector2 kFramePlace{-290, 390};
constexpr Vector2 kFrameSize{100, 100};
constexpr Vector2 kNamePlace{0, -220};
constexpr Vector2 kDescPlace{0, -280};
constexpr Vector2 kGradePlace{-280, -350};
constexpr Vector2 kGradeSize{36, 36};
constexpr Vector2 kUserNamePlace{-100, -350};
constexpr Vector2 kCountPlace{200, -350};
constexpr Vector2 kTextSize{620, 50};
constexpr Vector2 kSmallTextSize{280, 40};
constexpr const char* kFrameFormat = "image_rank{0}";

}  // namespace

void UI_ContentsUnit_CharacterRank::Awake() {
  if (btnAction)
    btnAction->onClick().Subscribe(lifetime(), [this] {
      // onClick is read at the time of the tap, so it can be set or changed after Awake; while it
      // is empty a tap does nothing.
      if (onClick) onClick(this);
    });
}

void UI_ContentsUnit_CharacterRank::OnEnable() {
  // A card can be enabled before its first SetData or after a reset, and then has nothing to load.
  if (Data_) LoadImage();
}

void UI_ContentsUnit_CharacterRank::OnDisable() { ReturnPoolUnit(); }

void UI_ContentsUnit_CharacterRank::OnDestroy() { ResetUnit(); }

void UI_ContentsUnit_CharacterRank::Initialize(IGameUI* ui) {
  iGameUI = ui;
  // A null ui is accepted: the storage is then null as well, and SetData skips the sprites.
  iWorldStorage = ui ? ui->GetWorld<IWorldStorage>() : nullptr;
  poolUnit.Bind(iWorldStorage, imgMain, ratioFitter);
}

void UI_ContentsUnit_CharacterRank::SetData(const HomeModuleWorldDetailStructure& data) {
  Data_ = data;
  // The old picture goes back first, because LoadImage returns early for a record without a
  // picture and would leave it on the card.
  ReturnPoolUnit();
  LoadImage();
  if (txtName) txtName->text = data.title;
  if (txtDesc) txtDesc->text = data.intro;
  // Caps the frame number but not the printed rank: rank 2 uses image_rank2, while rank 9 uses
  // image_rank4 and still reads 9.
  const int frameRank = data.rank_Mod < kSharedFrameRank ? data.rank_Mod : kSharedFrameRank;
  if (imgFrame && iGameUI) imgFrame->sprite = iGameUI->GetSprite(platform::text::Format(kFrameFormat, frameRank));
  if (txtRank) txtRank->text = std::to_string(data.rank_Mod);
  if (imgGrade && iGameUI) imgGrade->sprite = iGameUI->GetUserGradeSprite(data.lv);
  if (txtUserName) txtUserName->text = data.nick_nm;
  // The count comes last, so a card without this label can leave here with the rest already
  // filled.
  if (!txtVoteCount) return;
  // The module kind decides which number is shown: like_cnt for the first kind, cnt for the
  // second, each with its own text.
  switch (data.type_Mod) {
    case eHomeModule::WorldDetail_Popular_Character_1:
      txtVoteCount->text = TxtMgr::Get("Char_Rank_1634", data.like_cnt);
      break;
    case eHomeModule::WorldDetail_Popular_Character_2:
      txtVoteCount->text = TxtMgr::Get("Char_Rank_1633", data.cnt);
      break;
    default:
      // Cleared so that a reused card does not keep the count of its previous record.
      txtVoteCount->text.clear();
      Debug::LogErrorFormat("[{0}] is not managed!", static_cast<int>(data.type_Mod));
      break;
  }
}

void UI_ContentsUnit_CharacterRank::LoadImage() {
  // A blank img_url would leave just the base address, which names no picture.
  if (!Data_ || ETCExtension::IsNullOrWhiteSpace(Data_->img_url)) return;
  poolUnit.Show(Common::Globals::ImageUrl() + Data_->img_url, kPictureMaxSize);
}

void UI_ContentsUnit_CharacterRank::ReturnPoolUnit() { poolUnit.Return(); }

void UI_ContentsUnit_CharacterRank::ResetUnit() {
  // With the record gone, a later OnEnable does not bring the picture back.
  Data_.reset();
  ReturnPoolUnit();
}

std::unique_ptr<GameObject> UI_ContentsUnit_CharacterRank::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kCardSize;
  root->AddComponent<platform::Image>();
  auto* card = root->AddComponent<UI_ContentsUnit_CharacterRank>();
  GameObject* r = root.get();
  // ratioFitter is handed over to be set along with the picture; Initialize later binds both to
  // the slot.
  card->imgMain = WebPicture("ImgMain", r, kPicturePlace, kPictureSize, card->ratioFitter);
  card->imgFrame = Icon("ImgFrame", r, kFramePlace, kFrameSize);
  // The number is a child of the frame, so it moves and hides with it.
  card->txtRank = parts::Label("TxtRank", &card->imgFrame->gameObject());
  card->txtName = SizedLabel("TxtName", r, kNamePlace, kTextSize);
  card->txtDesc = SizedLabel("TxtDesc", r, kDescPlace, kTextSize);
  card->imgGrade = Icon("ImgGrade", r, kGradePlace, kGradeSize);
  card->txtUserName = SizedLabel("TxtUserName", r, kUserNamePlace, kSmallTextSize);
  card->txtVoteCount = SizedLabel("TxtVoteCount", r, kCountPlace, kSmallTextSize);
  card->btnAction = CoverButton("BtnAction", r);
  return root;
}

UI_ContentsUnit_CharacterRank* UI_ContentsUnit_CharacterRank::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_ContentsUnit_CharacterRank>(parent, std::move(name));
}

}  // namespace UI
