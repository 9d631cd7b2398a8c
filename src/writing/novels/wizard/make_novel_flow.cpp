/*
 * Opens the novel wizard and logs its events. OpenWizard passes a chain of gates, in order: a
 * signed-in user, a writer, and a list of worlds that isn't empty. Each failed gate ends the
 * attempt, and only after the last one is the record made and the first step pushed. LogEvent
 * stands apart and sends one event to two services.
 */
#include "writing/novels/wizard/make_novel_flow.h"

#include <memory>
#include <utility>
#include <vector>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/popups/popup_types.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/http_connector.h"
#include "net/shop_requests.h"
#include "platform/device/analytics.h"
#include "platform/device/attribution.h"
#include "services/agents/firebase_agent.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"
#include "writing/novels/wizard/state_make_novel_world.h"
#include "writing/novels/wizard/title/state_make_novel_title.h"
#include "writing/novels/wizard/title/state_make_novel_with.h"

namespace MakeNovelFlow {

// Both services get the same values under the same keys, in the order user, story_title, fm_from.
// A null user or app gives an empty string, while a null storyTitle leaves its entry out.
void LogEvent(const std::string& name, IWorldUser* user, IGameApplication* app, const std::string* storyTitle) {
  const std::string nick = user ? user->NickNameForTracking() : "";
  const std::string inflow = app ? app->InflowRoute() : "";
  std::vector<platform::AnalyticsParameter> parameters{{"user", nick}};
  platform::AttributionValues attributed{{"user", nick}};
  if (storyTitle) {
    parameters.push_back({"story_title", *storyTitle});
    attributed.emplace_back("story_title", *storyTitle);
  }
  parameters.push_back({"fm_from", inflow});
  attributed.emplace_back("fm_from", inflow);
  FirebaseAgent& agent = FirebaseAgent::Instance();
  agent.LogEvent(name, parameters);
  agent.attribution().LogEvent(name, attributed);
}

}  // namespace MakeNovelFlow

// ---- opening ----------------------------------------------------------------------------------------

namespace GameState {

namespace {

constexpr int kInvolvedWorldsListType = 5;
constexpr int kInvolvedWorldsPageSize = 20;

}  // namespace

// The coroutine suspends at the list request. opening is taken by value, so it lives on in the
// coroutine's frame; game is a reference and must outlive the wait.
platform::Routine StateMakeNovel_World::OpenWizard(IGame& game, Opening opening) {
  auto* user = game.GetWorld<IWorldUser>();
  auto* ui = dynamic_cast<IGameUI*>(&game);
  if (!user || !user->HasToken()) {
    PushOverCurrent<StateLogin>(game, std::make_shared<LoadStateParam>());
    co_return;
  }
  const UserPrefs* prefs = user->User();
  if (!prefs || !prefs->IsWriter()) {
    // The popup answers after this coroutine has ended, so its handler captures the function
    // pointer by value and nothing else.
    auto* function = game.GetWorld<IWorldFunction>();
    if (ui)
      ui->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Popup_Title_Regist_Writer_MakeNovel"),
                                    TxtMgr::Get("Popup_Select_Register_Writer"), TxtMgr::Get("Popup_Select_Later"),
                                    [function](UI::ePopupResult result) {
                                      if (result == UI::ePopupResult::Yes && function) function->GoToWriterRegister();
                                    });
    co_return;
  }
  // One page of 20 rows is asked for. A writer with 25 worlds is offered 20, and FindWorld returns
  // null for the other five.
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldViewList, kInvolvedWorldsListType,
                                                               false, 1, kInvolvedWorldsPageSize);
  // A refused or failed list ends the attempt without a word of its own.
  if (!answer.ok() || answer.reply->result.err != 0) co_return;
  const std::vector<WorldViewStructure>& worlds = answer.reply->worldlist.data;
  // Tested before the key is looked at, so a writer without worlds stops here even when the opener
  // named a world.
  if (worlds.empty()) {
    if (ui) ui->OpenPopupNormal(TxtMgr::Get("Alert_No_Involved_Worlds"), TxtMgr::Get("Alert_No_Involved_Worlds_Desc"));
    co_return;
  }
  auto param = std::make_shared<MakeNovelStateParam>();
  param->SetWorldList(worlds);
  if (opening.worldKey <= 0) {
    PushOverCurrent<StateMakeNovel_World>(game, param);
    co_return;
  }
  param->worldKey = opening.worldKey;
  param->isFromWorldView = true;
  param->worldName = std::move(opening.worldName);
  // The headers show the world's title; an opener that knows only the key finds it among the writer's worlds.
  if (param->worldName.empty())
    if (std::shared_ptr<WorldViewStructure> listed = param->FindWorld(param->worldKey))
      param->worldName = listed->title;
  // The writer's kind decides the first step; a user record that changed meanwhile is read again.
  prefs = user->User();
  // A Normal writer starts at the title; any other kind, or a user record that is now null, starts
  // at the With step.
  if (prefs && prefs->writerType == eWriterType::Normal)
    PushOverCurrent<StateMakeNovel_Title>(game, param);
  else
    PushOverCurrent<StateMakeNovel_With>(game, param);
}

}  // namespace GameState
