/*
 * Drives the chapter editor against a scripted web view and a local backend, with the test playing
 * the page: it posts the messages a page would post and answers the calls the editor makes of it.
 * Each case enters the editor over the main screen, triggers a save, a leave or another command,
 * then checks three traces: the requests that reached the backend, the scripts the page was asked
 * to run, and the title and body kept in the preferences. Replies are matched to calls by
 * counting, so the helpers share a table of calls already answered, and it has to be cleared when
 * a new page is opened. Loads, reads and auto-save periods are bounded by the editor's own
 * constants, and waits are derived from them.
 */
#include "writing/editor/state_book_chapter_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_b.h"
#include "app/popups/ui_popup_media_upload.h"
#include "backend/server/fault.h"
#include "content/texts/txt_mgr.h"
#include "net/pelko_network.h"
#include "platform/device/analytics.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/scripted_web_view.h"
#include "services/agents/firebase_agent.h"
#include "services/webview/web_script.h"
#include "services/webview/web_view_controller.h"
#include "services/world/chapter_copy_keys.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/sample_chapter.h"
#include "testing/writer_chapter.h"
#include "writing/editor/editor_media.h"
#include "writing/editor/editor_quib.h"
#include "writing/editor/ui_page_writing_editor.h"

namespace {

using GameState::StateBookChapterEditor;

constexpr const char* kTemporarySave = "/api/storetemporarychapter_V2";
constexpr const char* kEditorUrl = "/api/editor/url";
// A well-formed reply that carries an error. Its 5 is the code the Close/FAQ popup later shows as
// "(5)", so changing it here means changing the expected texts too.
constexpr const char* kRefused = R"({"result":{"err":5,"msg":"거절"}})";

// Holds one sample chapter and the traces of the editor page opened last. The record of the page's
// calls is shared, so it can still be read after the editor and its view are gone; the view itself
// is a bare pointer, to be used only while the record does not say destroyed.
class StateBookChapterEditorTest : public testhost::FeatureFixture {
 protected:
  // The sample chapter is made through the same backend the tests watch, so the recorded requests
  // are dropped at the end and a test starts counting from nothing.
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    platform::Result<testhost::SampleChapter> sample = testhost::SampleChapter::Begin(host());
    ASSERT_TRUE(sample.ok()) << sample.error();
    sample_ = *sample;
    ForgetRequests();
  }

  // The cast is to a reference, so a world running with another kind of web view throws here at
  // once instead of failing later on a null pointer.
  platform::ScriptedWebViewFactory& Views() {
    return dynamic_cast<platform::ScriptedWebViewFactory&>(gm().CurrentWorld()->WebViews());
  }
  platform::PreferenceStore& Prefs() { return platform::Runtime::Instance().prefs(); }
  // Local copies are filed per writer, book and chapter. The title and the body lie under this key
  // with "_title" and "_contents" added, which are the suffixes HasLocal takes.
  std::string SaveKey() {
    return ChapterCopyKeys::SaveKey(world().NickNameForTracking(), sample_.book.book_key, sample_.chapter.chapter_key);
  }
  // An empty text writes no key at all instead of an empty value. That is how a half copy is made:
  // a title with "" as content leaves the body's key absent.
  void KeepLocal(const std::string& title, const std::string& content) {
    if (!title.empty()) Prefs().SetString(ChapterCopyKeys::TitleKey(SaveKey()), title);
    if (!content.empty()) Prefs().SetString(ChapterCopyKeys::ContentsKey(SaveKey()), content);
    Prefs().Save();
  }
  bool HasLocal(const char* suffix) { return Prefs().HasKey(SaveKey() + suffix); }

  // Pushes the editor over the main screen; the push has ended (entered or dropped) when this returns.
  StateBookChapterEditor* Enter() {
    // The current state is handed over as the one the editor was opened from, so this has to be
    // built before the push changes it.
    auto param = BookChapterStateParam::FromEmptyChapter(sample_.chapter, sample_.book.book_key, sample_.book.title,
                                                         gm().CurrentState());
    gm().PushStateAsync<StateBookChapterEditor>(param);
    // Two waits are needed: the first ends when the editor is the current state, the second when
    // the push and what it started have settled. Null comes back when either runs out, so callers
    // assert on the result before using it.
    if (!RunUntil([&] { return Current<StateBookChapterEditor>() != nullptr; }, "the editor") || !Settle())
      return nullptr;
    // The editor's page, which screens opened over it (the publish screen's note page) do not replace.
    page_ = Views().Last();
    pageRecord_ = Views().records().empty() ? nullptr : Views().records().back();
    return Current<StateBookChapterEditor>();
  }

  // The calls the editor made of its page, in order: scripts other than the handshake and the web view's own.
  std::vector<std::string> Scripts() {
    // Returns copies of the script texts without their "EvaluateJS " prefix, which is 11
    // characters long: "EvaluateJS openSaveToast()" becomes "openSaveToast()". The handshake and
    // the user agent script are left out because they belong to loading, not to what a test
    // checks.
    std::vector<std::string> scripts;
    if (!pageRecord_) return scripts;
    for (const std::string& call : pageRecord_->calls)
      if (call.rfind("EvaluateJS ", 0) == 0 && call != "EvaluateJS check()" &&
          call != "EvaluateJS " + WebViewController::UserAgentScript())
        scripts.push_back(call.substr(11));
    return scripts;
  }

