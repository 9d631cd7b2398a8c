#pragma once

#include "net/messages/book_writing_messages.h"
#include "net/messages/mypage_messages.h"
#include "platform/base/result.h"

namespace testhost {

class TestHost;

// A chapter the signed-in writer begins in one of the books on the shelf, as the book pick begins it: the book and
// the "emptychapter" reply. An error when either request is refused or does not come.
struct SampleChapter {
  BookStructure book;
  EmptyChapter_Ack chapter;

  static platform::Result<SampleChapter> Begin(TestHost& host, size_t shelfIndex = 5);
};

}  // namespace testhost
