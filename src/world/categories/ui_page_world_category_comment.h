#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/ui_contents_total_depth_menu.h"
#include "kit/boards/ui_page_comment_base.h"
#include "net/messages/world_talk_messages.h"

class IGameApplication;

namespace UI {

class UI_ContentsUnit_Banner_Ads;

// The comments of a world page: the ad cells first when their switches are on, then pinned comments and the
// rest in the server's order. The page's writer owns the comments and may pin them.
class UI_Page_WorldCategory_Comment : public UI_Page_CommentBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Comment";
  static constexpr float kBottomOffset = 60;
  static constexpr float kScrollToNewSpeed = 5000;

  UI_Contents_TotalDepthMenu* topBar = nullptr;
  UI_ContentsUnit_Banner_Ads* adBanner = nullptr;
  platform::GameObject* objNativeAdBanner = nullptr;
  int precedeCellCount = 0;
  IGameApplication* iApplication = nullptr;
  int32_t worldListDetailKey = 0;
  platform::RectTransform* rtfScrollView = nullptr;

  int PRECEDE_CELL_COUNT() const override { return precedeCellCount; }
  eCommentType GetCommentType() const override { return eCommentType::WorldCategory; }
  eReportType GetReportType() const override { return eReportType::World_Category_Comment; }
  void InitAfterCreation(IGameUI* iGameUI) override;

  void SetData(int32_t worldListDetailKey, const std::vector<WorldCategoryCommentStructure>& datas,
               const std::string& ownerName);
  bool OnRefresh() override;
  void OnReachEndOfScroll() override;
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override;
  void OnClickSubmit(const std::string& text) override;
  void OnClickSubimtGuide() override;
  void OnClickLike(UI_ContentsUnit_Comment* unit) override;
  void OnClickReply(UI_ContentsUnit_Comment* unit) override;
  void ReqDelete(UI_ContentsUnit_Comment* unit) override;
  void OnClickShowAd();
  void UpdateReplyCount(int commentKey, int changedCount) override;
  void UpdateLike(int32_t commentKey, bool isLike, int32_t count);
  void Delete(int32_t comment_key);
  std::vector<CellRow> GetFixedCommentCount() override;
  std::optional<CommentFixStructure> ToCommentFixStructure(const CellRow& data, int sort) override;
  void OnFixedComment() override;

  // The rows' records in order (precede rows left out).
  std::vector<WorldCategoryCommentStructure> Records() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnAdded(const WorldAddCategoryComment_Ack& ack, const std::string& text);
  void OnDeleted(int32_t commentKey);
  // The rows after the last comment is gone: none, the empty notice, no pull-to-refresh.
  void ShowEmpty();
  void ShowFilled();
  void SendCommentCountChanged(int32_t changedCount);
};

}  // namespace UI
