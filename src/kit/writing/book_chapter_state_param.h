#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "app/states/game_state_param.h"
#include "net/messages/book_writing_messages.h"

// The one record of a chapter's writing flow: StateBookChapterWorldBuilding, StateBookChapterSituation,
// StateBookChapterEditor and StateBookChapterPublish share it, each pushing the next with the same object and a new
// cmd.
class BookChapterStateParam : public LoadStateParam {
 public:
  int32_t world_key = 0;
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  std::string book_nm;
  std::string chapter_title;
  std::string content;
  std::string writer_word;
  bool isRegistered = false;
  bool isPublished = false;
  int32_t finish_yn = 0;  // -1: the chapter is not begun yet
  // Entries newly linked whose notification is still to be sent; shared by every copy of the record.
  std::shared_ptr<std::vector<int32_t>> notiSent = std::make_shared<std::vector<int32_t>>();

  // The sender's screen, read when the record is made: the leave rules go by it even after the sender is gone.
  EGameState senderStateId = EGameState::None;

  // After the "emptychapter" reply for a picked book; the sender is the screen current at the pick.
  static std::shared_ptr<BookChapterStateParam> FromEmptyChapter(const EmptyChapter_Ack& ack, int32_t bookKey,
                                                                 const std::string& bookName,
                                                                 GameState::AbstractGameState* sender) {
    auto param = std::make_shared<BookChapterStateParam>();
    param->SetSender(sender);
    param->world_key = ack.world_key;
    param->chapter_key = ack.chapter_key;
    param->chapter_no = ack.chapter_no;
    param->chapter_title = ack.chapter_title;
    param->content = ack.content;
    param->writer_word = ack.writer_word;
    param->isRegistered = ack.isRegistered;
    param->finish_yn = ack.finish_yn;
    param->book_key = bookKey;
    param->book_nm = bookName;
    param->isPublished = false;
    return param;
  }

  void SetSender(GameState::AbstractGameState* sender) {
    senderState.reset();
    senderStateId = EGameState::None;
    if (sender == nullptr) return;
    senderState = sender->weak_from_this();
    senderStateId = sender->GameState();
  }

  // A fresh record of the same chapter; world_key, chapter_no and writer_word keep their defaults, notiSent is shared.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<BookChapterStateParam>();
    copy->cmd = cmd == -1 ? this->cmd : cmd;
    copy->senderState = senderState;
    copy->senderStateId = senderStateId;
    copy->stateFrom = stateFrom;
    copy->book_key = book_key;
    copy->chapter_key = chapter_key;
    copy->book_nm = book_nm;
    copy->chapter_title = chapter_title;
    copy->content = content;
    copy->isRegistered = isRegistered;
    copy->isPublished = isPublished;
    copy->finish_yn = finish_yn;
    copy->notiSent = notiSent;
    return copy;
  }
};
