// The chapter page's messages as the viewer reads them, the reader's display choices, and the calls the
// viewer runs in the page after each load, including values that would break out of their place.
#include "reading/chapter_viewer_bridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/base64.h"
#include "platform/log/debug.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/text/percent_encode.h"

namespace {

// Writes every action the bridge calls as one line.
class JournalActions : public IChapterViewerActions {
 public:
  // Holds the calls in the order the bridge made them, so comparing the whole vector catches an
  // extra call as well as a missing one.
  std::vector<std::string> journal;

  void OnChangePage(int32_t chapter) override { journal.push_back("OnChangePage " + std::to_string(chapter)); }
  void OnClickBack() override { journal.push_back("OnClickBack"); }
  void OnLoadChecked() override { journal.push_back("OnLoadChecked"); }
  void OnClickLike() override { journal.push_back("OnClickLike"); }
  void OnClickReport() override { journal.push_back("OnClickReport"); }
  void OnClickComment() override { journal.push_back("OnClickComment"); }
  void OnClickModify() override { journal.push_back("OnClickModify"); }
  void OnClickStar() override { journal.push_back("OnClickStar"); }
  // Each word gets its own brackets so that an empty one stays visible: "bookmark-" gives
  // "[bookmark] []", which differs from a list holding just the kind.
  void ProcessBookmark(const std::vector<std::string>& words) override {
    std::string line = "ProcessBookmark";
    for (const std::string& word : words) line += " [" + word + "]";
    journal.push_back(line);
  }
  void OnClickVote(const std::string& vote) override { journal.push_back("OnClickVote " + vote); }
  // Four fields stand for the whole record. The sample gives the two keys different values, 5001
  // and 77, so swapping them would show; a change in a field left out here, such as user_key,
  // would not.
  void ProcessCharacterVote(const StudioWorldBuildingData& data) override {
    journal.push_back("ProcessCharacterVote " + std::to_string(data.chapter_key) + " " +
                      std::to_string(data.chapter_plot_key) + " " + data.title + " " + data.img_url);
  }
  void OnClickSurvey(int32_t surveyedCount, int32_t surveyedTotal) override {
    journal.push_back("OnClickSurvey " + std::to_string(surveyedCount) + " " + std::to_string(surveyedTotal));
  }
  void ProcessChangeChapter(const std::string& chapter) override {
    journal.push_back("ProcessChangeChapter " + chapter);
  }
  // No row expects this line, so a bridge that released the flag for an unreadable key, as in
  // "vote-abc", would fail the empty list expected there.
  void ReleaseRunning() override { journal.push_back("ReleaseRunning"); }
};

// A character vote's argument as the page builds it: JSON, then percent-encoding, then Base64.
std::string CharacterVote(const std::string& json) {
  // Base64 has to be the outermost layer: the bridge splits at dashes before it decodes, and a raw
  // dash in a title would make a third word, which a character vote refuses.
  return platform::crypto::Base64::Encode(platform::text::PercentEncode(json));
}

// The title is chosen to be awkward: a dash, which must not split the message, Hangul, and an
// emoji outside the basic plane, which takes a surrogate pair in the UTF-16 round trip of the
// UTF-8 check.
const std::string kHero =
    R"({"book_plot_key":3,"chapter_plot_key":77,"chapter_key":5001,"user_key":9,"world_key":1,"world_list_key":0,)"
    R"("catalog_key":0,"world_list_detail_key":0,"title":"하윤-검사 🗡","intro":"","content":"","img_url":)"
    R"("/img/hero.png","sort":1})";

class ChapterViewerBridgeTest : public ::testing::Test {
 protected:
  // This body runs after the bridge member has been built. The values still reach it because the
  // bridge keeps a reference to the chapter and reads next and prev when a message arrives.
  ChapterViewerBridgeTest() {
    chapter.next = 5002;
    chapter.prev = 0;  // the first chapter
  }

  // The journal is new for each message, while the store and the chapter are the fixture's, so
  // display choices sent one after another add up within a test.
  std::vector<std::string> Dispatch(const std::string& message) {
    JournalActions actions;
    bridge.Dispatch(message, actions);
    return actions.journal;
  }
  // The style call of the scripts after a load.
  std::string StyleCall() const { return bridge.LoadScripts(chapter, true).at(1); }

