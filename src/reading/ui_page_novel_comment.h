#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/boards/ui_page_comment_base.h"
#include "net/messages/reading_messages.h"

class IGameApplication;

namespace UI {

class UI_Common_Tab_Bar;
class UI_ContentsUnit_Banner_Ads;

// The comments of a chapter: the sort tabs and, by their switches, the native ad and the reward banner lead the
// list, then the writer's pinned comments and the rest in the server's order. The chapter's writer owns the board
// and pins; the reply screen above tells this page of reply counts, likes and deleted comments.
class UI_Page_NovelComment : public UI_Page_CommentBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_NovelComment";
  static constexpr float kBottomOffset = 60;
  static constexpr float kScrollToNewSpeed = 5000;
  static constexpr int kCreatedTab = 0;
  static constexpr int kLikeTab = 1;

  UI_Contents_MainMenuBar* topBar = nullptr;
  UI_Common_Tab_Bar* tabBar = nullptr;
  UI_ContentsUnit_Banner_Ads* adBanner = nullptr;
  platform::GameObject* objNativeAdBanner = nullptr;
  platform::RectTransform* rtfScrollView = nullptr;
  int precedeCellCount = 1;
  IGameApplication* iApplication = nullptr;
  int32_t bookKey = 0;
  int32_t chapterKey = 0;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }

  int PRECEDE_CELL_COUNT() const override { return precedeCellCount; }
  eCommentType GetCommentType() const override { return eCommentType::Story; }
  eReportType GetReportType() const override { return eReportType::Chapter_Comment; }
  void InitAfterCreation(IGameUI* iGameUI) override;

  virtual void SetData(int32_t bookKey, int32_t chapterKey, const std::vector<CommentStructure>& datas,
                       const std::string& ownerName);
  virtual void SetScrollData(const std::vector<CommentStructure>& datas);

  bool OnRefresh() override;
  void OnReachEndOfScroll() override;
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override;
  void OnClickSubmit(const std::string& text) override;
  void OnClickSubimtGuide() override;
  void OnClickLike(UI_ContentsUnit_Comment* unit) override;
  void OnClickReply(UI_ContentsUnit_Comment* unit) override;
  void ReqDelete(UI_ContentsUnit_Comment* unit) override;
  void UpdateReplyCount(int commentKey, int changedCount) override;
  std::vector<CellRow> GetFixedCommentCount() override;
  std::optional<CommentFixStructure> ToCommentFixStructure(const CellRow& data, int sort) override;
  void OnFixedComment() override;

  // Changes the reply screen reports.
  void UpdateLike(int32_t commentKey, bool isLike, int32_t count);
  void Delete(int32_t comment_key);

  void OnClickTab(int index, int prevIndex, std::function<void()> onFinish);
  void OnClickShowAd();

  // The rows' records in order (header rows left out).
  std::vector<CommentStructure> Records() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  // Asks page 1 in the current sort again and shows it (a sort tab, a pin change).
  void ReloadFirstPage();
  void OnAdded(const CommentAdd_Ack& ack, const std::string& text);
  void OnDeleted(int32_t commentKey);
  void ShowEmpty();
  void ShowFilled();

  // One comment out at a time: a second tap before the answer sends nothing.
  TapLatch submitLatch_;
  // Counts the first pages asked, so that an answer for an earlier one is dropped.
  uint32_t firstPageAsked_ = 0;
};

}  // namespace UI
