/*
 * Shows ranked members as a horizontal strip of cards built once by BuildTemplate and reused for
 * each list. Initialize hands the UI to the cards, SetData fills or hides them and toggles the
 * empty mark, and Awake connects the see-more button to a callback the owner can replace.
 */
#include "world/community/legacy/ui_world_page_member_rank.h"

#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "platform/scene/scroll/scroll_rect.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{960, 320};
constexpr float kCardGap = 180;

}  // namespace

void UI_WorldPage_MemberRank::Awake() {
  Base::Awake();
  // The handler reads onClickSeeMore at tap time, so the owner may set or change it after Awake.
  if (btnSeeMore)
    btnSeeMore->onClick().Subscribe(lifetime(), [this] {
      if (onClickSeeMore) onClickSeeMore();
    });
}

void UI_WorldPage_MemberRank::Initialize(IGameUI* iUI) {
  for (UI_ContentsUnit_UserProfile_Horizontal* unit : units)
    if (unit) unit->InitAfterCreation(iUI);
}

// The list is taken by value because the loop writes ranks into it; the caller's entries stay as
// they were.
void UI_WorldPage_MemberRank::SetData(std::vector<WorldMemberRankStructure> ranks) {
  for (size_t i = 0; i < units.size(); ++i) {
    if (!units[i]) continue;
    const bool shown = i < ranks.size();
    units[i]->gameObject().SetActive(shown);
    if (!shown) continue;
    // The shown rank comes from the list position, so the order of the input matters: index 0
    // becomes 1 and index 9 becomes 10.
    ranks[i].rank_Mod = static_cast<int32_t>(i) + 1;
    units[i]->SetData(ranks[i]);
  }
  if (objEmpty) objEmpty->SetActive(ranks.empty());
}

std::unique_ptr<platform::GameObject> UI_WorldPage_MemberRank::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_WorldPage_MemberRank>();
  platform::Text* label = nullptr;
  view->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), {400, 130}, {120, 60}, label);
  view->objEmpty = parts::Place("ObjEmpty", root.get(), {}, {900, 200});
  platform::GameObject* strip = parts::Place("Scroll", root.get(), {0, -20}, {960, 240});
  view->scroll = strip->AddComponent<platform::ScrollRect>();
  view->scroll->vertical = false;
  // Ten cards at a step of 180 make the content 1800 wide inside a 960 strip, which leaves room to
  // scroll sideways.
  platform::GameObject* content = parts::Place("Content", strip, {}, {kCardGap * kUnitCount, 240});
  view->scroll->SetContent(content);
  for (int i = 0; i < kUnitCount; ++i) {
    auto* unit = BuildViewUnder<UI_ContentsUnit_UserProfile_Horizontal>(content, "Unit_" + std::to_string(i));
    unit->transform().anchoredPosition = {i * kCardGap, 0};
    unit->gameObject().SetActive(false);
    view->units.push_back(unit);
  }
  return root;
}

}  // namespace UI
