// The chapter editor's and the writer's note's pages in the browser the app's web views use, spoken
// to over the bridge as the app speaks to them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/pages/browser_page_test.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// The bytes of a text as the pages write a title: "[72,105]".
std::string ByteList(const std::string& text) {
  // Plain char may be signed, so the loop reads unsigned bytes: "단" gives "[235,139,168]", not
  // negative numbers. The size is 1 only while the bracket stands alone, which keeps a comma off
  // the first byte; an empty text gives "[]".
  std::string out = "[";
  for (unsigned char c : text) out += (out.size() > 1 ? "," : "") + std::to_string(c);
  return out + "]";
}

// A script literal of any text: JSON's string form, which script reads as the same text.
std::string Literal(const std::string& text) { return Json(text).dump(); }

// Each test gets an account of its own, stores a draft through the API, opens the page by the
// address the API answers, then runs scripts in it and compares the messages the page posts back.
class EditorPagesInBrowserTest : public BrowserPageTest {
 protected:
  void SetUp() override {
    BrowserPageTest::SetUp();
    // A failed ASSERT in the base SetUp leaves only that function, so the failure is checked here
    // before the host is used.
    if (!HasFatalFailure()) token_ = host_->server().SeedAccount({});
  }
  Json Call(const std::string& path, std::vector<std::pair<std::string, std::string>> form) {
    return BrowserPageTest::Call("POST", path, token_, std::move(form));
  }
  // A new chapter whose working copy is that title and body.
  int ChapterWithDraft(const std::string& title, const std::string& body) {
    // A missing key falls back to 0 and a missing error code to -1, so an unexpected reply shows
    // up as a failed check below instead of passing as success.
    const int book =
        Call("/api/bookinsert", {{"book_nm", "브라우저 시험"}, {"book_type", "1"}, {"tag", "[]"}}).value("book_key", 0);
    const int chapter = Call("/api/emptychapter", {{"book_key", std::to_string(book)}}).value("chapter_key", 0);
    Json stored = Call("/api/storetemporarychapter_V2",
                       {{"chapter_key", std::to_string(chapter)}, {"chapter_title", title}, {"content", body}});
    // EXPECT and not ASSERT, since ASSERT returns without a value and this function must return
    // the chapter key.
    EXPECT_EQ(stored["result"].value("err", -1), 0) << stored.dump();
    return chapter;
  }
  bool Open(const std::string& url) {
    // Both lists are emptied before loading; otherwise an earlier load of the same address could
    // end the wait at once.
    loaded_.clear();
    heard_.clear();
    view_->LoadURL(url);
    return host_->WaitFor([&] { return !loaded_.empty() && loaded_.back() == url; });
  }
  // Asks for a new address on each call, because the ticket in it opens the editor only once.
  bool OpenEditor(int chapter) {
    const std::string url =
        Call("/api/editor/url",
             {{"chapter_key", std::to_string(chapter)}, {"device", "2"}, {"auto_save", "0"}, {"version", "3"}})
            .value("editor_url", std::string());
    return !url.empty() && Open(url);
  }
  // The page's answer to a script: the first message heard after it.
  std::string Ask(const std::string& script) {
    // Emptied before the script runs, so the front entry cannot be left over from an earlier call.
    // If nothing arrives in time, the returned marker makes the caller's comparison fail with a
    // readable value.
    heard_.clear();
    view_->EvaluateJS(script);
    if (!host_->WaitFor([&] { return !heard_.empty(); })) return "<nothing heard>";
    return heard_.front().first;
  }
  std::string Tap(const std::string& id) { return Ask("document.getElementById('" + id + "').click()"); }

  std::string token_;
};

