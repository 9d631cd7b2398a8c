#include "home/feed/modules/ui_contents_hm_character.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kModuleSize{1080, 1020};
constexpr Vector2 kTitlePlace{0, 470};
constexpr Vector2 kTitleSize{1000, 60};
// One card fills the row's viewport.
constexpr Vector2 kRowPlace{0, -30};
constexpr Vector2 kRowSize{700, 900};

}  // namespace

void UI_Contents_HM_Character::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  if (game) iFunction = game->GetWorld<IWorldFunction>();
}

void UI_Contents_HM_Character::SetParentScrollRect(CustomScrollRect* parent) {
  if (scrollRect) scrollRect->SetParentScrollRect(parent);
}

void UI_Contents_HM_Character::SetTitle(const std::string& title) {
  if (textTitle) textTitle->text = title;
}

void UI_Contents_HM_Character::SetData(eHomeModule type, const std::vector<HomeModuleWorldDetailStructure>& datas) {
  std::vector<UI_ContentsUnit_CharacterRank*> cards;
  for (size_t i = 0; i < datas.size(); ++i) {
    bool isNew = false;
    UI_ContentsUnit_CharacterRank* unit = units.Take(gameObject(), isNew);
    if (!unit) break;
    if (isNew) unit->Initialize(iGameUi);
    HomeModuleWorldDetailStructure record = datas[i];
    record.rank_Mod = static_cast<int32_t>(i) + 1;
    record.type_Mod = type;
    unit->SetData(record);
    unit->onClick = [this](UI_ContentsUnit_CharacterRank* card) { OnClickUnit(card); };
    cards.push_back(unit);
  }
  units.Show(cards);
}

void UI_Contents_HM_Character::OnClickUnit(UI_ContentsUnit_CharacterRank* unit) {
  if (!iFunction || !unit || !unit->Data()) return;
  iFunction->GoToWorldCategoryDetail(&*unit->Data());
}

void UI_Contents_HM_Character::Clear() {
  AbstractHomeModule::Clear();
  units.Park([](UI_ContentsUnit_CharacterRank& unit) { unit.ResetUnit(); });
}

std::unique_ptr<GameObject> UI_Contents_HM_Character::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kModuleSize;
  auto* module = root->AddComponent<UI_Contents_HM_Character>();
  module->textTitle = parts::Label("TextTitle", root.get(), kTitlePlace);
  module->textTitle->transform().sizeDelta = kTitleSize;
  module->units.scrollSnap = SnapCardRow<UI_ContentsUnit_CharacterRank>::BuildRow(root.get(), kRowPlace, kRowSize);
  module->scrollRect = module->units.scrollSnap;
  module->units.cardTemplate = std::make_shared<platform::ViewTemplate>(platform::ViewTemplate{
      std::string(UI_ContentsUnit_CharacterRank::kTypeName), &UI_ContentsUnit_CharacterRank::BuildTemplate});
  return root;
}

UI_Contents_HM_Character* UI_Contents_HM_Character::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_Character>(parent, std::move(name));
}

}  // namespace UI
