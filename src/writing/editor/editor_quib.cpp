/*
 * Carries out the editor page's writing-assistant commands: it checks, spends and restores energy
 * through server requests and answers the page with scripts. ProcCommand turns a command into a
 * routine, and Start runs it under the editor's state. StartWorldBuilding must come first, as it
 * sets up the two agents whose address and data a successful check passes to the page. The last
 * spend's reply is kept between routines, so that a later restore knows what to refund. Each new
 * energy balance is stored with the user and sent on to the page.
 */
#include "writing/editor/editor_quib.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/host/user_report.h"
#include "app/popups/popup_types.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/states/abstract_game_state.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/buy_energy_state_param.h"
#include "economy/shop/state_buy_energy.h"
#include "net/book_requests.h"
#include "net/http_connector.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/studio_messages.h"
#include "net/messages/world_page_messages.h"
#include "net/reading_requests.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/agents/firebase_agent.h"
#include "services/webview/web_script.h"

namespace {

// The page's commands that are logged as analytics events of the same name.
constexpr std::array<std::string_view, 9> kLoggedCommands = {
    "editor_quib",    "quib_create",           "quib_create_select",    "quib_create_repeat",   "quib_create_cancel",
    "quib_recommend", "quib_recommend_select", "quib_recommend_repeat", "quib_recommend_cancel"};

// The code and text of a request that ended without a readable reply.
std::pair<int, std::string> FailureOf(const std::optional<Http_Ack_Error>& error) {
  // A failure without an error record gives code 0, the same number as success.
  return error ? std::pair{error->result_code, error->message} : std::pair{0, std::string()};
}

// The reply's own err when there is one, otherwise the failure's code. Since that code can be 0
// for a request that failed, callers must test ok() as well before they touch the reply.
template <class Ack>
int ErrOf(const RequestAnswer<Ack>& answer) {
  return answer.ok() ? answer.reply->result.err : FailureOf(answer.error).first;
}

}  // namespace

EditorQuib::EditorQuib(Owner owner, AI::AgentSources sources) : owner_(std::move(owner)), sources_(std::move(sources)) {
  clovaUsed = platform::Runtime::Instance().prefs().GetInt(kClovaUsedPrefKey, 0);
}

void EditorQuib::Start(platform::Routine routine) {
  // The routines run on the editor's behalf, so the queue drops their replies once the editor is gone.
  std::shared_ptr<GameState::AbstractGameState> state = owner_.state.lock();
  // Without a living state nothing could receive the replies, so the routine is dropped before it
  // starts.
  if (!state) return;
  platform::AmbientOwner::Scope scope(state->Ref());
  runner_.Start(std::move(routine));
}

void EditorQuib::StartWorldBuilding(const Book& book) {
  auto* app = dynamic_cast<IGameApplication*>(owner_.game);
  const ContentsConfig* config = app ? app->GetContentsConfig() : nullptr;
  // Both agents are replaced before the routine starts, so until its requests have ended aiCreate
  // knows nothing of the book. Without the app or its config, 0 is passed in place of the
  // configured value.
  aiRecommend = AI::Agent(config ? config->config.er_ai : 0, AI::Agent::AIType::Recommend, sources_);
  aiCreate = AI::Agent(config ? config->config.crt_ai : 0, AI::Agent::AIType::Create, sources_);
  Start(JobWorldBuildingNetwork(book));
}

// Takes the book by value, because the routine goes on after the caller has returned and reads it
// after each wait. A failed genre request only leaves the tags empty; the linked entries are still
// asked for.
platform::Routine EditorQuib::JobWorldBuildingNetwork(Book book) {
  HttpConnector& http = HttpConnector::Instance();
  std::vector<std::string> tags;
  auto genres = co_await http.Await(&BookRequests::BookReqGenreList, book.book_key);
  if (ErrOf(genres) == 0 && genres.ok())
    for (const BookGenreInfo& g : genres.reply->bookgenre) tags.push_back(g.tag);

  auto entries = co_await http.Await(&ReadingRequests::ReqStudioChapterWorldBuildingList, book.chapter_key,
                                     kCharacterCatalog, std::string(), 1, kLinkedEntriesPage);
  // With no linked entries, or when their list fails, the agent still gets the title and tags,
  // just without characters.
  if (ErrOf(entries) != 0 || !entries.ok() || entries.reply->book_chapter_plot.data.empty()) {
    aiCreate.Add(book.book_nm, tags, nullptr);
    worldBuildingDone = true;
    co_return;
  }
  // Joins the keys with commas for a single request: entries 12 and 34 give \"12,34\".
  std::string keys;
  for (const StudioWorldBuildingData& entry : entries.reply->book_chapter_plot.data)
    keys += (keys.empty() ? "" : ",") + std::to_string(entry.world_list_detail_key);
  auto components = co_await http.Await(&WorldRequests::ReqWorldMultiCharacterComponentList, keys);
  if (ErrOf(components) == 0 && components.ok()) aiCreate.Add(book.book_nm, tags, &components.reply->componentList);
  worldBuildingDone = true;
}