  // The title is the first thing a save reads, so this count tells how many saves have begun to
  // read the page, answered or not.
  size_t ReadsAsked() { return pageRecord_ ? pageRecord_->Count("EvaluateJS getChapterTitle_V2()") : 0; }
  size_t PageCalls() { return pageRecord_ ? pageRecord_->calls.size() : 0; }
  // A popup that exists but is hidden counts as absent, so null means that nothing is shown, not
  // that the object was never made.
  UI::UI_Popup_Common_B* YesNoPopup() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Common_B");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_B>() : nullptr;
  }
  // The sheet is looked for in two places, under the popup panel first and then directly under the
  // canvas, and it has to be active to count.
  UI::UI_Popup_Media_Upload* Sheet() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/UI_Popup_Media_Upload");
    if (!go) go = host().Find("UICanvas/UI_Popup_Media_Upload");
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Media_Upload>() : nullptr;
  }
  // The page posts a text through the bridge, as the shown page.
  void Post(const std::string& text) {
    // A fatal assertion in a helper leaves the helper alone, not the test that called it. The
    // failure is recorded and the message is not posted, but the caller's next lines still run.
    ASSERT_TRUE(pageRecord_ && !pageRecord_->destroyed) << "the editor's page is gone";
    page_->PostMessage(text);
  }
  // Leaves the editor to the main screen, for the next case of a table.
  UI::UI_Page_Writing_Editor* Page() { return Current<StateBookChapterEditor>()->Page(); }
  // The counts of answered calls go with the page they belong to. The next page starts a new
  // record at zero, and an old count of 1 would make Answer wait for a second call that does not
  // come. Faults are cleared first so that they do not reach into the next row.
  bool Leave() {
    server().ClearFaults();
    answered_.clear();
    gm().PopAllState(false, false, false);
    return GoToMain();
  }
  void Press(platform::GameObject* node) { EXPECT_EQ(host().Tap(node), platform::TapResult::Clicked) << node->name(); }
  UI::UI_Popup_Common_AB* Popup() { return testhost::ShownTitlePopup(host()); }
  std::string PopupText() { return testhost::ShownTitlePopupText(host()); }

  // Waits for the editor's next call of script and answers it as the page would.
  bool Answer(const std::string& script, const std::string& message) {
    // Once the page is destroyed there is nothing to answer, so this gives false at once instead
    // of touching the view or waiting for the timeout.
    platform::ScriptedWebView* view = pageRecord_ && !pageRecord_->destroyed ? page_ : nullptr;
    if (!view) return false;
    // A script not seen before starts at 0. After one answered save the title read stands at 1, so
    // the next answer waits until the record shows 2; without this a message could go out before
    // the editor has asked again.
    const size_t before = answered_[script];
    if (!RunUntil([&] { return view->record().Count("EvaluateJS " + script) > before; }, script)) return false;
    // Takes the present count, not one more than before: when several calls have piled up, a
    // single message answers them all and the next wait starts from here.
    answered_[script] = view->record().Count("EvaluateJS " + script);
    view->PostMessage(message);
    return true;
  }
  // The three reads of a save, answered with these texts.
  bool AnswerReads(const std::string& title, const std::string& content) {
    // The title travels as a list of its UTF-8 bytes: "밤" becomes "[235,176,164]" and an empty
    // title "[]". The bytes are taken as unsigned because a plain char may be signed and would
    // print values above 127 as negative numbers. The size is 1 while only the bracket is there,
    // which keeps a comma from coming first.
    std::string bytes = "[";
    for (unsigned char b : title) bytes += (bytes.size() > 1 ? "," : "") + std::to_string(b);
    bytes += "]";
    // The order follows the save, which asks for the next text only after the last one was
    // answered. The && stops at the first read that does not come, so a failure costs one timeout
    // instead of three. The length is counted in bytes, 6 for "본문".
    return Answer("getChapterTitle_V2()", "title::" + bytes) &&
           Answer("readContentsLength_V2()", "content_len::" + std::to_string(content.size()) + ";0;0") &&
           Answer("readContents_V2()", "content::" + content);
  }

  testhost::SampleChapter sample_;
  // For each script, how many of its calls on the present page have been answered.
  std::map<std::string, size_t> answered_;
  platform::ScriptedWebView* page_ = nullptr;
  std::shared_ptr<platform::ScriptedWebViewRecord> pageRecord_;
};

