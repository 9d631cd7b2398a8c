#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/lists/cell_data_container.h"
#include "app/lists/pager.h"
#include "app/states/e_game_state.h"
#include "app/views/ui_base.h"
#include "net/messages/support_messages.h"
#include "net/messages/world_page_messages.h"
#include "platform/runtime/owner.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/widgets.h"

class IWorldUser;
class AbstractStateMessage;

namespace UI {

class InfinityScrollView;
class ScrollTopChecker;
class UI_Contents_InputField;
class UI_Contents_Modal_Menu;
class UI_ContentsUnit_Banner_Ads;
class UI_ContentsUnit_Comment;

// The page every comment list is built on: a recycling list of comment cells with pull-to-refresh and paging, an
// input bar at the bottom and the cell menu. It wires the cells, gates the actions that need a session, hands a
// report to the report screen, opens a writer's profile and runs the pin workflow. The concrete board supplies
// the list, add, like and delete requests through the operations below; its state loads the first page.
//
// Rows: the board puts PRECEDE_CELL_COUNT() rows without a record at the head of the row list (the header and ad
// cells), so that rows and cells line up; every search over the rows skips rows without a comment record.
class UI_Page_CommentBase : public Base {
 public:
  static constexpr int kPageSize = 20;
  static constexpr int kMaxCharacters = 280;
  static constexpr int kMaxLines = 15;
  static constexpr int kMaxPinned = 3;
  static constexpr int kUnpinnedSort = CommentFixStructure::kReleaseSort;
  static constexpr float kAdditionalSizeToFill = 200;
  static constexpr float kScrollToTopSpeed = 100;
  static constexpr float kToastSeconds = 1;
  // The list content's top padding with an ad cell shown, and without.
  static constexpr int kPaddingWithAds = 0;
  static constexpr int kPaddingWithoutAds = 20;

  ScrollTopChecker* topChecker = nullptr;
  InfinityScrollView* scrollView = nullptr;
  UI_Contents_InputField* inputPost = nullptr;
  platform::GameObject* objEmpty = nullptr;
  platform::Text* textEmpty = nullptr;
  UI_Contents_Modal_Menu* modalMenu = nullptr;
  IWorldUser* iUser = nullptr;
  // After a short first page only an empty one ends a board: a later one may follow what was written meanwhile.
  Pager pager{{.pageSize = kPageSize, .end = Pager::eEnd::EmptyPage}};
  eListSortType SortType = eListSortType::Create;
  // Where the cell menu's panel comes to rest when it opens.
  platform::Vector3 MENU_POS{0, 0, 0};
  bool isOwner = false;
  std::string ownerName;

  void ScrollToTop() override;
  void InitAfterCreation(IGameUI* iGameUI) override;

  // The rows without a record before the first comment.
  virtual int PRECEDE_CELL_COUNT() const { return 1; }
  // The board's reload ended: the refresh spinner may go.
  virtual void CompleteReload();
  virtual void EnableInputField(bool isEnable);
  virtual void UpdateReplyCount(int commentKey, int changedCount) = 0;
  // key_type of the pin request.
  virtual eCommentType GetCommentType() const = 0;
  virtual eReportType GetReportType() const = 0;
  // Pull-to-refresh: true when a reload started.
  virtual bool OnRefresh() = 0;
  virtual void ReqReport(UI_ContentsUnit_Comment* unit, const std::string& nickName);
  virtual void ReqDelete(UI_ContentsUnit_Comment* unit) = 0;
  // A comment cell was made: the board sets its DataType.
  virtual void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) = 0;
  virtual void OnReachEndOfScroll() = 0;
  // Text of at least one character; the bar empties itself right after.
  virtual void OnClickSubmit(const std::string& text) = 0;
  virtual void OnClickSubimtGuide() = 0;
  virtual void OnClickLike(UI_ContentsUnit_Comment* unit) = 0;
  virtual void OnClickReply(UI_ContentsUnit_Comment* unit) = 0;
  virtual void OnClickUnitMenu(UI_ContentsUnit_Comment* unit, platform::GameObject* menuObj);
  virtual void OnClickUnitMenu_1st();
  // The pinned rows by ascending fix_sort; none on a board without pins.
  virtual std::vector<CellRow> GetFixedCommentCount() = 0;
  virtual std::optional<CommentFixStructure> ToCommentFixStructure(const CellRow& data, int sort) = 0;
  // The pin request succeeded: the board reloads its first page.
  virtual void OnFixedComment() = 0;

