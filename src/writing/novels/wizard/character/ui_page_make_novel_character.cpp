/*
 * Supplies the creation wizard's variant of the shared cell page, stacking a step header and a
 * guide line above the picker button and the list. BuildTemplate stores the pointers that Awake
 * and Set use, and both skip a part that is absent. Removal is immediate here: OnClickRemove
 * reports the record, then has the base class take the cell out of the list.
 */
#include "writing/novels/wizard/character/ui_page_make_novel_character.h"

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "kit/writing/ui_contents_make_novel_head.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kHeaderHeight = 200;
constexpr float kGuideHeight = 80;

}  // namespace

void UI_Page_MakeNovel_Character::Awake() {
  UI_Page_NovelCharacterCells::Awake();
  if (txtContentTitle) txtContentTitle->text = TxtMgr::Get("Make_Story_Guide_1");
}

void UI_Page_MakeNovel_Character::InitAfterCreation(IGameUI* ui) {
  UI_Page_NovelCharacterCells::InitAfterCreation(ui);
  if (!uiTopBar) return;
  uiTopBar->SetType(UI_Contents_MainMenuBar::eType::Type_MakeNovel);
  uiTopBar->SetPrevActive(true);
  uiTopBar->SetNextActive(true);
}

void UI_Page_MakeNovel_Character::Set(const std::string& world, const std::string& novel) {
  if (header) header->SetContents(eMakeNovelSteps::Character, world, novel);
}

void UI_Page_MakeNovel_Character::OnClickRemove(Unit* unit) {
  if (!unit || !unit->Data()) return;
  // Copied, not referenced: the callback may itself remove cells, and RemoveUnit disposes this
  // one, so the record must not depend on the cell.
  const StudioWorldBuildingData record = *unit->Data();
  if (onRemove) onRemove(record);
  RemoveUnit(unit);
}

std::unique_ptr<platform::GameObject> UI_Page_MakeNovel_Character::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_MakeNovel_Character>();
  view->header = UI_Contents_MakeNovel_Head::BuildUnder(root.get(), "Header");
  if (view->header) {
    platform::RectTransform& rt = view->header->transform();
    rt.anchorMin = rt.anchorMax = {0.5f, 1};
    // Centre of the header band: -(140 + 100) = -240, which spans 140 to 340 below the top.
    rt.anchoredPosition = {0, -(kTopBarHeight + kHeaderHeight / 2)};
  }
  view->txtContentTitle = parts::Label("TxtContentTitle", root.get(), {});
  platform::RectTransform& guide = view->txtContentTitle->gameObject().transform();
  guide.anchorMin = guide.anchorMax = {0.5f, 1};
  guide.anchoredPosition = {0, -(kTopBarHeight + kHeaderHeight + kGuideHeight / 2)};
  // Both bands count towards the offset: 200 + 80 = 280, so the picker button begins 420 below the
  // top, right under the guide line.
  BuildCells(root.get(), view, kHeaderHeight + kGuideHeight);
  return root;
}

}  // namespace UI
