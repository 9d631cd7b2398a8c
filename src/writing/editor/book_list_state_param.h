#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/mypage_messages.h"

// What opens StateBookList: the first page of the writer's books and how many pages there are.
class BookListStateParam : public LoadStateParam {
 public:
  std::vector<BookStructure> bookListData;
  int32_t lastPage = 0;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<BookListStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
