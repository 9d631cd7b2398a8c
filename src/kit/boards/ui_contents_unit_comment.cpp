/*
 * Shows one row of a comment list by passing its record to one of two views, the main one or the
 * reply one. OnUpdateScroll asks the row for the record type named by DataType, so DataType has to
 * be set before the first row arrives. The SetData overloads store the record, and Bind copies its
 * keys and flags, switches the views and starts the resize. The height follows at least a frame
 * later through the Resize routine. Taps in either view come back to the cell, which hands itself
 * to the board's callbacks.
 */
#include "kit/boards/ui_contents_unit_comment.h"

#include "app/host/i_game.h"
#include "app/host/i_world.h"
#include "app/views/template_parts.h"
#include "kit/boards/ui_contents_comment.h"
#include "net/messages/support_messages.h"
#include "platform/log/debug.h"
#include "platform/scene/layout_element.h"

namespace UI {

namespace {

using platform::GameObject;

// Template values.
constexpr float kCellWidth = 1000;
constexpr float kCellHeight = 190;
// With places measured from the centre, the button sits at (1000 - 60) / 2 = 470 and ends at 470 +
// 30 = 500, exactly the cell's right edge.
constexpr platform::Vector2 kMenuSize{60, 60};

}  // namespace

void UI_ContentsUnit_Comment::Awake() {
  LoopCellBase::Awake();
  // Both views get the same handlers, so the board's callbacks work alike for comments and
  // replies.
  for (UI_Contents_Comment* view : {commentMain, commentReply}) {
    if (!view) continue;
    view->onClickPortrait =
        platform::BindToOwner<const std::string&>(Ref(), [this](const std::string& nick) { OnClickPortrait(nick); });
    view->onClickLike = platform::BindToOwner<>(Ref(), [this] { OnClickLike(); });
    view->onClickReply = platform::BindToOwner<>(Ref(), [this] { OnClickReply(); });
  }
  if (btnMenu)
    btnMenu->onClick().Subscribe(lifetime(), [this] {
      if (auto action = onClickMenu) action(this, &btnMenu->gameObject());
    });
}

void UI_ContentsUnit_Comment::InitAfterCreation(IGameUI* ui) {
  LoopCellBase::InitAfterCreation(ui);
  iWorldUser = ui ? ui->GetWorld<IWorldUser>() : nullptr;
  if (commentMain) commentMain->Initialize(ui);
  if (commentReply) commentReply->Initialize(ui);
}

// A row that is null, holds no record or holds one of another kind yields null; the switch is then
// left, the cell cleared and the error logged. A DataType outside the three kinds returns early
// and leaves the cell as it was.
void UI_ContentsUnit_Comment::OnUpdateScroll(int idx, const CellRow& data, IGameUI*) {
  index = idx;
  switch (DataType) {
    case eDataType::NovelComment:
      if (auto r = data ? data->Data<CommentStructure>() : nullptr) return SetData(std::move(r));
      break;
    case eDataType::WorldComment:
      if (auto r = data ? data->Data<WorldCategoryCommentStructure>() : nullptr) return SetData(std::move(r));
      break;
    case eDataType::WorldTalk:
      if (auto r = data ? data->Data<WorldCommentStructure>() : nullptr) return SetData(std::move(r));
      break;
    default:
      return;
  }
  ClearKeys();
  Debug::LogErrorFormat("invalid data:{0}", idx);
}

// A row the cell cannot show leaves nothing of the row before: no key, no record, no view an action could reach.
void UI_ContentsUnit_Comment::ClearKeys() {
  CommentKey = -1;
  CommentKey2 = 0;
  IsMyself = false;
  IsTopFixed = false;
  IsReply = false;
  NickName.clear();
  NovelCommentData = nullptr;
  TalkData = nullptr;
  WCategoryCommentData = nullptr;
  // A resize still waiting from the row before would otherwise set a height from a view that is
  // now hidden.
  resize_.Stop();
  if (commentMain) commentMain->gameObject().SetActive(false);
  if (commentReply) commentReply->gameObject().SetActive(false);
  if (btnMenu) btnMenu->gameObject().SetActive(false);
}

// The type R also selects the SetData overload of the view. IsReply has to be set before ShownView
// is asked, and IsMyself before SetRestricted.
template <class R>
void UI_ContentsUnit_Comment::Bind(const R& r) {
  CommentKey = comment_records::CommentKeyOf(r);
  CommentKey2 = r.comment2_key;
  NickName = r.nick_nm;
  IsMyself = iWorldUser && iWorldUser->IsMyNickName(r.nick_nm);
  IsTopFixed = r.fix_sort < CommentFixStructure::kReleaseSort;
  IsReply = r.isReply;
  if (commentMain) commentMain->gameObject().SetActive(!IsReply);
  if (commentReply) commentReply->gameObject().SetActive(IsReply);
  if (UI_Contents_Comment* view = ShownView()) view->SetData(&r);
  SetRestricted(r.block_type != 0);
  StartResize();
}

// Clears the other two records so that at most one is set, and stores this one before Bind, which
// works on a reference to it. A null record changes nothing.
void UI_ContentsUnit_Comment::SetData(std::shared_ptr<CommentStructure> unit_data) {
  if (!unit_data) return;
  TalkData = nullptr;
  WCategoryCommentData = nullptr;
  NovelCommentData = std::move(unit_data);
  Bind(*NovelCommentData);
}

void UI_ContentsUnit_Comment::SetData(std::shared_ptr<WorldCommentStructure> unit_data) {
  if (!unit_data) return;
  NovelCommentData = nullptr;
  WCategoryCommentData = nullptr;
  TalkData = std::move(unit_data);
  Bind(*TalkData);
}

void UI_ContentsUnit_Comment::SetData(std::shared_ptr<WorldCategoryCommentStructure> unit_data) {
  if (!unit_data) return;
  NovelCommentData = nullptr;
  TalkData = nullptr;
  WCategoryCommentData = std::move(unit_data);
  Bind(*WCategoryCommentData);
}

// The menu disappears on another writer's restricted comment, while the user's own restricted
// comment keeps it.
void UI_ContentsUnit_Comment::SetRestricted(bool isRestrict) {
  if (btnMenu) btnMenu->gameObject().SetActive(!isRestrict || IsMyself);
}

void UI_ContentsUnit_Comment::SetLikeComment(bool isLike, int likeCount) {
  if (UI_Contents_Comment* view = ShownView()) view->SetLikeComment(isLike, likeCount);
}

// Goes to the main view even while a reply is shown, since the reply view has no count label.
void UI_ContentsUnit_Comment::SetReplyCount(int count) {
  if (commentMain) commentMain->SetReplyCount(count);
}

UI_Contents_Comment* UI_ContentsUnit_Comment::ShownView() const { return IsReply ? commentReply : commentMain; }

// Stops the earlier run first, so two rows bound in quick succession leave a single resize for the
// later one. A cell that is itself switched off starts none.
void UI_ContentsUnit_Comment::StartResize() {
  resize_.Stop();
  if (!gameObject().activeSelf()) return;
  resize_ = StartRoutine(Resize());
}

// The shown view's height is known once the cell is in the hierarchy and laid out.
platform::Routine UI_ContentsUnit_Comment::Resize() {
  // Waits one frame even if the cell is already active, then goes on waiting while a parent keeps
  // it inactive.
  do {
    co_await platform::NextFrame();
  } while (!gameObject().activeInHierarchy());
  // Asked after the wait, so it is the view of the row shown by then.
  UI_Contents_Comment* view = ShownView();
  if (!view) co_return;
  const float height = view->AdjustSize();
  // Both sizes get the same height: the cell's own rectangle and the one its layout element asks
  // for.
  if (rtfRoot) rtfRoot->sizeDelta.y = height;
  if (layout) layout->preferredHeight = height;
}

void UI_ContentsUnit_Comment::OnClickPortrait(const std::string& nickName) {
  if (auto action = onClickPortrait) action(nickName);
}

void UI_ContentsUnit_Comment::OnClickLike() {
  if (auto action = onClickLike) action(this);
}

void UI_ContentsUnit_Comment::OnClickReply() {
  if (auto action = onClickReply) action(this);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Comment::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = {kCellWidth, kCellHeight};
  auto* cell = root->AddComponent<UI_ContentsUnit_Comment>();
  cell->rtfRoot = &root->transform();
  cell->layout = root->AddComponent<platform::LayoutElement>();
  cell->commentMain = UI_Contents_Comment::Build(*root, "CommentMain", false);
  cell->commentReply = UI_Contents_Comment::Build(*root, "CommentReply", true);
  // Matches the initial IsReply of false, so ShownView names the visible view even before the
  // first row.
  cell->commentReply->gameObject().SetActive(false);
  // At the cell's right edge; places are measured from its centre.
  GameObject* menu = parts::Place("BtnMenu", root.get(), {(kCellWidth - kMenuSize.x) / 2, 0}, kMenuSize);
  menu->AddComponent<platform::Image>();
  cell->btnMenu = menu->AddComponent<platform::Button>();
  return root;
}

}  // namespace UI
