// The editor's page bridge against the backend's real editor page in a headless Chromium: what each message the
// page posts changes in the editor, that the calls the editor makes hand the page its texts byte for byte, and a
// save through the page's own reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/text/utf16.h"
#include "platform/webview/browser_process.h"
#include "platform/webview/web_view.h"
#include "services/webview/web_script.h"
#include "services/webview/web_view_controller.h"
#include "testing/feature_fixture.h"
#include "testing/sample_chapter.h"
#include "writing/editor/editor_media.h"
#include "writing/editor/state_book_chapter_editor.h"
#include "writing/editor/ui_page_writing_editor.h"

namespace {

using GameState::StateBookChapterEditor;
using Json = nlohmann::json;

constexpr double kPatienceSeconds = 30;
constexpr const char* kTemporarySave = "/api/storetemporarychapter_V2";
constexpr const char* kRegisterSave = "/api/storechapter_V2";

// What a message from the page can change in the editor, as one value to compare.
struct Seen {
  std::string content, title;
  std::vector<std::string> mediaUrls;
  int32_t contentLen = 0, filesSize = 0, mediaUrlCount = 0;
  bool isRead = false, isRunningWeb = false, isLoaded = false, isRunning = false, isAutoSave = false,
       isBackEventSent = false, still = false, popup = false;
  size_t saves = 0;
  std::string state;