// Returns false for a command it does not know, so the caller can tell that it was not handled
// here. Names are matched exactly: \"quibCreate\" starts a check, while \"quib_create\" is only
// logged.
bool EditorQuib::ProcCommand(std::string_view cmd) {
  if (cmd == "quibCreate" || cmd == "quibCreateAgain") {
    // The agent goes in by reference and is read after the wait; it is a member, so it stays in
    // place while the routine runs. Asking again takes the same path and so checks the energy
    // anew.
    Start(QuibCheckAsync(aiCreate));
  } else if (cmd == "quibRecommend" || cmd == "quibRecommendAgain") {
    Start(QuibCheckAsync(aiRecommend));
  } else if (cmd == "quibCreateUse") {
    Start(QuibUseAsync(aiCreate));
  } else if (cmd == "quibRecommendUse") {
    Start(QuibUseAsync(aiRecommend));
  } else if (cmd == "quibCreateRestore" || cmd == "quibRecommendRestore") {
    // One routine serves both kinds, because only the latest spend is kept, whichever agent it was
    // for.
    Start(JobNetworkQuibRestore());
  } else if (cmd == "showEnergyPopup") {
    if (owner_.showStill) owner_.showStill();
    OpenEnergyPopup();
  } else if (cmd == "clova_tutorial_started") {
    clovaUsed = 1;
    platform::PreferenceStore& prefs = platform::Runtime::Instance().prefs();
    prefs.SetInt(kClovaUsedPrefKey, 1);
    prefs.Save();
  } else if (std::find(kLoggedCommands.begin(), kLoggedCommands.end(), cmd) != kLoggedCommands.end()) {
    LogEvent(std::string(cmd));
  } else {
    return false;
  }
  return true;
}

// Asks the server before the assistant may start and ends in one of three ways: the popup offering
// to buy energy, an error popup, or the start script.
platform::Routine EditorQuib::QuibCheckAsync(AI::Agent& agent) {
  auto answer =
      co_await HttpConnector::Instance().Await(&BookRequests::ReqQuibCheck, static_cast<int32_t>(agent.OwnType()));
  const int err = ErrOf(answer);
  if (err == kNotEnoughEnergy) {
    if (owner_.showStill) owner_.showStill();
    OpenEnergyPopup();
    co_return;
  }
  // The second test catches a failure whose code is 0; the popup then shows \"(0)\".
  if (err != 0 || !answer.ok()) {
    if (owner_.showStill) owner_.showStill();
    if (owner_.openCloseFaq) owner_.openCloseFaq(TxtMgr::Get("Quib_Network_Error", "(" + std::to_string(err) + ")"));
    co_return;
  }
  SetEnergy(answer.reply->energy);
  // The start script carries the agent's authorization, so it goes to the editor's own page only.
  // A missing callback counts as a page that is not its own.
  if (!owner_.pageIsOwn || !owner_.pageIsOwn()) {
    Debug::LogWarning("Quib: the page shown is not the editor's own; the assistant is not started");
    co_return;
  }
  const bool recommend = agent.OwnType() == AI::Agent::AIType::Recommend;
  // The address, authorization and data go into string literals, so that no value can end one; the data
  // keeps its back quotes, escaped for them.
  std::optional<std::string> script = WebScript::Call(
      recommend ? "er_Start" : "crt_Start", {WebScript::Quoted(agent.API()), WebScript::Quoted(agent.Authorization()),
                                             WebScript::Quoted(agent.Data(), WebScript::Quote::Back)});
  if (script && owner_.callPage) owner_.callPage(*script);
}

platform::Routine EditorQuib::QuibUseAsync(AI::Agent& agent) {
  // No wait lies between this test and setting the flag, so a second command arriving during the
  // request ends here and spends nothing.
  if (isRunningQuibUse) co_return;
  isRunningQuibUse = true;
  auto answer =
      co_await HttpConnector::Instance().Await(&BookRequests::ReqQuibUse, static_cast<int32_t>(agent.OwnType()));
  if (!answer.ok()) {
    auto [code, message] = FailureOf(answer.error);
    Report("QuibUseAsync", code, message);
  } else if (answer.reply->result.err == 0) {
    quibUseAck = *answer.reply;
    SetEnergy(answer.reply->energy);
  }
  // Reached after every outcome. JobNetworkQuibRestore waits for this flag to fall and would
  // otherwise never go on.
  isRunningQuibUse = false;
}

