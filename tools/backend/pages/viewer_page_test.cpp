// The chapter viewer's page called directly: who sees a chapter's text under which pass, what the page's policy
// lets run, and what of a chapter's stored text reaches the page.
#include "backend/pages/viewer_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/api/reading_library.h"
#include "backend/pages/chapter_markup.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Clock = ViewerTickets::Clock;

// The readers are bare ids: a pass is issued for a number, and no account is set up for it here.
constexpr int kReader = 10007;
// Buys nothing in these tests, so a pass issued to this reader for the paid chapter must still be
// refused.
constexpr int kOtherReader = 10008;
constexpr int kFreeChapter = 5001;     // of the fixed library's first book
constexpr int kPaidChapter = 5004;     // the same book's first paid chapter
constexpr int kBlockedChapter = 5102;  // blocked by the service
constexpr int kBlockedWriter = 90102;  // its writer
// Each text is looked for as a byte sequence in the served page. It has to stay part of what
// SeedLibrary stores for its chapter and must differ from the other two, or a refusal could pass
// unnoticed.
constexpr const char* kFreeText = "자정이 되자 서점의 종이 울렸다.";
constexpr const char* kPaidText = "닫힌 서가 너머에서 누군가 불렀다.";
constexpr const char* kBlockedText = "발자국은 안쪽으로만 이어졌다.";

// Calls the page in-process on a seeded store with a clock that stands still until a test moves
// it. Passes and purchases are written straight into the store, so a test can set up combinations
// that the app's own path might not allow.
class ViewerPageTest : public testing::Test {
 protected:
  // The page gets its time through a callback that reads now_ on every call. A test that adds to
  // now_ therefore moves the page's time and the time of later issues together.
  ViewerPageTest() : page_(books_, WebPageTemplates::DefaultFolder(), [this] { return now_; }) {
    books_.Locked([](BookStore::State& s) { reading::SeedLibrary(s); });
  }
  // Issues without asking whether the reader may open the chapter. That is why the page itself has
  // to check purchase and blocking again when the pass is used.
  std::string Issue(int reader, int chapter) {
    return books_.Locked([&](BookStore::State& s) { return s.viewerTickets.Issue(reader, chapter, now_); });
  }
  Reply Open(int chapter, const FormFields& query) {
    RecordedRequest request;
    request.method = "GET";
    request.path = std::string(ViewerPage::kPath) + std::to_string(chapter);
    request.query = UrlEncodedForm::Encode(query);
    return page_.Serve(request);
  }
  // The query in the form these tests use for a reader with a pass. A guest is reader 0, sent as
  // user_key "0", and an empty ticket is sent as an empty field, not left out.
  Reply Open(int chapter, int reader, const std::string& ticket) {
    return Open(chapter, {{"device", "2"}, {"user_key", std::to_string(reader)}, {"ticket", ticket}});
  }
  // Records ownership only; no coins are involved.
  void Buy(int reader, int chapter) {
    books_.Locked([&](BookStore::State& s) { s.purchases.insert({reader, chapter}); });
  }

  // Declared before page_ because the page is built with a reference to the store, and its clock
  // callback reads now_. Members are built in this order and destroyed in reverse.
  BookStore books_;
  Clock::time_point now_ = Clock::now();
  ViewerPage page_;
};

bool Shows(const Reply& reply, const char* text) { return reply.body.find(text) != std::string::npos; }