  bool operator==(const Seen&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out << "content " << s.content.size() << " bytes \"" << s.content.substr(0, 40) << "\", title \"" << s.title
        << "\", urls [";
    for (const std::string& url : s.mediaUrls) out << url << ";";
    return out << "], len " << s.contentLen << ", size " << s.filesSize << ", count " << s.mediaUrlCount << ", read "
               << s.isRead << ", web " << s.isRunningWeb << ", loaded " << s.isLoaded << ", running " << s.isRunning
               << ", auto " << s.isAutoSave << ", back " << s.isBackEventSent << ", still " << s.still << ", popup "
               << s.popup << ", saves " << s.saves << ", state " << s.state;
  }
};

class EditorBridgeChromiumTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(access(platform::BrowserProcess::kDefaultExecutable, X_OK), 0)
        << "headless Chromium is missing at " << platform::BrowserProcess::kDefaultExecutable
        << ": install the Debian package \"chromium\" (scripts/setup does)";
    Boot(Who::SampleWriter,
         Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) { o.realBrowser = true; }));
    platform::Result<testhost::SampleChapter> sample = testhost::SampleChapter::Begin(host());
    ASSERT_TRUE(sample.ok()) << sample.error();
    auto param = BookChapterStateParam::FromEmptyChapter(sample->chapter, sample->book.book_key, sample->book.title,
                                                         gm().CurrentState());
    chapterNo_ = param->chapter_no;
    gm().PushStateAsync<StateBookChapterEditor>(param);
    ASSERT_TRUE(Paced([&] { return Editor() && Editor()->isLoaded && !gm().IsChanging(); }))
        << "the editor page did not load; now " << CurrentStateName();
    ForgetRequests();
  }

  StateBookChapterEditor* Editor() { return Current<StateBookChapterEditor>(); }
  platform::WebView& View() { return *Editor()->Page()->wc->WebView(); }

  // Frames at about a phone's sixty a second, so that the editor's page waits (bounded in the game's time) see
  // the browser's real pace.
  bool Paced(const std::function<bool()>& pred, double seconds = kPatienceSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      host().RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    return true;
  }

  // A script literal of the text that owes nothing to the code under test.
  static std::string Literal(const std::string& text) { return Json(text).dump(); }

  // The page posts text, then a mark; once the mark has arrived, so has the text.
  bool PostFromPage(const std::string& text) {
    const int32_t mark = ++mark_;
    Editor()->CallPage("LumendeckBridge.post(" + Literal(text) +
                       ");LumendeckBridge.post('energy::" + std::to_string(mark) + "')");
    return Paced([&] { return Editor()->energy == mark; });
  }

  // The value of a script expression in the page, carried out as JSON through a field of the test's own.
  std::optional<Json> Probe(const std::string& expression) {
    Editor()->CallPage(
        "(function(){var e=document.getElementById('bridgeProbe');if(!e){e=document.createElement('input');"
        "e.type='hidden';e.id='bridgeProbe';document.body.appendChild(e);}e.value=JSON.stringify(" +
        expression + ");})()");
    platform::Task<platform::Result<std::string>> text = View().ElementText("#bridgeProbe");
    if (!Paced([&] { return text.IsCompleted(); }) || !text.Result().ok()) return std::nullopt;
    Json value = Json::parse(text.Result().value(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
  }

  // Makes a read call of the page and waits for the answer that sets isRead.
  bool Read(const char* script) {
    Editor()->isRead = false;
    Editor()->CallPage(script);
    return Paced([&] { return Editor()->isRead; });
  }

  bool Await(platform::Task<platform::Result<void>> task, const std::string& what) {
    if (!Paced([&] { return task.IsCompleted(); })) {
      ADD_FAILURE() << what << " did not complete";
      return false;
    }
    EXPECT_TRUE(task.Result().ok()) << what << ": " << task.Result().error();
    return task.Result().ok();
  }

  Seen Now() {
    StateBookChapterEditor& e = *Editor();
    Seen s;
    s.content = e.content;
    s.title = e.title;
    s.mediaUrls = e.Media()->mediaUrls.value_or(std::vector<std::string>{});
    s.contentLen = e.contentLen;
    s.filesSize = e.Media()->filesSize;
    s.mediaUrlCount = e.mediaUrlCount;
    s.isRead = e.isRead;
    s.isRunningWeb = e.isRunningWeb;
    s.isLoaded = e.isLoaded;
    s.isRunning = e.isRunning;
    s.isAutoSave = e.isAutoSave;
    s.isBackEventSent = e.isBackEventSent;
    s.still = e.Page()->IsSetWebviewBackBuffer();
    s.popup = gm().IsAnyPopupActive();
    s.saves = RequestsTo(kTemporarySave).size() + RequestsTo(kRegisterSave).size();
    s.state = CurrentStateName();
    return s;
  }

  // Known values in every field a message may write, so that a change of any of them shows.
  void SetKnownFields() {
    StateBookChapterEditor& e = *Editor();
    e.content = "이전 본문";
    e.title = "이전 제목";
    e.Media()->mediaUrls = std::vector<std::string>{"https://cdn.test/chapter/old.png"};
    e.contentLen = 11;
    e.Media()->filesSize = 22;
    e.mediaUrlCount = 33;
    e.isRead = false;
    e.isRunningWeb = false;
  }

  int32_t chapterNo_ = 0;
  int32_t mark_ = 1000;
};

TEST_F(EditorBridgeChromiumTest, EachMessageFromThePageChangesWhatItNamesAndNothingElse) {
  using Change = std::function<void(Seen&)>;
  const Change none;
  struct Case {
    std::string message;
    Change change;
    bool handshakeWaits = false;  // as while the page has not answered "check()" yet
  } cases[] = {
      // Malformed: no key, no separator, or a lone colon.
      {"", none},
      {"content", none},
      {"content:a", none},
      {":", none},
      {"::", none},
      {"::content", none},
      {"ua=Mozilla/5.0 (X11; Linux x86_64)", none},
      // Unknown keys and commands.
      {"contents::x", none},
      {"check::", none},
      {"cmd::", none},
      {"cmd::dance", none},
      {"cmd::save ", none},
      // A letter's case is part of the key and the command.
      {"Content::x", none},
      {"TITLE::[72,105]", none},
      {"Check", none},
      {"cmd::Save", none},
      {"cmd::StealthSave", none},
      {"cmd::FORWARD", none},
      {"cmd::Back", none},
      {"cmd::enableautosave", none},
      // The handshake takes its answer alone, and only once.
      {"check::", none, true},
      {"check::check", none, true},
      {"check", [](Seen& s) { s.isLoaded = true; }, true},
      {"check", none},
      // The value is the whole rest after the first "::".
      {"content::a::b", [](Seen& s) { s.content = "a::b", s.isRead = true; }},
      {"content::", [](Seen& s) { s.content = "", s.isRead = true; }},
      {"content::한글::🌙\n'\"\\", [](Seen& s) { s.content = "한글::🌙\n'\"\\", s.isRead = true; }},
      // Titles: bytes between brackets, else empty.
      {"title::[72,105]", [](Seen& s) { s.title = "Hi", s.isRead = true; }},
      {"title:: [ 237,149,156 , 240,159,140,153 ] ", [](Seen& s) { s.title = "한🌙", s.isRead = true; }},
      {"title::[]", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::[256]", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::x", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::[72,,105]", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::[255,254]", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::[237,160,128]", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::[192,128]", [](Seen& s) { s.title = "", s.isRead = true; }},
      {"title::[72,105,226,130]", [](Seen& s) { s.title = "", s.isRead = true; }},
      // The length: three items by position; a missing one leaves its field, one that is no number stores 0.
      {"content_len::", [](Seen& s) { s.isRead = true; }},
      {"content_len::5", [](Seen& s) { s.contentLen = 5, s.isRead = true; }},
      {"content_len:: 7 ; 8", [](Seen& s) { s.contentLen = 7, s.filesSize = 8, s.isRead = true; }},
      {"content_len::1;2;3;4",
       [](Seen& s) { s.contentLen = 1, s.filesSize = 2, s.mediaUrlCount = 3, s.isRead = true; }},
      {"content_len::x;;9", [](Seen& s) { s.contentLen = 0, s.filesSize = 0, s.mediaUrlCount = 9, s.isRead = true; }},
      // Addresses: empty items skipped, only the chapter's media kept.
      {"url::", [](Seen& s) { s.mediaUrls.clear(), s.isRead = true; }},
      {"url::;https://cdn.test/chapter/1.png;;https://cdn.test/cover/2.png;chapter/3.png",
       [](Seen& s) {
         s.mediaUrls = {"https://cdn.test/chapter/1.png", "chapter/3.png"}, s.isRead = true;
       }},
      {"status::TRUE", [](Seen& s) { s.isRunningWeb = true, s.isRead = true; }},
      {"status::yes", [](Seen& s) { s.isRead = true; }},
      {"media_capacity::4096", [](Seen& s) { s.filesSize = 4096; }},
      {"media_capacity::many", [](Seen& s) { s.filesSize = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Literal(c.message));
    SetKnownFields();
    Editor()->isLoaded = !c.handshakeWaits;
    Seen expected = Now();
    if (c.change) c.change(expected);
    ASSERT_TRUE(PostFromPage(c.message)) << "the page's message did not arrive";
    // A command would have started its work by the next frames.
    host().RunFrames(3);
    EXPECT_EQ(Now(), expected);
  }
}

TEST_F(EditorBridgeChromiumTest, CallsHandThePageItsArgumentsByteForByte) {
  std::string korean;
  for (int i = 0; i < 200000; ++i) platform::text::AppendUtf8(korean, U'가' + static_cast<char32_t>(i % 11172));
  // The assistant's authorization goes to the page and nowhere else.
  const std::string kSecret = "키-sk-bridge-test";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"quotes", "'single' \"double\" `back` '\"`"},
      {"backslashes", "\\ \\\\ \\' \\\" \\n \\u0041 \\x41 \\"},
      {"line breaks", "a\nb\r\nc\rd\n\n"},
      {"line and paragraph separators", "a\u2028b\u2029c"},
      {"template openings", "${x} $${y} \\${z} `${` $ { }$"},
      {"emoji", "🌙👩‍👩‍👧🇰🇷 e\u0301"},
      {"markup and controls", std::string("</script><!-- -->\t\x01\x1f\x7f\0end", 25)},
      {"empty", ""},
      {"200,000 Korean characters", korean},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& text = c.text;

    Editor()->CallPage(*WebScript::Call("writeData", {WebScript::Quoted(text)}));
    ASSERT_TRUE(Read("readContents_V2()"));
    EXPECT_TRUE(Editor()->content == text)
        << "writeData: the page holds " << Editor()->content.size() << " bytes of " << text.size();
    ASSERT_TRUE(Read("readContentsLength_V2()"));
    EXPECT_EQ(static_cast<size_t>(Editor()->contentLen), platform::text::Utf16Length(text));

    Editor()->CallPage(*WebScript::Call("setChapterTitle",
                                        {WebScript::Quoted(std::to_string(chapterNo_ + 1)), WebScript::Quoted(text)}));
    ASSERT_TRUE(Read("getChapterTitle_V2()"));
    EXPECT_TRUE(Editor()->title == text) << "setChapterTitle: the page holds " << Editor()->title.size() << " bytes of "
                                         << text.size();
    EXPECT_EQ(Probe("document.getElementById('chapterNo').textContent"), Json(std::to_string(chapterNo_ + 1)));

    Editor()->CallPage(*WebScript::Call("openSaveToast", {WebScript::Quoted(text)}));
    std::optional<Json> toast = Probe("document.getElementById('toast').textContent");
    ASSERT_TRUE(toast && toast->is_string());
    EXPECT_TRUE(toast->get<std::string>() == text) << "openSaveToast";

    Editor()->CallPage(*WebScript::Call("writeData", {WebScript::Quoted("")}));
    Editor()->CallPage(*WebScript::Call("insertUrl", {WebScript::Quoted(text)}));
    ASSERT_TRUE(Read("readContents_V2()"));
    EXPECT_TRUE(Editor()->content == "\n" + text + "\n") << "insertUrl";

    for (const char* start : {"er_Start", "crt_Start"}) {
      SCOPED_TRACE(start);
      Editor()->CallPage(*WebScript::Call(start, {WebScript::Quoted(text + "/api"), WebScript::Quoted(text + kSecret),
                                                  WebScript::Quoted(text + "`", WebScript::Quote::Back)}));
      std::optional<Json> got = Probe("window.editorAssistant");
      ASSERT_TRUE(got && got->is_object()) << "the page recorded nothing";
      EXPECT_EQ(got->value("kind", ""), std::string(start) == "er_Start" ? "recommend" : "create");
      EXPECT_TRUE(got->value("api", "") == text + "/api");
      EXPECT_TRUE(got->value("authorization", "") == text + kSecret);
      EXPECT_TRUE(got->value("data", "") == text + "`");
    }
  }
  EXPECT_FALSE(host().log().Contains("sk-bridge-test")) << "the authorization was logged";
}