  void OnClickPortrait(const std::string& nickName);
  // Refills the visible cells from their rows.
  void RefreshCells();
  void OnClickModalMenu(int index);
  void OnClickUnitMenu_2nd();
  // Registers the menu rows by isOwner (call when the list is filled and the owner is known).
  void RegisterMenuRows();

  // The sign-in gate: true with a session; otherwise pushes StateLogin and answers false.
  bool PassSignInGate();

  // Ad precede cells: ownFixedCount fixed cells come first; the native ad block and the reward banner follow
  // when their switches are on. Sets the list's precede count and its top padding, and answers the count.
  int PlaceAdCells(int ownFixedCount, platform::GameObject* nativeAd, UI_ContentsUnit_Banner_Ads* banner);
  // Both ad cells hidden (an empty list).
  void HideAdCells(platform::GameObject* nativeAd, UI_ContentsUnit_Banner_Ads* banner);

  // ---- row helpers shared by the boards ----
  // PRECEDE_CELL_COUNT() placeholder rows.
  std::vector<CellRow> PrecedeRows() const;
  // The index of the comment row (not a reply row) with that key, or -1.
  int FindCommentRow(int commentKey) const;
  // The index of the reply row with that own key, or -1.
  int FindReplyRow(int commentKey2) const;
  // The row's reply count grows by changedCount, and its shown cell follows.
  bool AddReplyCount(int commentKey, int changedCount);
  // The row's like and count change, and its shown cell follows.
  bool SetRowLike(int commentKey, bool isLike, int likeCount);
  // Removes the comment row; true when one was there.
  bool RemoveCommentRow(int commentKey);
  // The comment rows (no placeholders, no other types).
  int CommentRowCount() const;
  // The rows whose comment is pinned, by ascending fix_sort (ties keep the list's order).
  std::vector<CellRow> PinnedRows() const;
  // The pin change {the row's comment key, sort}; none for a row without a comment.
  static std::optional<CommentFixStructure> PinEntryOf(const CellRow& row, int sort);
  // The shown cell of row index, or none.
  UI_ContentsUnit_Comment* ShownCellOfRow(int index) const;
  // The input's text is given back after a refused send, unless the user has typed something meanwhile.
  void GiveBackText(const std::string& text);
  // The reply messages of the board's reply screen (replyState, the board's content key): reply counts, a
  // deleted parent, likes. True when the message was for this board and applied.
  bool ApplyReplyMessage(const AbstractStateMessage& message, EGameState replyState, int stateTargetKey);

  // The cell whose menu is open, while it still shows the comment it showed then.
  UI_ContentsUnit_Comment* SelectedUnit() const;

  // What a like request answered: its err, and on err 0 the status (1: liked) and the count.
  struct LikeAnswer {
    int err = 0;
    int status = 0;
    int likeCount = 0;
  };
  // Sends one board's like request with the answer's and the failure's handlers.
  using LikeRequest = std::function<void(std::function<void(const LikeAnswer&)>, std::function<void()>)>;
  // A like or its withdrawal behind the sign-in gate, one at a time, under the touch-blocking cover, which comes
  // down on every answer, also one after the page is gone; an accepted answer reaches `accepted` while the page
  // lives.
  void SendLike(const LikeRequest& send, std::function<void(int status, int likeCount)> accepted);

  // The page's shared tree under root, for the concrete board's template.
  static void BuildBoardTree(platform::GameObject& root, UI_Page_CommentBase& page);

 protected:
  void Awake() override;

  void SetSelectedUnit(UI_ContentsUnit_Comment* unit);

  // One deletion out at a time: the row stays until the answer, and a second confirmed tap would delete twice.
  TapLatch deleteLatch;

 private:
  void OnAddCell(platform::GameObject& cell);
  void RunPinWorkflow(UI_ContentsUnit_Comment* unit);
  void RetitleOwnerRows(UI_ContentsUnit_Comment* unit);

  bool likePending_ = false;
  platform::ObjectRef selectedRef_;
  UI_ContentsUnit_Comment* selectedUnit_ = nullptr;
  int selectedKey_ = 0;
  int selectedKey2_ = 0;
  TapLatch pinLatch_;
};

}  // namespace UI
