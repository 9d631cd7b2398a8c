/*
 * Shows detailed world records on a fixed row of cards, with an optional rank for each.
 * BuildTemplate makes the cards, Initialize wires them, and SetData only fills or hides them, so
 * it never creates one. The refresh methods find a shown card by its record's key and update it in
 * place without a new fill. A tap on a card's see-more control passes that card's record to the
 * world interface.
 */
#include "home/feed/explore/ui_contents_hm_world_category.h"

#include <string>

#include "app/host/i_world.h"
#include "home/home_module_layout.h"
#include "kit/world/ui_contents_unit_world_detail_info.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kTitleHeight = 80;
constexpr float kCardSpacing = 20;
constexpr int kTitleFontSize = 36;
constexpr int kSortFontSize = 24;

}  // namespace

// Wires the cards already in detailInfos, so they must have been built by now; a card added later
// would get neither the game interface nor a handler.
void UI_Contents_HM_World_Category::Initialize(IGame* game) {
  AbstractHomeModule::Initialize(game);
  for (UI_ContentsUnit_World_Detail_Info* card : detailInfos) {
    if (!card) continue;
    card->InitAfterCreation(iGameUi);
    card->onClickSeeMore = platform::BindToOwner<UI_ContentsUnit_World_Detail_Info*>(
        Ref(), [this](UI_ContentsUnit_World_Detail_Info* shown) { OnClickUnitSeeMore(shown); });
  }
}

void UI_Contents_HM_World_Category::SetTitle(const std::string& title, const std::string& desc) {
  if (textTitle) textTitle->text = title;
  if (textSortType) textSortType->text = desc;
}

void UI_Contents_HM_World_Category::SetData(const std::vector<HomeModuleWorldDetailStructure>& datas, bool isShowRank) {
  // Only the width changes with ranking. The title is pinned by its left edge, so it gives or
  // takes room on its right.
  if (rtfTextTitle) rtfTextTitle->sizeDelta.x = isShowRank ? kTitleWidthRanked : kTitleWidth;
  if (textSortType) textSortType->gameObject().SetActive(true);
  // Walks the cards and not the records: records beyond the last card are not shown, and cards
  // without a record are hidden.
  for (size_t i = 0; i < detailInfos.size(); ++i) {
    UI_ContentsUnit_World_Detail_Info* card = detailInfos[i];
    if (!card) continue;
    const bool shown = i < datas.size();
    card->gameObject().SetActive(shown);
    if (!shown) continue;
    // Ranks count from 0 in record order, and -1 stands for none. The third card gets rank 2 and
    // keeps only badge 2 below; with -1 no badge matches, so all go off.
    const int rank = isShowRank ? static_cast<int>(i) : -1;
    card->SetData(datas[i], rank);
    // The card leaves a badge of an earlier fill up when it is given none.
    for (size_t b = 0; b < card->objRank.size(); ++b)
      if (card->objRank[b] && static_cast<int>(b) != rank) card->objRank[b]->SetActive(false);
  }
  IsActive = true;
}

// Hidden cards are skipped because they may still hold the record of an earlier fill. If two shown
// cards share a key, only the first is found; null means no shown card has it.
UI_ContentsUnit_World_Detail_Info* UI_Contents_HM_World_Category::FirstShownCard(int world_list_detail_key) const {
  for (UI_ContentsUnit_World_Detail_Info* card : detailInfos)
    if (card && card->gameObject().activeSelf() && card->HomeModuleDetailData &&
        card->HomeModuleDetailData->world_list_detail_key == world_list_detail_key)
      return card;
  return nullptr;
}

// The count is the new total, unlike the comment refresh, which takes a difference. A key that is
// not on show changes nothing.
void UI_Contents_HM_World_Category::RefreshCategory_Like(int key, bool isLike, int likeCount) {
  if (UI_ContentsUnit_World_Detail_Info* card = FirstShownCard(key)) card->SetLike(isLike, likeCount);
}

void UI_Contents_HM_World_Category::RefreshCategory_CommentCount(int key, int changedCount) {
  UI_ContentsUnit_World_Detail_Info* card = FirstShownCard(key);
  if (!card) return;
  // Adds the change to the card's stored record before showing it, so repeated calls build up:
  // from 5, a change of 2 and then -1 gives 7 and then 6.
  card->HomeModuleDetailData->comment_cnt += changedCount;
  card->SetCommentCount(card->HomeModuleDetailData->comment_cnt);
}

void UI_Contents_HM_World_Category::OnClickUnitSeeMore(UI_ContentsUnit_World_Detail_Info* card) {
  if (!card || !iWorldFunction) return;
  // Hands over a pointer to the record held by the card, not a copy, or null when the card has
  // none.
  iWorldFunction->GoToWorldCategoryDetail(card->HomeModuleDetailData ? &*card->HomeModuleDetailData : nullptr);
}

std::unique_ptr<GameObject> UI_Contents_HM_World_Category::BuildTemplate() {
  const platform::Vector2 card = UI_ContentsUnit_World_Detail_Info::kSize;
  const float height = kTitleHeight + card.y;
  auto root = HomeModuleLayout::Root(std::string(kTypeName), height);
  auto* view = root->AddComponent<UI_Contents_HM_World_Category>();
  view->textTitle = HomeModuleLayout::TopLabel(root.get(), "TextTitle", 0, kTitleHeight, kTitleFontSize);
  platform::RectTransform& title = view->textTitle->transform();
  // Anchors and pivot share the top left corner, which keeps the title's left edge still when
  // SetData changes its width.
  title.anchorMin = title.anchorMax = {0, 1};
  title.pivot = {0, 1};
  title.sizeDelta = {kTitleWidth, kTitleHeight};
  view->rtfTextTitle = &title;
  view->textSortType = HomeModuleLayout::TopLabel(root.get(), "TextSortType", 0, kTitleHeight, kSortFontSize);
  platform::RectTransform& sort = view->textSortType->transform();
  // The sort label mirrors the title from the top right corner, in the same band.
  sort.anchorMin = sort.anchorMax = sort.pivot = {1, 1};
  sort.sizeDelta = {kTitleWidth, kTitleHeight};
  // One gap fewer than there are cards, since the row has none at its ends.
  const float rowWidth = kCardCount * card.x + (kCardCount - 1) * kCardSpacing;
  for (int i = 0; i < kCardCount; ++i) {
    auto* info = UI_ContentsUnit_World_Detail_Info::BuildUnder(root.get(), "DetailInfo" + std::to_string(i));
    if (!info) continue;
    info->transform().anchorMin = info->transform().anchorMax = {0.5f, 1};
    // Offsets run from the root's top centre. The first card sits half a card in from the row's
    // left end, and each further one is a card and a gap to the right, which centres the row.
    info->transform().anchoredPosition = {-rowWidth / 2 + card.x / 2 + static_cast<float>(i) * (card.x + kCardSpacing),
                                          -kTitleHeight - card.y / 2};
    view->detailInfos.push_back(info);
  }
  return root;
}

}  // namespace UI
