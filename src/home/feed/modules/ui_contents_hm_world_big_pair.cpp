/*
 * Shows world records in a fixed row of card slots and routes taps onward: a card opens its world,
 * the see-more button pushes the full list over the current state. BuildTemplate makes the slots
 * and sets the widget pointers that the other methods test for null. Initialize gives each card
 * the game UI and its click handler, after which SetData can fill them. The key saved by SetData
 * and the text on the title label are what the see-more handler passes on.
 */
#include "home/feed/modules/ui_contents_hm_world_big_pair.h"

#include <algorithm>

#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "home/home_tab_state_param.h"
#include "home/original/state_original_world_list.h"
#include "home/world_home_opener.h"
#include "kit/world/ui_contents_unit_world_mid.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1080, 660};
constexpr float kSpacing = 40;
constexpr platform::Vector2 kSeemoreSize{160, 60};
}  // namespace

void UI_Contents_HM_World_Big_Pair::Awake() {
  if (txtSeemoreBtn) txtSeemoreBtn->text = TxtMgr::Get("Btn_SeeMore");
  if (btnSeemore) btnSeemore->onClick().Subscribe(lifetime(), [this] { OnClickSeemore(); });
}

void UI_Contents_HM_World_Big_Pair::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  for (auto* unit : units) {
    if (!unit) continue;
    unit->InitAfterCreation(iGameUi);
    unit->onClick = [this](int world_key) { OnClickUnit(world_key); };
  }
}

void UI_Contents_HM_World_Big_Pair::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
}

void UI_Contents_HM_World_Big_Pair::SetData(int key, const std::vector<WorldViewStructure>& datas) {
  hometab_key = key;
  // Bounds the fill by both sides: three records on two slots give 2, one record gives 1 and slot
  // 1 hides.
  const size_t shown = std::min(datas.size(), units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    UI_ContentsUnit_World_Mid* unit = units[i];
    if (!unit) continue;
    if (i >= shown) {
      unit->gameObject().SetActive(false);
      continue;
    }
    unit->SetData(datas[i]);  // shows the card, then rents its cover
    unit->SetJoinState(eWorldJoinState::Disable);
  }
}

// These cards open any world they show, key 0 included, as the full list does.
void UI_Contents_HM_World_Big_Pair::OnClickUnit(int world_key) { WorldHomeOpener::Open(iGame, world_key, false); }

void UI_Contents_HM_World_Big_Pair::OnClickSeemore() {
  if (!iGame) return;
  auto param = std::make_shared<HomeTabStateParam>();
  param->hometab_key = hometab_key;
  // The title is read back from the label, so the list gets what is on screen at the time of the
  // tap.
  param->title = txtTitle ? txtTitle->text : std::string();
  PushOverCurrent<GameState::StateOriginalWorldList>(*iGame, param);
}

// hometab_key keeps its value until the next SetData overwrites it.
void UI_Contents_HM_World_Big_Pair::Clear() {
  AbstractHomeModule::Clear();
  for (auto* unit : units)
    if (unit) unit->ReturnCell();
}

std::unique_ptr<platform::GameObject> UI_Contents_HM_World_Big_Pair::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_HM_World_Big_Pair>();
  // Places count from the centre: top is 330, so the button's centre lands at (460, 300), flush
  // with the upper right corner.
  const float top = kSize.y / 2;
  view->txtTitle = parts::Label("TxtTitle", root.get(), {0, top - 40});
  view->btnSeemore =
      parts::TextButton("BtnSeemore", root.get(), {kSize.x / 2 - kSeemoreSize.x / 2, top - kSeemoreSize.y / 2},
                        kSeemoreSize, view->txtSeemoreBtn);
  for (int i = 0; i < kSlotCount; ++i) {
    auto* unit = UI_ContentsUnit_World_Mid::BuildUnder(root.get(), "Unit" + std::to_string(i + 1));
    const platform::Vector2 card = unit->transform().sizeDelta;
    // Centres the row: for a card width w the total is 2w + 40, which puts the two card centres at
    // -(w/2 + 20) and w/2 + 20.
    const float width = card.x * kSlotCount + kSpacing * (kSlotCount - 1);
    unit->transform().anchoredPosition = {-width / 2 + card.x / 2 + i * (card.x + kSpacing), -top + card.y / 2};
    view->units.push_back(unit);
  }
  return root;
}

}  // namespace UI