TEST_F(ViewerPageTest, TheTextShowsOnlyUnderALivingPassOfThatReaderAndChapter) {
  Buy(kReader, kPaidChapter);
  const std::string free = Issue(kReader, kFreeChapter);
  const std::string paid = Issue(kReader, kPaidChapter);
  const std::string unbought = Issue(kOtherReader, kPaidChapter);
  const std::string guest = Issue(0, kFreeChapter);
  const std::string guestPaid = Issue(0, kPaidChapter);
  const std::string blocked = Issue(kReader, kBlockedChapter);
  const std::string ofWriter = Issue(kBlockedWriter, kBlockedChapter);
  // A row's text must appear when status is 200 and must be absent for any other status, so one
  // field covers both outcomes.
  struct Case {
    const char* name;
    int chapter;
    int reader;
    std::string ticket;
    const char* text;
    int status;
  };
  // The rows share one store and run in order. The bought pass is loaded twice to show that a load
  // does not use it up, and is then tried by another reader to show that it is bound to its owner.
  const std::vector<Case> cases = {
      {"a free chapter", kFreeChapter, kReader, free, kFreeText, 200},
      {"a guest's free chapter", kFreeChapter, 0, guest, kFreeText, 200},
      {"a bought chapter", kPaidChapter, kReader, paid, kPaidText, 200},
      {"a second load of the same pass", kPaidChapter, kReader, paid, kPaidText, 200},
      {"no pass", kPaidChapter, kReader, "", kPaidText, 400},
      {"a pass nobody was given", kPaidChapter, kReader, "0123456789abcdef0123456789abcdef", kPaidText, 403},
      {"another reader's pass", kPaidChapter, kOtherReader, paid, kPaidText, 403},
      {"the pass of another chapter", kPaidChapter, kReader, free, kPaidText, 403},
      {"a pass for a chapter not bought", kPaidChapter, kOtherReader, unbought, kPaidText, 403},
      {"a guest at a paid chapter", kPaidChapter, 0, guestPaid, kPaidText, 403},
      {"a blocked chapter", kBlockedChapter, kReader, blocked, kBlockedText, 403},
      {"a blocked chapter to its writer", kBlockedChapter, kBlockedWriter, ofWriter, kBlockedText, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Reply reply = Open(c.chapter, c.reader, c.ticket);
    EXPECT_EQ(reply.status, c.status);
    // Checks both directions at once: a refusal that leaks the text fails here, and so does a 200
    // page without it.
    EXPECT_EQ(Shows(reply, c.text), c.status == 200);
    // Refusals are also HTML pages, since they are shown in the same web view.
    EXPECT_EQ(reply.contentType, "text/html; charset=utf-8");
  }
  // Addresses that name no chapter.
  for (const std::string path :
       {"/viewer/chapter/", "/viewer/chapter/05001", "/viewer/chapter/5001x", "/viewer/chapter/99999999999"}) {
    SCOPED_TRACE(path);
    RecordedRequest request;
    request.path = path;
    // The guest's pass is valid for chapter 5001, so "05001" and "5001x" would show the free text
    // if the number were read loosely. 99999999999 does not fit a 32-bit int.
    request.query = UrlEncodedForm::Encode({{"user_key", "0"}, {"ticket", guest}});
    const Reply reply = page_.Serve(request);
    EXPECT_EQ(reply.status, 400);
    EXPECT_FALSE(Shows(reply, kFreeText));
  }
}

TEST_F(ViewerPageTest, APassEndsAfterItsTime) {
  const std::string ticket = Issue(kReader, kFreeChapter);
  // The lifetime excludes its end: one second before kLifetime the pass still opens the chapter,
  // and at exactly kLifetime it is refused.
  now_ += ViewerTickets::kLifetime - std::chrono::seconds(1);
  EXPECT_TRUE(Shows(Open(kFreeChapter, kReader, ticket), kFreeText));
  now_ += std::chrono::seconds(1);
  const Reply expired = Open(kFreeChapter, kReader, ticket);
  EXPECT_EQ(expired.status, 403);
  EXPECT_FALSE(Shows(expired, kFreeText));
}

// The page still answers the app's probe when it shows no text, so that the viewer never waits for it.
TEST_F(ViewerPageTest, ARefusedPageStillAnswersTheProbe) {
  const Reply refused = Open(kPaidChapter, kReader, "none");
  // The probe's function has to be in the refused page as well, or the app's call would find
  // nothing to answer it.
  EXPECT_TRUE(Shows(refused, "window.Check = function"));
  EXPECT_TRUE(Shows(refused, "id=\"back\""));
}

TEST_F(ViewerPageTest, OnlyThePagesOwnScriptRuns) {
  // Two passes and two loads of the same chapter, so that the policies of two replies can be
  // compared.
  const Reply first = Open(kFreeChapter, kReader, Issue(kReader, kFreeChapter));
  const Reply second = Open(kFreeChapter, kReader, Issue(kReader, kFreeChapter));
  // Gives an empty string when the header is absent. The search for the nonce then fails with a
  // clear message.
  auto policyOf = [](const Reply& r) {
    for (const auto& [name, value] : r.headers)
      if (name == "Content-Security-Policy") return value;
    return std::string();
  };
  const std::string policy = policyOf(first);
  const size_t at = policy.find("script-src 'nonce-");
  ASSERT_NE(at, std::string::npos) << policy;
  // 18 is the length of "script-src 'nonce-", so the nonce starts at at + 18 and runs up to the
  // next single quote.
  const std::string nonce = policy.substr(at + 18, policy.find('\'', at + 18) - at - 18);
  EXPECT_EQ(nonce.size(), 32u);
  EXPECT_NE(policyOf(second), policy) << "a nonce is never used twice";
  EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
  // Searched in the whole policy, so styles may not fall back on it either.
  EXPECT_EQ(policy.find("unsafe-inline"), std::string::npos);
  // The browser runs a script only if its nonce equals the one in the header, so a mismatch would
  // stop the page's own script too.
  EXPECT_TRUE(Shows(first, ("<script nonce=\"" + nonce + "\">").c_str()));
}

TEST(ChapterMarkupTest, OnlyTheEditorsTagsReachTheReader) {
  // Each row pairs stored text with the exact markup expected. Tags outside the allowed set vanish
  // but leave their text, while script and style take their content with them. What does not parse
  // as a tag is escaped as text, and well-formed character references pass unchanged.
  const struct {
    const char* name;
    std::string stored;
    std::string shown;
  } cases[] = {
      {"paragraphs and breaks", "<p>첫 줄<br>둘째 줄</p>", "<p>첫 줄<br>둘째 줄</p>"},
      {"tags in capitals, with attributes", "<P CLASS=\"x\" style=\"color:red\">글</P>", "<p>글</p>"},
      {"plain text with line breaks", "한 줄\n다음 줄", "한 줄\n다음 줄"},
      {"a script with what it holds", "앞<script>alert(1)</script>뒤", "앞뒤"},
      {"a script never closed", "앞<SCRIPT>alert(1)", "앞"},
      {"a style", "<style>body{display:none}</style>글", "글"},
      {"an event handler", "<b onmouseover=\"alert(1)\">굵게</b>", "<b>굵게</b>"},
      {"a link keeps its text only", "<a href=\"javascript:alert(1)\">눌러</a>", "눌러"},
      {"a frame", "<iframe src=\"https://x.example\"></iframe>끝", "끝"},
      {"a picture from the web", "<img src=\"https://cdn.example/a.png\" onerror=\"alert(1)\">",
       "<img src=\"https://cdn.example/a.png\" alt=\"\">"},
      {"a picture by script", "<img src=\"javascript:alert(1)\">", ""},
      {"a picture of data", "<img src=\"data:image/png;base64,AAAA\">", ""},
      {"a picture's address with a quote", "<img src='https://cdn.example/a\".png'>",
       "<img src=\"https://cdn.example/a&quot;.png\" alt=\"\">"},
      {"tags left open are closed", "<p><b>굵게", "<p><b>굵게</b></p>"},
      {"a closing tag closes what it holds", "<p><i>기울임</p>끝", "<p><i>기울임</i></p>끝"},
      {"a closing tag never opened", "</p>글</div>", "글"},
      {"a comment", "앞<!-- <script>x</script> -->뒤", "앞뒤"},
      {"a lone angle bracket", "3 < 4 > 2", "3 &lt; 4 &gt; 2"},
      {"a tag never ended", "<p class=\"a", "&lt;p class=&quot;a"},
      {"a quoted value never closed", "<img src=\"x onerror=alert(1)>", "&lt;img src=&quot;x onerror=alert(1)&gt;"},
      {"character references stay", "&amp; &lt; &#44032; &#xAC00; &nbsp;", "&amp; &lt; &#44032; &#xAC00; &nbsp;"},
      {"a bare ampersand", "A & B &; &#;", "A &amp; B &amp;; &amp;#;"},
      {"quotes in text", "\"말\" 'ㅁ'", "&quot;말&quot; &#39;ㅁ&#39;"},
      {"emoji", "<p>😀🇰🇷</p>", "<p>😀🇰🇷</p>"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    // The whole result is compared, so a stray attribute, a lost byte or a tag left open fails the
    // row by name.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReaderMarkup(c.stored), c.shown);
  }
}

}  // namespace
}  // namespace backend
