/*
 * Binds a pooled edit view to a shared component record and writes edits straight into that
 * record. Binding copies the record's types, looks up the open editor page and snapshots the
 * contents; HasDifference later compares the live contents with that snapshot, so a change made
 * through another holder of the record counts too. MoveUp and MoveDown share Settle, whose tween
 * reports back through OnSettled, while KillTween ends the animation without a report.
 */
#include "world/sheets/edit/units/ui_contents_unit_edit.h"

#include <string_view>
#include <utility>

#include "app/host/i_game.h"
#include "content/texts/korean_josa.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/scene/game_object.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/tween/tween_anchored_position.h"
#include "platform/scene/widgets.h"
#include "world/sheets/character_component_enums.h"
#include "world/sheets/edit/sheet/ui_page_world_building_edit.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"

namespace UI {
void UI_ContentsUnit_Edit::InitAfterCreation(IGameUI* ui) {
  Base::InitAfterCreation(ui);
  // A kind has to subscribe through Wiring() after this call; whatever was subscribed before it
  // ends here.
  wiring_.End();
}

void UI_ContentsUnit_Edit::ScrollToTop() { Debug::LogError("UI_ContentsUnit_Edit.ScrollToTop is not implemented"); }

void UI_ContentsUnit_Edit::Dispose(bool disposing) {
  // A repeated call does nothing until SetDefault clears the mark.
  if (disposedValue) return;
  if (disposing) Unset();
  Base::Dispose(disposing);
}

bool UI_ContentsUnit_Edit::IsDataExisted() const { return data && !data->contentList.empty(); }

void UI_ContentsUnit_Edit::Set(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                               const std::string& title) {
  SetDefault(std::move(record), categoryKey, title);
}

void UI_ContentsUnit_Edit::SetDefault(std::shared_ptr<WorldCharacterComponent> record, int32_t categoryKey,
                                      const std::string& title) {
  // A unit bound again after it was given back counts as a new binding cycle.
  disposedValue = false;
  // A null record is replaced by an empty one, so data is set after every binding; the null checks
  // elsewhere cover a unit that was never bound.
  data = record ? std::move(record) : std::make_shared<WorldCharacterComponent>();
  rootType = data->type;
  componentType = data->component_type;
  category = categoryKey;
  categoryTitle = title;
  uiEdit = nullptr;
  if (iGameUI) {
    // Only an editor page that is already open hosts the unit; a unit never opens one.
    if (category == kCharacterCategory)
      uiEdit = iGameUI->GetUILoaded<UI_Page_WorldCategory_Edit_V2>();
    else
      uiEdit = iGameUI->GetUILoaded<UI_Page_WorldBuilding_Edit>();
  }
  // The raw page pointer is not cleared when the page goes; this reference lets UiEdit() notice
  // that and answer null.
  uiEditRef_ = uiEdit ? &uiEdit->gameObject() : nullptr;
  SynchronizeData();
}

// The baseline is a copy by value, so later edits to the record leave it alone.
void UI_ContentsUnit_Edit::SynchronizeData() { pureDatas = data ? data->contentList : decltype(pureDatas){}; }

bool UI_ContentsUnit_Edit::HasDifference() const {
  if (!data) return false;
  if (data->isForceUpdate) return true;
  const auto& now = data->contentList;
  if (now.size() != pureDatas.size()) return true;
  // Pairs are compared by position, so the same pairs in another order count as a difference. The
  // sizes are equal by now, which keeps both indexes in range.
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i].key != pureDatas[i].key || now[i].value != pureDatas[i].value) return true;
  return false;
}

void UI_ContentsUnit_Edit::Unset() { KillTween(); }

void UI_ContentsUnit_Edit::AddValue(size_t idx, const std::string& key, const std::string& value) {
  if (!data) return;
  auto& list = data->contentList;
  // An index past the end leaves no gap: with one pair stored, idx 5 lands at index 1. Pairs at
  // fixed indexes must therefore be written in ascending order.
  if (idx < list.size()) {
    list[idx].key = key;
    list[idx].value = value;
    return;
  }
  WorldCharacterComponentContent pair;
  pair.key = key;
  pair.value = value;
  list.push_back(std::move(pair));
}

