/*
 * Keeps a pending mention, made of a reply's key and its name prefix, in step with the input
 * field. OnClickReply starts it and every text change is checked against the prefix. A board takes
 * a Submission when it sends and hands that same object back on acceptance or refusal, so the
 * outcome touches only the mention that went out. The rest runs the one-row cell menu, deletion
 * questions, like results and the messages to other screens, where the last SendMessage argument
 * decides whether the current screen hears them too.
 */
#include "kit/boards/ui_page_reply_base.h"

#include "app/controls/ui_contents_input_field.h"
#include "app/controls/ui_contents_modal_menu.h"
#include "app/host/i_game.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_changed_like_message.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/mention_prefix.h"
#include "kit/boards/reply_count_changed_message.h"
#include "kit/boards/ui_contents_unit_comment.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/software_keyboard.h"

namespace UI {

namespace {

using MenuIcon = UI_ContentsUnit_Modal_Menu::eType;

}  // namespace

void UI_Page_ReplyBase::Awake() {
  UI_Page_CommentBase::Awake();
  if (ZRInputField* field = inputPost ? inputPost->InputField() : nullptr) {
    field->SetPlaceHolderText(TxtMgr::Get("PlaceHolder_Input_Reply"));
    field->OnValueChanged().Subscribe(lifetime(), [this](const std::string& text) { OnInputTextChanged(text); });
  }
  platform::SoftwareKeyboard& keyboard = platform::Runtime::Instance().keyboard();
  keyboardHeight = keyboard.height();
  // The height is read once above and then followed, because the keyboard may already be up when
  // the board wakes.
  keyboard.OnHeightChanged().Subscribe(lifetime(), [this](int height) { OnKeyboardHeightChanged(height); });
}

void UI_Page_ReplyBase::OnKeyboardHeightChanged(int size) { keyboardHeight = size; }

void UI_Page_ReplyBase::ResetMentionInfo() {
  mentionCommentKey = 0;
  mentionPrefix.clear();
}

void UI_Page_ReplyBase::SetInputTextQuietly(const std::string& text) {
  // The false keeps the change from coming back through OnInputTextChanged, which itself calls
  // this while the prefix is still set; an empty text would otherwise count as another broken
  // prefix.
  if (ZRInputField* field = inputPost ? inputPost->InputField() : nullptr) field->SetText(text, false);
}

void UI_Page_ReplyBase::OnClickReply(UI_ContentsUnit_Comment* unit) {
  if (!unit || !PassSignInGate()) return;
  // While the keyboard is up the user is typing: a reply button under the finger must not replace the text.
  if (keyboardHeight > 0) return;
  // The field is enabled before text, caret and selection are set on it.
  EnableInputField(true);
  ZRInputField* field = inputPost ? inputPost->InputField() : nullptr;
  if (unit->IsReply) {
    // CommentKey2 is the reply's own key; the key of the parent is not enough to tell replies
    // apart.
    mentionCommentKey = unit->CommentKey2;
    mentionPrefix = mention_prefix::MentionPrefix(unit->NickName);
    SetInputTextQuietly(mentionPrefix);
    if (field) field->SetCaretToTextEnd(false);
  } else {
    // Only text that began as a mention is cleared. A plain draft survives a tap on the parent's
    // reply button.
    if (!mentionPrefix.empty()) SetInputTextQuietly("");
    ResetMentionInfo();
  }
  if (field) field->Select();
}

void UI_Page_ReplyBase::OnInputTextChanged(const std::string& text) {
  // Without a mention any text is fine. With one, the text must still begin with the whole prefix,
  // its closing blank included.
  if (mentionPrefix.empty() || text.starts_with(mentionPrefix)) return;
  // A broken prefix drops the whole mention and the text.
  SetInputTextQuietly("");
  if (ZRInputField* field = inputPost ? inputPost->InputField() : nullptr)
    if (field->nativeInput) field->nativeInput->Deselect();
  ResetMentionInfo();
  if (iGameUI) iGameUI->ShowToastMessage(TxtMgr::Get("Msg_Invalid_Reply"), kToastSeconds);
}

UI_Page_ReplyBase::Submission UI_Page_ReplyBase::TakeSubmission(const std::string& text) const {
  Submission sent;
  sent.text = text;
  // The mention travels only if the text still carries its prefix; otherwise key 0 and an empty
  // prefix mark a plain reply.
  if (!mentionPrefix.empty() && text.starts_with(mentionPrefix)) {
    sent.mentionCommentKey = mentionCommentKey;
    sent.mentionPrefix = mentionPrefix;
  }
  return sent;
}

void UI_Page_ReplyBase::OnSubmissionAccepted(const Submission& sent) {
  // Only the mention that went out is forgotten: one started since stays.
  if (sent.IsMention() && sent.mentionPrefix == mentionPrefix && sent.mentionCommentKey == mentionCommentKey)
    ResetMentionInfo();
}

void UI_Page_ReplyBase::OnSubmissionRefused(const Submission& sent) {
  ZRInputField* field = inputPost ? inputPost->InputField() : nullptr;
  // Any text in the field wins over the refused one. That also covers a mention started since, as
  // OnClickReply puts its prefix into the field.
  if (!field || !field->Text().empty()) return;
  if (sent.IsMention()) {
    mentionCommentKey = sent.mentionCommentKey;
    mentionPrefix = sent.mentionPrefix;
  }
  SetInputTextQuietly(sent.text);
  field->SetCaretToTextEnd(false);
}

void UI_Page_ReplyBase::RegisterReplyMenuRow() {
  if (!modalMenu) return;
  modalMenu->ResetIndex();
  // This sets up row 0 with the report look; OnClickUnitMenu fills the same row again for the
  // tapped cell.
  modalMenu->SetData(0, MenuIcon::icon_warn, TxtMgr::Get("Comment_Report"),
                     platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); }));
}

