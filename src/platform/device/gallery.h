#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/image/texture.h"
#include "platform/runtime/task.h"

namespace platform {

// The read permission for pictures, as the phone reports it.
enum class GalleryPermission : int32_t { Denied = 0, Granted = 1, ShouldAsk = 2 };

// What a file holds, judged by its first bytes.
enum class MediaKind : int32_t { Other = 0, Image = 1, Video = 2 };

// The phone's photo gallery: its permission, its picker, and reading what it hands out. Answers come back
// on the main thread, after the call that asked for them has returned.
class Gallery {
 public:
  virtual ~Gallery() = default;

  virtual GalleryPermission CheckImagePermission() = 0;
  // Asks the user for the read permission.
  virtual Task<GalleryPermission> RequestImagePermission() = 0;

  // Whether a picker is open now; a second one is not opened while it is.
  virtual bool IsPickerBusy() = 0;
  // Lets the user pick one file of the MIME type ("image/*"). The task ends with its path, or with an empty
  // path when the user cancelled (or a picker was already open).
  virtual Task<std::string> PickImage(const std::string& mime, const std::string& title) = 0;

  // The permission to save pictures into the gallery, and asking the user for it.
  virtual GalleryPermission CheckWritePermission() = 0;
  virtual Task<GalleryPermission> RequestWritePermission() = 0;
  // How a save ended: the write permission at the time, and whether the file was written (when not, why).
  struct SaveOutcome {
    GalleryPermission permission = GalleryPermission::Denied;
    bool written = false;
    std::string error;
  };
  // Saves the picture as a PNG file named fileName plus ".png" in the album. Nothing is written without the write
  // permission, nor for an empty picture, nor for an album or file name that is not one plain name.
  virtual Task<SaveOutcome> SaveImageToAlbum(const Texture& texture, const std::string& album,
                                             const std::string& fileName) = 0;

  virtual bool CanOpenSettings() = 0;
  // Opens this app's page in the phone's settings.
  virtual void OpenSettings() = 0;

  // The kind of a file from its content signature; Other when it cannot be read. Reads only the first bytes.
  virtual MediaKind GetMediaKind(const std::filesystem::path& file) = 0;
  // The picture decoded, scaled down so that its longer side is at most maxSize (no limit when maxSize < 1).
  virtual std::optional<Texture> LoadImage(const std::filesystem::path& file, int maxSize,
                                           std::string* error = nullptr) = 0;
  // The picture's encoded bytes, re-encoded at a smaller size when its longer side is above maxSize.
  virtual std::optional<std::string> ScaledImageCopy(const std::filesystem::path& file, int maxSize,
                                                     std::string* error = nullptr) = 0;
};

// The gallery of this machine: picked files come from a queue that a test or the driver fills, the
// permission and the settings page are values it sets, and every request is recorded.
class LocalGallery final : public Gallery {
 public:
  LocalGallery();

  // The state CheckImagePermission reports, and what the user answers when asked (it then becomes the state).
  GalleryPermission permission = GalleryPermission::ShouldAsk;
  GalleryPermission answerWhenAsked = GalleryPermission::Granted;
  bool canOpenSettings = true;
  // The same for saving pictures.
  GalleryPermission writePermission = GalleryPermission::ShouldAsk;
  GalleryPermission writeAnswerWhenAsked = GalleryPermission::Granted;
  // Where albums are folders; empty: "gallery" in the runtime's data folder.
  std::filesystem::path albumsFolder;

  // The user's next picks, in order. A picker opened with nothing queued stays open until one is queued.
  void QueuePick(std::filesystem::path file);
  void QueueCancel();

  struct PickRequest {
    std::string mime;
    std::string title;
  };
  std::vector<PickRequest> pickRequests;
  int permissionRequests = 0;
  int settingsOpened = 0;
  int writePermissionRequests = 0;
  struct SavedPicture {
    std::string album;
    std::string file;  // with ".png"
    int width = 0;
    int height = 0;
  };
  // Every picture written, in order.
  std::vector<SavedPicture> saved;
  // The folder a save into album writes to.
  std::filesystem::path AlbumFolder(const std::string& album) const;

  GalleryPermission CheckImagePermission() override { return permission; }
  Task<GalleryPermission> RequestImagePermission() override;
  bool IsPickerBusy() override;
  Task<std::string> PickImage(const std::string& mime, const std::string& title) override;
  GalleryPermission CheckWritePermission() override { return writePermission; }
  Task<GalleryPermission> RequestWritePermission() override;
  Task<SaveOutcome> SaveImageToAlbum(const Texture& texture, const std::string& album,
                                     const std::string& fileName) override;
  bool CanOpenSettings() override { return canOpenSettings; }
  void OpenSettings() override { ++settingsOpened; }
  MediaKind GetMediaKind(const std::filesystem::path& file) override;
  std::optional<Texture> LoadImage(const std::filesystem::path& file, int maxSize,
                                   std::string* error = nullptr) override;
  std::optional<std::string> ScaledImageCopy(const std::filesystem::path& file, int maxSize,
                                             std::string* error = nullptr) override;

 private:
  // Shared with answers already posted to the main loop, which may run after this gallery is gone.
  struct Picker {
    std::deque<std::string> queued;
    std::optional<TaskSource<std::string>> open;
    bool answering = false;
  };
  void DeliverIfAnswered();
  std::shared_ptr<Picker> picker_;
};

}  // namespace platform