// A copy is resent when both its title and its body are there. When the backend takes it the keys
// go; when it refuses, the keys stay and the texts are written into the page. A half copy is
// neither sent nor written, and its key is left as it was.
TEST_F(StateBookChapterEditorTest, EnteringResendsALocalCopyBeforeTheAddressAndWritesItInWhenRefused) {
  struct Case {
    const char* name;
    std::string title, content;
    const char* resendReply;  // null: the backend takes it
    bool resent;
    bool keptAfter;
    bool written;
  } cases[] = {
      {"no local copy", "", "", nullptr, false, false, false},
      {"both keys, taken", "밤의 제목", "본문 🌙", nullptr, true, false, false},
      {"both keys, refused", "밤의 제목", "본문 🌙\n'따옴표'", kRefused, true, true, true},
      {"title only", "밤의 제목", "", nullptr, false, true, false},
      {"body only", "", "본문", nullptr, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testhost::AnswerAsEditorPage(host());
    // The copy and the fault have to be in place before Enter, since resending happens while the
    // editor loads.
    KeepLocal(c.title, c.content);
    if (c.resendReply) server().SetFault(kTemporarySave, testhost::Replying(c.resendReply));
    ForgetRequests();
    StateBookChapterEditor* editor = Enter();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isLoaded);

    std::vector<std::string> paths = PathsInOrder();
    // Gives a path's place in the order of requests, or the number of requests when it was not
    // sent. A resend that did not happen therefore sorts behind the address request and the
    // comparison below is false, as such a row expects. The assertion that the address was asked
    // for comes first, because with both absent the comparison would prove nothing.
    auto at = [&](const char* path) { return std::find(paths.begin(), paths.end(), path) - paths.begin(); };
    ASSERT_LT(at(kEditorUrl), static_cast<long>(paths.size()));
    EXPECT_EQ(at(kTemporarySave) < at(kEditorUrl), c.resent);
    if (c.resent) {
      EXPECT_EQ(Field(kTemporarySave, "chapter_title"), c.title);
      EXPECT_EQ(Field(kTemporarySave, "content"), c.content);
    }
    EXPECT_EQ(HasLocal("_title") || HasLocal("_contents"), c.keptAfter);

    const std::vector<std::string> scripts = Scripts();
    std::vector<std::string> expected;
    if (c.written) {
      // The body goes in before the title. It is escaped for a single-quoted script string, which
      // the refused row needs: its line break and its quotes would otherwise end the string early.
      // The titles in the table hold nothing that needs escaping and are compared as they are.
      expected.push_back("writeData('" + WebScript::Escape(c.content, WebScript::Quote::Single) + "')");
      expected.push_back("setChapterTitle('" + std::to_string(sample_.chapter.chapter_no) + "', '" + c.title + "')");
    }
    // The Clova guide's state comes last, once the page holds its texts.
    expected.push_back("clovaTutorial(0)");
    EXPECT_EQ(scripts, expected);
    // The load finished at the editor's own address.
    ASSERT_FALSE(Views().records().empty());
    EXPECT_NE(Views().records().back()->IndexOf("LoadURL "), Views().records().back()->calls.size());

    server().ClearFaults();
    // Rows that keep their copy would pass it on. A title left by "title only" would join the body
    // of the next row into a whole copy, which would then be resent.
    Prefs().DeleteKey(SaveKey() + "_title");
    Prefs().DeleteKey(SaveKey() + "_contents");
    gm().PopAllState(false, false, false);
    ASSERT_TRUE(GoToMain());
  }
}

// Three ways for a load to fail: no handshake within 30 seconds, an address request refused with
// code 5, and a loaded address without the editor's mark, which runs into the 60 seconds for the
// page. The last one and the silent page end with the editor's own code, -1. In each row the main
// screen stays current.
TEST_F(StateBookChapterEditorTest, APageThatCannotBeHadDropsTheEditorWithTheCloseFaqPopup) {
  struct Case {
    const char* name;
    const char* editorUrlReply;  // null: the backend's own
    bool answersHandshake;
    double runSeconds;
    int code;
  } cases[] = {
      // First: the scripted views keep the answers a case gives them.
      {"a silent page", nullptr, false, StateBookChapterEditor::kHandshakeSeconds, -1},
      {"address refused", kRefused, true, 0, 5},
      {"another page loads", R"({"result":{"err":0},"editor_url":"http://127.0.0.1:9/other","files_size":0})", true,
       StateBookChapterEditor::kPageLoadSeconds, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.answersHandshake) testhost::AnswerAsEditorPage(host());
    if (c.editorUrlReply) server().SetFault(kEditorUrl, testhost::Replying(c.editorUrlReply));
    auto param = BookChapterStateParam::FromEmptyChapter(sample_.chapter, sample_.book.book_key, sample_.book.title,
                                                         gm().CurrentState());
    gm().PushStateAsync<StateBookChapterEditor>(param);
    // The wait is the bound the row runs into plus ten seconds of slack, so a refused address has
    // 10 seconds and a foreign page 70.
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, "the Close/FAQ popup", c.runSeconds + 10));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_EQ(PopupText(), TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(c.code) + ")"));
    EXPECT_EQ(Popup()->txtYes->text, TxtMgr::Get("Editor_Save_Close"));
    EXPECT_EQ(Popup()->txtNo->text, TxtMgr::Get("Editor_Save_FAQ"));
    // Closing the popup matters for the next row, whose wait would otherwise be met at once by
    // this one.
    Press(&Popup()->btnYes->gameObject());
    server().ClearFaults();
  }
}

// Repeats whole units, not characters: an emoji given as four bytes stays intact. A count of zero
// or less gives an empty text.
std::string Repeat(const std::string& unit, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += unit;
  return text;
}

// The limit counts UTF-16 units, not bytes or characters. "가" is one unit though it takes three
// bytes, so 20 of them pass and 21 do not. The moon emoji takes two units, so 10 make exactly 20
// and pass, while 11 make 22 and are refused.
TEST_F(StateBookChapterEditorTest, ASaveSendsTitlesOfUpToTwentyUnitsAndKeepsRefusedOnesLocally) {
  struct Case {
    const char* name;
    std::string title;
    const char* refusal;  // null: sent
  } cases[] = {
      {"20 units", Repeat("가", 20), nullptr},
      {"21 units", Repeat("가", 21), "Editor_Limit_Title"},
      {"10 emoji are 20 units", Repeat("\xF0\x9F\x8C\x99", 10), nullptr},
      {"11 emoji are 22 units", Repeat("\xF0\x9F\x8C\x99", 11), "Editor_Limit_Title"},
      {"blank", "", "Editor_Blank_Title"},
  };
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  // The rows share one editor, and their order adds to the check: a row that is sent after a
  // refused one also shows that the copy kept by the refusal is removed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The title is made part of the body so that the body differs from row to row, and a value
    // left over from the row before cannot pass for this one's.
    const std::string body = "본문 " + c.title;
    ForgetRequests();
    editor->ProcWebMessage("cmd::save");
    ASSERT_TRUE(AnswerReads(c.title, body));
    // By now the three reads have been asked for, so the save has surely begun and a lowered flag
    // means its end, not that it has yet to start.
    ASSERT_TRUE(RunUntil([&] { return !editor->isRunning; }, "the save's end"));
    ASSERT_TRUE(WaitForQuietWire("the save"));
    const std::vector<std::string> scripts = Scripts();
    ASSERT_FALSE(scripts.empty());
    if (c.refusal) {
      EXPECT_TRUE(RequestsTo(kTemporarySave).empty());
      EXPECT_EQ(scripts.back(), "openSaveToast('" + TxtMgr::Get(c.refusal) + "')");
      // The words are kept while the toast shows.
      EXPECT_EQ(Prefs().GetString(SaveKey() + "_contents"), body);
    } else {
      EXPECT_EQ(Field(kTemporarySave, "chapter_title"), c.title);
      EXPECT_EQ(Field(kTemporarySave, "content"), body);
      EXPECT_EQ(scripts.back(), "openSaveToast()");
      EXPECT_FALSE(HasLocal("_title") || HasLocal("_contents"));
    }
  }
}

