// The chapter viewer's page in the browser the app's web views use, spoken to over the bridge as the app speaks to
// it: every control posts its message, every call of the app is taken, and no script but the page's own runs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/pages/browser_page_test.h"
#include "platform/crypto/base64.h"
#include "platform/text/percent_decode.h"

namespace backend {
namespace {

using Json = nlohmann::json;

class ViewerPageInBrowserTest : public BrowserPageTest {
 protected:
  void SetUp() override {
    BrowserPageTest::SetUp();
    if (HasFatalFailure()) return;
    Account reader;
    reader.nickname = "브라우저독자";
    reader.coins = 20;
    token_ = host_->server().SeedAccount(reader);
  }
  Json Api(const std::string& path, std::vector<std::pair<std::string, std::string>> form) {
    return BrowserPageTest::Call("POST", path, token_, std::move(form));
  }
  std::string UrlOf(int chapter) {
    Json reply = Api("/api/getchapterviewurl", {{"chapter_key", std::to_string(chapter)}, {"device", "2"}});
    EXPECT_EQ(reply["result"].value("err", -1), 0) << reply.dump();
    return reply.value("chapter_url", std::string());
  }
  bool Open(const std::string& url) {
    loaded_.clear();
    heard_.clear();
    view_->LoadURL(url);
    return !url.empty() && host_->WaitFor([&] { return !loaded_.empty() && loaded_.back() == url; });
  }
  // The first message heard after a script, other than the agent the web view asks every page for.
  std::string Ask(const std::string& script) {
    heard_.clear();
    view_->EvaluateJS(script);
    auto first = [&]() -> const std::string* {
      for (const auto& [text, origin] : heard_)
        if (!text.starts_with("ua=")) return &text;
      return nullptr;
    };
    if (!host_->WaitFor([&] { return first() != nullptr; })) return "<nothing heard>";
    return *first();
  }
  std::string Tap(const std::string& id) { return Ask("document.getElementById('" + id + "').click()"); }
  std::string Read(const std::string& expression) { return Ask("LumendeckBridge.post(String(" + expression + "))"); }
  std::string Text(const std::string& id) { return Read("document.getElementById('" + id + "').textContent"); }

