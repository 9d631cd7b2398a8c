#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/lists/loop_cell_base.h"
#include "kit/boards/comment_records.h"
#include "platform/runtime/routine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"

class IWorldUser;

namespace platform {
class LayoutElement;
}  // namespace platform

namespace UI {

class UI_Contents_Comment;

// The cell of every comment list: a main view for comments and a reply view for replies, one of them shown by
// the row's record, and the "more" button. The board tells each new cell which record kind its rows hold.
class UI_ContentsUnit_Comment : public LoopCellBase {
 public:
  static constexpr std::string_view kTypeName = "UI_ContentsUnit_Comment";

  enum class eDataType : int32_t { NovelComment = 0, WorldComment = 1, WorldTalk = 2 };

  platform::RectTransform* rtfRoot = nullptr;
  platform::LayoutElement* layout = nullptr;
  UI_Contents_Comment* commentMain = nullptr;
  UI_Contents_Comment* commentReply = nullptr;
  platform::Button* btnMenu = nullptr;
  IWorldUser* iWorldUser = nullptr;
  eDataType DataType = eDataType::NovelComment;

  std::function<void(const std::string& nickName)> onClickPortrait;
  std::function<void(UI_ContentsUnit_Comment*)> onClickLike;
  std::function<void(UI_ContentsUnit_Comment*)> onClickReplyCount;
  std::function<void(UI_ContentsUnit_Comment*)> onClickReply;
  std::function<void(UI_ContentsUnit_Comment*, platform::GameObject* menuObj)> onClickMenu;

  // The record shown, by kind; the other two are none.
  std::shared_ptr<CommentStructure> NovelCommentData;
  std::shared_ptr<WorldCommentStructure> TalkData;
  std::shared_ptr<WorldCategoryCommentStructure> WCategoryCommentData;
  int CommentKey = 0;
  int CommentKey2 = 0;
  std::string NickName;
  bool IsMyself = false;
  bool IsTopFixed = false;
  bool IsReply = false;

  void InitAfterCreation(IGameUI* iGameUI) override;
  void OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) override;
  void ReturnCell() override {}

  void SetData(std::shared_ptr<CommentStructure> unit_data);
  void SetData(std::shared_ptr<WorldCommentStructure> unit_data);
  void SetData(std::shared_ptr<WorldCategoryCommentStructure> unit_data);
  void SetRestricted(bool isRestrict);
  void SetLikeComment(bool isLike, int likeCount);
  void SetReplyCount(int count);

  // The view shown for the current record.
  UI_Contents_Comment* ShownView() const;
  bool IsResizing() const { return resize_.IsRunning(); }

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  template <class R>
  void Bind(const R& record);
  void ClearKeys();
  void StartResize();
  platform::Routine Resize();

  void OnClickPortrait(const std::string& nickName);
  void OnClickLike();
  void OnClickReply();

  platform::RoutineHandle resize_;
};

}  // namespace UI
