/*
 * Shows up to five world cards in a fixed row under a title, an optional description and a
 * see-more button. BuildTemplate creates the slots once, Initialize gives them the game and their
 * tap handler, and each SetData goes through Fill, which writes every slot so nothing from the
 * previous fill remains. Taps on a card open that world's home, while the button calls whatever
 * handler is set.
 */
#include "home/feed/modules/ui_contents_hm_world.h"

#include <algorithm>
#include <optional>

#include "app/host/i_game.h"
#include "app/views/extension_methods.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "home/world_home_opener.h"
#include "kit/world/ui_contents_unit_world.h"

namespace UI {

namespace {
constexpr platform::Vector2 kSize{1080, 520};
constexpr float kSpacing = 20;
constexpr platform::Vector2 kSeemoreSize{160, 60};
}  // namespace

void UI_Contents_HM_World::Awake() {
  if (textSeemoreBtn) textSeemoreBtn->text = TxtMgr::Get("Btn_SeeMore");
  if (btnSeemore)
    btnSeemore->onClick().Subscribe(lifetime(), [this] {
      // The handler is looked up at the moment of the click, so it may be set or replaced after
      // Awake.
      if (onClickSeemore) onClickSeemore();
    });
}

void UI_Contents_HM_World::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  for (auto* unit : unitWorld) {
    if (!unit) continue;
    unit->Initialize(iGameUi);
    unit->onClick = [this](int world_key) { OnClickUnit(world_key); };
  }
}

void UI_Contents_HM_World::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (!textDesc) return;
  textDesc->text = desc;
  textDesc->gameObject().SetActive(ETCExtension::HasVaue(desc));
}

template <class Record>
void UI_Contents_HM_World::Fill(const std::vector<Record>& datas) {
  // Seven records fill the five slots and the last two are dropped; three records leave slots 3
  // and 4 with nullopt.
  const size_t shown = std::min(datas.size(), unitWorld.size());
  for (size_t i = 0; i < unitWorld.size(); ++i) {
    if (!unitWorld[i]) continue;
    if (i < shown)
      unitWorld[i]->SetData(datas[i]);
    else
      unitWorld[i]->SetData(std::nullopt);
  }
}

void UI_Contents_HM_World::SetData(const std::vector<Home_RecommendWorldStructure>& datas) { Fill(datas); }

void UI_Contents_HM_World::SetData(const std::vector<WorldViewStructure>& datas) { Fill(datas); }

void UI_Contents_HM_World::OnClickUnit(int world_key) { WorldHomeOpener::Open(iGame, world_key, true); }

void UI_Contents_HM_World::Clear() {
  AbstractHomeModule::Clear();
  // The slots stay in unitWorld, ready for the next SetData.
  for (auto* unit : unitWorld)
    if (unit) unit->ReturnCell();
}

std::unique_ptr<platform::GameObject> UI_Contents_HM_World::BuildTemplate() {
  using parts::Label;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_Contents_HM_World>();
  const float top = kSize.y / 2;
  view->textTitle = Label("TxtTitle", root.get(), {0, top - 40});
  view->textDesc = Label("TxtDesc", root.get(), {0, top - 90});
  view->btnSeemore =
      parts::TextButton("BtnSeemore", root.get(), {kSize.x / 2 - kSeemoreSize.x / 2, top - kSeemoreSize.y / 2},
                        kSeemoreSize, view->textSeemoreBtn);
  constexpr platform::Vector2 card = UI_ContentsUnit_World::kSize;
  // Five cards and the four gaps between them, 80 in total.
  const float width = card.x * kSlotCount + kSpacing * (kSlotCount - 1);
  for (int i = 0; i < kSlotCount; ++i) {
    auto* unit = UI_ContentsUnit_World::BuildUnder(root.get(), "UnitWorld" + std::to_string(i + 1));
    // Centres the row: the first card lies half the width to the left plus half a card, and index
    // 2 lands on x = 0. Cards stand on the module's bottom edge.
    unit->transform().anchoredPosition = {-width / 2 + card.x / 2 + i * (card.x + kSpacing), -top + card.y / 2};
    view->unitWorld.push_back(unit);
  }
  return root;
}

}  // namespace UI
