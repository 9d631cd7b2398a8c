/*
 * Implements a gallery that answers from settable values and a queue instead of a user, and that
 * reads, scales and saves pictures as files. Permission and save requests complete their task
 * through Later, so with a running Runtime the caller gets the answer at the next frame. Picks go
 * from the queue in picker_ to the open picker by DeliverIfAnswered, which runs after an answer is
 * queued and after a picker opens. Loading passes through ReadImageFile, Decode and FitWithin; a
 * file that cannot be read or decoded ends the call with nullopt and a reason.
 */
#include "platform/device/gallery.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/image/image_decoder.h"
#include "platform/image/image_encoder.h"
#include "platform/image/texture_resize.h"
#include "platform/runtime/runtime.h"

namespace platform {

namespace {

// Larger picture files are refused before they are read.
constexpr std::uintmax_t kMaxImageFileBytes = 64ull << 20;
constexpr int kJpegQuality = 90;
// KindOfSignature looks at bytes 0 to 11 at most, the last four being the brand, so this must not
// fall below 12.
constexpr size_t kSignatureBytes = 16;

std::nullopt_t Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return std::nullopt;
}

// Runs fn on the main thread at the next frame, or now when no main loop runs.
void Later(std::function<void()> fn) {
  if (Runtime* runtime = Runtime::TryInstance()) {
    runtime->Post(std::move(fn));
  } else {
    fn();
  }
}

bool StartsWith(std::string_view bytes, std::string_view prefix) { return bytes.substr(0, prefix.size()) == prefix; }

// The n bytes at pos, or fewer when the file is shorter.
std::string_view At(std::string_view bytes, size_t pos, size_t n) {
  // substr throws when pos lies past the end, so a file cut short has to be caught here and yields
  // an empty view.
  return pos <= bytes.size() ? bytes.substr(pos, n) : std::string_view();
}

MediaKind KindOfSignature(std::string_view head) {
  if (StartsWith(head, "\x89PNG\r\n\x1a\n") || StartsWith(head, "\xff\xd8\xff") || StartsWith(head, "GIF87a") ||
      StartsWith(head, "GIF89a"))
    return MediaKind::Image;
  // RIFF also opens WAV and AVI files, so the form type at byte 8 decides; other RIFF files end as
  // Other.
  if (StartsWith(head, "RIFF") && At(head, 8, 4) == "WEBP") return MediaKind::Image;
  if (At(head, 4, 4) == "ftyp") {
    // HEIF and AVIF stills share the ISO container with MP4 and MOV; their brand tells them apart.
    const std::string_view brand = At(head, 8, 4);
    for (std::string_view still : {"heic", "heix", "mif1", "msf1", "avif"})
      if (brand == still) return MediaKind::Image;
    // Other brands count as video, as does a file that ends right after ftyp and so has an empty
    // brand.
    return MediaKind::Video;
  }
  if (StartsWith(head, "\x1a\x45\xdf\xa3")) return MediaKind::Video;  // Matroska and WebM
  return MediaKind::Other;
}

std::optional<std::string> ReadImageFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return Fail(error, "cannot read " + file.string() + ": " + ec.message());
  if (size > kMaxImageFileBytes) return Fail(error, "picture file too large: " + file.string());
  std::ifstream in(file, std::ios::binary);
  std::string bytes(static_cast<size_t>(size), '\0');
  // An empty file gets through here as an empty string and is left for Decode to refuse; a file
  // that shrank since its size was taken fails the read.
  if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
    return Fail(error, "cannot read " + file.string());
  return bytes;
}

std::optional<Texture> Decode(const std::string& bytes, std::string* error) {
  std::optional<Texture> texture = DecodeImage(bytes);
  if (!texture) return Fail(error, "not a picture this device can read, or too large");
  return texture;
}

bool FitsWithin(int width, int height, int maxSize) { return maxSize < 1 || std::max(width, height) <= maxSize; }

Texture FitWithin(Texture t, int maxSize) {
  if (FitsWithin(t.width, t.height, maxSize)) return t;
  // The longer side sets one factor for both: 400 x 200 with maxSize 100 gives 100 / 400 = 0.25,
  // so 100 x 50. maxSize is at least 1 here, as FitsWithin accepts smaller limits outright.
  const float factor = static_cast<float>(maxSize) / static_cast<float>(std::max(t.width, t.height));
  Texture scaled = ResizeTexture(t, factor);
  scaled.name = t.name;
  return scaled;
}

}  // namespace

LocalGallery::LocalGallery() : picker_(std::make_shared<Picker>()) {}

void LocalGallery::QueuePick(std::filesystem::path file) {
  // An empty string stands for a cancel in this queue, so an empty path would be delivered as one.
  picker_->queued.push_back(file.string());
  DeliverIfAnswered();
}

void LocalGallery::QueueCancel() {
  picker_->queued.push_back(std::string());
  DeliverIfAnswered();
}

Task<GalleryPermission> LocalGallery::RequestImagePermission() {
  ++permissionRequests;
  if (answerWhenAsked != GalleryPermission::ShouldAsk) permission = answerWhenAsked;
  TaskSource<GalleryPermission> source;
  // The answer is copied now, so a change to permission before the next frame does not alter it.
  Later([source, answer = permission] { source.SetResult(answer); });
  return source.GetTask();
}

