#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/views/wrapper_object.h"
#include "platform/device/gallery.h"
#include "platform/json/json_reader.h"
#include "platform/json/message_fields.h"
#include "platform/scene/aspect_ratio_fitter.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_format.h"

class IGameUI;
namespace platform {
class RectTransform;
}

// The shared operations every subsystem calls: preferences (optionally through the string cipher), a file
// writer, the texts of money, counts and times, registration-number and e-mail checks, the share link, gallery
// picks, texture scaling, enumeration parsing and the debug overlay's figures. Main thread only.
//
// Failures that the caller must see come back as values: nothing (std::nullopt) or false, with the reason in
// the optional `error` text. Reasons never hold a key or a stored text.
class Utilities {
 public:
  static constexpr std::array<char, 2> DELIMITERCHARS_ANCHOR{'_', '-'};
  static constexpr int64_t MAX_IMG_SIZE = 3'145'728;
  static constexpr int64_t MAX_VIDEO_SIZE = 32'212'254'720;
  static constexpr std::array<std::string_view, 4> suffixes{"", "K", "M", "B"};
  // The longest texture side of this device, for callers that give no size limit.
  static constexpr int kMaxTextureSize = 8192;

  // ---- set-up by the host ----------------------------------------------------------------------------------

  // The key text of the string cipher, from the settings file. Until one is set, ciphering fails.
  static void SetCipherKey(std::string key);
  // The phone's gallery. Until one is set, a pick ends as cancelled (and says why in the log).
  static void SetGallery(std::shared_ptr<platform::Gallery> gallery);
  // The gallery set up, or null.
  static std::shared_ptr<platform::Gallery> GetGallery();

  // ---- preferences -----------------------------------------------------------------------------------------

  static bool HasPrefs(std::string_view name);
  static bool HasEditorPrefs(std::string_view key) { return HasPrefs(key); }
  static void ClearPrefs(std::string_view name);
  static void DeleteEditorPrefs(std::string_view key);

  // Stores the text, ciphered first when isEncrypt is set; an error (and nothing stored) when ciphering fails.
  static platform::Result<void> WritePrefs(std::string_view name, std::string_view contents, bool isEncrypt);
  // Stores the record as its JSON text.
  template <class T>
  requires std::derived_from<T, msg::Record>
  static platform::Result<void> WritePrefs(std::string_view name, const T& instance, bool isEncrypt) {
    T copy = instance;
    return WritePrefs(name, msg::WriteJson(copy), isEncrypt);
  }
  static void WritePrefsInt(std::string_view key, int32_t content);
  static void SetEditorPrefsInt(std::string_view key, int32_t content) { WritePrefsInt(key, content); }
  static void SetEditorPrefsBool(std::string_view key, bool content) { WritePrefsInt(key, content ? 1 : 0); }

  // An error when the key is absent, or when deciphering was asked and failed.
  static platform::Result<std::string> LoadPrefs(std::string_view name, bool isDecrypt);
  // The stored JSON text read into a new record; an error when absent, undecipherable or unreadable.
  template <class T>
  requires std::derived_from<T, msg::Record>
  static platform::Result<T> LoadPrefs(std::string_view name, bool isDecrypt) {
    platform::Result<std::string> text = LoadPrefs(name, isDecrypt);
    if (!text) return platform::Fail(text.error());
    T record;
    if (auto read = msg::ReadJson(*text, record); !read) return platform::Fail(read.error());
    return record;
  }
  static int32_t LoadPrefsInt(std::string_view name);
  static int32_t GetEditorPrefsInt(std::string_view key) { return LoadPrefsInt(key); }
  static bool GetEditorPrefsBool(std::string_view key) { return LoadPrefsInt(key) > 0; }

  // ---- string cipher: AES-256-ECB, PKCS#7, Base64 ----------------------------------------------------------

  static platform::Result<std::string> Encrypt(std::string_view toEncrypt);
  // Fails for text that is not Base64, whose padding does not check out, or that does not decipher to UTF-8.
  static platform::Result<std::string> Decrypt(std::string_view toDecrypt);

  // ---- files -----------------------------------------------------------------------------------------------

  // The file in the app's persistent data folder. The name must be a plain file name: empty names and names
  // holding "/", "\", ".." or NUL are refused, so that no caller's text can reach outside the folder.
  static platform::Result<std::filesystem::path> PathForDocumentsFile(std::string_view filename);
  // Creates or replaces the file with the bytes.
  static platform::Result<void> WriteByteToFile(std::string_view data, std::string_view fileName);

