#include "world/community/make/wizard/state_make_world_hash_tag.h"

#include <algorithm>

#include "app/host/i_world.h"
#include "net/shop_requests.h"
#include "platform/scene/layout_rebuilder.h"
#include "world/community/make/ui_contents_make_world_hash_tag.h"
#include "world/community/make/wizard/state_make_world_introduce.h"
#include "world/community/make/wizard/ui_contents_make_world_head.h"
#include "world/community/make/wizard/ui_page_make_world_hash_tag.h"
#include "world/community/make/world_new_records.h"

namespace GameState {

namespace {

// A failed load that no reply code names.
constexpr int kTagListUnreadable = -1;
// This step's record and those of the image and name steps.
constexpr int kRecordsDown = 3;

}  // namespace

UI::UI_Page_MakeWorld_HashTag* StateMakeWorld_HashTag::Page() const {
  return dynamic_cast<UI::UI_Page_MakeWorld_HashTag*>(StepPage());
}

platform::Routine StateMakeWorld_HashTag::OnLoad(IGame& game) {
  Set(game);
  ErrorWhenLoad = 0;
  // Without a sign-in the request would be answered by the session-lost popup alone and the load would never end.
  if (!iUser || !iUser->HasToken()) {
    ErrorWhenLoad = kTagListUnreadable;
    co_return;
  }
  const RequestAnswer<WorldTagList_Ack> answer =
      co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldTagList);
  // Without the tag list the step cannot be used: the load fails and the user stays on the image step.
  if (!answer.ok() || answer.reply->result.err != 0) {
    if (answer.ok()) ShowCommonError(answer.reply->result.err);
    ErrorWhenLoad = answer.ok() ? answer.reply->result.err : kTagListUnreadable;
    co_return;
  }
  netRecv = *answer.reply;
  UI::UI_Page_MakeWorld_HashTag* page = nullptr;
  co_await AcquireStepPage(page);
  std::shared_ptr<WorldNewStateParam> record = Record();
  if (!page || !record) co_return;
  page->Show();
  WireBackAndPrevious();
  page->SetNextActive(false);
  page->SetNextEvent(platform::BindToOwner<>(Ref(), [this] { OnClickNext(); }));
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  if (page->contents)
    page->contents->InitContents(netRecv->tag_list,
                                 [self = Ref(), this](int32_t key) { return !self.Alive() || OnClickHashTag(key); });
  cachedStateParam = record;
  record->tag_list = netRecv->tag_list;
  isHashTagSelected = record->HasSelectedTag();
  if (page->head) page->head->SetContents(UI::eMakeWorldSteps::HashTag, record->worldName);
  if (page->contents) page->contents->InitStateParamData(record->worldHashTag);
  if (page->contentRoot) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(page->contentRoot->transform());
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

bool StateMakeWorld_HashTag::OnClickHashTag(int32_t key) {
  std::shared_ptr<WorldNewStateParam> record = Record();
  // A key that reads as an empty slot is no tag.
  if (!record || key == WorldNewStateParam::kEmptySlot) return true;
  auto& slots = record->worldHashTag;
  if (auto chosen = std::find(slots.begin(), slots.end(), key); chosen != slots.end()) {
    *chosen = WorldNewStateParam::kEmptySlot;
    isHashTagSelected = record->HasSelectedTag();
  } else if (auto free = std::find(slots.begin(), slots.end(), WorldNewStateParam::kEmptySlot); free != slots.end()) {
    *free = key;
    isHashTagSelected = true;
  } else {
    return true;
  }
  for (const std::shared_ptr<WorldNewStateParam>& below : world_new_records::RecordsDown(this, kRecordsDown))
    if (below != record) below->worldHashTag = slots;
  return false;
}

void StateMakeWorld_HashTag::OnFrame() {
  if (UI::UI_Page_MakeWorld_HashTag* page = Page()) page->SetNextActive(isHashTagSelected);
}

void StateMakeWorld_HashTag::OnClickNext() {
  if (std::shared_ptr<WorldNewStateParam> record = Record()) PushNextStep<StateMakeWorld_Introduce>(record->Copy());
}

}  // namespace GameState
