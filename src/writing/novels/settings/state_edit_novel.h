#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controls/tap_latch.h"
#include "app/host/i_world.h"
#include "app/states/abstract_game_state.h"
#include "kit/pages/held_page.h"
#include "platform/image/texture.h"
#include "writing/novels/novel_edit_state_param.h"

namespace UI {
class UI_Page_NovelEdit;
}

namespace GameState {

// A novel's settings: its paid-serialisation status, its settings with their edit buttons and its chapters.
// Opened with a NovelEditStateParam that one of the openers gathered; every saved edit below brings a reload.
class StateEditNovel : public AbstractGameState {
 public:
  static constexpr int kGenreSlots = 3;
  // The world-building catalogue of characters.
  static constexpr int kCharacterCatalog = 2;
  // The service's cover illustrations.
  static constexpr int kCoverIllustType = 1;
  static constexpr int kCoverIllustSubtype = 0;
  static constexpr int kCoverMaxSize = 256;
  // Back to the screen that opened the settings.
  static constexpr int kBackCmd = STOP_TWEENING;

  EGameState GameState() const override { return EGameState::NovelEdit; }
  void SetOwnUI() override;
  void OnChangedState() override;
  void Pause() override;
  // The synchronous resume: the reload without the character count.
  void Resume() override;
  platform::Routine OnResume() override;
  platform::Routine OnLoad(IGame& game) override;
  void OnReceiveMessage(const AbstractStateMessage& message) override;
  void Back() override;
  void Dispose(bool disposing) override;

  // The top bar's back, the device back key alike.
  void OnClickBack();
  void OnClickDelete(int32_t chapterKey);
  // A chapter row's open button: the chapter flow on the chapter, in the book the list was built for.
  void OnClickChapter(const ChapterStructure& chapter, int32_t bookKey, const std::string& bookName);

  // What an opener already holds of the book; the rest is asked for.
  struct OpenPieces {
    int32_t bookKey = 0;
    // The book page holds its chapters, its page and its genre slots; the workroom's rows hold none of them.
    std::optional<std::vector<ChapterStructure>> chapters;
    std::optional<BookPage_Ack> novelInfo;
    std::optional<std::vector<GenreInfo>> genreSlots;
    // The cover the opener already shows.
    std::shared_ptr<platform::Texture> coverImage;
  };
  // The one way every opener takes to this screen: the book's chapters, paid status, page and the genres, each
  // asked after the answer before it (what the opener holds is not asked again), then the screen pushed over the
  // current one. A refusal anywhere ends it with nothing shown.
  static platform::Routine JobOpen(IGame& game, OpenPieces pieces);
  // The book's genres in three slots: each of its first three tags takes a copy of the first genre of that name;
  // a tag without one leaves its slot empty.
  static std::vector<GenreInfo> GenreSlots(const std::vector<std::string>& tags, const std::vector<GenreInfo>& genres);

  const std::shared_ptr<NovelEditStateParam>& Param() const { return param_; }
  UI::UI_Page_NovelEdit* uiPage() const { return page_.get(); }
  bool NeedRefresh() const { return needRefresh; }

 private:
  void BindPage(UI::UI_Page_NovelEdit& page);
  // Only after a change unless always.
  platform::Routine JobCharacterCount(bool always);
  platform::Routine JobReload();
  platform::Routine JobOpenChapter(ChapterStructure chapter, int32_t bookKey, std::string bookName);
  platform::Routine JobDelete(int32_t chapterKey);
  platform::Routine JobEditImage();
  // A copy of the record for an edit pushed over this screen.
  std::shared_ptr<NovelEditStateParam> EditCopy();
  template <class Edit>
  void PushEdit();
  // Holds until the screen pushed is in front or its load failed.
  platform::Routine WaitForSettledChange();
  void StartOnHost(platform::Routine routine);
  void KeepCover(IWorldStorage::SpriteUnit unit);

  std::shared_ptr<NovelEditStateParam> param_;
  HeldPage<UI::UI_Page_NovelEdit> page_;
  bool needRefresh = false;
  IGame* game_ = nullptr;
  // A tap that sends a request waits for it: a second tap meanwhile sends nothing.
  UI::TapLatch requestLatch_;
  UI::TapLatch reloadLatch_;
  IWorldStorage::SpriteUnit coverUnit_;
};

}  // namespace GameState
