/*
 * Supplies the editing variant of the shared cell page, with its own template, texts and bar,
 * while the list itself is run by the base class. BuildTemplate creates the tree and stores the
 * label pointers that Awake later fills. A tap on a cell's remove button arrives in OnClickRemove
 * and leaves through onRemove with the list untouched.
 */
#include "writing/novels/wizard/character/ui_page_edit_novel_character.h"

#include <string>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/scene/widgets.h"

namespace UI {

namespace {

constexpr float kGuideHeight = 120;

}  // namespace

void UI_Page_EditNovel_Character::Awake() {
  UI_Page_NovelCharacterCells::Awake();
  if (txtGuide_1) txtGuide_1->text = TxtMgr::Get("Edit_Novel_Char_1");
  if (txtGuide_2) txtGuide_2->text = TxtMgr::Get("Edit_Novel_Char_2");
}

void UI_Page_EditNovel_Character::InitAfterCreation(IGameUI* ui) {
  UI_Page_NovelCharacterCells::InitAfterCreation(ui);
  if (!uiTopBar) return;
  using eType = UI_Contents_MainMenuBar::eType;
  uiTopBar->SetType(eType::Btn_Back | eType::Txt_Title | eType::Btn_Complete);
  uiTopBar->SetTitle(TxtMgr::Get("Story_Edit_4_1"));
  uiTopBar->SetCompleteActive(true);
}

void UI_Page_EditNovel_Character::OnClickRemove(Unit* unit) {
  if (onRemove) onRemove(unit);
}

std::unique_ptr<platform::GameObject> UI_Page_EditNovel_Character::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().Stretch();
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Page_EditNovel_Character>();
  platform::GameObject* guides = parts::Place("Guides", root.get(), {}, {1080, kGuideHeight});
  guides->transform().anchorMin = guides->transform().anchorMax = {0.5f, 1};
  // The strip hangs from the top edge with its centre at -(140 + 60) = -200, so it covers 140 to
  // 260 below the top; passing the same height to BuildCells makes the picker button start where
  // the strip ends.
  guides->transform().anchoredPosition = {0, -(kTopBarHeight + kGuideHeight / 2)};
  view->txtGuide_1 = parts::Label("TxtGuide_1", guides, {0, 25});
  view->txtGuide_2 = parts::Label("TxtGuide_2", guides, {0, -25});
  BuildCells(root.get(), view, kGuideHeight);
  return root;
}

}  // namespace UI
