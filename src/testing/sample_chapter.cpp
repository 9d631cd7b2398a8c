/*
 * Makes two requests in turn, running the host's frames until each reply is in: the writer's books
 * first, then an empty chapter in the one picked by index. The first failure ends the call with an
 * error.
 */
#include "testing/sample_chapter.h"

#include <optional>
#include <string>

#include "net/book_requests.h"
#include "net/service_requests.h"
#include "testing/test_host.h"

namespace testhost {

platform::Result<SampleChapter> SampleChapter::Begin(TestHost& host, size_t shelfIndex) {
  std::optional<MyBookList_Ack> books;
  ServiceRequests::ReqMyMainBookList(true, 1, 30, [&](const MyBookList_Ack& ack) { books = ack; });
  if (platform::Result<void> came = host.RunFramesUntil([&] { return books.has_value(); }); !came)
    return platform::Fail("the writer's books: " + came.error());
  // The default index of 5 needs at least six books; a shorter shelf fails here and is not read
  // past its end.
  if (books->result.err != 0 || books->booklist.data.size() <= shelfIndex)
    return platform::Fail("the writer's shelf holds no book " + std::to_string(shelfIndex));
  SampleChapter sample;
  sample.book = books->booklist.data[shelfIndex];
  std::optional<EmptyChapter_Ack> chapter;
  BookRequests::ReqEmptyChapter(
      sample.book.book_key, [&](const EmptyChapter_Ack& ack) { chapter = ack; }, nullptr);
  if (platform::Result<void> came = host.RunFramesUntil([&] { return chapter.has_value(); }); !came)
    return platform::Fail("a begun chapter: " + came.error());
  // A refusal here passes on the backend's own message and code.
  if (chapter->result.err != 0) return platform::Fail(chapter->result.msg, chapter->result.err);
  sample.chapter = *chapter;
  return sample;
}

}  // namespace testhost
