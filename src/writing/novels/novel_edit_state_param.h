#pragma once

#include <memory>
#include <vector>

#include "app/states/game_state_param.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/reading_messages.h"
#include "net/messages/studio_messages.h"
#include "platform/image/texture.h"

// What opens StateEditNovel_Image_With, StateEditNovel_Genre, StateEditNovel, StateEditNovel_Title,
// StateEditNovel_Image, StateEditNovel_Character, StateEditNovel_Introduce: the book as the server has it.
class NovelEditStateParam : public LoadStateParam {
 public:
  MyBookPaidStatusStructure book_status;
  std::vector<ChapterStructure> chapterList;
  BookPage_Ack novelInfo;
  // The book's genres in its three slots; an empty record where a slot holds none.
  std::vector<GenreInfo> genreList;
  // Every genre there is.
  std::vector<GenreInfo> genreInfos;
  // The cover the opener already shows; none when it has none.
  std::shared_ptr<platform::Texture> coverImage;
  // The offered cover illustrations, in the copy handed to the cover edit only.
  std::vector<std::shared_ptr<IllustUrlStructure>> illustUrls;

  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<NovelEditStateParam>(*this);
    if (cmd != -1) copy->cmd = cmd;
    return copy;
  }
};
