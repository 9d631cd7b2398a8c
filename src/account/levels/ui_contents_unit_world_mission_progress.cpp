/*
 * Draws one world's level record into a list cell and builds the template that the level page's
 * scroll view uses for its world rows. OnUpdateScroll binds a row by taking the index, making sure
 * the host is set, then handing the unpacked record to SetData. The bar, percentage and next-level
 * line all come from one WorldLevelProgress result.
 */
#include "account/levels/ui_contents_unit_world_mission_progress.h"

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/template_parts.h"
#include "kit/levels/level_progress.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"

namespace UI {

void UI_ContentsUnit_WorldMission_Progress::SetData(const WorldLevelStructure& data) {
  if (textLevel) textLevel->text = platform::text::Format("Lv.{0}", data.lv);
  if (textTitle) textTitle->text = data.title;
  // The sprite is assigned even without a host, as null, so a reused cell does not keep the badge
  // of the world it showed before.
  if (imgLevel) imgLevel->sprite = iGameUI ? iGameUI->GetWorldGradeSprite(data.lv) : nullptr;
  const LevelProgress progress = WorldLevelProgress(data.lv, data.exp);
  if (sliderExp) sliderExp->SetValue(progress.ratio);
  if (textPercentage) textPercentage->text = progress.percentText;
  if (textNextLevel) textNextLevel->text = progress.nextLevelText;
}

void UI_ContentsUnit_WorldMission_Progress::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  // A row without a world record is logged and the cell keeps its earlier contents; the leading
  // placeholder rows carry no record either and are drawn by the precede cells.
  if (std::shared_ptr<WorldLevelStructure> world = data ? data->Data<WorldLevelStructure>() : nullptr)
    SetData(*world);
  else
    Debug::LogErrorFormat("UI_ContentsUnit_WorldMission_Progress - invalid data:{0}", idx);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_WorldMission_Progress::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kHeight};
  auto* unit = root->AddComponent<UI_ContentsUnit_WorldMission_Progress>();
  platform::GameObject* r = root.get();
  unit->imgLevel = parts::Icon("ImgLevel", r, {-420, 40}, {60, 60});
  unit->textLevel = parts::SizedLabel("TextLevel", r, {-300, 40}, {160, 50});
  unit->textTitle = parts::SizedLabel("TextTitle", r, {60, 40}, {520, 50});
  unit->textNextLevel = parts::SizedLabel("TextNextLevel", r, {100, -10}, {600, 40});
  unit->sliderExp = parts::Place("SliderExp", r, {-60, -60}, {800, 24})->AddComponent<platform::Slider>();
  unit->textPercentage = parts::SizedLabel("TextPercentage", r, {420, -60}, {120, 50});
  return root;
}

}  // namespace UI
