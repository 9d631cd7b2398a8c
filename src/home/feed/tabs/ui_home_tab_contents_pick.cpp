/*
 * Places the Pick tab's modules and does the paging for two of them, the writer list and the
 * decorated worlds. When one of these views reports its end, the tab calls AskNextPage with that
 * list's own busy flag, request function and reply field. The reply adds rows to the view, marks
 * its end or puts the page counter back. The other modules are filled once, or go through the
 * shared Place methods.
 */
#include "home/feed/tabs/ui_home_tab_contents_pick.h"

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/modules/ui_contents_hm_world.h"
#include "home/feed/ui_contents_hm_world_decorate.h"
#include "home/feed/ui_contents_user_list.h"
#include "home/home_tab_state_param.h"
#include "home/original/state_original_world_list.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "services/world/screen_routes.h"

namespace UI {

namespace {

// The next page of a paged module: asked once the previous one has come, with the counter moved on; a page that
// fails puts the counter back, so that the next end of the list asks the same page again. A reply that comes
// after the view was cleared or reused, or is gone, is dropped.
template <class View, class Ack, class List>
void AskNextPage(View* view, bool& isCommunicating, platform::OwnerRef tab,
                 void (*request)(int32_t, int32_t, int32_t, std::function<void(const Ack&)>, RequestArea::ErrorHandler),
                 List Ack::*list) {
  if (!view || view->isEndOfData || isCommunicating) return;
  // Raised before the request goes out, so a second report of the list's end while waiting cannot
  // move the counter on and skip a page.
  isCommunicating = true;
  // From page 1 this asks for page 2 and stores 2 at once; if the request fails, putBack restores
  // 1 and the next end of the list asks for page 2 again.
  const int page = ++view->curPage;
  // Copied now, because the view may be refilled under another key before the reply comes.
  const int key = view->hometab_key;
  const platform::OwnerRef viewRef = view->Ref();
  // Still the page this request was asked for: neither cleared, refilled nor gone.
  auto stillAsked = [viewRef, view, page, key] {
    // The reference is tested first, since the other two comparisons read the view and need it to
    // exist.
    return viewRef.Alive() && view->curPage == page && view->hometab_key == key;
  };
  auto putBack = [view, page, stillAsked] {
    // Without this check, a late failure would overwrite the counter of a view that has since been
    // refilled.
    if (stillAsked()) view->curPage = page - 1;
  };
  // Points into the tab, so both handlers check the tab's reference before they write through it.
  bool* flag = &isCommunicating;
  request(
      key, page, UI_HomeTab_Contents_Pick::kPageSize,
      [tab, flag, view, stillAsked, putBack, list](const Ack& ack) {
        if (!tab.Alive()) return;
        *flag = false;
        // A reply can arrive and still carry an error code; it is treated like a failed request,
        // and the counter goes back.
        if (ack.result.err != 0) {
          Debug::LogErrorFormat("Error:{0}", ack.result.err);
          putBack();
          return;
        }
        // Comes after the flag was lowered, so a reply that is dropped here does not block later
        // requests.
        if (!stillAsked()) return;
        const auto& datas = (ack.*list).data;
        if (!datas.empty()) view->AddData(datas);
        // A page with fewer rows than kPageSize is the last one. If the last page is exactly full,
        // one more request is made, and its empty reply marks the end without adding rows.
        if (static_cast<int>(datas.size()) < UI_HomeTab_Contents_Pick::kPageSize) view->isEndOfData = true;
      },
      [tab, flag, putBack](const Http_Ack_Error& e) {
        if (!tab.Alive()) return;
        *flag = false;
        Debug::LogErrorFormat("Error:{0}", e.result_code);
        putBack();
      });
}

}  // namespace

std::unique_ptr<platform::GameObject> UI_HomeTab_Contents_Pick::BuildTemplate() {
  return BuildTab<UI_HomeTab_Contents_Pick>(std::string(kTypeName), kHomeCategoryKey);
}

UI_HomeTab_Contents_Pick* UI_HomeTab_Contents_Pick::BuildUnder(platform::GameObject* parent, std::string name) {
  return BuildTabUnder<UI_HomeTab_Contents_Pick>(parent, std::move(name), kHomeCategoryKey);
}

void UI_HomeTab_Contents_Pick::SetBanners(const std::vector<HomeModuleBannerStructure>& datas) { PlaceBanners(datas); }

void UI_HomeTab_Contents_Pick::SetGuideSimple(const HomeModuleGuideStructure& data) {
  PlaceGuideSimple(data, TxtMgr::Get("HM_Guide_2"), platform::TextAnchor::MiddleLeft);
}

void UI_HomeTab_Contents_Pick::SetWriterList(int hometab_key, const std::string& title, const std::string& desc,
                                             const std::vector<AuthorInfoStructure>& datas) {
  auto* view = AttachHomeModule<UI_Contents_UserList>(std::string(UI_Contents_UserList::kTypeName));
  if (!view) return;
  view->SetTitle(title, desc);
  // The view may call back after the tab is gone, so the reference is checked before the tab's
  // method is called.
  view->SetData(hometab_key, datas, [self = Ref(), this](UI_Contents_UserList* list) {
    if (self.Alive()) OnReachEndOf_UserList(list);
  });
}

void UI_HomeTab_Contents_Pick::SetOriginalWorld(int hometab_key, const std::string& title, const std::string& desc,
                                                const std::vector<WorldViewStructure>& datas) {
  auto* view = AttachHomeModule<UI_Contents_HM_World>(std::string(UI_Contents_HM_World::kTypeName));
  if (!view) return;
  view->SetTitle(title, desc);
  view->SetData(datas);
  // The key and title are captured by value, because the tap comes after this call has returned
  // and its reference parameters may no longer be valid.
  view->onClickSeemore = [self = Ref(), this, hometab_key, title] {
    if (!self.Alive() || !iGame) return;
    auto param = std::make_shared<HomeTabStateParam>();
    param->hometab_key = hometab_key;
    param->title = title;
    PushOverCurrent<GameState::StateOriginalWorldList>(*iGame, param);
  };
}

void UI_HomeTab_Contents_Pick::SetWorldDecorate(int hometab_key, const std::string& title, const std::string& desc,
                                                const std::vector<WorldViewStructure>& datas) {
  auto* view = AttachHomeModule<UI_Contents_HM_WorldDecorate>(std::string(UI_Contents_HM_WorldDecorate::kTypeName));
  if (!view) return;
  view->SetTitle(title, desc);
  // The view gets the module kind along with the key, and its callback leads to the paging below.
  view->SetData(eHomeModule::WorldList_Admin_WorldHome, hometab_key, datas,
                [self = Ref(), this](UI_Contents_HM_WorldDecorate* list) {
                  if (self.Alive()) OnReachEndOf_WorldDecorate(list);
                });
}

void UI_HomeTab_Contents_Pick::SetWorldDetail_Latest(int hometab_key, const std::string& title, const std::string& desc,
                                                     const std::vector<HomeModuleWorldDetailStructure>& datas) {
  PlaceWorldDetails(hometab_key, title, desc, datas);
}

void UI_HomeTab_Contents_Pick::SetWorldStory_Latest(int hometab_key, const std::string& title, const std::string& desc,
                                                    const std::vector<BookMainStructure>& datas) {
  PlaceStories(hometab_key, title, desc, datas, false);
}

void UI_HomeTab_Contents_Pick::SetBookList(int hometab_key, const std::string& title, const std::string& desc,
                                           const std::vector<BookMainStructure>& datas) {
  PlaceBookList(hometab_key, title, desc, datas);
}

void UI_HomeTab_Contents_Pick::OnReachEndOf_UserList(UI_Contents_UserList* view) {
  // The member pointer tells the shared template which field of the reply holds the rows, so one
  // body serves both reply types.
  AskNextPage(view, isCommunicating_UserList, Ref(), &HomeRequests::ReqHomeModuleDetail_WriterList,
              &WriterList_Ack::writelist);
}

void UI_HomeTab_Contents_Pick::OnReachEndOf_WorldDecorate(UI_Contents_HM_WorldDecorate* view) {
  // This flag is separate from the writer list's, so both lists can wait for a page at the same
  // time.
  AskNextPage(view, isCommunicating_WorldDecorate, Ref(), &HomeRequests::ReqHomeModuleDetail_WorldList,
              &WorldViewList_Ack::worldlist);
}

}  // namespace UI
