/*
 * Decides which screen opens when the user enters the image maker. The registered handler sends a
 * guest to sign-in, and otherwise starts JobEnter, which loads the stored working settings under a
 * loading cover. Usable settings lead to a question with the style screen or the intro as its
 * outcome; a refusal or an unusable record leads straight to the intro. One shared busy flag links
 * the handler and the routine: the first sets it, the second clears it.
 */
#include "aiimage/ai_image_entry.h"

#include <optional>
#include <utility>

#include "aiimage/ai_image_style_state_param.h"
#include "aiimage/state_ai_image_intro.h"
#include "aiimage/state_ai_image_style.h"
#include "aiimage/tables/ai_image_save_structure.h"
#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/account_requests.h"
#include "net/http_connector.h"
#include "net/messages/account_messages.h"
#include "services/sign_in/state_login.h"
#include "services/world/screen_routes.h"

namespace AIimage {

namespace {

// Clears the busy mark however the entry ends, its runner stopping it included.
struct EndOnExit {
  std::shared_ptr<bool> busy;
  // Clearing in a destructor covers each co_return, and also a routine destroyed while it is
  // suspended.
  ~EndOnExit() { *busy = false; }
};

void OpenIntro(IGame& game) { PushOverCurrent<GameState::StateAIimageIntro>(game, std::make_shared<LoadStateParam>()); }

void OpenStyle(IGame& game, AIimageSaveStructure record) {
  auto param = std::make_shared<AIimageStyleStateParam>();
  param->savedData = std::move(record);
  PushOverCurrent<GameState::StateAIimageStyle>(game, std::move(param));
}

}  // namespace

void RegisterEntry(ScreenRoutes& routes) {
  auto busy = std::make_shared<bool>(false);
  // The flag is on the heap because the stored handler and a running JobEnter both hold it, and
  // either may outlast the other.
  routes.SetAIimageEntry([busy](IWorldRouting& world) {
    if (*busy) return;
    IGame& game = world.RoutingGame();
    auto* ui = dynamic_cast<IGameUI*>(&game);
    auto* user = ui ? ui->GetWorld<IWorldUser>() : nullptr;
    // A guest has no working settings to load, and the backend would refuse the session.
    if (!user || !user->HasToken() || !user->User()) {
      PushOverCurrent<GameState::StateLogin>(game, std::make_shared<LoadStateParam>());
      return;
    }
    *busy = true;
    platform::Component& host = game.SurrogateMono();
    platform::AmbientOwner::Scope scope(host.Ref());
    host.StartRoutine(JobEnter(game, busy));
  });
}

platform::Routine JobEnter(IGame& game, std::shared_ptr<bool> busy) {
  EndOnExit endOnExit{busy};
  auto& ui = dynamic_cast<IGameUI&>(game);
  IWorldUser* user = ui.GetWorld<IWorldUser>();
  // Has to match the key that RemoveInstantSave writes to: the user key negated, for example -42
  // for user 42.
  const int32_t taskId = user && user->User() ? -user->User()->user_key : 0;

  ui.ShowLoadingUI(true, true);
  auto request = HttpConnector::Instance().Await(&AccountRequests::ReqArdeoAI_LoadData, taskId);
  RequestAnswer<ArdeoAI_LoadData_Ack> answer = co_await std::move(request);
  // Taken down before the answer is examined, so every path below, the early return included, runs
  // without the cover.
  ui.HideLoadingUI();
  // A failed exchange has had its popup; the user stays where the tap happened.
  if (!answer.ok()) co_return;

  std::optional<AIimageSaveStructure> record;
  // A backend refusal skips the reading and leaves the record empty, so it ends at the intro just
  // like text that cannot be read.
  if (answer.reply->result.err == 0) record = AIimageSaveStructure::Read(answer.reply->prompt.property);
  if (!record || !record->IsUsableAsWorkingSettings()) {
    OpenIntro(game);
    co_return;
  }
  IGame* host = &game;
  ui.OpenPopupYesOrNo(TxtMgr::Get("Popup_Load_Aiimage_Data"), TxtMgr::Get("Popup_Load_Aiimage_Data_Desc"),
                      TxtMgr::Get("Btn_Load"), TxtMgr::Get("Btn_Make_New"),
                      [host, saved = std::move(*record)](UI::ePopupResult result) {
                        if (result == UI::ePopupResult::Yes)
                          OpenStyle(*host, saved);
                        else
                          OpenIntro(*host);
                      });
}

}  // namespace AIimage
