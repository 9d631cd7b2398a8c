#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/messages/book_writing_messages.h"
#include "platform/image/texture.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/task.h"

class IGame;
namespace GameState {
class AbstractGameState;
}

// The chapter editor's pictures: adding one from the gallery or by a typed address, deleting those the page
// lets go, and pruning after a save the stored media the page no longer shows. Deletions of both kinds run one
// at a time in the order asked, through one ticket queue. The editor holds one per opening and hands it the
// page's media commands.
class EditorMedia {
 public:
  // Only addresses holding this mark are the chapter's own stored media.
  static constexpr std::string_view kChapterMark = "chapter/";

  // What the editor lends.
  struct Owner {
    std::weak_ptr<GameState::AbstractGameState> state;  // the requests' receiver
    IGame* game = nullptr;
    std::function<void(const std::string& script)> callPage;
    // Calls the script and ends with the value of the page's answer to it; nothing when none came in time.
    std::function<platform::Task<std::optional<std::string>>(const std::string& script)> readPage;
    std::function<bool()> isKeyboardShown;
    std::function<void()> showStill;
    std::function<void()> showLive;
    // The Close/FAQ popup with that title and text.
    std::function<void(const std::string& title, const std::string& text)> openCloseFaq;
    // A failed request: a user report with the code and exception text, the loading cover down, and with
    // withPopup the Close/FAQ popup with the text. Never a local save.
    std::function<void(int code, const std::string& exception, const std::string& text, bool withPopup)>
        reportNetworkException;
  };

  struct Chapter {
    int32_t book_key = 0;
    int32_t chapter_key = 0;
    int32_t chapter_no = 0;
  };

  EditorMedia(Owner owner, Chapter chapter);

  // "openDialog": the media sheet, then the gallery or the typed address.
  void ProcMedia();
  // "deleteMediae": deletes the listed addresses that are the chapter's own.
  void DeleteMediae(std::string_view list);
  // "url": the page's addresses, the chapter's own only.
  void SetUrls(std::string_view list);
  // After a save: reads the page's addresses and deletes the chapter's stored media it no longer shows.
  platform::Routine JobValidateMediae();

  // The address from the mark on; empty when it has none.
  static std::string CutToChapter(std::string_view url);

  std::optional<std::vector<std::string>> mediaUrls;
  int32_t filesSize = 0;
  bool isRunningUpload = false;
  bool isRunningDelete = false;
  // The deletion queue: the ticket counter (0 when idle) and the tickets still to finish, each one above its own.
  int priority = 0;
  std::deque<int> priorities;

 private:
  enum class PickOutcome { Refused, TooLarge, Nothing, Picture };
  struct Pick {
    PickOutcome outcome = PickOutcome::Nothing;
    std::shared_ptr<platform::Texture> texture;
  };
  using OnDeleted = std::function<void(const std::optional<ChapterMediaeDelete_Ack>&)>;

  void Start(platform::Routine routine);
  platform::Routine JobProcMedia();
  platform::Task<Pick> PickPicture();
  platform::Routine Upload(std::shared_ptr<platform::Texture> texture);
  int TakeTicket();
  platform::Routine JobDeleteMediae(int ticket, std::string urls, OnDeleted onCompleted);
  void SetCapacity(int32_t size);
  void Call(std::string_view function, std::string_view argument);
  void ShowStill();
  void ShowLive();

  Owner owner_;
  Chapter chapter_;
  platform::Runner runner_;
  // Lapses with this object, for answers of the sheet and the gallery that come later.
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};
