/*
 * Fills one recycled list row with a writer's record and manages the picture that goes with it.
 * OnUpdateScroll copies the nickname and level out of the row data, then either starts JobLoad or
 * falls back to ShowDefaultProfile. Both share poolUnit, which holds at most the current row's
 * picture until ReturnCell gives it back.
 */
#include "home/search/ui_contents_unit_search_writer.h"

#include "app/behaviours/image_aspect_ratio_fitter.h"
#include "app/host/game_manager.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "net/messages/shop_messages.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kSize{1000, 180};
constexpr Vector2 kProfileSize{140, 140};
constexpr Vector2 kTextSize{600, 40};
constexpr Vector2 kLevelSize{40, 40};

}  // namespace

void UI_ContentsUnit_Search_Writer::Awake() {
  LoopCellBase::Awake();
  // Subscribed once per cell. The nickname is read at the time of the tap, so a reused cell
  // reports the writer it shows then.
  if (btnCell)
    btnCell->onClick().Subscribe(lifetime(), [this] {
      if (onClick) onClick(nickName);
    });
}

void UI_ContentsUnit_Search_Writer::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_Search_Writer::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (iUI) {
    // Each is filled only if still unset, so values from InitAfterCreation stay.
    if (!iGameUI) iGameUI = iUI;
    if (!iGame) iGame = iUI;
    if (!iWorldStorage) iWorldStorage = iUI->GetWorld<IWorldStorage>();
  }
  std::shared_ptr<AuthorInfoStructure> writer = data ? data->Data<AuthorInfoStructure>() : nullptr;
  if (!writer) return;
  nickName = writer->nick_nm;
  if (textLevel) textLevel->text = platform::text::Format("Lv.{0}", writer->lv);
  if (textName) textName->text = writer->nick_nm;
  if (imgLevel && iUI) imgLevel->sprite = iUI->GetUserGradeSprite(writer->lv);
  if (writer->profile_url.empty()) {
    // The picture of the row shown before goes back first, then the default takes its place.
    poolUnit.Return();
    ShowDefaultProfile();
    return;
  }
  JobLoad(writer->profile_url);
}

void UI_ContentsUnit_Search_Writer::JobLoad(const std::string& url) {
  // The fitter is captured by itself, so the callback does not go through the cell.
  poolUnit.Load(iWorldStorage, texProfile, url, kMaxImageSize, false, [fitter = ratioFitter](platform::RawImage&) {
    if (fitter) fitter->SetAspectRatioFitter();
  });
  // A picture at hand is shown already; otherwise the default stands until one comes, and stays when none does.
  if (!poolUnit.IsHeld()) ShowDefaultProfile();
}

void UI_ContentsUnit_Search_Writer::ShowDefaultProfile() {
  if (!texProfile) return;
  auto* host = dynamic_cast<GameManager*>(iGame);
  // When iGame is not a GameManager the texture becomes null, which still removes the previous
  // row's picture.
  texProfile->texture = host ? host->GetTexture(kDefaultProfile) : nullptr;
  texProfile->color = platform::Color::White();
  if (ratioFitter) ratioFitter->SetDefaultRatio();
}

void UI_ContentsUnit_Search_Writer::ReturnCell() { poolUnit.Return(); }

std::unique_ptr<GameObject> UI_ContentsUnit_Search_Writer::BuildTemplate() {
  using parts::Label;
  using parts::Place;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  GameObject* r = root.get();
  auto* view = r->AddComponent<UI_ContentsUnit_Search_Writer>();
  // x is -500 + 70 + 20 = -410, so the picture spans -480 to -340 and leaves 20 at the row's left
  // edge.
  GameObject* profile = Place("TexProfile", r, {-kSize.x / 2 + kProfileSize.x / 2 + 20, 0}, kProfileSize);
  view->texProfile = profile->AddComponent<platform::RawImage>();
  view->ratioFitter = profile->AddComponent<ImageAspectRatioFitter>();
  view->imgLevel = Place("ImgLevel", r, {-220, 30}, kLevelSize)->AddComponent<platform::Image>();
  view->textLevel = Label("TxtLevel", r, {0, 30});
  view->textLevel->transform().sizeDelta = kTextSize;
  view->textName = Label("TxtName", r, {0, -30});
  view->textName->transform().sizeDelta = kTextSize;
  // Over the texts, so that a tap anywhere on the row reaches it.
  view->btnCell = Place("BtnCell", r, {}, kSize)->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
