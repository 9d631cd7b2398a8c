#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/states/abstract_game_state.h"
#include "kit/reading/novel_state_param.h"
#include "net/messages/book_writing_messages.h"
#include "net/messages/support_messages.h"
#include "platform/scene/game_object.h"

namespace UI {
class UI_Page_Novel;
}

namespace GameState {

// A book's page, always pushed over the screen that opened it with a NovelStateParam holding the book's page
// record. Its load asks, one after another, the chapter list (not for a book read on another site), the genre
// list and the book's achievements, and hands each to the page; the first load logs the opening. The book record
// of the push serves the whole visit; only a pull-to-refresh asks it again. A book page opened above takes over
// the one page view and destroys it when it goes, so coming back builds the page anew.
class StateNovel : public AbstractGameState {
 public:
  static constexpr int kPopCmd = STOP_TWEENING | FIRST_SIBLING;
  static constexpr size_t kGenreSlots = 3;
  // The achievements reply of a book without any: the badges still name the book.
  static constexpr int kNoAchievements = 1;

  EGameState GameState() const override { return EGameState::Novel; }
  void Init(IGame& game) override;
  void SetOwnUI() override;
  void Back() override;
  void OnChangedState() override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Pause() override;
  void Resume() override {}
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void Dispose(bool disposing) override;

  void OnClickBack();
  void OnClickWriter(const std::string& nickName);

  // The book's three genre slots: slot i holds a copy of the first genre named exactly like tag i; a slot without
  // a tag or without a matching genre stays blank (key 0, no name).
  static std::vector<GenreInfo> GenreSlots(const std::vector<std::string>& tags, const std::vector<GenreInfo>& genres);
  // What the header's badges receive from the achievements reply: the reply's records, one record naming only the
  // book when it has none, nothing when the badges stay as they are.
  static std::optional<std::vector<AchievementStructure>> BadgeRecords(const Achievement_List_Ack& ack, int32_t bookKey,
                                                                       const std::string& bookName);

  UI::UI_Page_Novel* uiPageNovel() const;
  int32_t BookKey() const { return book_key; }
  bool ShouldRefresh() const { return shouldRefresh; }

 private:
  platform::Routine AcquirePage();
  void PlacePage(int cmd);
  void ApplyBook(const BookPage_Ack& data, const std::vector<GenreInfo>& slots);
  void LogStoryPage(const NovelStateParam& param);
  void PopBack();

  UI::UI_Page_Novel* uiPage = nullptr;
  platform::ObjectRef uiPageObject;
  int32_t book_key = 0;
  std::string bookName;
  bool isReload = false;
  bool shouldRefresh = false;
  bool isResumeState = false;
};

}  // namespace GameState