  std::string token_;
};

TEST_F(ViewerPageInBrowserTest, EveryControlPostsItsMessage) {
  ASSERT_TRUE(Open(UrlOf(5001)));
  EXPECT_EQ(Ask("Check()"), "check");
  EXPECT_EQ(Text("chapterTitle"), "1화. 자정의 손님");
  EXPECT_EQ(Text("content"), "자정이 되자 서점의 종이 울렸다.");
  EXPECT_EQ(Text("writerWord"), "첫 화를 열어 주셔서 감사합니다.");
  const struct {
    const char* id;
    const char* message;
  } controls[] = {
      {"like", "like"},
      {"report", "report"},
      {"back", "back"},
      {"next", "next"},
      {"prev", "prev"},
      {"comment", "comment"},
      {"modify", "modify"},
      {"asterion", "asterion"},
      {"bookmarkDelete", "bookmark-delete"},
      {"book", "book-1001"},
      {"survey", "survey-0-3"},
      {"font-myeongjo", "font-myeongjo"},
      {"font-gothic", "font-gothic"},
      {"fontsize-14", "fontsize-14"},
      {"fontsize-20", "fontsize-20"},
      {"bg-0", "bg-0"},
      {"bg-3", "bg-3"},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Tap(c.id), c.message);
  }
  // The bookmark sends where the reader has scrolled to.
  view_->EvaluateJS("document.body.style.minHeight='5000px'; window.scrollTo(0, 730)");
  EXPECT_EQ(Tap("bookmark"), "bookmark-730");
}

TEST_F(ViewerPageInBrowserTest, EveryCallOfTheAppIsTaken) {
  ASSERT_TRUE(Open(UrlOf(5001)));
  // Styles never chosen come as "clear", the background unquoted.
  view_->EvaluateJS("setViewerStyle(clear,'clear','clear')");
  EXPECT_EQ(Read("document.body.className + '|' + document.body.style.fontSize"), "|");
  view_->EvaluateJS("setViewerStyle(3,'myeongjo','20')");
  EXPECT_EQ(Read("document.body.className + '|' + document.body.style.fontSize"), "bg-3 font-myeongjo|20px");
  view_->EvaluateJS("activateLike()");
  EXPECT_EQ(Read("document.getElementById('like').getAttribute('aria-pressed')"), "true");
  view_->EvaluateJS("deactivateLike(); likeClicked_V2_Result(1, 89)");
  EXPECT_EQ(Read("document.getElementById('like').getAttribute('aria-pressed')"), "true");
  EXPECT_EQ(Text("likeCount"), "89");
  view_->EvaluateJS("likeClicked_V2_Result(0, 88)");
  EXPECT_EQ(Read("document.getElementById('like').getAttribute('aria-pressed')"), "false");
  view_->EvaluateJS("document.body.style.minHeight='5000px'; onBookmark(640)");
  EXPECT_EQ(Read("Math.round(window.scrollY) + '|' + window.viewerBookmarked"), "640|true");
  view_->EvaluateJS("SetAsterion(2); OnSelectAsterion(4.5)");
  EXPECT_EQ(Text("myStars") + "/" + Text("averageStars"), "2/4.5");
  view_->EvaluateJS("OnSelectAsterion(0)");
  EXPECT_EQ(Text("averageStars"), "-");
  view_->EvaluateJS("onSurvey('설문에 참여해 주셔서 감사합니다.')");
  EXPECT_EQ(Text("surveyDone") + "|" + Text("surveyCount"), "설문에 참여해 주셔서 감사합니다.|3/3");
  EXPECT_EQ(Tap("survey"), "survey-3-3");
  // Calls for what this chapter does not have change nothing and break nothing.
  view_->EvaluateJS("voteupdate(901, 3, 902, 4); OnVoteCharacter()");
  EXPECT_EQ(Ask("Check()"), "check");
}

TEST_F(ViewerPageInBrowserTest, NoScriptButThePagesOwnRuns) {
  ASSERT_TRUE(Open(UrlOf(5001)));
  // A script the page did not bring, put in by hand, is refused by the page's policy.
  view_->EvaluateJS(
      "var s = document.createElement('script'); s.textContent = \"LumendeckBridge.post('foreign script ran')\";"
      "document.body.appendChild(s);"
      "var i = document.createElement('img'); i.setAttribute('onerror', \"LumendeckBridge.post('handler ran')\");"
      "i.src = 'data:,'; document.body.appendChild(i);"
      "setTimeout(function () { LumendeckBridge.post('waited'); }, 300)");
  EXPECT_EQ(Ask(""), "waited");
  for (const auto& [text, origin] : heard_) {
    EXPECT_NE(text, "foreign script ran");
    EXPECT_NE(text, "handler ran");
  }
}

TEST_F(ViewerPageInBrowserTest, AnAddressOfAnotherReaderShowsNoText) {
  // Bought by this reader: the page shows it to them only.
  ASSERT_EQ(Api("/api/book/chapterpay", {{"chapter_key", "5004"}})["result"].value("err", -1), 0);
  const std::string url = UrlOf(5004);
  ASSERT_TRUE(Open(url));
  EXPECT_EQ(Text("content"), "닫힌 서가 너머에서 누군가 불렀다.");
  std::string other = url;
  const size_t at = other.find("user_key=");
  ASSERT_NE(at, std::string::npos);
  other.replace(at, other.find('&', at) - at, "user_key=10001");
  ASSERT_TRUE(Open(other));
  EXPECT_EQ(Text("content"), "");
  EXPECT_NE(Text("notice"), "");
  // It still answers the probe, and its back control leaves.
  EXPECT_EQ(Ask("Check()"), "check");
  EXPECT_EQ(Tap("back"), "back");
}

// The poll and the characters of the first chapter of the Seoul school; what the reader did shows on the next read.
TEST_F(ViewerPageInBrowserTest, ThePollAndTheCharactersPostWhatTheAppReads) {
  ASSERT_TRUE(Open(UrlOf(100401)));
  const std::string first = Read("document.querySelector('#pollOptions button').id");
  ASSERT_TRUE(first.starts_with("vote-")) << first;
  const std::string option = first.substr(5);
  EXPECT_EQ(Tap(first), first);
  // A character's record goes as JSON, percent-encoded, then Base64, in one word.
  const std::string vote = Tap(Read("document.querySelector('#characters button').id"));
  ASSERT_TRUE(vote.starts_with("votecharacter-")) << vote;
  const std::string word = vote.substr(14);
  EXPECT_EQ(word.find('-'), std::string::npos);
  platform::Result<std::string> bytes = platform::crypto::Base64::Decode(word);
  ASSERT_TRUE(bytes.ok());
  const Json record = Json::parse(platform::text::PercentDecode(*bytes), nullptr, false);
  ASSERT_TRUE(record.is_object()) << *bytes;
  EXPECT_EQ(record.value("chapter_key", 0), 100401);
  EXPECT_EQ(record.value("title", ""), "은빛 기사 레아");
  EXPECT_EQ(record.value("img_url", ""), "world/301/lea.png");
  EXPECT_GT(record.value("chapter_plot_key", 0), 0);
  // What the app calls after the votes.
  view_->EvaluateJS("voteupdate(" + option + ", 42, 0, 0); OnVoteCharacter()");
  EXPECT_EQ(Text("voteCount-" + option), "42");
  EXPECT_EQ(Read("document.querySelector('#characters button').className"), "voted");

  // The vote itself, then the chapter opened again: the page shows the count and that this reader voted.
  const Json voted = Api("/api/vote", {{"chapter_key", "100401"}, {"vote_list_key", option}});
  ASSERT_EQ(voted["result"].value("err", -1), 0) << voted.dump();
  ASSERT_EQ(Api("/api/studio/characterlikeadd",
                {{"chapter_key", "100401"},
                 {"chapter_plot_key", std::to_string(record.value("chapter_plot_key", 0))}})["result"]
                .value("err", -1),
            0);
  ASSERT_TRUE(Open(UrlOf(100401)));
  EXPECT_EQ(Text("voteCount-" + option), std::to_string(voted["votes"][0].value("vote_cnt", -1)));
  EXPECT_EQ(Read("document.querySelector('#pollOptions button').className"), "voted");
  EXPECT_EQ(Read("document.querySelector('#characters button').className"), "voted");
  EXPECT_EQ(Read("document.querySelectorAll('#characters button').length"), "3");
}

}  // namespace
}  // namespace backend