TEST_F(EditorBridgeChromiumTest, SaveSendsThePagesTextByteForByte) {
  struct Case {
    const char* name;
    std::string title, body;
    bool typed;  // by the keyboard into the page's fields, else handed to the page as the app does
  } cases[] = {
      {"handed over", "밤 '제목' \\${🌙}", "첫 줄\r\n둘째 줄\u2028`${x}` \"인용\" \\\n👩‍👩‍👧", false},
      {"typed", "타자 제목 🌙", "키보드로 쓴 본문 ✍️ 'a' \"b\" \\c ${d}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Editor()->CallPage(*WebScript::Call("writeData", {WebScript::Quoted(c.typed ? "" : c.body)}));
    Editor()->CallPage(*WebScript::Call(
        "setChapterTitle", {WebScript::Quoted(std::to_string(chapterNo_)), WebScript::Quoted(c.typed ? "" : c.title)}));
    if (c.typed) {
      ASSERT_TRUE(Await(View().TypeIntoElement("#title", c.title), "typing the title"));
      ASSERT_TRUE(Await(View().TypeIntoElement("#body", c.body), "typing the body"));
    }
    ForgetRequests();
    ASSERT_TRUE(Await(View().TapElement("#save"), "tapping save"));
    ASSERT_TRUE(Paced([&] { return !RequestsTo(kTemporarySave).empty(); })) << "no save went out";
    const backend::RecordedRequest sent = RequestsTo(kTemporarySave).front();
    EXPECT_TRUE(sent.Field("chapter_title") == c.title) << sent.Field("chapter_title").value_or("(none)");
    EXPECT_TRUE(sent.Field("content") == c.body) << sent.Field("content").value_or("(none)");
    EXPECT_EQ(static_cast<size_t>(Editor()->contentLen), platform::text::Utf16Length(c.body));
    ASSERT_TRUE(Paced([&] { return !Editor()->isRunning; }));
    // The live page is back, and the page has shown its own saved toast.
    EXPECT_FALSE(Editor()->Page()->IsSetWebviewBackBuffer());
    EXPECT_EQ(Probe("document.getElementById('toast').textContent"), Json("저장되었습니다."));
    if (c.typed) {
      platform::Task<platform::Result<std::string>> shown = View().ElementText("#body");
      ASSERT_TRUE(Paced([&] { return shown.IsCompleted(); }));
      EXPECT_EQ(shown.Result().value(), c.body);
    }
  }
}

TEST_F(EditorBridgeChromiumTest, PageTextCutInsideAnEmojiIsReadAndSavedWithAReplacementCharacter) {
  // A lone UTF-16 surrogate has no UTF-8 form; it must not make the page's answer, and so the save, go missing.
  SetKnownFields();
  Editor()->CallPage("LumendeckBridge.post('content::a\\ud800b')");
  ASSERT_TRUE(PostFromPage("status::false"));
  EXPECT_EQ(Editor()->content, "a\uFFFDb");

  Editor()->CallPage("writeData('잘린 \\ud83c')");
  Editor()->CallPage(
      *WebScript::Call("setChapterTitle", {WebScript::Quoted(std::to_string(chapterNo_)), WebScript::Quoted("제목")}));
  ForgetRequests();
  ASSERT_TRUE(Await(View().TapElement("#save"), "tapping save"));
  ASSERT_TRUE(Paced([&] { return !RequestsTo(kTemporarySave).empty(); })) << "no save went out";
  EXPECT_EQ(RequestsTo(kTemporarySave).front().Field("content"), "잘린 \uFFFD");
}

}  // namespace
