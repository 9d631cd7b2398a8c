#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "platform/runtime/routine_of.h"
#include "platform/runtime/task.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/chapter_local_copy.h"
#include "writing/editor/web_keyboard_watch.h"

class EditorMedia;
class EditorQuib;

namespace UI {
class UI_Page_Writing_Editor;
}

namespace GameState {

// The chapter editor: the backend's editor page in a web view, the commands it posts, and the flow's leave.
// Entering resends a local copy a failed save left, asks for the page's address, loads it and waits for the
// page's handshake before the local texts go into it.
class StateBookChapterEditor : public AbstractGameState {
 public:
  // The page's load and its handshake are bounded: a page that never comes drops the editor with the Close/FAQ
  // popup instead of leaving the writer under the cover for good.
  static constexpr double kPageLoadSeconds = 60;
  static constexpr double kHandshakeSeconds = 30;
  // Only the editor page itself finishes the load.
  static constexpr const char* kEditorAddressMark = "/editor?user_key";
  static constexpr const char* kAutoSavePrefKey = "zr_fm_auto_save";
  // A read the page does not answer fails its save: nothing is sent and the local copy stays as it was.
  static constexpr double kReadSeconds = 10;
  // A title is at most this many UTF-16 units.
  static constexpr size_t kTitleMaxUnits = 20;
  static constexpr int32_t kDevice = 2;
  // ErrorWhenLoad of a load that cannot go on; the Close/FAQ popup has told the writer.
  static constexpr int kLoadFailed = -1;

  // The auto-save's period; the first comes one period after the editor opens.
  static constexpr double kAutoSaveSeconds = 180;

  StateBookChapterEditor();
  ~StateBookChapterEditor() override;

  EGameState GameState() const override { return EGameState::BookChapterEdit; }
  platform::Routine OnLoad(IGame& game) override;
  void Init(IGame& game) override;
  // A screen pushed over the editor, or the editor popped: the page shows as a still picture from now on.
  void Uninit() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  void Dispose(bool disposing) override;
  // The page decides: it answers "back()" with "back", or with "failBack" when it closed a dialog of its own.
  void OnBackKey() override;
  void Back() override;
  // Pops one state, to the story stage.
  void Previous();
  platform::Routine OnEndLoad();

  // One text the page posted.
  void ProcWebMessage(const std::string& msg);
  // Reports a failed request of the editor: a user report, the cover down, the local copy of the texts last read
  // when isSaveLocal, the Close/FAQ popup with title when asked, and a failed reply in ack when none came.
  // The code is the page's text for it, or a number.
  void ProcNetworkException(const std::string& code, const std::string& exception, const std::string& title,
                            std::shared_ptr<Default_Ack>& ack, bool isSaveLocal, bool isShownPopupWhenError);
  // The save of every trigger. Saves run one at a time: a save started while one runs waits for it, so that no
  // save reads the page while another does. Every failure keeps the texts it read as the local copy. With
  // isValidatedMediae a save that went through prunes the stored media the page no longer shows.
  platform::Routine JobNetwork(bool isRegister, bool isShownPopupWhenError, bool isShownLoadingBar,
                               bool isValidatedMediae, std::function<void()> onCompleted);
  // Saves quietly every kAutoSaveSeconds once no save, upload or deletion runs, the first at once when
  // saveImmediately.
  platform::Routine JobAutoSave(bool saveImmediately);
  // Calls a page function; the script is never logged (the assistant's calls carry its authorization).
  void CallPage(const std::string& script);

  const std::shared_ptr<BookChapterStateParam>& Param() const { return param; }
  UI::UI_Page_Writing_Editor* Page() const { return uiEditor; }
  // The media and assistant parts; null until the editor has its record.
  EditorMedia* Media() const { return media_.get(); }
  EditorQuib* Quib() const { return quib_.get(); }
  // Whether the page shown is the backend's own editor page: only that page gets the assistant's settings.
  bool PageIsOwn() const;
  // Whether the page's leave and forward commands are refused now: a popup is open or the keyboard is up or
  // only just went down.
  bool CommandsBlocked() const;

  // The texts last read from the page, and the local ones to write into it after loading.
  std::string content;
  std::string title;
  std::optional<std::string> contentFromLocal;
  std::optional<std::string> titleFromLocal;
  bool isRead = false;
  bool isRunning = false;
  bool isLoaded = false;
  bool isAutoSave = false;
  bool isBackEventSent = false;
  bool isRunningWeb = false;
  int32_t contentLen = 0;
  int32_t mediaUrlCount = 0;
  int32_t energy = 0;
  std::string editorUrl;
  WebKeyboardWatch keyboard;

 private:
  // The load cannot go on: the popup tells the writer, and the screen below stays.
  void FailLoad(int code, const std::string& exception);
  // The still picture and the live page, around native views over the page.
  void ShowStill();
  void ShowLive();
  // The Close/FAQ popup: Close shows the live page, FAQ the support channel too. Without a title the text
  // stands alone.
  void OpenCloseFaq(const std::string& title, const std::string& text);
  void ProcCommand(const std::string& cmd);
  // The page's "back" and "previous": the leave popup, unless a popup is open already.
  void AskToLeave(bool previous);
  void Leave(bool previous);
  platform::Routine JobLoadCheck();
  // Makes the call and waits for the answer of that key alone; false when none came in time.
  platform::RoutineOf<bool> ReadPage(const std::string& script, const std::string& key);
  // A read for the media part: the value of the page's answer, or nothing when none came in time.
  platform::Routine ReadPageFor(std::string script, std::string key,
                                platform::TaskSource<std::optional<std::string>> answered);
  // The media and assistant parts, with what the editor lends them.
  void MakeParts();
  // The page's "upload_error": code; exception text; popup text.
  void ProcUploadError(const std::string& value);
  // Once a frame while the page shows: the keyboard.
  void BeginFrameCheck();
  // The page's manual save commands; dropped while a save runs.
  void StartSave(bool isRegister, bool quiet);
  void Start(platform::Routine routine);
  void StartAutoSave(bool saveImmediately);
  void StopAutoSave();
  static void SetAutoSavePref(int value);
  // Page waits are bounded in real time: the page's work does not follow the game's time scale.
  static double Now();

  std::shared_ptr<BookChapterStateParam> param;
  UI::UI_Page_Writing_Editor* uiEditor = nullptr;
  std::optional<ChapterLocalCopy> localCopy_;
  platform::RoutineHandle autoSaveRoutine;
  bool isRunningAutoSave = false;
  std::unique_ptr<EditorMedia> media_;
  std::unique_ptr<EditorQuib> quib_;
  // The address of the last page that finished loading.
  std::string shownUrl_;
  platform::Disposable frameHook_;
  // The key the running read waits for, whether it came, and its value.
  std::string awaitedKey_;
  bool awaitedAnswered_ = false;
  std::string awaitedValue_;
};

}  // namespace GameState
