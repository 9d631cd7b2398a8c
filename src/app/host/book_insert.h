#pragma once

#include <memory>
#include <vector>

#include "net/messages/book_writing_messages.h"
#include "platform/image/texture.h"

// The signed-in user's draft of a new book: the creation request's fields, the chosen cover and the chosen genre
// tags. The user service holds it while something builds the book.
struct BookInsert {
  BookInsert_Req req{""};
  // The cover is the writer's own picture, not an offered illustration.
  bool isMyCover = false;
  std::shared_ptr<platform::Texture> tex;
  std::vector<GenreInfo> data;
  // Another cover was picked since the draft was filled.
  bool isChanged = false;
};
