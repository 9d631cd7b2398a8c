#include "writing/editor/state_book_chapter_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "backend/server/fault.h"
#include "content/texts/txt_mgr.h"
#include "platform/runtime/runtime.h"
#include "platform/webview/scripted_web_view.h"
#include "services/webview/web_script.h"
#include "services/webview/web_view_controller.h"
#include "services/world/chapter_copy_keys.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "testing/sample_chapter.h"
#include "testing/writer_chapter.h"
#include "writing/editor/ui_page_writing_editor.h"

namespace {

using GameState::StateBookChapterEditor;

constexpr const char* kTemporarySave = "/api/storetemporarychapter_V2";
constexpr const char* kEditorUrl = "/api/editor/url";
constexpr const char* kRefused = R"({"result":{"err":5,"msg":"거절"}})";

class StateBookChapterEditorTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter, WithPreference("Tutorial", 1));
    platform::Result<testhost::SampleChapter> sample = testhost::SampleChapter::Begin(host());
    ASSERT_TRUE(sample.ok()) << sample.error();
    sample_ = *sample;
    ForgetRequests();
  }

  platform::ScriptedWebViewFactory& Views() {
    return dynamic_cast<platform::ScriptedWebViewFactory&>(gm().CurrentWorld()->WebViews());
  }
  platform::PreferenceStore& Prefs() { return platform::Runtime::Instance().prefs(); }
  std::string SaveKey() {
    return ChapterCopyKeys::SaveKey(world().NickNameForTracking(), sample_.book.book_key, sample_.chapter.chapter_key);
  }
  void KeepLocal(const std::string& title, const std::string& content) {
    if (!title.empty()) Prefs().SetString(ChapterCopyKeys::TitleKey(SaveKey()), title);
    if (!content.empty()) Prefs().SetString(ChapterCopyKeys::ContentsKey(SaveKey()), content);
    Prefs().Save();
  }
  bool HasLocal(const char* suffix) { return Prefs().HasKey(SaveKey() + suffix); }

  // Pushes the editor over the main screen; the push has ended (entered or dropped) when this returns.
  StateBookChapterEditor* Enter() {
    auto param = BookChapterStateParam::FromEmptyChapter(sample_.chapter, sample_.book.book_key, sample_.book.title,
                                                         gm().CurrentState());
    gm().PushStateAsync<StateBookChapterEditor>(param);
    if (!RunUntil([&] { return Current<StateBookChapterEditor>() != nullptr; }, "the editor") || !Settle())
      return nullptr;
    // The editor's page, which screens opened over it (the publish screen's note page) do not replace.
    page_ = Views().Last();
    pageRecord_ = Views().records().empty() ? nullptr : Views().records().back();
    return Current<StateBookChapterEditor>();
  }

  // The calls the editor made of its page, in order: scripts other than the handshake and the web view's own.
  std::vector<std::string> Scripts() {
    std::vector<std::string> scripts;
    if (!pageRecord_) return scripts;
    for (const std::string& call : pageRecord_->calls)
      if (call.rfind("EvaluateJS ", 0) == 0 && call != "EvaluateJS check()" &&
          call != "EvaluateJS " + WebViewController::UserAgentScript())
        scripts.push_back(call.substr(11));
    return scripts;
  }

  void Press(platform::GameObject* node) { EXPECT_EQ(host().Tap(node), platform::TapResult::Clicked) << node->name(); }
  UI::UI_Popup_Common_AB* Popup() { return testhost::ShownTitlePopup(host()); }
  std::string PopupText() { return testhost::ShownTitlePopupText(host()); }

  // Waits for the editor's next call of script and answers it as the page would.
  bool Answer(const std::string& script, const std::string& message) {
    platform::ScriptedWebView* view = pageRecord_ && !pageRecord_->destroyed ? page_ : nullptr;
    if (!view) return false;
    const size_t before = answered_[script];
    if (!RunUntil([&] { return view->record().Count("EvaluateJS " + script) > before; }, script)) return false;
    answered_[script] = view->record().Count("EvaluateJS " + script);
    view->PostMessage(message);
    return true;
  }
  // The three reads of a save, answered with these texts.
  bool AnswerReads(const std::string& title, const std::string& content) {
    std::string bytes = "[";
    for (unsigned char b : title) bytes += (bytes.size() > 1 ? "," : "") + std::to_string(b);
    bytes += "]";
    return Answer("getChapterTitle_V2()", "title::" + bytes) &&
           Answer("readContentsLength_V2()", "content_len::" + std::to_string(content.size()) + ";0;0") &&
           Answer("readContents_V2()", "content::" + content);
  }

  testhost::SampleChapter sample_;
  std::map<std::string, size_t> answered_;
  platform::ScriptedWebView* page_ = nullptr;
  std::shared_ptr<platform::ScriptedWebViewRecord> pageRecord_;
};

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
    KeepLocal(c.title, c.content);
    if (c.resendReply) server().SetFault(kTemporarySave, testhost::Replying(c.resendReply));
    ForgetRequests();
    StateBookChapterEditor* editor = Enter();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isLoaded);

    std::vector<std::string> paths = PathsInOrder();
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
    Prefs().DeleteKey(SaveKey() + "_title");
    Prefs().DeleteKey(SaveKey() + "_contents");
    gm().PopAllState(false, false, false);
    ASSERT_TRUE(GoToMain());
  }
}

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
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }, "the Close/FAQ popup", c.runSeconds + 10));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CurrentStateName(), "StateMain");
    EXPECT_EQ(PopupText(), TxtMgr::Get("Editor_Save_Failed", "(" + std::to_string(c.code) + ")"));
    EXPECT_EQ(Popup()->txtYes->text, TxtMgr::Get("Editor_Save_Close"));
    EXPECT_EQ(Popup()->txtNo->text, TxtMgr::Get("Editor_Save_FAQ"));
    Press(&Popup()->btnYes->gameObject());
    server().ClearFaults();
  }
}