TEST_F(StateBookChapterEditorTest, AFailedSaveKeepsItsWordsAndASilentReadSendsNothing) {
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);

  server().SetFault(kTemporarySave, testhost::Replying(kRefused));
  editor->ProcWebMessage("cmd::save");
  // A second save while one runs is dropped.
  editor->ProcWebMessage("cmd::save");
  ASSERT_TRUE(AnswerReads("밤", "지켜야 할 본문"));
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, "the Close/FAQ popup"));
  EXPECT_EQ(PopupText(), TxtMgr::Get("Editor_Save_Failed", "(5)"));
  // One request for two commands shows that the second was dropped and not queued behind the
  // first.
  EXPECT_EQ(RequestsTo(kTemporarySave).size(), 1u);
  EXPECT_EQ(Prefs().GetString(SaveKey() + "_title"), "밤");
  EXPECT_EQ(Prefs().GetString(SaveKey() + "_contents"), "지켜야 할 본문");
  Press(&Popup()->btnYes->gameObject());
  // With the refusal lifted, the second half depends on the unanswered read alone: a save that got
  // as far as sending would now succeed and remove the copy.
  server().ClearFaults();

  ForgetRequests();
  editor->ProcWebMessage("cmd::stealthSave");
  // Nobody answers the title read, so the save ends through its own limit of 10 seconds; the wait
  // allows 5 more. The body kept by the refused save has to come through unchanged.
  ASSERT_TRUE(
      RunUntil([&] { return !editor->isRunning; }, "the silent read's end", StateBookChapterEditor::kReadSeconds + 5));
  EXPECT_TRUE(RequestsTo(kTemporarySave).empty());
  EXPECT_EQ(Prefs().GetString(SaveKey() + "_contents"), "지켜야 할 본문");
}

TEST_F(StateBookChapterEditorTest, AutoSaveComesAfterItsPeriodOrAtOnceWhenSwitchedOnAndStopsWhenOff) {
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  auto readsAsked = [&] { return Views().Last()->record().Count("EvaluateJS getChapterTitle_V2()"); };

  // Switched on from the page: a save at once, then one a whole period later and not before.
  editor->ProcWebMessage("cmd::enableAutoSave");
  // The default of -1 tells a preference that was not written from one written as 0 or 1.
  EXPECT_EQ(Prefs().GetInt(StateBookChapterEditor::kAutoSavePrefKey, -1), 1);
  ASSERT_TRUE(AnswerReads("자동", "자동 저장 본문"));
  ASSERT_TRUE(RunUntil([&] { return !editor->isRunning; }, "the first auto-save"));
  EXPECT_EQ(Field(kTemporarySave, "content"), "자동 저장 본문");
  const size_t afterFirst = readsAsked();
  // 179 seconds bring no read; the further 1.5 make 180.5 and cross the period. Keeping both steps
  // close to the edge catches a period that is too short as well as one that is too long.
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds - 1);
  EXPECT_EQ(readsAsked(), afterFirst);
  ForgetRequests();
  AdvanceSeconds(1.5);
  ASSERT_TRUE(AnswerReads("자동", "한 주기 뒤"));
  ASSERT_TRUE(RunUntil([&] { return !editor->isRunning; }, "the periodic auto-save"));
  EXPECT_EQ(Field(kTemporarySave, "content"), "한 주기 뒤");

  editor->ProcWebMessage("cmd::disableAutoSave");
  EXPECT_EQ(Prefs().GetInt(StateBookChapterEditor::kAutoSavePrefKey, -1), 0);
  const size_t afterOff = readsAsked();
  // Two whole periods, so that a loop already waiting when auto-save was switched off would have
  // come round and shown itself.
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds * 2);
  EXPECT_EQ(readsAsked(), afterOff);
}

TEST_F(StateBookChapterEditorTest, WithAutoSaveOnTheFirstSaveComesOnePeriodAfterOpening) {
  testhost::AnswerAsEditorPage(host());
  // Set before entering because the load reads it: the address request carries it as auto_save,
  // and the loop is started from it.
  Prefs().SetInt(StateBookChapterEditor::kAutoSavePrefKey, 1);
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Field(kEditorUrl, "auto_save"), "1");
  auto readsAsked = [&] { return Views().Last()->record().Count("EvaluateJS getChapterTitle_V2()"); };
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds - 1);
  EXPECT_EQ(readsAsked(), 0u);
  AdvanceSeconds(1.5);
  EXPECT_EQ(readsAsked(), 1u);
  // The preferences belong to the runtime, not to this fixture, so the switch is taken out by
  // hand.
  Prefs().DeleteKey(StateBookChapterEditor::kAutoSavePrefKey);
}

