/*
 * Turns one user level record into the badge, texts and experience bar of a cell, and builds the
 * object tree that holds those widgets. A record comes in either straight through SetData or as a
 * list row through OnUpdateScroll, which unpacks it and passes it on. The bar and both progress
 * texts are read from a single UserLevelProgress result, so they agree with each other.
 */
#include "account/levels/ui_contents_unit_user_mission_progress.h"

#include "app/host/i_game.h"
#include "app/views/card_parts.h"
#include "app/views/template_parts.h"
#include "kit/levels/level_progress.h"
#include "platform/text/format.h"

namespace UI {

void UI_ContentsUnit_UserMission_Progress::SetData(const UserLevelStructure& data) {
  if (imgGrade) imgGrade->sprite = iGameUI ? iGameUI->GetUserGradeSprite(data.lv) : nullptr;
  if (textGrade) textGrade->text = platform::text::Format("Lv.{0}", data.lv);
  const LevelProgress progress = UserLevelProgress(data.lv, data.exp);
  if (sliderExp) sliderExp->SetValue(progress.ratio);
  if (textExpPercentage) textExpPercentage->text = progress.percentText;
  if (textNextGrade) textNextGrade->text = progress.nextLevelText;
}

void UI_ContentsUnit_UserMission_Progress::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  // The host must be in place before SetData runs, because without iGameUI the badge sprite is set
  // to null.
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  // A null row, or one that yields no level record, leaves the widgets showing what they showed
  // before.
  if (std::shared_ptr<UserLevelStructure> level = data ? data->Data<UserLevelStructure>() : nullptr) SetData(*level);
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_UserMission_Progress::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {1000, kHeight};
  auto* unit = root->AddComponent<UI_ContentsUnit_UserMission_Progress>();
  platform::GameObject* r = root.get();
  unit->imgGrade = parts::Icon("ImgGrade", r, {-420, 40}, {60, 60});
  unit->textGrade = parts::SizedLabel("TextGrade", r, {-300, 40}, {160, 50});
  unit->textNextGrade = parts::SizedLabel("TextNextGrade", r, {100, 40}, {600, 50});
  unit->sliderExp = parts::Place("SliderExp", r, {-60, -40}, {800, 24})->AddComponent<platform::Slider>();
  unit->textExpPercentage = parts::SizedLabel("TextExpPercentage", r, {420, -40}, {120, 50});
  return root;
}

}  // namespace UI
