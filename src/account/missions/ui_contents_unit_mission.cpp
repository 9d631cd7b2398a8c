/*
 * Shows one mission row, either from the server's count for the week or, when there is none, from
 * the table entry alone. Both SetData overloads write the texts and the bar and then end in
 * SetCompleted, which holds the completed look and the flag that IsCompleted returns.
 * BuildTemplate makes the widgets they write to.
 */
#include "account/missions/ui_contents_unit_mission.h"

#include <string>

#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 200};
constexpr Vector2 kTitlePlace{-120, 50};
constexpr Vector2 kTitleSize{700, 50};
constexpr Vector2 kRewardPlace{-120, 0};
constexpr Vector2 kRewardSize{700, 40};
constexpr Vector2 kBarPlace{-120, -55};
constexpr Vector2 kBarSize{700, 20};
// Shares its y of -55 with the bar, so the count stands level with it.
constexpr Vector2 kProgressPlace{360, -55};
constexpr Vector2 kProgressSize{200, 40};
constexpr Vector2 kCompletePlace{360, 40};
constexpr Vector2 kCompleteSize{200, 60};

}  // namespace

void UI_ContentsUnit_Mission::SetData(const MissionStructure& data) {
  if (txtTitle) txtTitle->text = data.mission_nm;
  if (txtReward) txtReward->text = TxtMgr::Get("Achieve_Table_my_point", data.mission_exp);
  // With 3 of 5 the bar is at 0.6 and the text reads "3/5"; with 5 or 7 of 5 the bar is full and
  // the text empty. A count and target both 0 take the else branch too, which keeps 0/0 out of the
  // division.
  if (data.week_cnt < data.mission_cnt) {
    if (sldProgress) sldProgress->SetValue(static_cast<float>(data.week_cnt) / static_cast<float>(data.mission_cnt));
    if (txtProgress) txtProgress->text = platform::text::Format("{0}/{1}", data.week_cnt, data.mission_cnt);
    SetCompleted(false);
  } else {
    if (sldProgress) sldProgress->SetValue(1);
    if (txtProgress) txtProgress->text.clear();
    SetCompleted(true);
  }
}

void UI_ContentsUnit_Mission::SetData(const MISSION_DATA& data) {
  if (txtTitle) txtTitle->text = TxtMgr::Get(std::string(data.name));
  if (txtReward) txtReward->text = TxtMgr::Get("Achieve_Table_my_point", data.exp);
  if (sldProgress) sldProgress->SetValue(0);
  if (txtProgress) txtProgress->text = platform::text::Format("0/{0}", data.count);
  SetCompleted(false);
}

// Sets both looks in full, since the page reuses rows: a row that was complete must lose its
// colour, mark and text when it next shows an open mission.
void UI_ContentsUnit_Mission::SetCompleted(bool isCompleted) {
  isCompleted_ = isCompleted;
  if (imgBg) imgBg->color = isCompleted ? COLOR_COMPLETE : COLOR_DEFAULT;
  if (objComplete) objComplete->SetActive(isCompleted);
  if (txtComplete) txtComplete->text = isCompleted ? TxtMgr::Get("Complete_2") : std::string();
}

std::unique_ptr<GameObject> UI_ContentsUnit_Mission::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* row = root->AddComponent<UI_ContentsUnit_Mission>();
  row->imgBg = root->AddComponent<platform::Image>();
  row->imgBg->color = COLOR_DEFAULT;
  GameObject* r = root.get();
  row->txtTitle = parts::SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  row->txtReward = parts::SizedLabel("TxtReward", r, kRewardPlace, kRewardSize);
  row->sldProgress = parts::Place("Progress", r, kBarPlace, kBarSize)->AddComponent<platform::Slider>();
  row->txtProgress = parts::SizedLabel("TxtProgress", r, kProgressPlace, kProgressSize);
  row->objComplete = parts::Place("ObjComplete", r, kCompletePlace, kCompleteSize);
  // A child of objComplete, so it is hidden and shown with it.
  row->txtComplete = parts::Label("TxtComplete", row->objComplete);
  // Matches isCompleted_, which starts as false.
  row->objComplete->SetActive(false);
  return root;
}

}  // namespace UI
