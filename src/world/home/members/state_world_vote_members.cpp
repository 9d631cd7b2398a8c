/*
 * Loads the voters screen: it acquires and shows the page, then fills one block per choice with a
 * short preview, waiting for each answer before asking the next. Blocks without a choice are
 * hidden before the page slides in. Later pages are not asked here; each block gets its keys with
 * the preview and continues by itself.
 */
#include "world/home/members/state_world_vote_members.h"

#include <memory>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "net/world_manage_requests.h"
#include "platform/log/debug.h"
#include "platform/text/format.h"
#include "world/home/members/ui_contents_unit_user_list.h"
#include "world/home/members/ui_page_world_vote_members.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_World_Vote_Members;

void StateWorldVoteMembers::SetOwnUI() { SetUiOwn(uiPage()); }

void StateWorldVoteMembers::Resume() { ReshowOwnPage(); }

platform::Routine StateWorldVoteMembers::OnLoad(IGame& game) {
  Set(game);
  LoadCover cover(iUI);
  co_await page_.Acquire(iUI, ETweenDirection::Right_Left, [this](UI_Page_World_Vote_Members& page) {
    if (page.mainTopBar) page.mainTopBar->onClose = BackOf(weak_from_this());
  });
  UI_Page_World_Vote_Members* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateWorldVoteMembers - UI_Page_World_Vote_Members is missing!");
    co_return;
  }
  page->Show();
  if (auto param = std::dynamic_pointer_cast<WorldVoteMembersStateParam>(StateParam)) {
    const size_t blocks = page->contentsUserList.size();
    // The page has a fixed set of blocks. Choices beyond it are logged and left out, and the loop
    // below ends before asking for them.
    if (param->datas.size() > blocks)
      Debug::LogError(
          platform::text::Format("StateWorldVoteMembers - {0} choices for {1} blocks", param->datas.size(), blocks));
    size_t shown = 0;
    // One choice after another, each with its preview.
    for (const WorldVoteItemStructure& choice : param->datas) {
      if (shown >= blocks) break;
      const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldVoteUserList,
                                                                   choice.world_vote_key, choice.world_vote_list_key, 1,
                                                                   UI::UI_ContentsUnit_UserList::PREVIEW_DATA_COUNT);
      // Checked after each wait, since the page and its blocks may have gone while the answer was
      // out.
      if (!uiPage()) co_return;
      // The index moves on even when the answer failed, so a choice keeps its own block: if the
      // second of three is refused, the third still fills block 2 and not block 1.
      UI::UI_ContentsUnit_UserList* block = page->contentsUserList[shown++];
      if (block && answer.ok() && answer.reply->result.err == 0)
        block->SetData(choice.world_vote_key, choice.world_vote_list_key, *answer.reply);
    }
    // With three choices `shown` ends at 3, so blocks 3 and up are hidden.
    for (size_t i = shown; i < blocks; ++i)
      if (UI::UI_ContentsUnit_UserList* block = page->contentsUserList[i]) block->gameObject().SetActive(false);
  }
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
  StateParam.reset();
}

}  // namespace GameState
