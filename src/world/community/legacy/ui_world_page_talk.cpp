/*
 * Previews the first posts of a board in a fixed column of cells, or shows a notice when there are
 * none. Initialize gives the cells their UI and tap callbacks and keeps the user lookup that
 * SetData needs to mark the reader's own posts, so it should run first. SetData then works on a
 * copy of each post, fills in the client-side fields and hands it to a cell.
 */
#include "world/community/legacy/ui_world_page_talk.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/build_view_under.h"
#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "platform/scene/layout_group.h"
#include "world/community/legacy/ui_contents_unit_discuss.h"

namespace UI {

namespace {

constexpr platform::Vector2 kSize{960, 1100};

}  // namespace

void UI_WorldPage_TALK::Awake() {
  Base::Awake();
  if (txtEmpty) txtEmpty->text = TxtMgr::Get("Alert_World_No_Discuss");
  if (btnSeeMore)
    btnSeeMore->onClick().Subscribe(lifetime(), [this] {
      if (onClickSeeMore) onClickSeeMore();
    });
}

void UI_WorldPage_TALK::Initialize(IGameUI* iUI, std::function<void(const std::string&)> onClickPortrait,
                                   std::function<void(UI_ContentsUnit_Discuss*)> onClickReport) {
  // Without a UI the lookup is null, and SetData then marks no post as the reader's own.
  iUser_ = iUI ? iUI->GetWorld<IWorldUser>() : nullptr;
  for (UI_ContentsUnit_Discuss* cell : unitDiscuss) {
    if (!cell) continue;
    cell->InitAfterCreation(iUI);
    cell->onClickPortrait = onClickPortrait;
    cell->onClickReport = onClickReport;
  }
}

void UI_WorldPage_TALK::SetData(const std::vector<WorldCommentStructure>& posts, const std::string& ownerName) {
  // The notice and the cell column are switched as opposites, here and below, so a later non-empty
  // list brings the column back.
  if (posts.empty()) {
    for (UI_ContentsUnit_Discuss* cell : unitDiscuss)
      if (cell) cell->gameObject().SetActive(false);
    if (objEmpty) objEmpty->SetActive(true);
    if (objUnits) objUnits->SetActive(false);
    return;
  }
  if (objEmpty) objEmpty->SetActive(false);
  if (objUnits) objUnits->SetActive(true);
  // With six posts and five cells, cells 0 to 3 are filled and cell 4 is hidden; with two posts,
  // cells 2 to 4 are hidden.
  for (size_t i = 0; i < unitDiscuss.size(); ++i) {
    UI_ContentsUnit_Discuss* cell = unitDiscuss[i];
    if (!cell) continue;
    // Only the preview's posts show; a cell past them would show a post left from before.
    if (i >= static_cast<size_t>(PREVIEW_COUNT) || i >= posts.size()) {
      cell->gameObject().SetActive(false);
      continue;
    }
    // The posts are const and the next steps write to the record, so each cell works from a copy.
    // Those fields must be set before the cell's SetData reads the post.
    WorldCommentStructure post = posts[i];
    post.isMyself = iUser_ && iUser_->IsMyNickName(post.nick_nm);
    comment_records::FillClientFields(post, ownerName, false);
    cell->gameObject().SetActive(true);
    // The pointer refers to this pass's local copy and is valid only until the pass ends.
    cell->SetData(&post, false);
  }
}

std::unique_ptr<platform::GameObject> UI_WorldPage_TALK::BuildTemplate() {
  auto root = std::make_unique<platform::GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kSize;
  auto* view = root->AddComponent<UI_WorldPage_TALK>();
  platform::Text* label = nullptr;
  view->btnSeeMore = parts::TextButton("BtnSeeMore", root.get(), {400, 500}, {120, 60}, label);
  view->objEmpty = parts::Place("ObjEmpty", root.get(), {}, {900, 200});
  view->txtEmpty = parts::SizedLabel("TxtEmpty", view->objEmpty, {}, {900, 200});
  view->objUnits = parts::Place("ObjUnits", root.get(), {0, -40}, {960, 1000});
  view->objUnits->AddComponent<platform::VerticalLayoutGroup>();
  for (int i = 0; i < kCellCount; ++i) {
    auto* cell = BuildViewUnder<UI_ContentsUnit_Discuss>(view->objUnits, "Discuss_" + std::to_string(i));
    // Cells start hidden, so no blank ones show before the first SetData.
    cell->gameObject().SetActive(false);
    view->unitDiscuss.push_back(cell);
  }
  return root;
}

}  // namespace UI
