/*
 * Shows an original world with a column of its books, and opens the world, a book or the full
 * novel list on a tap. BuildTemplate lays out the parts; Initialize then connects them to the game
 * and records the full heights, and must run before SetNovelData, which shrinks the unit from
 * those heights. SetWorldData keeps a copy of the world, from which the see-more button takes its
 * key. Callbacks into the unit are bound to its owner reference, since taps and page answers may
 * come later.
 */
#include "home/feed/explore/ui_contents_unit_explore_original.h"

#include <string>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/explore/ui_contents_unit_book_list_small.h"
#include "home/world_home_opener.h"
#include "kit/cells/build_under.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "kit/world/ui_contents_unit_world_mid.h"
#include "net/http_connector.h"
#include "net/messages/reading_messages.h"
#include "net/reading_requests.h"
#include "platform/scene/game_object.h"
#include "services/world/screen_routes.h"
#include "writing/novels/state_novel_list.h"

namespace UI {

namespace {

using platform::GameObject;

constexpr float kWidth = 1000;
constexpr float kHeaderHeight = 80;
constexpr float kWorldHeight = 420;
constexpr float kStoryTitleHeight = 60;
constexpr float kSeeMoreHeight = 90;
constexpr platform::Vector2 kRefreshSize{70, 70};
constexpr float kRefreshTurnSeconds = 0.5f;

// Must equal the row template's own height: BuildTemplate spaces rows by this value, while
// SetNovelData shrinks by the height read from the first row.
constexpr float kBookRowHeight = 102;

}  // namespace

void UI_ContentsUnit_Explore_Original::Awake() {
  if (btnRefresh)
    btnRefresh->onClick().Subscribe(lifetime(), [this] {
      if (!tweenRotation) return;
      // Rewinds first, so a click during or after a turn starts a full turn from the beginning.
      tweenRotation->ResetToBeginning();
      tweenRotation->PlayForward();
    });
  if (btnSeeMore) btnSeeMore->onClick().Subscribe(lifetime(), [this] { OnClickSeeMore(); });
  if (textStoryTitle) textStoryTitle->text = TxtMgr::Get("StoryInWorld_Title");
  if (textSeeMoreBtn) textSeeMoreBtn->text = TxtMgr::Get("Btn_SeeMore");
}

void UI_ContentsUnit_Explore_Original::Initialize(IGame* game) {
  // Once: the heights are the template's, before any shrinking.
  if (iGame_ || !game) return;
  iGame_ = game;
  // The game is also asked for its state interface, which opening a book page needs; the cast
  // leaves null if it has none.
  iGameState = dynamic_cast<IGameState*>(game);
  iWorldUser = game->GetWorld<IWorldUser>();
  auto* ui = dynamic_cast<IGameUI*>(game);
  const platform::OwnerRef self = Ref();
  if (unitWorld) {
    // The world unit and rows get their UI here, before any data, because the rows load covers
    // through the storage they look up in this call.
    unitWorld->InitAfterCreation(ui);
    unitWorld->onClick = platform::BindToOwner<int>(self, [this](int worldKey) { OnClickWorld(worldKey); });
  }
  for (UI_ContentsUnit_Book_List_Small* row : unitNovels) {
    if (!row) continue;
    row->InitAfterCreation(ui);
    row->onClick = platform::BindToOwner<int>(self, [this](int bookKey) { OnClickBook(bookKey); });
  }
  if (rtfRoot) originHeight = rtfRoot->sizeDelta.y;
  // The first row stands for all of them, so the rows must share one height.
  if (!unitNovels.empty() && unitNovels.front()) unitHeight = unitNovels.front()->transform().sizeDelta.y;
}

void UI_ContentsUnit_Explore_Original::SetWorldData(const WorldViewStructure& data) {
  // Keeps its own copy, so the see-more button doesn't depend on the caller's record living on.
  WorldData = data;
  if (textTitle) textTitle->text = TxtMgr::Get("Fablemoor_Original");
  if (unitWorld) {
    unitWorld->SetData(data);
    // Comes after SetData so that the filling can't replace the disabled join state.
    unitWorld->SetJoinState(eWorldJoinState::Disable);
  }
}

// Fills rows in order, hides those without a book and returns the height that remains. Books
// beyond the last row are ignored, and a null row is neither filled nor counted as hidden.
float UI_ContentsUnit_Explore_Original::SetNovelData(const std::vector<BookStructure>& datas) {
  int hidden = 0;
  for (size_t j = 0; j < unitNovels.size(); ++j) {
    UI_ContentsUnit_Book_List_Small* row = unitNovels[j];
    if (!row) continue;
    if (j < datas.size()) {
      // An earlier, shorter list may have hidden this row.
      row->gameObject().SetActive(true);
      row->SetData(datas[j]);
    } else {
      row->gameObject().SetActive(false);
      ++hidden;
    }
  }
  // Starts from the original height, not the current one, so repeated calls don't add up. With two
  // rows hidden, the unit loses 2 * (102 + kRowGap); with a full list it is back at its original
  // height.
  const float height = originHeight - static_cast<float>(hidden) * (unitHeight + kRowGap);
  if (rtfRoot) rtfRoot->sizeDelta.y = height;
  return height;
}

void UI_ContentsUnit_Explore_Original::OnClickWorld(int worldKey) { WorldHomeOpener::Open(iGame_, worldKey, false); }

void UI_ContentsUnit_Explore_Original::OnClickBook(int bookKey) {
  // No error handler of its own: a refused or failed book page opens nothing.
  platform::AmbientOwner::Scope scope(Ref());
  // The answer is bound to this unit's reference, because the page may arrive after the unit is
  // gone. A reply can also arrive carrying an error, so only err 0 opens the page.
  ReadingRequests::ReqBookPage(
      bookKey,
      platform::BindToOwner<const BookPage_Ack&>(Ref(),
                                                 [this](const BookPage_Ack& page) {
                                                   if (page.result.err == 0)
                                                     UI_ContentsUnit_Book_Horizontal::OpenBookPage(iGameState, page);
                                                 }),
      nullptr);
}

void UI_ContentsUnit_Explore_Original::OnClickSeeMore() {
  if (!iGame_) return;
  auto param = std::make_shared<NovelListStateParam>();
  // Without world data the parameter keeps its default key.
  if (WorldData) param->worldKey = WorldData->world_key;
  param->cmd = kSeeMoreCmd;
  PushOverCurrent<GameState::StateNovelList>(*iGame_, param);
}

// Drops only the stored world; the widgets keep showing what they were last given.
void UI_ContentsUnit_Explore_Original::Clear() { WorldData.reset(); }

std::unique_ptr<GameObject> UI_ContentsUnit_Explore_Original::BuildTemplate() {
  const float rows = static_cast<float>(kBookRowCount);
  // Each row brings its own gap, the last one included, so hiding any row removes exactly one row
  // height plus one gap.
  const float height =
      kHeaderHeight + kWorldHeight + kStoryTitleHeight + rows * (kBookRowHeight + kRowGap) + kSeeMoreHeight;
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kWidth, height};
  auto* unit = root->AddComponent<UI_ContentsUnit_Explore_Original>();
  unit->rtfRoot = &root->transform();
  // Holds the top edge of the next block and moves down from the root's upper edge. Each block is
  // centred half its height below it: the header at y - 40, then the world at y - 210 once the
  // header's 80 is taken off.
  float y = height / 2;
  unit->textTitle = parts::Label("TextTitle", root.get(), {0, y - kHeaderHeight / 2});
  GameObject* refresh =
      parts::Place("BtnRefresh", root.get(), {kWidth / 2 - kRefreshSize.x / 2, y - kHeaderHeight / 2}, kRefreshSize);
  refresh->AddComponent<platform::Image>();
  unit->btnRefresh = refresh->AddComponent<platform::Button>();
  GameObject* icon = parts::Place("Icon", refresh, {}, kRefreshSize);
  unit->tweenRotation = icon->AddComponent<platform::TweenRotation>();
  // One full turn about z, so the icon ends as it began.
  unit->tweenRotation->to = {0, 0, -360};
  unit->tweenRotation->duration = kRefreshTurnSeconds;
  // Kept off so the icon rests until the refresh button is clicked.
  unit->tweenRotation->SetEnabled(false);
  y -= kHeaderHeight;
  unit->unitWorld = UI_ContentsUnit_World_Mid::BuildUnder(root.get(), "UnitWorld");
  if (unit->unitWorld) unit->unitWorld->transform().anchoredPosition = {0, y - kWorldHeight / 2};
  y -= kWorldHeight;
  unit->textStoryTitle = parts::Label("TextStoryTitle", root.get(), {0, y - kStoryTitleHeight / 2});
  y -= kStoryTitleHeight;
  for (int i = 0; i < kBookRowCount; ++i) {
    auto* row = UI_ContentsUnit_Book_List_Small::BuildUnder(root.get(), "UnitNovel" + std::to_string(i));
    // A row that couldn't be built takes no space here, so the rows after it move up.
    if (!row) continue;
    row->transform().anchoredPosition = {0, y - kBookRowHeight / 2};
    y -= kBookRowHeight + kRowGap;
    unit->unitNovels.push_back(row);
  }
  unit->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), {0, y - kSeeMoreHeight / 2}, {kWidth, kSeeMoreHeight},
                                       unit->textSeeMoreBtn);
  return root;
}

UI_ContentsUnit_Explore_Original* UI_ContentsUnit_Explore_Original::BuildUnder(GameObject* parent) {
  return BuildUnderParent<UI_ContentsUnit_Explore_Original>(parent, std::string(kTypeName));
}

}  // namespace UI
