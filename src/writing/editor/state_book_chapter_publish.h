#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/controls/tap_latch.h"
#include "app/states/abstract_game_state.h"
#include "platform/runtime/disposable.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/routine_of.h"
#include "writing/editor/book_chapter_state_param.h"
#include "writing/editor/publish_note_infos.h"
#include "writing/editor/web_keyboard_watch.h"

namespace UI {
class UI_Page_Writing_Publish;
}

namespace GameState {

// The last stage of writing a chapter, opened by the editor with the flow's BookChapterStateParam: the backend's
// note page takes the writer's word and an optional two-option vote; publishing registers the vote, publishes the
// chapter, tells the owners of newly linked world entries and leaves the flow for the book's page.
class StateBookChapterPublish : public AbstractGameState {
 public:
  static constexpr const char* kNotePage = "editor/note2";
  // The part of the note page's address that its load reports.
  static constexpr const char* kNotePath = "/editor/note";
  static constexpr int kDeviceKind = 2;
  // A page that never loads, never answers "check" or never sends its entries would hold the writer under the
  // cover for good; each wait ends after this long.
  static constexpr double kPageLoadSeconds = 30;
  static constexpr double kPageAnswerSeconds = 10;
  // The code a page that stays silent is reported and shown with; the writer is taken back to the editor.
  static constexpr const char* kSilentPageCode = "(W)";
  static constexpr int kSilentPageError = -1;
  static constexpr float kToastSeconds = 1;

  EGameState GameState() const override { return EGameState::BookChapterPublish; }
  platform::Routine OnLoad(IGame& game) override;
  void Init(IGame& game) override;
  void ActiveEvt() override;
  void Uninit() override;
  void OnBackKey() override;
  void Back() override;
  void Pause() override;
  void Resume() override {}
  platform::Routine OnResume() override;
  void Dispose(bool disposing) override;

  // Tracks the keyboard every frame while the page is shown.
  void RefreshEvt();
  // Messages of the note page.
  void ProcWebMessage(const std::string& msg);
  // Publishing, on the page's "complete".
  platform::Routine JobNetwork();
  // Calls "check()" every frame until the page answers; false when it does not in time.
  platform::RoutineOf<bool> JobLoadCheck();
  // The page's reverse slide, once the state below is current again.
  platform::Routine OnEndLoad();
  void Previous();
  // Reports a failed publishing request and tells the writer, who stays on the page.
  void ProcNetworkException(const std::string& code, const std::string& exception, const std::string& title);

  UI::UI_Page_Writing_Publish* uiPublish() const;
  const std::shared_ptr<BookChapterStateParam>& Param() const { return param; }

  std::shared_ptr<BookChapterStateParam> param;
  GetVote_Ack ackVote;
  // The page's entries as its last "infos" message gave them.
  PublishNoteInfos infos;
  bool isRead = false;
  bool isVoteRegistered = false;
  bool isLoaded = false;
  // The page's commands still count as typing a moment after the keyboard closed.
  WebKeyboardWatch keyboard;
  int voteCnt = 0;

 private:
  // Whether the page's leave and publish commands are refused now.
  bool CommandsBlocked() const;
  // Parks the page and asks whether to leave; Yes runs onYes, No shows the page again.
  void ConfirmLeave(std::function<void()> onYes);
  void CallPage(const std::string& script);
  // Tells the writer the note page did not come and fails the load, so the editor stays.
  void LeaveSilentPage(const std::string& what);
  void OpenSaveToast(const std::string& key);
  // Runs frames until flag is set or seconds have passed; whether it was set.
  platform::RoutineOf<bool> WaitFor(const bool& flag, double seconds);
  platform::RoutineOf<bool> RegisterVote();
  platform::RoutineOf<bool> Publish();
  void SendNoti();
  void Finish();

  IGame* host_ = nullptr;
  bool isNoteLoaded_ = false;
  platform::Disposable refreshHook_;
  // One publishing at a time: the page may send "complete" again while one runs.
  UI::TapLatch publishLatch_;
};

}  // namespace GameState