TEST_F(EditorPagesInBrowserTest, WorkingCopyComesBackByteForByte) {
  std::string longKorean;
  const std::string syllables = "가나다라마바사아자차카타파하";
  // Each of the 14 syllables takes three bytes in UTF-8, so the cut must start at a multiple of
  // three: i = 15 starts at byte 3 and gives "나". The whole body is 600,000 bytes.
  for (int i = 0; i < 200000; ++i) longKorean += syllables.substr(3 * (i % 14), 3);
  const struct {
    const char* name;
    std::string title;
    std::string body;
  } cases[] = {
      {"quotes and backslash", "'작은' \"큰\" \\", "그가 말했다. 'a' \"b\" \\n \\ `c`"},
      {"line breaks of every kind", "제목", "첫 줄\n둘째 줄\r\n셋째 줄\r넷째 줄\n\n"},
      {"script's own line and paragraph separators", "\u2028제목\u2029", "앞\u2028가운데\u2029뒤"},
      {"template and markup", "${x}</script>", "${alert(1)} </script><script>alert(2)</script> <!-- &amp; ::"},
      {"emoji", "😀👩‍👩‍👧", "한글과 😀 이모지 🇰🇷 섞기"},
      {"empty", "", ""},
      {"200,000 Korean characters", "긴 회차", longKorean},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenEditor(ChapterWithDraft(c.title, c.body)));
    EXPECT_EQ(Ask("getChapterTitle_V2()"), "title::" + ByteList(c.title));
    // Compared with == inside EXPECT_TRUE, so that a mismatch prints the first 200 bytes and not
    // the whole long body.
    const std::string content = Ask("readContents_V2()");
    EXPECT_TRUE(content == "content::" + c.body) << content.substr(0, 200);
    // What the app writes in comes back the same way.
    view_->EvaluateJS("writeData(" + Literal(c.body + "!") + "); setChapterTitle('3', " + Literal(c.title + "!") + ")");
    EXPECT_EQ(Ask("getChapterTitle_V2()"), "title::" + ByteList(c.title + "!"));
    EXPECT_TRUE(Ask("readContents_V2()") == "content::" + c.body + "!");
  }
}

TEST_F(EditorPagesInBrowserTest, EveryButtonPostsItsCommandOrKey) {
  // The body holds one picture address, so the keys for addresses, length and deletion below have
  // something to report.
  ASSERT_TRUE(OpenEditor(ChapterWithDraft("단추", "본문 https://cdn.example/chapter/1.png 끝")));
  const char* commands[] = {"save",
                            "stealthSave",
                            "forward",
                            "back",
                            "previous",
                            "failBack",
                            "openDialog",
                            "enableAutoSave",
                            "disableAutoSave",
                            "showEnergyPopup",
                            "clova_tutorial_started",
                            "quibCreate",
                            "quibCreateAgain",
                            "quibRecommend",
                            "quibRecommendAgain",
                            "quibCreateUse",
                            "quibRecommendUse",
                            "quibCreateRestore",
                            "quibRecommendRestore",
                            "editor_quib",
                            "quib_create",
                            "quib_create_select",
                            "quib_create_repeat",
                            "quib_create_cancel",
                            "quib_recommend",
                            "quib_recommend_select",
                            "quib_recommend_repeat",
                            "quib_recommend_cancel",
                            "scrollon",
                            "scrolloff",
                            "visibleKeyboard",
                            "invisibleKeyboard"};
  // Each button's id is also the command it posts, so one list serves for both.
  for (const char* command : commands) EXPECT_EQ(Tap(command), std::string("cmd::") + command);

  view_->EvaluateJS("setMediaCapacity('2048'); setEnergyFromApp('7')");
  // The length message holds characters, capacity and pictures. The body counts 2 + 1 + 33 + 1 + 1
  // = 38 characters with its spaces and the 33-character address, the capacity is the 2048 set
  // above, and there is one picture.
  const struct {
    const char* id;
    std::string message;
  } keys[] = {
      {"key_check", "check"},
      {"key_title", "title::" + ByteList("단추")},
      {"key_content_len", "content_len::38;2048;1"},
      {"key_content", "content::본문 https://cdn.example/chapter/1.png 끝"},
      {"key_url", "url::https://cdn.example/chapter/1.png"},
      {"key_status", "status::false"},
      {"key_energy", "energy::7"},
      {"key_media_capacity", "media_capacity::2048"},
      {"key_upload_error", "upload_error::"},
      {"key_deleteMediae", "deleteMediae::"},
  };
  // Order matters: deleteMediae must be empty here, while the picture is still in the body, for
  // the check after its removal to mean anything.
  for (const auto& k : keys) {
    SCOPED_TRACE(k.id);
    EXPECT_EQ(Tap(k.id), k.message);
  }
  // The writer takes the picture out of the body: the page asks for it to be deleted, once.
  view_->EvaluateJS(
      "var b=document.getElementById('body');b.value='본문 끝';b.dispatchEvent(new Event('input'));"
      "document.getElementById('upload_error_value').value='413;too big;'");
  EXPECT_EQ(Tap("key_deleteMediae"), "deleteMediae::https://cdn.example/chapter/1.png");
  EXPECT_EQ(Tap("key_deleteMediae"), "deleteMediae::");
  EXPECT_EQ(Tap("key_upload_error"), "upload_error::413;too big;");
  // Addresses are read from the body as it stands now, so the removed picture is gone from this
  // answer too.
  EXPECT_EQ(Tap("key_url"), "url::");
}