Task<GalleryPermission> LocalGallery::RequestWritePermission() {
  ++writePermissionRequests;
  if (writeAnswerWhenAsked != GalleryPermission::ShouldAsk) writePermission = writeAnswerWhenAsked;
  TaskSource<GalleryPermission> source;
  Later([source, answer = writePermission] { source.SetResult(answer); });
  return source.GetTask();
}

namespace {

// One name that stays inside the folder it is joined to.
bool PlainName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  // The explicit length 4 takes the NUL into the set; a plain literal would end before it.
  return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string::npos;
}

Task<Gallery::SaveOutcome> Answer(Gallery::SaveOutcome outcome) {
  TaskSource<Gallery::SaveOutcome> source;
  Later([source, outcome = std::move(outcome)] { source.SetResult(outcome); });
  return source.GetTask();
}

}  // namespace

std::filesystem::path LocalGallery::AlbumFolder(const std::string& album) const {
  std::filesystem::path base = albumsFolder;
  if (base.empty())
    if (Runtime* runtime = Runtime::TryInstance()) base = runtime->persistentDataPath() / "gallery";
  return base / album;
}

Task<Gallery::SaveOutcome> LocalGallery::SaveImageToAlbum(const Texture& texture, const std::string& album,
                                                          const std::string& fileName) {
  SaveOutcome outcome;
  outcome.permission = writePermission;
  // A save refused here leaves error empty; the caller tells it by the permission in the outcome.
  if (writePermission != GalleryPermission::Granted) return Answer(outcome);
  if (!PlainName(album) || !PlainName(fileName)) {
    outcome.error = "the album or file name is not one plain name";
    return Answer(outcome);
  }
  std::optional<std::string> png;
  if (texture.width > 0 && texture.height > 0) png = EncodeToPNG(texture);
  if (!png) {
    outcome.error = "the picture cannot be encoded";
    return Answer(outcome);
  }
  const std::filesystem::path folder = AlbumFolder(album);
  const std::string file = fileName + ".png";
  std::error_code ec;
  // create_directories returns false without an error for a folder that is already there, so ec
  // and is_directory are checked instead of its result.
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    outcome.error = "the album folder cannot be made";
    return Answer(outcome);
  }
  {
    std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
    out.write(png->data(), static_cast<std::streamsize>(png->size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream state before the
    // test below.
    out.close();
    if (!out) {
      std::filesystem::remove(folder / file, ec);
      outcome.error = "the file cannot be written";
      return Answer(outcome);
    }
  }
  outcome.written = true;
  saved.push_back({album, file, texture.width, texture.height});
  return Answer(outcome);
}

bool LocalGallery::IsPickerBusy() { return picker_->open.has_value(); }

Task<std::string> LocalGallery::PickImage(const std::string& mime, const std::string& title) {
  pickRequests.push_back({mime, title});
  if (picker_->open) return Task<std::string>::FromResult(std::string());
  picker_->open.emplace();
  // The task is taken before DeliverIfAnswered, since without a runtime the delivery runs at once
  // and resets open.
  Task<std::string> task = picker_->open->GetTask();
  DeliverIfAnswered();
  return task;
}

void LocalGallery::DeliverIfAnswered() {
  // answering keeps a second queued pick from being posted to the same picker: with two picks
  // queued in one frame, the first is delivered and the second waits for the next PickImage.
  // Otherwise the second delivery would find open already empty.
  if (!picker_->open || picker_->answering || picker_->queued.empty()) return;
  picker_->answering = true;
  std::string answer = std::move(picker_->queued.front());
  picker_->queued.pop_front();
  // The picker closes when its answer arrives, on the next frame.
  Later([picker = picker_, answer = std::move(answer)] {
    // The source is copied out and the picker closed before SetResult, so whatever the result sets
    // off may open the next picker.
    TaskSource<std::string> source = *picker->open;
    picker->open.reset();
    picker->answering = false;
    source.SetResult(answer);
  });
}

MediaKind LocalGallery::GetMediaKind(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return MediaKind::Other;
  std::array<char, kSignatureBytes> head{};
  in.read(head.data(), head.size());
  return KindOfSignature(std::string_view(head.data(), static_cast<size_t>(in.gcount())));
}

std::optional<Texture> LocalGallery::LoadImage(const std::filesystem::path& file, int maxSize, std::string* error) {
  auto bytes = ReadImageFile(file, error);
  if (!bytes) return std::nullopt;
  auto texture = Decode(*bytes, error);
  if (!texture) return std::nullopt;
  texture->name = file.stem().string();
  return FitWithin(std::move(*texture), maxSize);
}

std::optional<std::string> LocalGallery::ScaledImageCopy(const std::filesystem::path& file, int maxSize,
                                                         std::string* error) {
  auto bytes = ReadImageFile(file, error);
  if (!bytes) return std::nullopt;
  auto texture = Decode(*bytes, error);
  if (!texture) return std::nullopt;
  // A picture within the limit keeps its file bytes untouched, with no second lossy encoding.
  if (FitsWithin(texture->width, texture->height, maxSize)) return bytes;
  const bool jpeg = StartsWith(*bytes, "\xff\xd8\xff");
  const Texture scaled = FitWithin(std::move(*texture), maxSize);
  auto encoded = jpeg ? EncodeToJPG(scaled, kJpegQuality) : EncodeToPNG(scaled);
  if (!encoded) return Fail(error, "cannot encode the scaled picture");
  return encoded;
}

}  // namespace platform
