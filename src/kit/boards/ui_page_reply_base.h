#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/boards/ui_page_comment_base.h"

namespace UI {

// The page of every reply list: a comment board whose row 0 is the parent comment and whose other rows are its
// replies. It adds mentions (a reply addressed to another reply's writer), the one-row cell menu, and the
// messages by which a reply screen tells the board beneath it of changed reply counts, likes or the parent's
// deletion. Replies are never pinned.
class UI_Page_ReplyBase : public UI_Page_CommentBase {
 public:
  int mentionCommentKey = 0;
  std::string mentionPrefix;
  int keyboardHeight = 0;

  // What one submit sends: the text (the mention markup included) and the answered reply's key, 0 for a plain
  // reply. Kept by the board until the answer, to give it back on a refusal.
  struct Submission {
    std::string text;
    int mentionCommentKey = 0;
    std::string mentionPrefix;
    bool IsMention() const { return !mentionPrefix.empty(); }
  };

  int PRECEDE_CELL_COUNT() const override { return 0; }
  void OnClickReply(UI_ContentsUnit_Comment* unit) override;
  void OnClickUnitMenu(UI_ContentsUnit_Comment* unit, platform::GameObject* menuObj) override;
  void OnClickUnitMenu_1st() override;
  std::vector<CellRow> GetFixedCommentCount() override { return {}; }
  std::optional<CommentFixStructure> ToCommentFixStructure(const CellRow&, int) override { return std::nullopt; }
  void OnFixedComment() override {}

  void OnKeyboardHeightChanged(int size);
  void ResetMentionInfo();

  // The submission of text with the mention as it stands.
  Submission TakeSubmission(const std::string& text) const;
  // The reply was accepted: the mention it carried is forgotten.
  void OnSubmissionAccepted(const Submission& sent);
  // The reply was refused: text, prefix and key come back, unless the user has typed something meanwhile.
  void OnSubmissionRefused(const Submission& sent);
  // Registers row 0 of the reply menu (call when the list is filled).
  void RegisterReplyMenuRow();

  // The messages of a reply screen, with their delivery: the current state and its parents, except for the
  // parent's deletion, which only the parents hear.
  void SendReplyAdded(EGameState replyState, int stateTargetKey, int commentKey);
  void SendReplyDeleted(EGameState replyState, int stateTargetKey, int commentKey);
  void SendParentDeleted(EGameState replyState, int stateTargetKey, int commentKey);
  void SendParentLikeChanged(EGameState replyState, int stateTargetKey, int commentKey, bool isLike, int likeCount);
  // A like the server accepted (status 1: liked): the entry's row keeps it even when its cell now shows another
  // entry, the shown cell follows, and the parent's like goes to the list beneath.
  void ApplyLike(bool isReply, int key, int status, int likeCount, EGameState replyState, int stateTargetKey);

 protected:
  void Awake() override;
  // The yes/no question before a deletion; Yes runs onYes with the deletion's hold, unless one is out.
  void ConfirmDeletion(const std::string& textKey, std::function<void(TapLatch::Hold)> onYes);

 private:
  void OnInputTextChanged(const std::string& text);
  void SetInputTextQuietly(const std::string& text);
};

}  // namespace UI