TEST_F(EditorPagesInBrowserTest, EveryCallIsAnswered) {
  ASSERT_TRUE(OpenEditor(ChapterWithDraft("부름", "첫 문단")));
  EXPECT_EQ(Ask("check()"), "check");
  // Four characters, the space included; the capacity is 0 because this test never sets it.
  EXPECT_EQ(Ask("readContentsLength_V2()"), "content_len::4;0;0");
  EXPECT_EQ(Ask("getUrls()"), "url::");
  // Opens the guide as well as posting, which is why the next back() answers failBack and only the
  // one after it leaves the page.
  EXPECT_EQ(Ask("clovaTutorial(0)"), "cmd::clova_tutorial_started");
  // A dialog of the page takes the back key first.
  EXPECT_EQ(Ask("back()"), "cmd::failBack") << "the guide was open";
  EXPECT_EQ(Ask("back()"), "cmd::back");
  EXPECT_EQ(Tap("editor_quib"), "cmd::editor_quib");
  EXPECT_EQ(Ask("back()"), "cmd::failBack") << "the assistant was open";
  EXPECT_EQ(Ask("back()"), "cmd::back");

  // The body grows from 4 to 39 characters: 33 for the address and 2 more that come with inserting
  // it. The capacity stays 0 and the picture count becomes 1.
  view_->EvaluateJS("clovaTutorial(1); insertUrl('https://cdn.example/chapter/9.jpg'); setMediaCount()");
  EXPECT_EQ(Ask("getUrls()"), "url::https://cdn.example/chapter/9.jpg");
  EXPECT_EQ(Ask("readContentsLength_V2()"), "content_len::39;0;1");
  EXPECT_EQ(Ask("back()"), "cmd::back") << "a guide already seen does not open";

  // Calls that answer nothing still change the page, and never break it.
  view_->EvaluateJS("openSaveToast('<b>제목</b>을 입력해 주세요'); openSaveToast()");
  // The toast calls post nothing, so the script reads the page and posts the result itself. The
  // second call has no argument and must replace the first text with the default one.
  EXPECT_EQ(Ask("LumendeckBridge.post('toast::'+document.getElementById('toast').textContent)"),
            "toast::저장되었습니다.");
  view_->EvaluateJS("openSaveToast('<b>x</b>')");
  // Counts real bold elements inside the toast; zero shows that the tags arrived as text.
  EXPECT_EQ(Ask("LumendeckBridge.post('bold::'+document.querySelectorAll('#toast b').length)"), "bold::0");
}