std::string UI_ContentsUnit_Edit::GetKey(size_t idx) const {
  return data && idx < data->contentList.size() ? data->contentList[idx].key : std::string();
}

std::string UI_ContentsUnit_Edit::GetValue(size_t idx) const {
  return data && idx < data->contentList.size() ? data->contentList[idx].value : std::string();
}

void UI_ContentsUnit_Edit::MoveDown(std::function<void()> onComplete) { Settle(true, std::move(onComplete)); }

void UI_ContentsUnit_Edit::MoveUp(std::function<void()> onComplete) { Settle(false, std::move(onComplete)); }

void UI_ContentsUnit_Edit::Settle(bool down, std::function<void()> onComplete) {
  // A repeat in the running direction is dropped along with its callback; the opposite direction
  // takes over.
  if (down ? editElmnt.isMovingDown : editElmnt.isMovingUp) return;
  editElmnt.isMovingDown = down;
  editElmnt.isMovingUp = !down;
  editElmnt.onComplete = std::move(onComplete);
  KillTween();
  // KillTween clears the flags of a stopped animation; this one is starting.
  editElmnt.isMovingDown = down;
  editElmnt.isMovingUp = !down;
  platform::RectTransform* rt = editElmnt.rtMove;
  if (!rt) {
    OnSettled();
    return;
  }
  auto* t = rt->gameObject().GetComponent<platform::TweenAnchoredPosition>();
  if (!t) {
    t = rt->gameObject().AddComponent<platform::TweenAnchoredPosition>();
    t->SetEnabled(false);
  }
  t->ease = platform::Ease::OutBounce;
  t->duration = kSettleSeconds;
  // Starting from the current position lets a reversal continue where the stopped glide left the
  // content, without a jump.
  t->from = rt->anchoredPosition;
  t->to = {0, 0};
  tween = t;
  settleDown_ = down;
  // Keeping the subscription in settleEnd_ is what lets KillTween cut it off before the end is
  // reported.
  settleEnd_ = t->onFinished().SubscribeUntil(lifetime().Ref(), [this] { OnSettled(); });
  t->ResetToBeginning();
  t->PlayForward();
}

void UI_ContentsUnit_Edit::OnSettled() {
  settleEnd_.Dispose();
  tween = nullptr;
  if (settleDown_)
    editElmnt.isMovingDown = false;
  else
    editElmnt.isMovingUp = false;
  // The callback runs last and from a copy, so it may start another move, which replaces
  // onComplete, while it is still executing.
  if (auto done = editElmnt.onComplete) done();
}

// The content stays where the animation had brought it, and onComplete is not called.
void UI_ContentsUnit_Edit::KillTween() {
  settleEnd_.Dispose();
  if (tween) {
    tween->SetEnabled(false);
    tween = nullptr;
  }
  editElmnt.isMovingDown = false;
  editElmnt.isMovingUp = false;
}

void UI_ContentsUnit_Edit::SetAlpha(float alpha) {
  if (editElmnt.canvasGroup) editElmnt.canvasGroup->alpha = alpha;
  if (imgBckg) imgBckg->color.a = alpha;
}

std::string UI_ContentsUnit_Edit::CategoryName(int32_t categoryKey, const std::string& title) {
  return categoryKey == kCustomCategory ? title : CategoryText(categoryKey);
}

std::string UI_ContentsUnit_Edit::CategoryText(int32_t categoryKey) {
  // A key the client does not know names no category.
  const std::string_view member = NameOf(static_cast<eWorldDetailCategory>(categoryKey));
  if (member.empty()) return {};
  return TxtMgr::Get("Category_" + std::string(member));
}

void UI_ContentsUnit_Edit::SetSubLine(platform::Text* txtSub, const char* key, bool selectParticles) const {
  if (!txtSub || category == kCharacterCategory) return;
  std::string line = TxtMgr::Get(key, {CategoryName(category, categoryTitle)});
  // Particles are chosen after the name is filled in, because a Korean particle depends on the
  // final sound of the word before it.
  txtSub->text = selectParticles ? KoreanJosa::Replace(line) : line;
}

std::string UI_ContentsUnit_Edit::RecordTitle() const { return data ? TxtMgr::Get(data->title) : std::string(); }

}  // namespace UI
