/*
 * Runs the hub page from which the parts of a world are edited. OnLoad takes the opening param and
 * the page, wires the buttons and slides the page in; each edit button fills a new param from
 * param_ and pushes its step over the hub. Messages only mark the hub as stale. The reading waits
 * until the hub resumes, when Reread fetches the world's home and replaces both the record in
 * param_ and what the page shows.
 */
#include "world/community/make/edit/state_edit_world.h"

#include <algorithm>
#include <utility>

#include "app/states/refresh_world_message.h"
#include "app/states/state_messages.h"
#include "net/world_requests.h"
#include "platform/log/debug.h"
#include "services/world/screen_routes.h"
#include "world/community/make/edit/edit_world_name_state_param.h"
#include "world/community/make/edit/state_edit_world_hash_tag.h"
#include "world/community/make/edit/state_edit_world_image.h"
#include "world/community/make/edit/state_edit_world_introduce.h"
#include "world/community/make/edit/state_edit_world_name.h"
#include "world/community/make/edit/ui_page_edit_world.h"
#include "world/community/world_new_state_param.h"

namespace GameState {

using UI::ETweenDirection;
using UI::UI_Page_Edit_World;

void StateEditWorld::SetOwnUI() { SetUiOwn(uiPage()); }

platform::Routine StateEditWorld::OnLoad(IGame& game) {
  Set(game);
  game_ = &game;
  // param_ and cachedStateParam point to the same object, so what Reread later writes into it
  // shows in both.
  if (auto param = std::dynamic_pointer_cast<EditWorldStateParam>(StateParam)) {
    param_ = param;
    cachedStateParam = param;
  }
  // The page is taken and wired once; a load that finds it already held keeps the callbacks it
  // has.
  if (!uiPage() && iUI) {
    page_.Take(iUI->GetUI<UI_Page_Edit_World>());
    if (UI_Page_Edit_World* page = uiPage()) {
      page->SetToTweenStartPosition(ETweenDirection::Right_Left);
      // The back handler holds the state weakly and looks it up twice, at the click and again when
      // the pop asks for the exit routine, since it may be gone by either time. In the second case
      // an empty routine stands in for OnOutState.
      std::weak_ptr<AbstractGameState> weak = weak_from_this();
      IGameState* states = iGameState;
      page->onClickBack = [weak, states] {
        if (!weak.lock() || !states) return;
        states->PopStateAsync(std::make_shared<LoadStateParam>(STOP_TWEENING | FIRST_SIBLING), [weak]() {
          auto self = weak.lock();
          return self ? self->OnOutState() : platform::Routine();
        });
      };
      page->onClickEditName = platform::BindToOwner<>(Ref(), [this] { OnClickEditName(); });
      page->onClickEditImage = platform::BindToOwner<>(Ref(), [this] { OnClickEditImage(); });
      page->onClickEditHashTag = platform::BindToOwner<>(Ref(), [this] { OnClickEditHashTag(); });
      page->onClickEditIntro = platform::BindToOwner<>(Ref(), [this] { OnClickEditIntro(); });
    }
  }
  UI_Page_Edit_World* page = uiPage();
  SetUiOwn(page);
  if (!page) {
    Debug::LogError("StateEditWorld - UI_Page_Edit_World is missing!");
    co_return;
  }
  page->Show();
  if (param_) page->InitPage(param_->worldInfo, param_->worldTags);
  co_await JobPlayTween(page, ETweenDirection::Right_Left);
}

// Only marks the hub as stale, because an edit step may still lie over it. A WorldDetail refresh
// counts whatever the world, a RefreshWorldMessage only when its key is this world's: with world 5
// open, a message for world 6 changes nothing.
void StateEditWorld::OnReceiveMessage(const AbstractStateMessage& message) {
  AbstractGameState::OnReceiveMessage(message);
  if (const auto* refresh = dynamic_cast<const RefreshMessage*>(&message)) {
    if (refresh->target == eRefreshType::WorldDetail) needRefresh = true;
  } else if (const auto* world = dynamic_cast<const RefreshWorldMessage*>(&message)) {
    if (param_ && world->worldKey == param_->worldKey) needRefresh = true;
  }
}

void StateEditWorld::Resume() { ResumeProcess(); }

// Does the same as Resume, one frame later.
platform::Routine StateEditWorld::OnResume() {
  co_await platform::NextFrame();
  ResumeProcess();
}

// Shows the page at once with what it already has and lets the answer fill it in later.
// needRefresh stays set after the read, so the next return reads again. Without a param there is
// no key to read by, and the page is merely shown.
void StateEditWorld::ResumeProcess() {
  UI_Page_Edit_World* page = uiPage();
  if (!page) return;
  page->Show();
  if (needRefresh && param_ && game_) game_->SurrogateMono().StartRoutine(Reread(weak_from_this(), param_->worldKey));
}

// Static and given only a weak state, because the hub can be closed while the request is out. The
// key is passed by value for the same reason, and members are touched only through self once the
// state has been found again.
platform::Routine StateEditWorld::Reread(std::weak_ptr<AbstractGameState> state, int32_t worldKey) {
  const auto answer = co_await HttpConnector::Instance().Await(&WorldRequests::ReqWorldViewHome, worldKey);
  auto self = std::dynamic_pointer_cast<StateEditWorld>(state.lock());
  // A refused read, or one without the world, leaves the hub as it was.
  if (!self || !self->uiPage() || !self->param_ || !answer.ok()) co_return;
  const WorldViewHome_Ack& reply = *answer.reply;
  if (reply.result.err != 0 || reply.worldlist.empty()) co_return;
  // The record changes before the page does, and the edit buttons read from the record, so the
  // next step opens with the values now on show.
  self->param_->worldInfo = reply.worldlist.front().Clone();
  self->param_->worldTags = reply.worldtag;
  self->uiPage()->InitPage(self->param_->worldInfo, self->param_->worldTags);
}

void StateEditWorld::OnClickEditName() {
  if (!param_ || !game_) return;
  auto param = std::make_shared<EditWorldNameStateParam>();
  param->worldKey = param_->worldKey;
  param->worldName = param_->worldInfo.title;
  PushOverCurrent<StateEditWorld_Name>(*game_, param);
}

// The picture is shared rather than copied and may be null. The address goes with it because the
// image step tells an offered cover from the user's own by the address.
void StateEditWorld::OnClickEditImage() {
  if (!param_ || !game_) return;
  auto param = std::make_shared<WorldNewStateParam>();
  param->worldKey = param_->worldKey;
  param->worldImageUrl = param_->worldInfo.img_url;
  param->worldImage = param_->worldImg;
  PushOverCurrent<StateEditWorld_Image>(*game_, param);
}

// A world with the tags 7 and 9 opens the step with the slots 7, 9 and -1.
void StateEditWorld::OnClickEditHashTag() {
  if (!param_ || !game_) return;
  auto param = std::make_shared<WorldNewStateParam>();
  param->worldKey = param_->worldKey;
  // The first three tags fill the slots in order; a slot left over stays empty.
  for (size_t slot = 0; slot < param->worldHashTag.size(); ++slot)
    param->worldHashTag[slot] = slot < param_->worldTags.size() ? param_->worldTags[slot].c_world_tag_key : -1;
  PushOverCurrent<StateEditWorld_HashTag>(*game_, param);
}

// The introduction is the content field of the home record. An empty one is passed on as it is,
// and the step then leaves its text field untouched.
void StateEditWorld::OnClickEditIntro() {
  if (!param_ || !game_) return;
  auto param = std::make_shared<WorldNewStateParam>();
  param->worldKey = param_->worldKey;
  param->worldIntroduce = param_->worldInfo.content;
  PushOverCurrent<StateEditWorld_Introduce>(*game_, param);
}

}  // namespace GameState
