#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "kit/boards/ui_page_reply_base.h"
#include "net/messages/reading_messages.h"

namespace UI {

// The replies to one chapter comment: the comment as row 0, then its replies in the server's order. What changes
// here reaches the comment list beneath through the reply messages.
class UI_Page_NovelReply : public UI_Page_ReplyBase {
 public:
  static constexpr std::string_view kTypeName = "UI_Page_NovelReply";
  static constexpr float kScrollToNewSpeed = 5000;

  UI_Contents_MainMenuBar* topBar = nullptr;
  CommentStructure parentData;
  int32_t bookKey = 0;
  int32_t chapterKey = 0;

  UI_Contents_MainMenuBar* TopBar() const { return topBar; }

  eCommentType GetCommentType() const override { return eCommentType::Story; }
  eReportType GetReportType() const override { return eReportType::Chapter_Reply; }

  void SetData(int32_t bookKey, int32_t chapterKey, const CommentStructure& parentData,
               const std::vector<CommentStructure>& datas, const std::string& ownerName);
  void SetSubmitResult(const CommentAdd_Ack& result, const std::string& text);

  bool OnRefresh() override;
  void OnReachEndOfScroll() override;
  void OnAddScrollUnit(UI_ContentsUnit_Comment* unit) override;
  void OnClickSubmit(const std::string& text) override;
  void OnClickSubimtGuide() override;
  void OnClickLike(UI_ContentsUnit_Comment* unit) override;
  void ReqDelete(UI_ContentsUnit_Comment* unit) override;
  void UpdateReplyCount(int commentKey, int changedCount) override;

  // The rows' records in order: the parent first.
  std::vector<CommentStructure> Records() const;

  static std::unique_ptr<platform::GameObject> BuildTemplate();

 protected:
  void Awake() override;

 private:
  void OnReplyDeleted(int32_t comment2Key, int32_t parentKey);
  void OnParentDeleted();
  void ShowEmpty();

  TapLatch submitLatch_;
};

}  // namespace UI
