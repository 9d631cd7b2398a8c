/*
 * Fills a recycled list cell from its row: OnUpdateScroll checks the record, SetData stores the
 * key and loads the picture, and ReturnCell gives the picture back. InitAfterCreation has to run
 * before the first row, as it fetches the storage that the picture is loaded through.
 */
#include "home/feed/ui_contents_unit_hm_world_decorate.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"

namespace UI {

namespace {
constexpr platform::Vector2 kButtonSize{240, 70};
}  // namespace

void UI_ContentsUnit_HM_WorldDecorate::Awake() {
  LoopCellBase::Awake();
  if (txtBtnMain) txtBtnMain->text = TxtMgr::Get("Visit_World");
  if (btnMain)
    btnMain->onClick().Subscribe(lifetime(), [this] {
      // The key is read at the time of the tap, so one subscription serves whichever row the cell
      // shows.
      if (onClick) onClick(worldKey);
    });
}

void UI_ContentsUnit_HM_WorldDecorate::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  if (ui) iWorldStorage = ui->GetWorld<IWorldStorage>();
}

void UI_ContentsUnit_HM_WorldDecorate::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  auto record = data ? data->Data<WorldViewStructure>() : nullptr;
  if (!record) {
    // A reused cell must not keep the key of the row it showed before.
    worldKey = -1;
    Debug::LogErrorFormat("[{0}]: invalid data!", idx);
    return;
  }
  SetData(*record);
}

void UI_ContentsUnit_HM_WorldDecorate::SetData(const WorldViewStructure& data) {
  gameObject().SetActive(true);
  worldKey = data.world_key;
  poolUnit.Load(iWorldStorage, imgMain, data.img_url, kMaxImageSize);
}

void UI_ContentsUnit_HM_WorldDecorate::ReturnCell() { poolUnit.Return(); }

// Covers a cell that is destroyed while it still holds its picture.
void UI_ContentsUnit_HM_WorldDecorate::OnDestroy() { poolUnit.Return(); }

std::unique_ptr<platform::GameObject> UI_ContentsUnit_HM_WorldDecorate::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_ContentsUnit_HM_WorldDecorate>();
  view->imgMain = parts::Place("ImgMain", root.get(), {}, kSize)->AddComponent<platform::RawImage>();
  // The centre lies at -350 + 70 = -280, which leaves 35 between the button and the cell's lower
  // edge.
  view->btnMain =
      parts::TextButton("BtnMain", root.get(), {0, -kSize.y / 2 + kButtonSize.y}, kButtonSize, view->txtBtnMain);
  return root;
}

}  // namespace UI