void UI_Page_ReplyBase::OnClickUnitMenu(UI_ContentsUnit_Comment* unit, platform::GameObject*) {
  // The selection is stored first, since OnClickUnitMenu_1st gets no cell and reads it back.
  SetSelectedUnit(unit);
  if (!modalMenu || !unit) return;
  if (modalMenu->tweenMenuPos) modalMenu->tweenMenuPos->to = MENU_POS;
  modalMenu->Show();
  modalMenu->SetData(0, unit->IsMyself ? MenuIcon::icon_delete_modal : MenuIcon::icon_warn,
                     TxtMgr::Get(unit->IsMyself ? "Comment_Delete" : "Comment_Report"),
                     platform::BindToOwner<int>(Ref(), [this](int index) { OnClickModalMenu(index); }));
}

void UI_Page_ReplyBase::OnClickUnitMenu_1st() {
  UI_ContentsUnit_Comment* unit = SelectedUnit();
  if (!unit) return;
  if (unit->IsMyself)
    ReqDelete(unit);
  else
    ReqReport(unit, unit->NickName);
}

void UI_Page_ReplyBase::SendReplyAdded(EGameState replyState, int stateTargetKey, int commentKey) {
  if (iGameState)
    iGameState->SendMessage(ReplyCountChangedMessage(replyState, stateTargetKey, commentKey, 1, false), true);
}

void UI_Page_ReplyBase::SendReplyDeleted(EGameState replyState, int stateTargetKey, int commentKey) {
  if (iGameState)
    iGameState->SendMessage(ReplyCountChangedMessage(replyState, stateTargetKey, commentKey, -1, false), true);
}

void UI_Page_ReplyBase::SendParentDeleted(EGameState replyState, int stateTargetKey, int commentKey) {
  // The count change is 0 because the flag says it all: the parent is gone, and its reply count
  // with it.
  if (iGameState)
    iGameState->SendMessage(ReplyCountChangedMessage(replyState, stateTargetKey, commentKey, 0, true), false);
}

void UI_Page_ReplyBase::SendParentLikeChanged(EGameState replyState, int stateTargetKey, int commentKey, bool isLike,
                                              int likeCount) {
  if (iGameState)
    iGameState->SendMessage(Comment_ChangedLikeMessage(replyState, stateTargetKey, commentKey, isLike, likeCount),
                            true);
}

void UI_Page_ReplyBase::ApplyLike(bool isReply, int key, int status, int likeCount, EGameState replyState,
                                  int stateTargetKey) {
  const bool isLike = status == 1;
  if (!isReply) {
    SetRowLike(key, isLike, likeCount);
    SendParentLikeChanged(replyState, stateTargetKey, key, status != 0, likeCount);
    return;
  }
  const int index = FindReplyRow(key);
  if (index < 0 || !scrollView) return;
  // The record is changed before the cell, so a row scrolled out of view shows the new like when
  // it is next filled.
  comment_records::VisitRecord(scrollView->Datas()[static_cast<size_t>(index)],
                               [&](auto& r) { comment_records::SetLike(r, isLike, likeCount); });
  if (UI_ContentsUnit_Comment* cell = ShownCellOfRow(index)) cell->SetLikeComment(isLike, likeCount);
}

void UI_Page_ReplyBase::ConfirmDeletion(const std::string& textKey, std::function<void(TapLatch::Hold)> onYes) {
  auto* popup = iGameUI ? iGameUI->ShowUI<UI_Popup_Common_AB>() : nullptr;
  if (!popup) return;
  popup->Set(TxtMgr::Get(textKey), ePopupBtnType::YesOrNo);
  popup->onResult = platform::BindToOwner<ePopupResult>(Ref(), [this, onYes = std::move(onYes)](ePopupResult result) {
    if (result != ePopupResult::Yes) return;
    // The latch is tried at Yes, not when the popup opens. A deletion still running makes this Yes
    // do nothing, and moving the hold into onYes lets the caller keep it until its answer arrives.
    if (TapLatch::Hold hold = deleteLatch.TryHold()) onYes(std::move(hold));
  });
}

}  // namespace UI
