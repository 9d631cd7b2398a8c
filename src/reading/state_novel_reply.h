#pragma once

#include <cstdint>
#include <memory>

#include "kit/boards/board_state_support.h"
#include "net/messages/reading_messages.h"
#include "reading/ui_page_novel_reply.h"

// The chapter comment whose replies are shown (a copy: changes reach the comment list only by messages), its
// chapter and book (0 when opened from a notice).
class NovelReplyStateParam : public LoadStateParam {
 public:
  CommentStructure data;
  int32_t bookKey = 0;
  int32_t chapterKey = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelReplyStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};

namespace GameState {

// The replies to one chapter comment. Opened with a NovelReplyStateParam; a first page that fails or is refused
// ends the opening as failed.
class StateNovelReply : public board_state::PageBoardState<UI::UI_Page_NovelReply> {
 public:
  EGameState GameState() const override { return EGameState::NovelReply; }
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  // The back key leaves as the back button does.
  void Back() override { OnClickBack(); }

  UI::UI_Page_NovelReply* Page() const { return GetPage(); }
  int32_t ChapterKey() const { return chapterKey; }

 protected:
  platform::Routine LoadFirstPage(StateParamPtr param) override;
  void BindTopBar(UI::UI_Page_NovelReply& page) override;
  eReloadTarget ReloadTarget() const override { return eReloadTarget::NovelChapterReply; }
  UI::ETweenDirection EntryDirection() const override { return UI::ETweenDirection::Right_Left; }

 private:
  int32_t chapterKey = 0;
};

}  // namespace GameState
