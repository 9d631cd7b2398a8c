/*
 * Lets the user change a world's hashtags, held as tag keys in the slots of a WorldNewStateParam.
 * OnLoad shows the page, fetches the server's tag list and only then fills the picker and slides
 * the page in. Taps go through OnClickHashTag, which edits the slots and sets two flags; OnFrame
 * turns the flags into the state of the complete button, and that button sends the slots as JSON.
 */
#include "world/community/make/edit/state_edit_world_hash_tag.h"

#include <algorithm>

#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "platform/scene/layout_rebuilder.h"
#include "world/community/make/edit/ui_page_edit_world_hash_tag.h"
#include "world/community/make/ui_contents_make_world_hash_tag.h"
#include "world/community/make/world_tag_json.h"

namespace GameState {

UI::UI_Page_EditWorld_HashTag* StateEditWorld_HashTag::uiPage() const {
  return dynamic_cast<UI::UI_Page_EditWorld_HashTag*>(StepPage());
}

platform::Routine StateEditWorld_HashTag::OnLoad(IGame& game) {
  Set(game);
  param_ = std::dynamic_pointer_cast<WorldNewStateParam>(StateParam);
  if (param_) cachedStateParam = param_;
  UI::UI_Page_EditWorld_HashTag* page = TakeStepPage<UI::UI_Page_EditWorld_HashTag>();
  if (!page || !param_) co_return;
  ShowStepPage();
  const auto answer = co_await HttpConnector::Instance().Await(&ShopRequests::ReqWorldTagList);
  const int err = CodeOf(answer);
  if (err != 0) {
    // Without the tag list there is nothing to choose from: the step is dropped and the hub stays.
    Accepted(err);
    ErrorWhenLoad = err;
    co_return;
  }
  // The page may have gone during the request, and the local pointer dates from before it, so it
  // must not be used until this check has passed.
  if (!uiPage()) co_return;
  netRecv = *answer.reply;
  if (UI::UI_Contents_MakeWorld_HashTag* picker = page->hashTagContents) {
    std::weak_ptr<AbstractGameState> weak = weak_from_this();
    picker->InitContents(netRecv->tag_list, [weak](int32_t key) {
      auto self = std::dynamic_pointer_cast<StateEditWorld_HashTag>(weak.lock());
      // With the state gone the tap counts as refused, which is what true means here.
      return self ? self->OnClickHashTag(key) : true;
    });
    picker->InitStateParamData(param_->worldHashTag);
  }
  page->SetCompleteEvent(platform::BindToOwner<>(Ref(), [this] {
    UI::UI_Page_EditWorld_HashTag* p = uiPage();
    if (!p) return;
    // Guard can hand back no routine, and then nothing is sent for this click.
    if (auto send = saveLatch.Guard(RequestEditWorldHashTag())) p->StartRoutine(std::move(*send));
  }));
  // Completing stays off until the first accepted tap, since OnFrame leaves the button alone while
  // isModified is false.
  page->SetCompleteActive(false);
  param_->tag_list = netRecv->tag_list;
  if (page->contentRoot) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(page->contentRoot->transform());
  isHashTagSelected = param_->HasSelectedTag();
  page->SetFrameEvent(platform::BindToOwner<>(Ref(), [this] { OnFrame(); }));
  co_await JobPlayTween(page, UI::ETweenDirection::Right_Left);
}

// A tap on a chosen tag clears its slot, and any other tag takes the first free one. From 7, 9,
// empty a tap on 7 leaves empty, 9, empty, and a tap on 12 then gives 12, 9, empty. A refused tap
// leaves isModified as it was.
bool StateEditWorld_HashTag::OnClickHashTag(int32_t key) {
  if (!param_) return true;
  auto& slots = param_->worldHashTag;
  // The chosen tags are searched before the free slots, so a tag can still be dropped when every
  // slot is taken.
  if (auto chosen = std::find(slots.begin(), slots.end(), key); chosen != slots.end()) {
    *chosen = WorldNewStateParam::kEmptySlot;
    // The cleared slot may have been the last one in use, so the others have to be looked at;
    // filling a slot needs no such look.
    isHashTagSelected = param_->HasSelectedTag();
  } else if (auto free = std::find(slots.begin(), slots.end(), WorldNewStateParam::kEmptySlot); free != slots.end()) {
    *free = key;
    isHashTagSelected = true;
  } else {
    return true;
  }
  isModified = true;
  return false;
}

// Completing needs a change and at least one tag. Dropping a tag and choosing it again still
// counts as a change.
void StateEditWorld_HashTag::OnFrame() {
  UI::UI_Page_EditWorld_HashTag* page = uiPage();
  if (isModified && page) page->SetCompleteActive(isHashTagSelected);
}

std::string StateEditWorld_HashTag::GetSelectTagList() const {
  return param_ ? world_tag_json::ToJson(world_tag_json::GetSelectTagList(*param_)) : std::string("[]");
}

platform::Routine StateEditWorld_HashTag::RequestEditWorldHashTag() {
  if (!param_) co_return;
  // Key and tags are copied before the request, so a tap made while it is out changes neither what
  // was sent nor the world the edit is finished for.
  const int32_t worldKey = param_->worldKey;
  const std::string tags = GetSelectTagList();
  const auto answer = co_await HttpConnector::Instance().Await(&WorldManageRequests::ReqWorldTagEdit, worldKey, tags);
  // A refused choice stays on the step.
  if (!Accepted(CodeOf(answer))) co_return;
  FinishEdit(worldKey, false);
}

}  // namespace GameState
