#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/states/abstract_game_state.h"
#include "platform/runtime/routine.h"
#include "reading/chapter_viewer_host.h"

namespace reading_test {

// A screen that stands where the chapter viewer would: it only keeps the messages it is sent.
class FakeViewerState : public GameState::AbstractGameState {
 public:
  EGameState GameState() const override { return EGameState::ChapterViewer; }
  void Resume() override {}
  platform::Routine OnLoad(IGame& game) override {
    Set(game);
    co_return;
  }
};

// The viewer as the reactions and the rating see it, over a real screen of the client: it records the page
// calls, the freezing of the page and the prompts it was asked for, and answers the readiness probe when told.
class FakeViewerHost : public IChapterViewerHost {
 public:
  std::shared_ptr<GameState::AbstractGameState> state;
  int32_t chapterKey = 0;
  int32_t bookKey = 0;
  std::string bookName;
  ChapterURLStructure data;
  bool running = false;
  bool starEnd = false;
  bool pageAnswered = true;
  std::vector<std::string> scripts;
  int frozen = 0;
  int restored = 0;
  std::vector<std::function<void(UI::ePopupResult)>> loginPrompts;
  std::vector<std::string> errorPopups;

  GameState::AbstractGameState& ViewerState() override { return *state; }
  int32_t ChapterKey() const override { return chapterKey; }
  int32_t BookKey() const override { return bookKey; }
  const std::string& BookName() const override { return bookName; }
  ChapterURLStructure& ChapterData() override { return data; }
  bool IsRunning() const override { return running; }
  void SetRunning(bool value) override { running = value; }
  bool IsStarEnd() const override { return starEnd; }
  void SetStarEnd(bool rated) override { starEnd = rated; }
  void EvaluateJavaScript(const std::string& script) override { scripts.push_back(script); }
  void FreezeWebView() override { ++frozen; }
  void RestoreWebView() override { ++restored; }
  void ShowLoginPopup(std::function<void(UI::ePopupResult)> onComplete) override {
    loginPrompts.push_back(std::move(onComplete));
  }
  void ShowErrorPopup(const std::string& title) override { errorPopups.push_back(title); }
  platform::Routine JobLoadCheck() override {
    co_await platform::Until([this] { return pageAnswered; });
  }
};

// Feature tests of what the chapter page's actions do, over a stand-in viewer screen on the real client; Fixture
// is the feature fixture the tests build on.
template <class Fixture>
class ViewerHostFixture : public Fixture {
 protected:
  using Who = typename Fixture::Who;

  // Boots as who and opens the stand-in viewer on the chapter.
  void OpenViewer(Who who, int32_t chapterKey, int32_t bookKey) {
    this->Boot(who);
    auto param = std::make_shared<LoadStateParam>();
    if (GameState::AbstractGameState* current = this->gm().CurrentState())
      param->senderState = current->weak_from_this();
    static_cast<IGameState&>(this->gm()).PushStateAsync(StateTypeOf<FakeViewerState>(), param, nullptr);
    ASSERT_TRUE(
        this->RunUntil([&] { return this->template Current<FakeViewerState>() != nullptr && !this->gm().IsChanging(); },
                       "the stand-in viewer"));
    host_.state = this->template Current<FakeViewerState>()->shared_from_this();
    host_.chapterKey = chapterKey;
    host_.bookKey = bookKey;
    host_.bookName = "달빛 서점";
    this->ForgetRequests();
  }
  bool WaitIdle(const std::string& what) {
    return this->RunUntil([&] { return !host_.running; }, what) && this->WaitForQuietWire(what);
  }

  FakeViewerHost host_;
};

}  // namespace reading_test
