#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/boards/ui_page_reply_base.h"
#include "net/messages/world_talk_messages.h"
#include "world/categories/world_category_reply_state_param.h"

namespace UI {

// The replies to one comment of a world page: the comment as row 0, then its replies in the server's order.
// What changes here reaches the comment list beneath through the reply messages.
class UI_Page_WorldCategory_Reply : public UI_Page_ReplyBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_WorldCategory_Reply";
  static constexpr float kScrollToNewSpeed = 5000;

  UI_Contents_MainMenuBar* topBar = nullptr;
  WorldCategoryCommentStructure parentData;
  int32_t worldListDetailKey = 0;

  eCommentType GetCommentType() const override { return eCommentType::WorldCategory; }
  eReportType GetReportType() const override { return eReportType::World_Category_Reply; }

  void SetData(const WorldCategoryReplyStateParam& param, const std::vector<WorldCategoryCommentStructure>& datas);
  bool OnRefresh() override;
  void OnReachEndOfScroll() override;
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override;
  void OnClickSubmit(const std::string& text) override;
  void SetSubmitResult(const WorldAddCategoryComment_Ack& result, const std::string& text);
  void OnClickSubimtGuide() override;
  void OnClickLike(UI_ContentsUnit_Comment* unit) override;
  void ReqDelete(UI_ContentsUnit_Comment* unit) override;
  void UpdateReplyCount(int commentKey, int changedCount) override;

  // The rows' records in order: the parent first.
  std::vector<WorldCategoryCommentStructure> Records() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnReplyDeleted(int32_t comment2Key, int32_t parentKey);
  void OnParentDeleted();
  void ShowEmpty();
};

}  // namespace UI
