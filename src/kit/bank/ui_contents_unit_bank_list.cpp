/*
 * Builds one row of bank icons and refills it from a list of record pointers. BuildUnder creates
 * the icons once; OnUpdateScroll then shows, fills or hides each by its position, and
 * SetButtonCallback gives them all the same callback.
 */
#include "kit/bank/ui_contents_unit_bank_list.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "kit/bank/ui_contents_unit_bank_list_bank_icon.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layout_element.h"

namespace UI {

namespace {

constexpr float kRowHeight = 220;
constexpr float kIconGap = 230;

}  // namespace

void UI_ContentsUnit_BankList::OnUpdateScroll(int, const Row& data, IGameUI* iUI) {
  IWorldStorage* storage = iUI ? iUI->GetWorld<IWorldStorage>() : nullptr;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (!icons[i]) continue;
    // A short list and a null entry count alike as no bank: with two records, i = 2 fails the size
    // test before data[2] is read.
    const bool shown = i < data.size() && data[i] != nullptr;
    icons[i]->SetActive(shown);
    if (shown) icons[i]->SetIcon(storage, *data[i]);
  }
}

void UI_ContentsUnit_BankList::SetButtonCallback(const std::function<void(int32_t)>& onClick) {
  for (auto* icon : icons)
    if (icon) icon->SetButtonCallback(onClick);
}

UI_ContentsUnit_BankList* UI_ContentsUnit_BankList::BuildUnder(platform::GameObject* parent, const char* name) {
  platform::GameObject* go = platform::GameObject::Create(name, parent);
  go->transform().sizeDelta = {3 * kIconGap, kRowHeight};
  go->AddComponent<platform::LayoutElement>()->preferredHeight = kRowHeight;
  auto* row = go->AddComponent<UI_ContentsUnit_BankList>();
  static constexpr const char* kNames[kIconsPerRow] = {"Icon0", "Icon1", "Icon2"};
  // The offsets centre the icons on the row: i = 0, 1, 2 gives x = -230, 0, 230.
  for (int i = 0; i < kIconsPerRow; ++i)
    row->icons[i] = UI_ContentsUnit_BankList_BankIcon::BuildUnder(go, kNames[i], {(i - 1) * kIconGap, 0});
  return row;
}

}  // namespace UI
