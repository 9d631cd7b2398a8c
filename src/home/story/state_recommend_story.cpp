/*
 * Loads the recommendation page under a loading cover, fills it with two survey lists and slides
 * it in. The requests run one after the other and only when a home-tab parameter came along. Since
 * the page can vanish during a wait, it is looked up again through its object reference before
 * each use that follows a reply.
 */
#include "home/story/state_recommend_story.h"

#include <memory>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "app/host/i_game.h"
#include "home/story/ui_page_recommend_story.h"
#include "net/home_requests.h"
#include "net/http_connector.h"
#include "net/messages/home_module_messages.h"
#include "platform/log/debug.h"

namespace GameState {

namespace {

constexpr int kAgeSurvey = 1;
constexpr int kGenderSurvey = 2;

// The cover the load puts up comes down when the load ends, also when the screen goes first.
struct CoverDuringLoad {
  explicit CoverDuringLoad(IGameUI* ui) : ui(ui) {
    // The reference lets the destructor tell whether the UI still exists, since the load may
    // outlast it.
    if (auto* owner = dynamic_cast<platform::Owner*>(ui)) alive = owner->Ref();
    if (ui) ui->ShowLoadingUI(true, true);
  }
  ~CoverDuringLoad() {
    if (ui && alive.Alive()) ui->HideLoadingUI();
  }
  CoverDuringLoad(const CoverDuringLoad&) = delete;
  CoverDuringLoad& operator=(const CoverDuringLoad&) = delete;

  IGameUI* ui;
  platform::OwnerRef alive;
};

}  // namespace

UI::UI_Page_RecommendStory* StateRecommendStory::uiRecommend() const {
  // The object reference guards the raw pointer: once the page's object is gone, callers get null
  // instead of a stale address.
  return uiRecommendObject_ ? uiRecommend_ : nullptr;
}

void StateRecommendStory::SetOwnUI() { SetUiOwn(uiRecommend()); }

platform::Routine StateRecommendStory::OnLoad(IGame& game) {
  Set(game);
  CoverDuringLoad cover(iUI);
  UI::UI_Page_RecommendStory* arrived = nullptr;
  if (iUI) arrived = co_await iUI->GetUIAsyc<UI::UI_Page_RecommendStory>();
  if (arrived) {
    uiRecommend_ = arrived;
    uiRecommendObject_ = &arrived->gameObject();
    // Placed at the start of the slide before it is shown, so the page doesn't appear at its final
    // place while the replies are awaited.
    arrived->SetToTweenStartPosition(UI::ETweenDirection::Bottom_Top);
    std::weak_ptr<AbstractGameState> weak = weak_from_this();
    if (arrived->topBar)
      arrived->topBar->onClose = [weak] {
        // The bar's callback holds the state weakly, so it neither keeps the state alive nor calls
        // one that has gone.
        if (auto self = weak.lock()) self->Back();
      };
  }
  UI::UI_Page_RecommendStory* page = uiRecommend();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateRecommendStory - UI_Page_RecommendStory is missing!");
    co_return;
  }
  page->Show();

  if (auto* param = dynamic_cast<HomeTabStateParam*>(StateParam.get())) {
    page->SetHomeTabKey(param->hometab_key);
    HttpConnector& net = HttpConnector::Instance();
    auto ages = co_await net.Await(&HomeRequests::ReqStoryRecommendItems, kAgeSurvey);
    // A failed age reply leaves those choices unset, and the gender request is still sent.
    if (ages.reply && ages.reply->result.err == 0 && uiRecommend()) page->SetData_AgeItems(ages.reply->surveylist);
    auto genders = co_await net.Await(&HomeRequests::ReqStoryRecommendItems, kGenderSurvey);
    if (genders.reply && genders.reply->result.err == 0 && uiRecommend())
      page->SetData_GenderItems(genders.reply->surveylist);
  }
  if (!uiRecommend()) co_return;
  // The parameter stays: it tells who opened the screen for as long as it shows.
  co_await JobPlayTween(page, UI::ETweenDirection::Bottom_Top);
}

// Back from a book's page: the choices and the panel shown are as they were.
void StateRecommendStory::Resume() {
  if (UI::UI_Page_RecommendStory* page = uiRecommend()) page->Show();
}

}  // namespace GameState
