#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "net/messages/reading_messages.h"
#include "platform/runtime/routine.h"
#include "reading/chapter_viewer_bridge.h"
#include "reading/chapter_viewer_host.h"

namespace UI {
class UI_Page_Chapter_Viewer;
}

// The chapter to show; the texts may be empty. A deep link knows only the chapter.
class PageViewStateParam : public AbstractGameStateParam {
 public:
  int32_t chapterKey = 0;
  // Carried along for the opener; the viewer does not read it.
  int32_t pageKey = 0;
  // 0 when the opener does not know the book.
  int32_t bookKey = 0;
  std::string bookName;
  std::string chapterTitle;
  // The book's writer.
  std::string nickName;

  // The chapter title stays with the opener.
  std::shared_ptr<AbstractGameStateParam> DeepCopy(int cmd) const override {
    auto copy = std::make_shared<PageViewStateParam>();
    copy->cmd = cmd != -1 ? cmd : this->cmd;
    copy->senderState = senderState;
    copy->chapterKey = chapterKey;
    copy->pageKey = pageKey;
    copy->bookKey = bookKey;
    copy->bookName = bookName;
    copy->nickName = nickName;
    return copy;
  }
};

namespace GameState {

// The chapter viewer: one published chapter in the backend's chapter page, the next and previous chapters, paid
// chapters, read marks and the reader's stay. The page's messages reach it through IChapterViewerActions.
class StateChapterViewer : public AbstractGameState, public IChapterViewerActions, public IChapterViewerHost {
 public:
  // What a paid chapter costs; the server decides which chapters are paid.
  static constexpr int32_t kChapterPrice = 5;
  static constexpr int32_t kDevice = 2;
  // The chapter must be bought first.
  static constexpr int kErrMustPay = 120;
  // A stay up to this long is not counted as a read.
  static constexpr double kTrackedStaySeconds = 5.0;
  static constexpr float kLastPageToastSeconds = 1.0f;
  // A page that never answers the readiness probe gives up after this long, so that nothing waits on it for good.
  static constexpr double kLoadCheckSeconds = 30;

  StateChapterViewer();
  ~StateChapterViewer() override;

  EGameState GameState() const override { return EGameState::ChapterViewer; }
  // The failure popup: Close shows the page again, FAQ also opens the support channel.
  void ShowErrorPopup(const std::string& title) override;
  // Before any change leaves the viewer: the page stands as a still image, so that what comes over it is seen.
  void Uninit() override;
  void Back() override;
  void OnChangedState() override;
  void Pause() override;
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose(bool disposing) override;

  // Asks for the chapter's page address and opens it; onCompleted once the opening's requests are over (or a prompt
  // is up).
  void ReqGetChapterURL(int32_t chapter, std::function<void()> onCompleted = nullptr);
  void ReqMarkReadChapter(int32_t chapterKey, std::function<void()> onCompleted = nullptr);
  // A message of the page, and a finished load of it.
  void ProcessMessage(const std::string& msg);
  void UpdateViewerData(const std::string& url);

  // IChapterViewerActions.
  void OnChangePage(int32_t chapter) override;
  void OnClickBack() override { Back(); }
  void OnLoadChecked() override { isLoaded = true; }
  void OnClickLike() override;
  void OnClickReport() override;
  void OnClickComment() override;
  void OnClickModify() override;
  void OnClickStar() override;
  void ProcessBookmark(const std::vector<std::string>& words) override;
  void OnClickVote(const std::string& vote) override;
  void ProcessCharacterVote(const StudioWorldBuildingData& data) override;
  void OnClickSurvey(int32_t surveyedCount, int32_t surveyedTotal) override;
  void ProcessChangeChapter(const std::string& chapter) override;
  void ReleaseRunning() override { isRunning_ = false; }

  // IChapterViewerHost.
  AbstractGameState& ViewerState() override { return *this; }
  int32_t ChapterKey() const override { return chapterKey; }
  int32_t BookKey() const override { return bookKey; }
  const std::string& BookName() const override { return bookName; }
  ChapterURLStructure& ChapterData() override { return chapterData; }
  bool IsRunning() const override { return isRunning_; }
  void SetRunning(bool running) override { isRunning_ = running; }
  bool IsStarEnd() const override { return isStarEnd; }
  void SetStarEnd(bool rated) override { isStarEnd = rated; }
  void EvaluateJavaScript(const std::string& script) override;
  void FreezeWebView() override;
  void RestoreWebView() override;
  void ShowLoginPopup(std::function<void(UI::ePopupResult)> onComplete) override;
  // Ends once the page has answered "check", or when it has not within kLoadCheckSeconds.
  platform::Routine JobLoadCheck() override;

  bool IsChapterURLRunning() const { return isChapterURLRunning_; }
  bool IsMyBook() const { return isMyBook; }
  bool IsPageLoaded() const { return isLoaded; }
  double ElapsedTime() const { return elapsedTime; }
  double MaxElapsedTime() const { return maxElapsedTime; }
  UI::UI_Page_Chapter_Viewer* Page() const { return uiPageViewer; }
  // Whether a stay that long is logged as a read when the viewer closes.
  static bool CountsAsRead(double seconds);
  // The stay as the analytics event carries it: seconds with two decimals.
  static std::string StayText(double seconds);

 private:
  void TakePage(UI::UI_Page_Chapter_Viewer* page, bool reused);
  void OpenChapter(int32_t chapter, const GetChapterViewURL_Ack& ack);
  void OfferPayment(int32_t chapter);
  void Pay(int32_t chapter);
  void PushLogin();
  void TellOpened();
  // Starts the routine that follows each chapter opening on the host (the rating check, after the probe).
  void StartAfterOpening(int32_t chapter);
  platform::Routine JobAfterOpening(int32_t chapter);
  platform::Routine CheckStayTimeImpl();
  platform::Routine JobResume();
  platform::Routine OnEndPopState();
  IGame* Host() const { return Game(); }

  UI::UI_Page_Chapter_Viewer* uiPageViewer = nullptr;
  int32_t bookKey = 0;
  std::string bookName;
  int32_t chapterKey = 0;
  bool isMyBook = false;
  bool isLoaded = false;
  bool isStarEnd = false;
  ChapterURLStructure chapterData;
  // Reads the page's messages against the chapter shown, and writes the calls after each load.
  ChapterViewerBridge bridge_;
  double elapsedTime = 0;
  double maxElapsedTime = 0;
  platform::RoutineHandle stayTimeRoutine;
  bool isPaused = false;
  bool isChapterURLRunning_ = false;
  bool isRunning_ = false;
  // Chapters this reader has paid for during this visit: a second "must pay" for one of them is an error, never a
  // second charge.
  std::vector<int32_t> paidChapters_;
  bool payOut_ = false;
};

}  // namespace GameState