// The two rows run in sequence on one editor. The first forward finds the chapter unregistered and
// stores it by the registering path; once that went through the parameter says registered, and the
// second forward uses the temporary save.
TEST_F(StateBookChapterEditorTest, ForwardRegistersAnUnregisteredChapterOnceThenSavesItsWorkingCopy) {
  struct Case {
    const char* name;
    const char* path;
  } cases[] = {
      {"before the publish screen", "/api/storechapter_V2"},
      {"after coming back from it", kTemporarySave},
  };
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  ASSERT_FALSE(editor->Param()->isRegistered);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    editor->ProcWebMessage("cmd::forward");
    ASSERT_TRUE(AnswerReads("다음 회차", "출간 전 본문"));
    ASSERT_TRUE(WaitForState("StateBookChapterPublish") && Settle());
    EXPECT_EQ(Field(c.path, "content"), "출간 전 본문");
    // Being first in the list means the save was sent before anything the publish screen asks for.
    EXPECT_EQ(PathsInOrder().front(), c.path) << testing::PrintToString(PathsInOrder());
    gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    ASSERT_TRUE(WaitForState("StateBookChapterEditor") && Settle());
    host().RunFrames(2);
    EXPECT_TRUE(editor->Param()->isRegistered);
  }
}

// Each message is posted once and compared with the full list of effects: requests, reads, cover,
// popups, page calls and analytics. Unknown or wrongly cased messages have to leave all of them
// untouched.
TEST_F(StateBookChapterEditorTest, EachPageCommandReachesItsPartAndOtherMessagesChangeNothing) {
  enum class Shows { Nothing, Sheet, EnergyPopup };
  struct Case {
    const char* message;
    const char* request;  // the one request it sends; null: none
    Shows shows;
    const char* event;  // the analytics event it logs
  } cases[] = {
      // Keys and commands are matched as written.
      {"cmd::Save", nullptr, Shows::Nothing, nullptr},
      {"cmd::FORWARD", nullptr, Shows::Nothing, nullptr},
      {"Cmd::save", nullptr, Shows::Nothing, nullptr},
      {"cmd::openDialog ", nullptr, Shows::Nothing, nullptr},
      {"cmd::nothingOfOurs", nullptr, Shows::Nothing, nullptr},
      {"cmd::", nullptr, Shows::Nothing, nullptr},
      {"save", nullptr, Shows::Nothing, nullptr},
      {"check", nullptr, Shows::Nothing, nullptr},
      {"cmd::scrollon", nullptr, Shows::Nothing, nullptr},
      {"cmd::scrolloff", nullptr, Shows::Nothing, nullptr},
      {"cmd::visibleKeyboard", nullptr, Shows::Nothing, nullptr},
      {"cmd::invisibleKeyboard", nullptr, Shows::Nothing, nullptr},
      // Nothing the chapter stores: no deletion and no cover.
      {"deleteMediae::https://elsewhere.example/img/1.png;;other/2.png", nullptr, Shows::Nothing, nullptr},
      {"deleteMediae::", nullptr, Shows::Nothing, nullptr},
      {"upload_error::", nullptr, Shows::Nothing, nullptr},
      {"upload_error::;예외;문구", nullptr, Shows::Nothing, nullptr},
      {"cmd::quibRecommend", "/api/quib/check", Shows::Nothing, nullptr},
      {"cmd::quibCreateAgain", "/api/quib/check", Shows::Nothing, nullptr},
      // No spend yet: nothing to refund.
      {"cmd::quibRecommendRestore", nullptr, Shows::Nothing, nullptr},
      {"cmd::quibCreateUse", "/api/quib/use", Shows::Nothing, nullptr},
      {"cmd::quib_create_select", nullptr, Shows::Nothing, "quib_create_select"},
      {"cmd::editor_quib", nullptr, Shows::Nothing, "editor_quib"},
      {"cmd::showEnergyPopup", nullptr, Shows::EnergyPopup, nullptr},
      {"cmd::openDialog", nullptr, Shows::Sheet, nullptr},
  };
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ForgetRequests();
    analytics.events.clear();
    // The page and its record are shared by all rows, so calls are compared with the count before
    // the message, not with zero.
    const size_t callsBefore = PageCalls();
    const size_t readsBefore = ReadsAsked();
    Post(c.message);
    host().RunFrames(4);
    ASSERT_TRUE(WaitForQuietWire("the command's requests"));
    host().RunFrames(2);

    std::vector<std::string> expected;
    if (c.request) expected.push_back(c.request);
    // The whole list is compared, so a request too many fails just as one too few does.
    EXPECT_EQ(PathsInOrder(), expected);
    EXPECT_EQ(ReadsAsked(), readsBefore);
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    EXPECT_EQ(Sheet() != nullptr, c.shows == Shows::Sheet);
    EXPECT_EQ(YesNoPopup() != nullptr, c.shows == Shows::EnergyPopup);
    EXPECT_EQ(Popup(), nullptr);
    // Rows that send a request or open something are left out, because the editor may go on to
    // call the page as part of them.
    if (c.shows == Shows::Nothing && !c.request) {
      EXPECT_EQ(PageCalls(), callsBefore) << "the page was not touched";
    }
    // For a row without an event the flag stays false whatever was logged, so such a row says
    // nothing about other events.
    bool logged = false;
    for (const auto& e : analytics.events) logged = logged || (c.event && e.name == c.event);
    EXPECT_EQ(logged, c.event != nullptr);

    // Anything the row opened is closed before the next one, which expects no popup. Closing the
    // sheet through its background also has to end the upload it had begun, which the last check
    // of the loop confirms.
    if (UI::UI_Popup_Common_B* energy = YesNoPopup()) Press(&energy->btnNo->gameObject());
    if (UI::UI_Popup_Media_Upload* sheet = Sheet()) Press(&sheet->btnBg->gameObject());
    host().RunFrames(4);
    EXPECT_FALSE(editor->Media()->isRunningUpload);
  }
  Post("cmd::clova_tutorial_started");
  EXPECT_EQ(Prefs().GetInt(EditorQuib::kClovaUsedPrefKey, 0), 1);
  Prefs().DeleteKey(EditorQuib::kClovaUsedPrefKey);
}