  // Declared before the bridge, as is the chapter, because members are built in this order and the
  // bridge takes references to both. They are also destroyed after it, which keeps them alive as
  // long as the bridge needs.
  platform::MemoryPreferenceStore prefs;
  ChapterURLStructure chapter;
  ChapterViewerBridge bridge{prefs, chapter};
};

using Calls = std::vector<std::string>;

// Bare words are compared before any splitting, so "next-5003" falls through to the dashed kinds
// and matches none. The user agent text has a dash too, in "SM-S918N", and its first word is no
// known kind. "survey--3" splits into "survey", "" and "3"; the empty word reads as 0, giving 0
// and 3. 99999999999 does not fit 32 bits: a survey counts it as 0, while a vote is dropped.
TEST_F(ChapterViewerBridgeTest, EachMessageCallsItsActionAndEveryOtherTextNothing) {
  // The two rows with invalid bytes stop at different checks. The bare \xFF\xFE fails right after
  // Base64, whereas the \xFF inside the title is still plain ASCII there, as a percent escape, and
  // fails after percent-decoding.
  const struct {
    std::string message;
    // An empty list is a real expectation: the message must call no action.
    Calls calls;
  } cases[] = {
      // Bare words, matched as the whole text.
      {"like", {"OnClickLike"}},
      {"report", {"OnClickReport"}},
      {"back", {"OnClickBack"}},
      {"next", {"OnChangePage 5002"}},
      {"prev", {"OnChangePage 0"}},  // the viewer answers 0 with its last-page toast
      {"comment", {"OnClickComment"}},
      {"check", {"OnLoadChecked"}},
      {"modify", {"OnClickModify"}},
      {"asterion", {"OnClickStar"}},
      {"Like", {}},
      {"like-1", {}},
      {"like ", {}},
      {" like", {}},
      {"next-5003", {}},
      {"check-", {}},
      {"", {}},
      {"ua=Mozilla/5.0 (Linux; Android 13; SM-S918N) Chrome/120.0", {}},
      {"unknown-1", {}},
      {"Vote-3", {}},
      // A kind without the arguments it needs.
      {"font", {}},
      {"fontsize", {}},
      {"bg", {}},
      {"bookmark", {}},
      {"vote", {}},
      {"book", {}},
      {"survey", {}},
      {"survey-2", {}},
      {"votecharacter", {}},
      // The bookmark's words go on as they came; what they mean is the bookmark's business.
      {"bookmark-delete", {"ProcessBookmark [bookmark] [delete]"}},
      {"bookmark-1234.5", {"ProcessBookmark [bookmark] [1234.5]"}},
      {"bookmark-", {"ProcessBookmark [bookmark] []"}},
      {"bookmark-12-x", {"ProcessBookmark [bookmark] [12] [x]"}},
      // Survey counts: an unreadable word counts as 0.
      {"survey-2-3", {"OnClickSurvey 2 3"}},
      {"survey-2-x", {"OnClickSurvey 2 0"}},
      {"survey--3", {"OnClickSurvey 0 3"}},
      {"survey-2-3-9", {"OnClickSurvey 2 3"}},
      {"survey-99999999999-3", {"OnClickSurvey 0 3"}},
      // Vote and book keys: decimal, else the message starts nothing (and gives back no flag it never took).
      {"vote-17", {"OnClickVote 17"}},
      {"vote-017", {"OnClickVote 17"}},
      {"vote-17-3", {"OnClickVote 17"}},  // a value with a dash keeps its part before the dash
      {"vote-abc", {}},
      {"vote-", {}},
      {"vote-1.5", {}},
      {"vote-99999999999", {}},
      {"book-42", {"ProcessChangeChapter 42"}},
      {"book-x", {}},
      {"book-", {}},
      // Character votes: exactly one argument, Base64 of the percent-encoded JSON of the entry.
      {"votecharacter-" + CharacterVote(kHero), {"ProcessCharacterVote 5001 77 하윤-검사 🗡 /img/hero.png"}},
      {"votecharacter-" + CharacterVote(kHero) + "-x", {}},
      {"votecharacter-", {}},
      {"votecharacter-" + platform::crypto::Base64::Encode(kHero),
       {"ProcessCharacterVote 5001 77 하윤-검사 🗡 /img/hero.png"}},
      {"votecharacter-not*base64", {}},
      {"votecharacter-" + CharacterVote(kHero).substr(1), {}},
      {"votecharacter-" + CharacterVote("null"), {}},
      {"votecharacter-" + CharacterVote("[1,2]"), {}},
      {"votecharacter-" + CharacterVote("{\"chapter_key\":"), {}},
      {"votecharacter-" + CharacterVote("{\"chapter_key\":\"x\"}"), {}},
      {"votecharacter-" + CharacterVote("{\"title\":\"\xFF\"}"), {}},
      {"votecharacter-" + platform::crypto::Base64::Encode("\xFF\xFE"), {}},
  };
  for (const auto& c : cases) {
    Debug::Capture log;
    // The brackets make stray blanks visible in a failure, as in "like " and " like".
    EXPECT_EQ(Dispatch(c.message), c.calls) << "[" << c.message << "]";
  }
}

// The neighbours change after the bridge was built. A bridge that had copied the chapter would
// miss both new values.
TEST_F(ChapterViewerBridgeTest, NextAndPrevOpenTheNeighboursOfTheChapterShownWhenTheyArrive) {
  // The bridge passes 0 on like any other key; handling it is left to the action.
  chapter.next = 0;  // the last chapter
  chapter.prev = 5008;
  EXPECT_EQ(Dispatch("next"), (Calls{"OnChangePage 0"}));
  EXPECT_EQ(Dispatch("prev"), (Calls{"OnChangePage 5008"}));
}

// When Base64 decoding fails, the bridge appends the decoder's own error text to its line, so the
// last check would also catch a decoder that quotes its input.
TEST_F(ChapterViewerBridgeTest, UnreadableMessagesAreLoggedWithoutTheirValues) {
  Debug::Capture log;
  Dispatch("vote-secret");
  Dispatch("votecharacter-secret");
  EXPECT_TRUE(log.ContainsError("ChapterViewerBridge: the vote message carries no number; ignored"));
  EXPECT_FALSE(log.Contains("secret"));
}

// The style call takes background, font, size in that order. "fontsize-1-5" stores only the word
// after the first dash, "1". "bg-" stores an empty text over the earlier "2", and an empty text
// reads as "clear".
TEST_F(ChapterViewerBridgeTest, DisplayChoicesAreStoredAndReplayedInTheStyleCall) {
  const struct {
    const char* name;
    Calls messages;
    std::string style;
  } cases[] = {
      {"nothing stored", {}, "setViewerStyle(clear, 'clear', 'clear')"},
      {"all three", {"bg-2", "font-nanum", "fontsize-18"}, "setViewerStyle(2, 'nanum', '18')"},
      {"the last one counts", {"font-a", "font-b", "bg-1", "bg-3"}, "setViewerStyle(3, 'b', 'clear')"},
      {"empty reads as clear", {"font-nanum", "font-", "bg-2", "bg-"}, "setViewerStyle(clear, 'clear', 'clear')"},
      {"only the part before a dash", {"fontsize-1-5"}, "setViewerStyle(clear, 'clear', '1')"},
      {"background a fraction", {"bg-0.5"}, "setViewerStyle(0.5, 'clear', 'clear')"},
      {"background the word clear", {"bg-clear"}, "setViewerStyle(clear, 'clear', 'clear')"},
      // The background stands unquoted: anything but a number reads "clear".
      {"background a word", {"bg-dark"}, "setViewerStyle(clear, 'clear', 'clear')"},
      {"background breaking out", {"bg-1);alert(document.cookie)//"}, "setViewerStyle(clear, 'clear', 'clear')"},
      {"background a blank", {"bg- "}, "setViewerStyle(clear, 'clear', 'clear')"},
      // Font and size are quoted literals whatever they hold.
      {"font breaking out", {"font-');alert(1);//"}, R"(setViewerStyle(clear, '\');alert(1);//', 'clear'))"},
      {"size with backslash and line break", {"fontsize-1\\\n2"}, R"(setViewerStyle(clear, 'clear', '1\\\n2'))"},
      {"font in Korean with emoji", {"font-나눔😀"}, "setViewerStyle(clear, '나눔😀', 'clear')"},
  };
  for (const auto& c : cases) {
    // Each row needs its own store. With a shared one, the 18 stored by "all three" would still be
    // there in the next row, which expects 'clear' for the size.
    platform::MemoryPreferenceStore fresh;
    ChapterViewerBridge one(fresh, chapter);
    JournalActions actions;
    Debug::Capture log;
    for (const std::string& message : c.messages) one.Dispatch(message, actions);
    // Display messages end in the preferences and must reach no action of the viewer.
    EXPECT_TRUE(actions.journal.empty()) << c.name;
    // Index 1 is the style call, since the like call comes first in the list.
    EXPECT_EQ(one.LoadScripts(chapter, true).at(1), c.style) << c.name;
  }
}

// The key names are spelled out here instead of taken from the bridge's constants. Changing a
// constant would leave choices already saved under the old key unread, and this test would fail.
TEST_F(ChapterViewerBridgeTest, ChoicesLiveInThePreferencesAsPlainTextForEveryLaterChapterAndBook) {
  Dispatch("bg-4");
  Dispatch("font-gothic");
  Dispatch("fontsize-");
  EXPECT_EQ(prefs.GetString("VIEWER_TYPE"), "4");
  EXPECT_EQ(prefs.GetString("VIEWER_TYPE_FONT"), "gothic");
  // An empty choice is still written, so the key exists with an empty text, and it is the reading
  // side that turns it into "clear".
  EXPECT_TRUE(prefs.HasKey("VIEWER_TYPE_FONTSIZE"));
  EXPECT_EQ(prefs.GetString("VIEWER_TYPE_FONTSIZE"), "");

  // A later viewer on another book reads them back.
  ChapterURLStructure other;
  ChapterViewerBridge later(prefs, other);
  EXPECT_EQ(later.LoadScripts(other, false).at(1), "setViewerStyle(4, 'gothic', 'clear')");
}

TEST_F(ChapterViewerBridgeTest, AStoredBackgroundThatIsNoNumberReadsClear) {
  Debug::Capture log;
  // Written straight to the store, without a message, because the number check belongs to
  // LoadScripts: Store accepts whatever text it is given.
  prefs.SetString("VIEWER_TYPE", "0;fetch('//x')");
  EXPECT_EQ(StyleCall(), "setViewerStyle(clear, 'clear', 'clear')");
  EXPECT_TRUE(log.ContainsError("ChapterViewerBridge: the stored background is no number; \"clear\" instead"));
  EXPECT_FALSE(log.Contains("fetch"));
  // A value of another type is no choice at all.
  prefs.SetInt("VIEWER_TYPE", 3);
  // The same 3 stored as text would give setViewerStyle(3, 'clear', 'clear').
  EXPECT_EQ(StyleCall(), "setViewerStyle(clear, 'clear', 'clear')");
}

// The full list is compared, so both the order and the absence of a bookmark call are checked. A
// like needs a signed-in reader and a mark of exactly 1, hence 2 reads as not liked. A bookmark
// needs a key above 0, a property that is not empty, and a numeric text under "pos_y"; being
// signed in plays no part in it.
TEST_F(ChapterViewerBridgeTest, AfterEachLoadTheLikeThenTheStyleThenTheBookmark) {
  // One text serves all rows because nothing is stored in the fixture's preferences during this
  // test.
  const std::string style = "setViewerStyle(clear, 'clear', 'clear')";
  const struct {
    const char* name;
    bool signedIn;
    int32_t likeChk;
    int32_t bookmarkKey;
    std::string property;
    Calls scripts;
  } cases[] = {
      {"signed in, liked", true, 1, 0, "", {"activateLike()", style}},
      {"signed in, not liked", true, 0, 0, "", {"deactivateLike()", style}},
      {"signed in, like mark 2", true, 2, 0, "", {"deactivateLike()", style}},
      {"guest, liked", false, 1, 0, "", {"deactivateLike()", style}},
      {"bookmark", true, 0, 3, R"({"pos_y":"1200"})", {"deactivateLike()", style, "onBookmark(1200)"}},
      {"bookmark, fraction",
       true,
       1,
       3,
       R"({"pos_y":"12.5","page":"2"})",
       {"activateLike()", style, "onBookmark(12.5)"}},
      {"bookmark of a guest", false, 0, 3, R"({"pos_y":"80"})", {"deactivateLike()", style, "onBookmark(80)"}},
      {"no bookmark key", true, 0, 0, R"({"pos_y":"1200"})", {"deactivateLike()", style}},
      {"negative bookmark key", true, 0, -1, R"({"pos_y":"1200"})", {"deactivateLike()", style}},
      {"empty property", true, 0, 3, "", {"deactivateLike()", style}},
      {"property not JSON", true, 0, 3, "pos_y=1200", {"deactivateLike()", style}},
      {"property an array", true, 0, 3, R"(["1200"])", {"deactivateLike()", style}},
      {"position a number, not a text", true, 0, 3, R"({"pos_y":1200})", {"deactivateLike()", style}},
      {"no position", true, 0, 3, R"({"pos_x":"1200"})", {"deactivateLike()", style}},
      {"position null", true, 0, 3, R"({"pos_y":null})", {"deactivateLike()", style}},
      {"position empty", true, 0, 3, R"({"pos_y":""})", {"deactivateLike()", style}},
      // The position stands unquoted: only a number is written.
      {"position breaking out", true, 0, 3, R"({"pos_y":"0);alert(1"})", {"deactivateLike()", style}},
      {"position a word", true, 0, 3, R"({"pos_y":"top"})", {"deactivateLike()", style}},
  };
  for (const auto& c : cases) {
    // The chapter is shared by the rows, so each row sets all three fields that LoadScripts reads
    // from it; otherwise a bookmark would carry over into the next row.
    chapter.like_chk = c.likeChk;
    chapter.bookmark_key = c.bookmarkKey;
    chapter.bookmark_property = c.property;
    Debug::Capture log;
    EXPECT_EQ(bridge.LoadScripts(chapter, c.signedIn), c.scripts) << c.name;
  }
}

// The probe is static and needs neither store nor chapter. Its capital letter matters, as script
// names are case-sensitive, and it differs from the page's lowercase answer "check".
TEST_F(ChapterViewerBridgeTest, TheReadinessProbe) { EXPECT_EQ(ChapterViewerBridge::CheckScript(), "Check()"); }

}  // namespace
