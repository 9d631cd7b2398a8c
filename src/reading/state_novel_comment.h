#pragma once

#include <cstdint>
#include <memory>

#include "kit/boards/board_state_support.h"
#include "reading/ui_page_novel_comment.h"

// The chapter whose comments are shown, and its book (0 when opened from a notice).
class NovelCommentStateParam : public LoadStateParam {
 public:
  int32_t bookKey = 0;
  int32_t chapterKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelCommentStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The comments of a chapter. Opened with a NovelCommentStateParam; a first page that fails or is refused ends the
// opening as failed, so the reader stays where they were. The reply screen above keeps it in step by messages.
class StateNovelComment : public board_state::PageBoardState<UI::UI_Page_NovelComment> {
 public:
  EGameState GameState() const override { return EGameState::NovelComment; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  // The back key leaves as the back button does.
  void Back() override { OnClickBack(); }

  UI::UI_Page_NovelComment* Page() const { return GetPage(); }
  int32_t ChapterKey() const { return chapterKey; }
  bool IsRefreshCells() const { return isRefreshCells; }

 protected:
  platform::Routine LoadFirstPage(StateParamPtr param) override;
  void OnShownAgain() override;
  void BindTopBar(UI::UI_Page_NovelComment& page) override;
  eReloadTarget ReloadTarget() const override { return eReloadTarget::NovelChapterComment; }
  UI::ETweenDirection EntryDirection() const override { return UI::ETweenDirection::Right_Left; }

 private:
  int32_t chapterKey = 0;
  // The reply screen deleted a comment while this page was hidden: its visible cells are redrawn on every resume.
  bool isRefreshCells = false;
};

}  // namespace GameState