// The value is code, exception text and popup text, parted by semicolons. "500;;…" has an empty
// second part and shows its third as it stands. Without a third part the usual text is shown with
// the code in it, and the code need not be a number, as "E12" shows.
TEST_F(StateBookChapterEditorTest, AnUploadErrorOfThePageShowsTheCloseFaqPopupWithItsCode) {
  struct Case {
    const char* message;
    std::string text;
  } cases[] = {
      {"upload_error::413;too large", TxtMgr::Get("Editor_Save_Failed", "(413)")},
      {"upload_error::500;;사진을 올리지 못했어요", "사진을 올리지 못했어요"},
      {"upload_error::E12", TxtMgr::Get("Editor_Save_Failed", "(E12)")},
  };
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ForgetRequests();
    Post(c.message);
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, "the Close/FAQ popup"));
    EXPECT_EQ(PopupText(), c.text);
    EXPECT_EQ(Popup()->txtYes->text, TxtMgr::Get("Editor_Save_Close"));
    EXPECT_TRUE(Page()->IsSetWebviewBackBuffer()) << "the still picture lies under the popup";
    EXPECT_TRUE(PathsInOrder().empty());
    // The page's own failure is no save's: no local copy is written.
    EXPECT_FALSE(HasLocal("_title") || HasLocal("_contents"));
    Press(&Popup()->btnYes->gameObject());
    host().RunFrames(2);
    EXPECT_FALSE(Page()->IsSetWebviewBackBuffer());
  }
}

TEST_F(StateBookChapterEditorTest, ForwardAndLeavingAreRefusedWhileTheKeyboardIsUpAndJustAfter) {
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  // Sends all three commands at once. No read means that forward started no save, and no popup
  // means that neither way of leaving asked its question.
  auto refused = [&](const char* when) {
    SCOPED_TRACE(when);
    Post("cmd::forward");
    Post("cmd::back");
    Post("cmd::previous");
    host().RunFrames(2);
    EXPECT_EQ(ReadsAsked(), 0u);
    EXPECT_EQ(Popup(), nullptr);
  };
  page_->keyboardHeight = 300;
  host().RunFrames(2);
  EXPECT_EQ(editor->keyboard.keyboardHeight, 300);
  refused("the keyboard up");
  page_->keyboardHeight = 0;
  host().RunFrames(1);
  // The height goes to -1 one frame after the keyboard closes, yet commands are still refused
  // until the settle time has passed as well. That is why the same three commands are tried again
  // here.
  EXPECT_EQ(editor->keyboard.keyboardHeight, -1);
  refused("the keyboard just down");
  AdvanceSeconds(WebKeyboardWatch::kSettleSeconds + 0.05);
  EXPECT_FALSE(editor->keyboard.isKeyboardShown);
  Post("cmd::forward");
  ASSERT_TRUE(AnswerReads("다음 회차", "자판을 내린 뒤"));
  ASSERT_TRUE(WaitForState("StateBookChapterPublish"));
  EXPECT_EQ(Field("/api/storechapter_V2", "content"), "자판을 내린 뒤");
}

