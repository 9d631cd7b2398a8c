#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/image/texture.h"
#include "platform/runtime/routine.h"
#include "writing/novels/wizard/make_novel_state_param.h"
#include "writing/novels/wizard/state_make_novel_step.h"

namespace UI {
class UI_Page_MakeNovel_Notice;
}

namespace GameState {

// The novel wizard's last step: a notice, then the register button creates the novel (own cover uploaded, book
// inserted, characters linked, the screens below told) and offers to write its first chapter. A register that
// stopped part-way continues the same novel when tapped again: a picture already uploaded and a book already
// inserted are not sent again, and characters are sent until they are linked once.
class StateMakeNovel_Notice : public StateMakeNovelStep {
 public:
  // The one-line introduction the wizard does not ask for.
  static constexpr const char* kBookOneIntro = "book_one_intro 새 이야기";
  static constexpr int32_t kCoverUploadType = 1;
  static constexpr int32_t kBookType = 1;
  // What the book page's return to the main screen and the chapter flow's first stage are opened with.
  static constexpr int kReturnCmd = STOP_TWEENING | FIRST_SIBLING;

  EGameState GameState() const override { return EGameState::NewBookNotice; }
  platform::Routine OnLoad(IGame& game) override;
  void OnChangedState() override;
  // While the book exists the step cannot go back to change it: only a cancel leaves it.
  void OnBackKey() override;

  void OnClickRegist();

  UI::UI_Page_MakeNovel_Notice* uiPage() const;

  // -1 until "bookinsert" succeeds.
  int32_t createdNovelKey = -1;
  std::string createdNovelName;
  bool isRunningNetwork = false;

 protected:
  bool IgnoresBackKey() const override { return isRunningNetwork; }

 private:
  platform::Routine JobNetwork();
  // Each part of the creation; false stops the routine (the writer may register again).
  platform::Routine UploadCover(bool& ok);
  platform::Routine InsertBook(bool& ok);
  platform::Routine LinkCharacters(bool& ok);
  void Notify();
  void AskCompletion();
  void OpenFirstChapter();
  void ReturnToMain();
  void ShowRefusal(const std::string& message, int code);
  // Opens the new book's page once the main screen is current again; runs on the host's runner, its request on
  // behalf of the main screen, so that the answer still reaches it after this step is gone.
  static platform::Routine OnEndCreateNovel(IGame& game, int32_t bookKey);

  IGame* host_ = nullptr;
  // The picture already uploaded and its address: a retry with the same picture sends the address again.
  std::shared_ptr<platform::Texture> uploadedTexture_;
  std::string uploadedUrl_;
  bool charactersLinked_ = false;
  // "emptychapter" is out.
  bool isOpeningChapter_ = false;
};

}  // namespace GameState
