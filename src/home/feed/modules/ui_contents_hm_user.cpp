/*
 * Fills a snapping row with one ranked card per popular writer and has a card ask for its books
 * when it becomes the current one. SetData takes cards from `units` and shows them together; Clear
 * resets them and parks them for the next fill. Page changes reach the cards through the
 * subscription made in Awake, which needs the row to be wired by then.
 */
#include "home/feed/modules/ui_contents_hm_user.h"

#include "app/views/build_view_under.h"
#include "app/views/template_parts.h"

namespace UI {

namespace {

using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kModuleSize{1080, 760};
constexpr Vector2 kTitlePlace{0, 340};
constexpr Vector2 kTitleSize{1000, 60};
// One card fills the row's viewport.
constexpr Vector2 kRowPlace{0, -40};
constexpr Vector2 kRowSize{900, 640};

}  // namespace

void UI_Contents_HM_User::Awake() {
  if (units.scrollSnap)
    units.scrollSnap->onChangeEnded().Subscribe(lifetime(), [this](int index) { OnCurrentItemChanged(index); });
}

void UI_Contents_HM_User::OnCurrentItemChanged(int index) {
  // An index with no card behind it is ignored.
  if (UI_ContentsUnit_User* unit = units.At(index)) unit->ReqStoryList();
}

void UI_Contents_HM_User::SetTitle(const std::string& title) {
  if (txtTitle) txtTitle->text = title;
}

void UI_Contents_HM_User::SetParentScrollRect(CustomScrollRect* parent) {
  if (scrollRect) scrollRect->SetParentScrollRect(parent);
}

void UI_Contents_HM_User::SetData(const std::vector<Home_PopularUserStructure>& datas) {
  std::vector<UI_ContentsUnit_User*> cards;
  for (size_t i = 0; i < datas.size(); ++i) {
    bool isNew = false;
    UI_ContentsUnit_User* unit = units.Take(gameObject(), isNew);
    // When no card can be had the fill stops, and the cards taken so far are still shown.
    if (!unit) break;
    // Ranks follow the server's order.
    Home_PopularUserStructure record = datas[i];
    // The rank is the position plus one, so index 0 becomes rank 1; it is written to a copy
    // because the input is const.
    record.rank_Mod = static_cast<int32_t>(i) + 1;
    unit->Initialize(iGameUi);
    unit->SetData(record);
    // The first card asks here without waiting for the row to report a change; the others ask
    // through OnCurrentItemChanged.
    if (i == 0) unit->ReqStoryList();
    cards.push_back(unit);
  }
  units.Show(cards);
}

void UI_Contents_HM_User::Clear() {
  AbstractHomeModule::Clear();
  units.Park([](UI_ContentsUnit_User& unit) { unit.ResetUnit(); });
}

std::unique_ptr<GameObject> UI_Contents_HM_User::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kModuleSize;
  auto* module = root->AddComponent<UI_Contents_HM_User>();
  module->txtTitle = parts::Label("TxtTitle", root.get(), kTitlePlace);
  module->txtTitle->transform().sizeDelta = kTitleSize;
  module->units.scrollSnap = SnapCardRow<UI_ContentsUnit_User>::BuildRow(root.get(), kRowPlace, kRowSize);
  module->scrollRect = module->units.scrollSnap;
  module->units.cardTemplate = std::make_shared<platform::ViewTemplate>(
      platform::ViewTemplate{std::string(UI_ContentsUnit_User::kTypeName), &UI_ContentsUnit_User::BuildTemplate});
  return root;
}

UI_Contents_HM_User* UI_Contents_HM_User::BuildUnder(GameObject* parent, std::string name) {
  return BuildViewUnder<UI_Contents_HM_User>(parent, std::move(name));
}

}  // namespace UI