// Both the origin and the page have to match. The second row has an editor path on another origin,
// which is enough to finish the load but not to be the own page. The third stays on the backend's
// origin and carries the editor's mark merely inside a query, so looking for the mark anywhere in
// the address would accept it.
TEST_F(StateBookChapterEditorTest, TheAssistantStartsOnlyOnTheEditorsOwnPageOnTheBackendsOrigin) {
  struct Case {
    const char* name;
    const char* editorUrlReply;  // null: the backend's own
    bool navigateAway;
    bool started;
  } cases[] = {
      {"the own page", nullptr, false, true},
      {"an editor path on another origin",
       R"({"result":{"err":0},"editor_url":"http://127.0.0.1:9/editor?user_key=1&chapter_key=2&ticket=t","files_size":0})",
       false, false},
      {"the own page, then another page loaded in it", nullptr, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testhost::AnswerAsEditorPage(host());
    if (c.editorUrlReply) server().SetFault(kEditorUrl, testhost::Replying(c.editorUrlReply));
    // Capturing starts before the editor is entered, so the loading is covered as well as the
    // commands.
    Debug::Capture log;
    StateBookChapterEditor* editor = Enter();
    ASSERT_NE(editor, nullptr);
    server().ClearFaults();
    if (c.navigateAway) {
      page_->LoadURL(server().baseUrl() + "/notice?from=/editor?user_key=1");
      // The editor goes by the last page that finished loading, so the new address counts from
      // this call on and not from the request to load it.
      page_->FinishLoad();
    }
    EXPECT_EQ(editor->PageIsOwn(), c.started) << page_->url() << " " << PelkoNetwork::Transaction::SERVER_ADDRESS;
    ForgetRequests();
    Post("cmd::quibRecommend");
    Post("cmd::quibCreate");
    ASSERT_TRUE(WaitForQuietWire("the checks"));
    host().RunFrames(2);
    // The checks go out in every row; what depends on the page is whether the start scripts
    // follow. Without this count a row with no starts could pass because nothing was asked at all.
    EXPECT_EQ(RequestsTo("/api/quib/check").size(), 2u);
    size_t starts = 0;
    for (const std::string& script : Scripts())
      if (script.rfind("er_Start(", 0) == 0 || script.rfind("crt_Start(", 0) == 0) ++starts;
    EXPECT_EQ(starts, c.started ? 2u : 0u);
    for (const AI::Agent* agent : {&editor->Quib()->aiRecommend, &editor->Quib()->aiCreate})
      for (const std::string& secret : {agent->API(), agent->Authorization()})
        if (!secret.empty()) {
          EXPECT_FALSE(log.Contains(secret)) << "a setting of the assistant reached the log";
        }
    ASSERT_TRUE(Leave());
  }
}

TEST_F(StateBookChapterEditorTest, ComingBackFromTheEnergyShopHandsTheNewEnergyToThePage) {
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  server().SetFault("/api/quib/check",
                    testhost::Replying(R"({"result":{"err":1060,"msg":""},"energy":0,"energy_use_key":0,"type":1})"));
  Post("cmd::quibRecommend");
  ASSERT_TRUE(RunUntil([&] { return YesNoPopup() != nullptr; }, "the energy popup"));
  EXPECT_EQ(YesNoPopup()->Title()->text, TxtMgr::Get("Quib_Energy_Not_Enough_Title"));
  Press(&YesNoPopup()->btnYes->gameObject());
  ASSERT_TRUE(WaitForState("StateBuyEnergy"));
  // The hidden editor page is not heard.
  server().ClearFaults();
  ForgetRequests();
  Post("cmd::quibRecommend");
  ASSERT_TRUE(WaitForQuietWire("the shop's requests"));
  EXPECT_TRUE(RequestsTo("/api/quib/check").empty());

  // The new amount is set while the shop is still on top, so that it is there when the editor
  // resumes and hands it to the page.
  world().SetEnergy(25);
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateBookChapterEditor"));
  host().RunFrames(3);
  ASSERT_FALSE(Scripts().empty());
  EXPECT_EQ(Scripts().back(), "setEnergyFromApp('25')");
  // The same object has come back: the editor was covered by the shop and resumed, not built anew,
  // so its page and its texts are still those from before.
  EXPECT_EQ(Current<StateBookChapterEditor>(), editor);
}

TEST_F(StateBookChapterEditorTest, AScreenPushedOverTheLivePageFindsItAsAStillPicture) {
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  ASSERT_FALSE(editor->Page()->IsSetWebviewBackBuffer()) << "the live page after opening";
  ASSERT_TRUE(Open("StateBuyEnergy"));
  EXPECT_TRUE(editor->Page()->IsSetWebviewBackBuffer());
}

TEST_F(StateBookChapterEditorTest, AutoSaveWaitsForAPictureAndStartsAFreshPeriodAfterAPause) {
  testhost::AnswerAsEditorPage(host());
  Prefs().SetInt(StateBookChapterEditor::kAutoSavePrefKey, 1);
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);

  // The media sheet is open when the period ends: the save waits for the picture to be done.
  Post("cmd::openDialog");
  ASSERT_TRUE(RunUntil([&] { return Sheet() != nullptr; }, "the media sheet"));
  // The period ends after 180 seconds with the sheet still open. The save is held back, not
  // skipped: it comes as soon as the sheet is closed, without another full period.
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds + 5);
  EXPECT_EQ(ReadsAsked(), 0u);
  Press(&Sheet()->btnBg->gameObject());
  ASSERT_TRUE(AnswerReads("자동", "사진 다음"));
  ASSERT_TRUE(RunUntil([&] { return !editor->isRunning; }, "the held auto-save"));
  EXPECT_EQ(Field(kTemporarySave, "content"), "사진 다음");

  // Paused under another screen: no save however long; back, a whole period again before the next.
  Post("cmd::showEnergyPopup");
  ASSERT_TRUE(RunUntil([&] { return YesNoPopup() != nullptr; }, "the energy popup"));
  Press(&YesNoPopup()->btnYes->gameObject());
  ASSERT_TRUE(WaitForState("StateBuyEnergy"));
  const size_t beforePause = ReadsAsked();
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds * 2);
  EXPECT_EQ(ReadsAsked(), beforePause);
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateBookChapterEditor"));
  // The 360 seconds spent under the shop do not count towards the period. After the return, 179
  // seconds bring nothing and 180.5 bring exactly one more read.
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds - 1);
  EXPECT_EQ(ReadsAsked(), beforePause);
  AdvanceSeconds(1.5);
  EXPECT_EQ(ReadsAsked(), beforePause + 1);
  Prefs().DeleteKey(StateBookChapterEditor::kAutoSavePrefKey);
}

TEST_F(StateBookChapterEditorTest, ALeavingSaveDuringAnAutoSaveWaitsForItAndSendsItsOwnWords) {
  testhost::AnswerAsEditorPage(host());
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  // Switching auto-save on saves at once; the writer leaves while that save still reads the page.
  Post("cmd::enableAutoSave");
  // The title read is left unanswered on purpose, which keeps the auto-save in the middle of its
  // reading while the writer chooses to leave.
  ASSERT_TRUE(RunUntil([&] { return ReadsAsked() == 1; }, "the auto-save's first read"));
  Post("cmd::back");
  ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, "the leave popup"));
  Press(&Popup()->btnYes->gameObject());
  host().RunFrames(4);
  EXPECT_EQ(ReadsAsked(), 1u) << "the leaving save waits for the running one";

  ASSERT_TRUE(AnswerReads("자동", "자동 저장의 본문"));
  // The first set of answers goes to the auto-save, and the second waits until the title has been
  // asked for a second time. Different words in each show in the recorded requests whether the
  // leaving save read the page itself or sent what the auto-save had read.
  ASSERT_TRUE(AnswerReads("떠나며", "떠나기 전 본문"));
  ASSERT_TRUE(WaitForState("StateMain"));
  std::vector<std::string> bodies;
  for (const backend::RecordedRequest& r : RequestsTo(kTemporarySave))
    bodies.push_back(r.Field("content").value_or(""));
  EXPECT_EQ(bodies, (std::vector<std::string>{"자동 저장의 본문", "떠나기 전 본문"}));
  Prefs().DeleteKey(StateBookChapterEditor::kAutoSavePrefKey);
}