std::string Repeat(const std::string& unit, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += unit;
  return text;
}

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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string body = "본문 " + c.title;
    ForgetRequests();
    editor->ProcWebMessage("cmd::save");
    ASSERT_TRUE(AnswerReads(c.title, body));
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
  EXPECT_EQ(RequestsTo(kTemporarySave).size(), 1u);
  EXPECT_EQ(Prefs().GetString(SaveKey() + "_title"), "밤");
  EXPECT_EQ(Prefs().GetString(SaveKey() + "_contents"), "지켜야 할 본문");
  Press(&Popup()->btnYes->gameObject());
  server().ClearFaults();

  ForgetRequests();
  editor->ProcWebMessage("cmd::stealthSave");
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
  EXPECT_EQ(Prefs().GetInt(StateBookChapterEditor::kAutoSavePrefKey, -1), 1);
  ASSERT_TRUE(AnswerReads("자동", "자동 저장 본문"));
  ASSERT_TRUE(RunUntil([&] { return !editor->isRunning; }, "the first auto-save"));
  EXPECT_EQ(Field(kTemporarySave, "content"), "자동 저장 본문");
  const size_t afterFirst = readsAsked();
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
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds * 2);
  EXPECT_EQ(readsAsked(), afterOff);
}

TEST_F(StateBookChapterEditorTest, WithAutoSaveOnTheFirstSaveComesOnePeriodAfterOpening) {
  testhost::AnswerAsEditorPage(host());
  Prefs().SetInt(StateBookChapterEditor::kAutoSavePrefKey, 1);
  StateBookChapterEditor* editor = Enter();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Field(kEditorUrl, "auto_save"), "1");
  auto readsAsked = [&] { return Views().Last()->record().Count("EvaluateJS getChapterTitle_V2()"); };
  AdvanceSeconds(StateBookChapterEditor::kAutoSaveSeconds - 1);
  EXPECT_EQ(readsAsked(), 0u);
  AdvanceSeconds(1.5);
  EXPECT_EQ(readsAsked(), 1u);
  Prefs().DeleteKey(StateBookChapterEditor::kAutoSavePrefKey);
}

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
    EXPECT_EQ(PathsInOrder().front(), c.path) << testing::PrintToString(PathsInOrder());
    gm().PopStateAsync(std::make_shared<LoadStateParam>(GameState::AbstractGameState::STOP_TWEENING));
    ASSERT_TRUE(WaitForState("StateBookChapterEditor") && Settle());
    host().RunFrames(2);
    EXPECT_TRUE(editor->Param()->isRegistered);
  }
}

}  // namespace