platform::Routine EditorQuib::JobNetworkQuibRestore() {
  // The page may report a failed result before the spend has been answered, and the key needed for
  // the refund comes only with that answer.
  platform::Until spendEnded{[this] { return !isRunningQuibUse; }};
  co_await spendEnded;
  if (!quibUseAck || quibUseAck->energy_use_key == 0) co_return;
  auto answer = co_await HttpConnector::Instance().Await(&BookRequests::ReqQuibRestore, quibUseAck->energy_use_key);
  if (!answer.ok()) {
    auto [code, message] = FailureOf(answer.error);
    Report("QuibRestoreAsync", code, message);
    co_return;
  }
  const Quib_Ack& reply = *answer.reply;
  // A refused refund leaves the kept spend in place, so a later command can ask for it again.
  if (reply.result.err != 0) co_return;
  // A spend is refunded once: a second failure report of the same result must not ask again.
  quibUseAck.reset();
  SetEnergy(reply.energy);
  if (owner_.showStill) owner_.showStill();
  auto* ui = dynamic_cast<IGameUI*>(owner_.game);
  if (!ui) co_return;
  // The two popups bring the page back differently: the normal one needs a handler for it here,
  // while the other is left to the owner's callback.
  if (reply.type != 0) {
    UI::UI_Popup_Common_A* popup =
        ui->OpenPopupNormal(TxtMgr::Get("Editor_Quib_Error_Title"), TxtMgr::Get("Editor_Quib_Error_Content2"));
    // The popup can be closed after this object is gone; the weak pointer has then expired and the
    // handler touches no member.
    std::weak_ptr<const int> alive = alive_;
    if (popup)
      popup->onResult = [this, alive](UI::ePopupResult) {
        if (!alive.expired() && owner_.showLive) owner_.showLive();
      };
  } else if (owner_.openCloseFaq) {
    owner_.openCloseFaq(TxtMgr::Get("Editor_Quib_Error_Content1"));
  }
}

// Callers lay the still picture beforehand, and any result but Yes brings the live page back.
void EditorQuib::OpenEnergyPopup() {
  auto* ui = dynamic_cast<IGameUI*>(owner_.game);
  if (!ui) return;
  std::weak_ptr<const int> alive = alive_;
  ui->OpenPopupYesOrNo(TxtMgr::Get("Quib_Energy_Not_Enough_Title"), TxtMgr::Get("Quib_Energy_Not_Enough_Contents"),
                       TxtMgr::Get("Quib_Energy_Charge"), TxtMgr::Get("Popup_cancel"),
                       [this, alive](UI::ePopupResult result) {
                         if (alive.expired()) return;
                         if (result != UI::ePopupResult::Yes) {
                           if (owner_.showLive) owner_.showLive();
                           return;
                         }
                         // The still picture stays until the editor is current again.
                         auto* states = dynamic_cast<IGameState*>(owner_.game);
                         if (!states) return;
                         auto param = std::make_shared<BuyEnergyStateParam>();
                         param->senderState = owner_.state;
                         param->item_category_key = kEnergyItemCategory;
                         states->PushStateAsync<GameState::StateBuyEnergy>(param);
                       });
}

// The page is told even when there is no user to store the balance with.
void EditorQuib::SetEnergy(int energy) {
  if (auto* user = owner_.game ? owner_.game->GetWorld<IWorldUser>() : nullptr) user->SetEnergy(energy);
  SendEnergy();
}

// Sends the balance the user object holds, not one passed in, so page and app agree; without a
// user it sends 0.
void EditorQuib::SendEnergy() {
  auto* user = owner_.game ? owner_.game->GetWorld<IWorldUser>() : nullptr;
  const int energy = user ? user->Energy() : 0;
  std::optional<std::string> script = WebScript::Call("setEnergyFromApp", {WebScript::Quoted(std::to_string(energy))});
  if (script && owner_.callPage) owner_.callPage(*script);
}

void EditorQuib::SendClovaTutorial() {
  // Passed without quotes, so the page gets a number, as in clovaTutorial(1), where the energy
  // goes as a string.
  std::optional<std::string> script =
      WebScript::Call("clovaTutorial", {WebScript::Unquoted(std::to_string(clovaUsed))});
  if (script && owner_.callPage) owner_.callPage(*script);
}

// The operation and code form the title: \"QuibUseAsync\" with 500 gives \"QuibUseAsync
// code:[500]\". Without the reporting interface nothing is recorded.
void EditorQuib::Report(const std::string& operation, int code, const std::string& message) {
  if (auto* ugs = dynamic_cast<IGameUGS*>(owner_.game))
    ugs->AddUserReport(eUserReportCategory::ServerException, operation + " code:[" + std::to_string(code) + "]",
                       message, false);
}

void EditorQuib::LogEvent(const std::string& name) {
  auto* user = owner_.game ? owner_.game->GetWorld<IWorldUser>() : nullptr;
  auto* app = dynamic_cast<IGameApplication*>(owner_.game);
  // The user object may exist without its data, so both are tested; the event is then logged with
  // an empty name.
  std::string nickName = user && user->User() ? user->User()->nickName : "";
  std::string inflow = app ? app->InflowRoute() : "";
  FirebaseAgent::Instance().LogEvent(name, {{"user_id", nickName}, {"fm_from", inflow}});
}