// A save that starts from a command or from leaving also prunes the stored media, seen as one
// getUrls call and one getMediae request. Leaving with No does neither and keeps no copy. Each row
// enters a new editor because some of them leave it.
TEST_F(StateBookChapterEditorTest, EachSaveTriggerPrunesTheMediaAndEndsItsOwnWay) {
  enum class After { Toast, Stays, Publish, Leaves };
  struct Case {
    const char* name;
    std::vector<const char*> messages;  // what the page posts; "yes"/"no" answer the leave popup
    bool saves;
    bool pruned;
    After after;
  } cases[] = {
      {"save", {"cmd::save"}, true, true, After::Toast},
      {"quiet save", {"cmd::stealthSave"}, true, true, After::Stays},
      {"forward", {"cmd::forward"}, true, true, After::Publish},
      {"auto-save switched on", {"cmd::enableAutoSave"}, true, true, After::Stays},
      {"back, Yes", {"cmd::back", "yes"}, true, true, After::Leaves},
      {"previous, No", {"cmd::previous", "no"}, false, false, After::Leaves},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testhost::AnswerAsEditorPage(host());
    StateBookChapterEditor* editor = Enter();
    ASSERT_NE(editor, nullptr);
    ForgetRequests();
    for (const char* message : c.messages) {
      // Wrapped in a string because the list holds plain pointers, and comparing those would
      // compare addresses instead of text.
      if (std::string(message) == "yes" || std::string(message) == "no") {
        ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, "the leave popup"));
        EXPECT_EQ(PopupText(), TxtMgr::Get("Editor_Cancel"));
        Press(std::string(message) == "yes" ? &Popup()->btnYes->gameObject() : &Popup()->btnNo->gameObject());
      } else {
        Post(message);
      }
    }
    if (c.saves) {
      ASSERT_TRUE(AnswerReads("회차 제목", std::string("본문: ") + c.name));
    }
    // For the rows that leave, the editor may already be gone, so the condition is ordered to stop
    // before it reads the running flag.
    ASSERT_TRUE(RunUntil([&] { return !gm().IsChanging() && (c.after == After::Leaves || !editor->isRunning); },
                         "the save's end"));
    ASSERT_TRUE(WaitForQuietWire("the save"));
    host().RunFrames(2);
    // Both paths are added up because forward registers this new chapter by the other one; the sum
    // also shows that a save does not go out by both.
    const size_t saved = RequestsTo(kTemporarySave).size() + RequestsTo("/api/storechapter_V2").size();
    EXPECT_EQ(saved, c.saves ? 1u : 0u);
    EXPECT_EQ(pageRecord_->Count("EvaluateJS getUrls()"), c.pruned ? 1u : 0u);
    EXPECT_EQ(RequestsTo("/api/getMediae").size(), c.pruned ? 1u : 0u);
    EXPECT_FALSE(HasLocal("_title") || HasLocal("_contents")) << "no local copy after a save or a No";
    switch (c.after) {
      case After::Toast:
        EXPECT_EQ(Scripts().back(), "openSaveToast()");
        break;
      case After::Stays:
        EXPECT_NE(Scripts().back(), "openSaveToast()");
        break;
      case After::Publish:
        EXPECT_TRUE(WaitForState("StateBookChapterPublish"));
        break;
      case After::Leaves:
        EXPECT_TRUE(WaitForState("StateMain"));
        break;
    }
    if (c.after == After::Toast || c.after == After::Stays) {
      EXPECT_EQ(CurrentStateName(), "StateBookChapterEditor");
      EXPECT_FALSE(gm().IsLoadingBlockingTouch());
      EXPECT_FALSE(editor->Page()->IsSetWebviewBackBuffer()) << "the live page shows again";
    }
    // The auto-save row leaves the switch on in the preferences, and the next row's editor would
    // open with auto-save running.
    Prefs().DeleteKey(StateBookChapterEditor::kAutoSavePrefKey);
    ASSERT_TRUE(Leave());
  }
}

// The counterpart to the row that switches auto-save on: that first save prunes, while one that
// comes from the period sends its texts and leaves the stored media alone.
TEST_F(StateBookChapterEditorTest, ThePeriodicSaveDoesNotPrune) {
  testhost::AnswerAsEditorPage(host());
  Prefs().SetInt(StateBookChapterEditor::kAutoSavePrefKey, 1);
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds + 0.5);
  ASSERT_TRUE(AnswerReads("주기", "주기 저장"));
  ASSERT_TRUE(RunUntil([&] { return !editor->isRunning; }, "the periodic save"));
  ASSERT_TRUE(WaitForQuietWire("the periodic save"));
  EXPECT_EQ(Field(kTemporarySave, "content"), "주기 저장");
  EXPECT_EQ(pageRecord_->Count("EvaluateJS getUrls()"), 0u);
  EXPECT_TRUE(RequestsTo("/api/getMediae").empty());
  Prefs().DeleteKey(StateBookChapterEditor::kAutoSavePrefKey);
}

}  // namespace