  // ---- texts -----------------------------------------------------------------------------------------------

  static std::string ToWon(int64_t v, bool removeWon = false);
  static std::string ToSuffixNumber(int32_t number);
  // The remaining use of an owned item: status 1 counts down to endTime, 99 is expired, others show the period.
  static std::string GetItemStatus(int32_t status, int32_t period, const platform::text::LocalDateTime& endTime);
  // How long ago a date and time given as text was; empty for a text that is no date.
  static std::string GetPrevTimeFormat(std::string_view prevDateTime);
  static std::string GetFPS();
  // Megabytes, and the overlay's line for them in text.
  static double GetReservedMemory(std::string& text);
  static double GetAllocMemory(std::string& text);
  static double GetUnusedReservedMemory(std::string& text);

  // ---- checks ----------------------------------------------------------------------------------------------

  static bool IsLocalResidents(std::string_view number);
  static bool IsValidResidentRegistrationNumber(std::string_view s_rrn);
  static bool IsValidForeignRegistrationNumber(std::string_view s_rrn);
  static bool IsValidEmailString(std::string_view email);

  // ---- others ----------------------------------------------------------------------------------------------

  // The dynamic link that opens the app on shared content; strData comes percent-encoded ("world_key%7C12").
  static std::string GetShareLink(std::string_view strData);

  // The member named by the text (case-sensitive) or numbered by it; the default for anything else.
  template <class T>
  requires std::is_enum_v<T>
  static T ToEnum(std::string_view value) {
    if (value.empty()) return T{};
    const WrapperObject<T> members;
    if (members.HasValue(value)) return members[value];
    using Underlying = std::underlying_type_t<T>;
    int64_t number = 0;
    const char* end = value.data() + value.size();
    auto [at, ec] = std::from_chars(value.data(), end, number);
    if (ec != std::errc() || at != end || number < std::numeric_limits<Underlying>::min() ||
        number > std::numeric_limits<Underlying>::max())
      return T{};
    return static_cast<T>(static_cast<Underlying>(number));
  }

  // Forces the layout of rt and its layout children.
  static void RebuildUILayout(platform::RectTransform* rt);
  // The scroll position of a page in a paged list, from 0; 0 for an empty list.
  static float GetScrollPagingNormalizedPosition(int32_t reqItemCount, int32_t currentPage, int32_t listDataCount);

  // Shows the raw image at its texture's shape: native size, then the aspect-ratio fitter (ratio, or the one on
  // the image's element, added when missing) in that mode at the texture's ratio; the image's own element is laid
  // out at once, the layout it sits in at the end of the frame. Width controls height: the image becomes v wide; height
  // controls width: v high. Nothing without a texture of some size.
  static void SetAspectRatioFitter(platform::RawImage* img, platform::AspectRatioFitter::AspectMode mode, float v,
                                   platform::AspectRatioFitter* ratio = nullptr);

  // A new texture scaled by the factor (bilinear); the source itself for 1, a shared black texture for 0.
  static std::shared_ptr<const platform::Texture> ResizeTexture(std::shared_ptr<const platform::Texture> source,
                                                                float scaleFactor);

  // ---- gallery ---------------------------------------------------------------------------------------------

  using OnImageLoaded = std::function<void(const std::string& path, std::shared_ptr<platform::Texture> texture)>;
  // bytes is empty for a cancelled pick, and for a video, which is handed over by its path only.
  using OnMediaLoaded =
      std::function<void(const std::string& path, const std::optional<std::string>& bytes, platform::MediaKind kind)>;

  // One picture as a texture, its longer side at most maxSize, shown in targetImage (when given and still there)
  // before onLoaded hears of it. The answers reach only a caller that is still alive (the owner running at the
  // call); onFileSizeError and onLoaded never both.
  static void ShowGallery(IGameUI* iUI, platform::RawImage* targetImage, std::function<void()> onFileSizeError,
                          OnImageLoaded onLoaded, std::function<void()> onPopupResult, int maxSize);
  static void PickImage(int maxSize, platform::RawImage* targetImage, std::function<void()> onFileSizeError,
                        OnImageLoaded onLoaded);
  // One picture as encoded bytes; files of a kind that is neither picture nor video are refused through
  // onFileSizeError.
  static void ShowGallery_V2(IGameUI* iUI, std::function<void()> onFileSizeError, OnMediaLoaded onLoaded,
                             std::function<void()> onPopupResult, int maxSize);
  static void PickMedia(int maxSize, std::function<void()> onFileSizeError, OnMediaLoaded onLoaded);
};
