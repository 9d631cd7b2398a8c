/*
 * Builds a fixed comment thread and its replies in memory, the same on each call for the same
 * writer. Comments() cycles through a table of readers and a table of texts by index, then
 * overwrites a few entries with the writer's own comment, the pins and the highlighted text.
 * Replies() adds a short exchange under one of those comments. Keys follow from the index plus a
 * base in the header, so positions here and key constants there have to move together.
 */
#include "backend/api/chapter_comment_samples.h"

#include <cstdio>
#include <iterator>

namespace backend::chapter_comments {
namespace {

struct Reader {
  int key;
  const char* nickname;
  const char* profileUrl;
  int level;
};
const Reader kReaders[] = {
    {90201, "달빛독자", "profile/90201.png", 8},
    {90202, "별헤는밤", "profile/90202.png", 15},
    {90203, "숲속산책", "", 3},
    {90204, "편지쓰는곰", "profile/90204.png", 11},
    {90205, "새벽세시", "profile/90205.png", 6},
    {90206, "고양이집사 🐈", "profile/90206.png", 21},
    {90207, "책갈피", "", 2},
    {90208, "우체통지기", "profile/90208.png", 9},
};
constexpr int kReaderCount = static_cast<int>(std::size(kReaders));

// Ten texts against eight readers: a pair of reader and text first comes round again after 40
// comments, so only the last five of the 45 repeat earlier ones.
const char* const kTexts[] = {
    "첫 화부터 분위기 최고예요!",
    "자정에만 편지를 받는 우체국이라니, 설정이 너무 좋아요.",
    "다음 화 언제 올라오나요? 기다리고 있어요.",
    "주인공이 받은 편지의 발신인이 궁금합니다.",
    "문장이 따뜻해서 밤에 읽기 좋네요.",
    "고양이가 나오는 장면에서 웃었어요 😂",
    "별빛이라는 제목이 딱 어울려요 ✨",
    "우체국 직원들 이야기도 보고 싶어요.",
    "이 작품 덕분에 손편지를 써 보고 싶어졌어요.",
    "마지막 문단에서 소름이 돋았습니다.",
};
constexpr int kTextCount = static_cast<int>(std::size(kTexts));

std::string CreatedAt(int n) {
  // One a little after the other, from the evening the chapter came out.
  char text[32];
  // One hour per step, with varied minutes: n = 25 gives day 2 at 01:55. Zero padding makes text
  // order equal time order.
  std::snprintf(text, sizeof text, "2026-12-%02d %02d:%02d:00", 1 + n / 24, n % 24, (n * 7) % 60);
  return text;
}

}  // namespace

std::vector<Entry> Comments(const std::string& writerNickname, int writerLevel) {
  std::vector<Entry> comments;
  for (int n = 0; n < kComments; ++n) {
    Entry e;
    e.key = kFirstCommentKey + n;
    e.parent = kChapterKey;
    const Reader& reader = kReaders[n % kReaderCount];
    e.writerKey = reader.key;
    e.nickname = reader.nickname;
    e.profileUrl = reader.profileUrl;
    e.level = reader.level;
    e.content = kTexts[n % kTextCount];
    e.createdAt = CreatedAt(n);
    // Gives 0 to 4 likes: n = 3 gets four, from readers 4 to 7. The offset runs from 1 to 4, below
    // the eight readers, so nobody likes their own comment or likes one twice.
    for (int l = 0; l < (n * 3) % 5; ++l) e.likedBy.push_back(kReaders[(n + l + 1) % kReaderCount].key);
    comments.push_back(std::move(e));
  }
  // The writer thanks his readers, and pins that with two of theirs.
  Entry& own = comments[9];
  // Key, time and likes of the generated entry stay; only the author, text and place change.
  own.writerKey = 0;
  own.nickname = writerNickname;
  own.profileUrl = "";
  own.level = writerLevel;
  own.content = "읽어 주셔서 감사합니다! 매주 금요일 밤에 찾아갈게요.";
  own.place = 1;
  comments[1].place = 2;
  comments[20].place = 3;
  comments[kHighlightedComment - kFirstCommentKey].content = "💜 응원 아이템으로 댓글을 꾸며 봤어요! 작가님 화이팅!";
  return comments;
}

std::vector<Entry> Replies() {
  const Reader& a = kReaders[1];
  const Reader& b = kReaders[4];
  const Reader& c = kReaders[5];
  // Replies are timed from kComments on, so they come after the last comment. A mentionKey of 0
  // answers the comment itself; otherwise it has to be the key of the reply whose author the text
  // names.
  auto reply = [](int n, const Reader& r, const std::string& content, int mentionKey) {
    Entry e;
    e.key = kFirstReplyKey + n;
    e.parent = kMentionedComment;
    e.writerKey = r.key;
    e.nickname = r.nickname;
    e.profileUrl = r.profileUrl;
    e.level = r.level;
    e.content = content;
    e.createdAt = CreatedAt(kComments + n);
    e.mentionKey = mentionKey;
    return e;
  };
  return {
      reply(0, a, "저도 발신인이 제일 궁금해요!", 0),
      reply(1, b, std::string("<color=#432df1>@") + a.nickname + "</color> 혹시 우체국장 아닐까요?", kFirstReplyKey),
      reply(2, c, std::string("<color=#432df1>@") + b.nickname + "</color> 오 그럴듯한데요 🤔",
            kFirstReplyKey + 1),
      reply(3, a, "다음 화에서 밝혀지면 좋겠네요.", 0),
  };
}

}  // namespace backend::chapter_comments