TEST_F(EditorPagesInBrowserTest, AssistantSettingsReachThePageAndNothingShowsThem) {
  ASSERT_TRUE(OpenEditor(ChapterWithDraft("도우미", "본문")));
  // Holds both kinds of quotes, a backslash, backticks and a template placeholder, each of which
  // could end or change a script string if it were pasted in unescaped.
  const std::string data = R"({"model":"m","messages":[{"role":"system","content":"'따옴표' \"큰\" \\ `백틱` ${x}"}]})";
  const struct {
    const char* call;
    const char* kind;
  } starts[] = {{"crt_Start", "create"}, {"er_Start", "recommend"}};
  for (const auto& s : starts) {
    SCOPED_TRACE(s.call);
    view_->EvaluateJS(std::string(s.call) + "('https://assistant.invalid/v1', 'Bearer placeholder-secret', " +
                      Literal(data) + ")");
    const std::string got = Ask("LumendeckBridge.post(JSON.stringify(window.editorAssistant))");
    // Parsing without exceptions turns a bad answer into a value that is not an object, so the
    // ASSERT can print what was heard.
    Json record = Json::parse(got, nullptr, false);
    ASSERT_TRUE(record.is_object()) << got;
    EXPECT_EQ(record["kind"], s.kind);
    EXPECT_EQ(record["api"], "https://assistant.invalid/v1");
    EXPECT_EQ(record["authorization"], "Bearer placeholder-secret");
    // Compared as one string: the page must keep the settings text as it was given, not parse it
    // and write it anew.
    EXPECT_EQ(record["data"], data);
    // Searches the markup of the whole document, attributes included, and posts only true or
    // false.
    EXPECT_EQ(Ask("LumendeckBridge.post('shown::'+(document.documentElement.outerHTML.indexOf('placeholder-secret')>=0"
                  "||document.documentElement.outerHTML.indexOf('assistant.invalid')>=0))"),
              "shown::false");
  }
}

TEST_F(EditorPagesInBrowserTest, NotePageHandsBackWhatItWasGivenAndPostsItsCommands) {
  // No ticket is needed and the chapter need not exist, since this page only checks the form of
  // its query.
  ASSERT_TRUE(Open(host_->server().baseUrl() + "/editor/note2?chapter_key=52001&publishing=0&device=2"));
  EXPECT_EQ(Ask("check()"), "check");
  // Nine fields parted by semicolons: the vote switch, the writer's word, the question, date,
  // time, two colours and two choices. Free texts travel as byte lists, so an empty one is "[]".
  EXPECT_EQ(Ask("getInfos_V2()"), "infos::false;[];[];;;#FF6B6B;#4D96FF;[];[]");

  // The last choice contains a semicolon on purpose. As a byte list it becomes the number 59, so
  // it cannot be taken for a field separator.
  view_->EvaluateJS("setVote('누가 범인일까?', '2027-01-31', '21:00', '#111111', '#222222', '집사', '정원사;꽃')");
  view_->EvaluateJS(
      "var w=document.getElementById('writerWord');w.value='읽어 주셔서 고마워요';w.dispatchEvent(new Event('input'))");
  EXPECT_EQ(Ask("getInfos_V2()"), "infos::true;" + ByteList("읽어 주셔서 고마워요") + ";" + ByteList("누가 범인일까?") +
                                      ";2027-01-31;21:00;#111111;#222222;" + ByteList("집사") + ";" +
                                      ByteList("정원사;꽃"));
  // Twelve characters are exactly "infos::true;", enough to show that the button sends the same
  // record with the vote still on.
  EXPECT_EQ(Tap("key_infos").substr(0, 12), "infos::true;");
  EXPECT_EQ(Tap("key_check"), "check");
  for (const char* command : {"back", "previous", "complete"}) EXPECT_EQ(Tap(command), std::string("cmd::") + command);

  // Once readers voted, the vote cannot be changed on the page.
  view_->EvaluateJS("setVoteStatus(1)");
  // The prefix makes this a string concatenation, so two disabled controls read as "truetrue".
  EXPECT_EQ(Ask("LumendeckBridge.post('locked::'+document.getElementById('question').disabled+"
                "document.getElementById('voteSwitch').disabled)"),
            "locked::truetrue");
  // Status 0 must unlock the question again, which the "false" at the end of the answer shows.
  view_->EvaluateJS("setVoteStatus(0); openSaveToast('작가의 말을 입력해 주세요')");
  EXPECT_EQ(Ask("LumendeckBridge.post('toast::'+document.getElementById('toast').textContent+"
                "document.getElementById('question').disabled)"),
            "toast::작가의 말을 입력해 주세요false");
}

}  // namespace
}  // namespace backend
