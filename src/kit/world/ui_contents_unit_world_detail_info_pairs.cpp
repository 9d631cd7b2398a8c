/*
 * Spreads one list row over a fixed column of page cards: the template builds the cards and keeps
 * them in order, and a scroll update gives place i of the row to card i. Initialisation, the
 * see-more handler and the return to the list are passed on to each card, with null entries
 * skipped.
 */
#include "kit/world/ui_contents_unit_world_detail_info_pairs.h"

#include <string>

#include "kit/world/world_detail_data_pairs.h"
#include "platform/log/debug.h"

namespace UI {

void UI_ContentsUnit_World_Detail_Info_Pairs::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  for (auto* card : detailInfos)
    if (card) card->InitAfterCreation(ui);
}

void UI_ContentsUnit_World_Detail_Info_Pairs::SetEvent_ClickSeeMore(
    std::function<void(UI_ContentsUnit_World_Detail_Info*)> onClick) {
  for (auto* card : detailInfos)
    if (card) card->onClickSeeMore = onClick;
}

void UI_ContentsUnit_World_Detail_Info_Pairs::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  auto* row = dynamic_cast<const WorldDetailDataPairs*>(data.get());
  // A null row or one of another kind leaves before index is written, so the cell keeps its old
  // position and its cards.
  if (!row) return;
  index = idx;
  for (size_t i = 0; i < row->datas.size(); ++i) {
    if (i >= detailInfos.size()) {
      Debug::LogError("Invalid data length!");
      return;
    }
    UI_ContentsUnit_World_Detail_Info* card = detailInfos[i];
    if (!card) continue;
    const auto& place = row->datas[i];
    card->gameObject().SetActive(place.has_value());
    if (place) card->SetData(*place, -1);
  }
  for (size_t i = row->datas.size(); i < detailInfos.size(); ++i)
    if (detailInfos[i]) detailInfos[i]->gameObject().SetActive(false);
}

void UI_ContentsUnit_World_Detail_Info_Pairs::ReturnCell() {
  for (auto* card : detailInfos)
    if (card) card->ReturnCell();
}

std::unique_ptr<platform::GameObject> UI_ContentsUnit_World_Detail_Info_Pairs::BuildTemplate() {
  constexpr platform::Vector2 card = UI_ContentsUnit_World_Detail_Info::kSize;
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  const float height = card.y * kCardCount + kSpacing * (kCardCount - 1);
  root->transform().sizeDelta = {card.x, height};
  auto* view = root->AddComponent<UI_ContentsUnit_World_Detail_Info_Pairs>();
  for (int i = 0; i < kCardCount; ++i) {
    auto* info = UI_ContentsUnit_World_Detail_Info::BuildUnder(root.get(), "Info" + std::to_string(i + 1));
    // With cards 420 high and 20 between them, two make a height of 860; the centres then lie at
    // 430 - 210 = 220 and 220 - 440 = -220.
    info->transform().anchoredPosition = {0, height / 2 - card.y / 2 - i * (card.y + kSpacing)};
    view->detailInfos.push_back(info);
  }
  return root;
}

}  // namespace UI
