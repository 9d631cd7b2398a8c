/*
 * Shows a page's comment count on a button and opens the comments screen when it is clicked. Bind
 * copies what the button needs from the page, and until it has run a click does nothing. Later
 * count messages are applied to the copied count rather than read from the page again, and both
 * routes end in ShowCount, the one place that writes the label.
 */
#include "world/sheets/view/ui_contents_page_comment_button.h"

#include <algorithm>

#include "kit/world/world_add_category_comment_message.h"
#include "platform/text/format.h"
#include "world/categories/state_world_category_comment.h"
#include "world/sheets/view/manage_world_category_detail_state_param.h"

namespace UI {

namespace {

constexpr platform::Vector2 kButtonSize{200, 100};
constexpr platform::Vector2 kButtonPlace{0, -860};

}  // namespace

void UI_Contents_PageCommentButton::Awake() {
  if (btnComment) btnComment->onClick().Subscribe(lifetime(), [this] { OnClick(); });
}

void UI_Contents_PageCommentButton::Bind(const ManageWorldCategoryDetailStateParam& page,
                                         GameState::AbstractGameState& viewer, IGameState* states) {
  // The key inside the page data wins; the parameter's own key is used only when that one is zero.
  // Data key 0 with parameter key 42 gives 42.
  pageKey_ = page.data.world_list_detail_key != 0 ? page.data.world_list_detail_key : page.worldListDetailKey;
  writerName_ = page.data.nick_nm;
  commentCount_ = std::max(0, page.data.comment_cnt);
  // Held weakly, so the button does not keep a closed viewer alive; OnClick has to lock it first.
  // The states pointer below is a plain one and must outlive any click.
  viewer_ = viewer.weak_from_this();
  states_ = states;
  ShowCount();
}

void UI_Contents_PageCommentButton::OnReceiveMessage(const AbstractStateMessage& message) {
  const auto* changed = dynamic_cast<const WorldAddCategoryCommentMessage*>(&message);
  // Messages of other types and changes to other pages stop here.
  if (!changed || changed->worldListDetailKey != pageKey_) return;
  // The message carries a signed difference, not a new total: 3 with -1 gives 2, while 0 with -1
  // stays at 0.
  commentCount_ = std::max(0, commentCount_ + changed->changedCommentCount);
  ShowCount();
}

void UI_Contents_PageCommentButton::OnClick() {
  auto viewer = viewer_.lock();
  if (!viewer || !states_ || pageKey_ == 0) return;
  auto param = std::make_shared<WorldCommentStateParam>();
  param->senderState = viewer;
  param->worldListDetailKey = pageKey_;
  param->writerName = writerName_;
  states_->PushStateAsync<GameState::StateWorldCategoryComment>(param);
}

void UI_Contents_PageCommentButton::ShowCount() {
  if (textCommentCount) textCommentCount->text = platform::text::Format("{0:N0}", {commentCount_});
}

UI_Contents_PageCommentButton* UI_Contents_PageCommentButton::BuildUnder(platform::GameObject* parent) {
  if (!parent) return nullptr;
  platform::GameObject* root = platform::GameObject::Create("BtnComment", parent);
  root->transform().anchoredPosition = kButtonPlace;
  root->transform().sizeDelta = kButtonSize;
  root->AddComponent<platform::Image>();
  auto* view = root->AddComponent<UI_Contents_PageCommentButton>();
  view->btnComment = root->AddComponent<platform::Button>();
  platform::GameObject* count = platform::GameObject::Create("TextCommentCount", root);
  count->transform().sizeDelta = kButtonSize;
  view->textCommentCount = count->AddComponent<platform::Text>();
  return view;
}

}  // namespace UI
