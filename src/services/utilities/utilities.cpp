#include "services/utilities/utilities.h"

#include <cmath>
#include <fstream>

#include "app/host/i_game.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "platform/crypto/aes_cipher.h"
#include "platform/crypto/base64.h"
#include "platform/image/texture_resize.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/layout_rebuilder.h"
#include "platform/text/format.h"
#include "platform/text/regex.h"
#include "platform/text/utf16.h"

namespace {

constexpr const char* kImageMime = "image/*";
constexpr float kToastSeconds = 1;

std::string& CipherKey() {
  static std::string key;
  return key;
}

std::shared_ptr<platform::Gallery>& GallerySlot() {
  static std::shared_ptr<platform::Gallery> gallery;
  return gallery;
}

platform::PreferenceStore& Prefs() { return platform::Runtime::Instance().prefs(); }

// ---- dates ---------------------------------------------------------------------------------------------------

// Days since 1970-01-01 of a date in the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int64_t Milliseconds(const platform::text::LocalDateTime& t) {
  return ((DaysFromCivil(t.year, t.month, t.day) * 24 + t.hour) * 60 + t.minute) * 60000 + t.second * 1000LL +
         t.millisecond;
}

// The whole days and the hour and minute parts of a span, each truncated toward zero.
struct Span {
  int64_t days, hours, minutes;
};

Span SpanOf(int64_t ms) {
  const int64_t totalMinutes = ms / 60000;
  return {totalMinutes / (24 * 60), totalMinutes / 60 % 24, totalMinutes % 60};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads the date forms the backend and the app write: "yyyy-MM-dd", optionally followed by " HH:mm",
// " HH:mm:ss" or " HH:mm:ss.fffffff" (with "T" in place of the blank); "/" and "." also separate the date.
class DateReader {
 public:
  explicit DateReader(std::string_view s) : s_(s) {}

  std::optional<platform::text::LocalDateTime> Read() {
    platform::text::LocalDateTime t;
    SkipBlanks();
    if (!Number(4, 4, t.year)) return std::nullopt;
    const char sep = Peek();
    if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
    ++i_;
    if (!Number(1, 2, t.month) || !Expect(sep) || !Number(1, 2, t.day)) return std::nullopt;
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month))
      return std::nullopt;
    if (Peek() == 'T' || Peek() == ' ') {
      ++i_;
      SkipBlanks();
      if (!Number(1, 2, t.hour) || !Expect(':') || !Number(2, 2, t.minute)) return std::nullopt;
      if (Peek() == ':') {
        ++i_;
        if (!Number(2, 2, t.second)) return std::nullopt;
        if (Peek() == '.') {
          ++i_;
          int fraction = 0, digits = 0;
          while (i_ < s_.size() && IsDigit(s_[i_])) {
            if (digits < 3) fraction = fraction * 10 + (s_[i_] - '0');
            ++digits;
            ++i_;
          }
          if (digits == 0 || digits > 7) return std::nullopt;
          for (int k = digits; k < 3; ++k) fraction *= 10;
          t.millisecond = fraction;
        }
      }
      if (t.hour > 23 || t.minute > 59 || t.second > 59) return std::nullopt;
    }
    SkipBlanks();
    if (i_ != s_.size()) return std::nullopt;
    return t;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  char Peek() const { return i_ < s_.size() ? s_[i_] : '\0'; }
  bool Expect(char c) {
    if (Peek() != c) return false;
    ++i_;
    return true;
  }
  void SkipBlanks() {
    while (Peek() == ' ') ++i_;
  }
  bool Number(int minDigits, int maxDigits, int& into) {
    int n = 0, digits = 0;
    while (digits < maxDigits && i_ < s_.size() && IsDigit(s_[i_])) {
      n = n * 10 + (s_[i_++] - '0');
      ++digits;
    }
    if (digits < minDigits) return false;
    into = n;
    return true;
  }

  std::string_view s_;
  size_t i_ = 0;
};

// ---- registration numbers ------------------------------------------------------------------------------------

bool IsThirteenDigits(std::string_view s) {
  if (s.size() != 13) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int WeightedSum(std::string_view s) {
  static constexpr int kWeights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += (s[static_cast<size_t>(i)] - '0') * kWeights[i];
  return sum;
}

// ---- memory --------------------------------------------------------------------------------------------------

double Megabytes(int64_t bytes, const char* label, std::string& text) {
  const double mb = static_cast<double>(bytes) / 1024.0 / 1024.0;
  text = platform::text::Format("{0}{1:N}MB", label, mb);
  return mb;
}

// ---- gallery -------------------------------------------------------------------------------------------------

// The answers of a gallery flow belong to whoever was running when it started; once that owner is gone, no
// answer is delivered.
template <class... Args>
std::function<void(Args...)> ForCaller(std::function<void(Args...)> fn) {
  if (!fn) return [](Args...) {};
  return platform::BindToOwner<Args...>(platform::AmbientOwner::Current(), std::move(fn));
}

// The host behind a UI facet, while it lives.
platform::OwnerRef RefOf(IGameUI* ui) {
  auto* owner = dynamic_cast<platform::Owner*>(ui);
  return owner ? owner->Ref() : platform::OwnerRef{};
}

std::shared_ptr<platform::Gallery> GalleryOrLog() {
  std::shared_ptr<platform::Gallery> gallery = GallerySlot();
  if (!gallery) Debug::LogError("Gallery: no device gallery is set up; the pick ends as cancelled");
  return gallery;
}

std::optional<std::uintmax_t> FileSize(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return std::nullopt;
  return size;
}

int SizeLimit(int maxSize) { return maxSize < 1 ? Utilities::kMaxTextureSize : maxSize; }

}  // namespace

// ---- set-up --------------------------------------------------------------------------------------------------

void Utilities::SetCipherKey(std::string key) { CipherKey() = std::move(key); }

void Utilities::SetGallery(std::shared_ptr<platform::Gallery> gallery) { GallerySlot() = std::move(gallery); }

std::shared_ptr<platform::Gallery> Utilities::GetGallery() { return GallerySlot(); }

// ---- preferences ---------------------------------------------------------------------------------------------

bool Utilities::HasPrefs(std::string_view name) { return Prefs().HasKey(name); }

void Utilities::ClearPrefs(std::string_view name) {
  if (Prefs().HasKey(name)) Prefs().DeleteKey(name);
}

void Utilities::DeleteEditorPrefs(std::string_view key) { Prefs().DeleteKey(key); }

platform::Result<void> Utilities::WritePrefs(std::string_view name, std::string_view contents, bool isEncrypt) {
  if (!isEncrypt) {
    Prefs().SetString(name, contents);
    return platform::Done{};
  }
  platform::Result<std::string> ciphered = Encrypt(contents);
  if (!ciphered) return platform::Fail(ciphered.error());
  Prefs().SetString(name, *ciphered);
  return platform::Done{};
}

void Utilities::WritePrefsInt(std::string_view key, int32_t content) { Prefs().SetInt(key, content); }

platform::Result<std::string> Utilities::LoadPrefs(std::string_view name, bool isDecrypt) {
  if (!Prefs().HasKey(name)) return platform::Fail("no such preference");
  std::string text = Prefs().GetString(name);
  if (!isDecrypt) return text;
  return Decrypt(text);
}

int32_t Utilities::LoadPrefsInt(std::string_view name) { return Prefs().GetInt(name, 0); }

// ---- string cipher -------------------------------------------------------------------------------------------

platform::Result<std::string> Utilities::Encrypt(std::string_view toEncrypt) {
  if (CipherKey().size() != ClientSettings::kCipherKeyLength) return platform::Fail("no cipher key is set up");
  platform::Result<std::string> ciphered = platform::crypto::AesCipher::EncryptEcb(CipherKey(), toEncrypt);
  if (!ciphered) return ciphered;
  return platform::crypto::Base64::Encode(*ciphered);
}

platform::Result<std::string> Utilities::Decrypt(std::string_view toDecrypt) {
  if (CipherKey().size() != ClientSettings::kCipherKeyLength) return platform::Fail("no cipher key is set up");
  platform::Result<std::string> ciphered = platform::crypto::Base64::Decode(toDecrypt);
  if (!ciphered) return ciphered;
  platform::Result<std::string> plain = platform::crypto::AesCipher::DecryptEcb(CipherKey(), *ciphered);
  if (!plain) return plain;
  // A wrong key passes the padding check now and then; what it yields is rarely UTF-8.
  if (platform::text::ToUtf8(platform::text::ToUtf16(*plain)) != *plain)
    return platform::Fail("deciphered bytes are not UTF-8 text");
  return plain;
}

// ---- files ---------------------------------------------------------------------------------------------------

platform::Result<std::filesystem::path> Utilities::PathForDocumentsFile(std::string_view filename) {
  if (filename.empty() || filename.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
      filename.find("..") != std::string_view::npos)
    return platform::Fail("refused file name: only a plain file name may be given");
  const std::filesystem::path& folder = platform::Runtime::Instance().persistentDataPath();
  if (folder.empty()) return platform::Fail("the app has no persistent data folder");
  return folder / std::filesystem::path(std::string(filename));
}

platform::Result<void> Utilities::WriteByteToFile(std::string_view data, std::string_view fileName) {
  platform::Result<std::filesystem::path> path = PathForDocumentsFile(fileName);
  if (!path) return platform::Fail(path.error());
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  if (!out) return platform::Fail("cannot create " + path->string());
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
  out.close();
  if (!out) return platform::Fail("cannot write " + path->string());
  return platform::Done{};
}

// ---- texts ---------------------------------------------------------------------------------------------------

std::string Utilities::ToWon(int64_t v, bool removeWon) {
  const std::string currency = removeWon ? std::string() : TxtMgr::Get("Currency");
  if (v < 1) return "0" + currency;
  return platform::text::Format("{0:#,###,###}{1}", v, currency);
}

std::string Utilities::ToSuffixNumber(int32_t number) {
  size_t index = 0;
  while (number > 999) {
    number /= 1000;
    ++index;
  }
  return platform::text::Format("{0}{1}", number, suffixes[std::min(index, suffixes.size() - 1)]);
}

std::string Utilities::GetItemStatus(int32_t status, int32_t period, const platform::text::LocalDateTime& endTime) {
  if (status == 1) {
    const Span left = SpanOf(Milliseconds(endTime) - Milliseconds(platform::Runtime::Instance().LocalNow()));
    if (left.days >= 1) return TxtMgr::Get("Remaining_D_H_M", left.days, left.hours, left.minutes);
    if (left.hours >= 1) return TxtMgr::Get("Remaining_H_M", left.hours, left.minutes);
    if (left.minutes >= 2) return TxtMgr::Get("Remaining_M", left.minutes);
    if (left.minutes == 1) return TxtMgr::Get("Remaining_1_M");
    return TxtMgr::Get("Expired_Useage");
  }
  if (status == 99) return TxtMgr::Get("Expired_Useage");
  if (period < 1) return std::string();
  return TxtMgr::Get("Item_Period", period);
}

std::string Utilities::GetPrevTimeFormat(std::string_view prevDateTime) {
  std::optional<platform::text::LocalDateTime> then = DateReader(prevDateTime).Read();
  if (!then) return std::string();
  const Span ago = SpanOf(Milliseconds(platform::Runtime::Instance().LocalNow()) - Milliseconds(*then));
  if (ago.days >= 365) return TxtMgr::Get("Prev_Y", ago.days / 365);
  if (ago.days >= 30) return TxtMgr::Get("Prev_M", ago.days / 30);
  if (ago.days >= 7) return TxtMgr::Get("Prev_W", ago.days / 7);
  if (ago.days >= 1) return TxtMgr::Get("Prev_D", ago.days);
  if (ago.hours >= 1) return TxtMgr::Get("Prev_H", ago.hours);
  if (ago.minutes >= 5) return TxtMgr::Get("Prev_Min", ago.minutes);
  return TxtMgr::Get("Prev_Just_Now");
}

std::string Utilities::GetFPS() {
  const double dt = platform::Runtime::Instance().time().unscaledDeltaTime;
  return platform::text::Format("{0:0.} FPS", dt > 0 ? 1.0 / dt : 0.0);
}

double Utilities::GetReservedMemory(std::string& text) {
  return Megabytes(platform::Runtime::Instance().memory().TotalReservedBytes(), "RM: ", text);
}

double Utilities::GetAllocMemory(std::string& text) {
  return Megabytes(platform::Runtime::Instance().memory().TotalAllocatedBytes(), "AM: ", text);
}

double Utilities::GetUnusedReservedMemory(std::string& text) {
  return Megabytes(platform::Runtime::Instance().memory().UnusedReservedBytes(), "URM: ", text);
}

// ---- checks --------------------------------------------------------------------------------------------------

bool Utilities::IsLocalResidents(std::string_view number) {
  const std::u16string units = platform::text::ToUtf16(number);
  if (units.size() != 13) return false;
  const char16_t c = units[6];
  if (c >= u'0' && c <= u'9') return c < u'5' || c > u'8';
  // The number itself is personal data and stays out of the log.
  Debug::LogError("Invalide number type: the 7th character is not a digit");
  return true;
}

bool Utilities::IsValidResidentRegistrationNumber(std::string_view s_rrn) {
  if (!IsThirteenDigits(s_rrn)) return false;
  const int check = (11 - WeightedSum(s_rrn) % 11) % 10;
  return s_rrn[12] - '0' == check;
}

bool Utilities::IsValidForeignRegistrationNumber(std::string_view s_rrn) {
  if (!IsThirteenDigits(s_rrn)) return false;
  if (((s_rrn[7] - '0') * 10 + (s_rrn[8] - '0')) % 2 != 0) return false;
  const int check = ((11 - WeightedSum(s_rrn) % 11) % 10 + 2) % 10;
  return s_rrn[12] - '0' == check;
}

bool Utilities::IsValidEmailString(std::string_view email) {
  static const platform::Result<platform::text::Regex> kEmail =
      platform::text::Regex::Compile(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$)");
  return kEmail && kEmail->Search(email);
}

// ---- others --------------------------------------------------------------------------------------------------

std::string Utilities::GetShareLink(std::string_view strData) {
  try {
    const std::string a = platform::text::Format("https://{0}/?link={1}", TxtMgr::Get("dynamic_link_prefix"),
                                                 TxtMgr::Get("home_page_url"));
    const std::string b = platform::text::Format("/?fm_from%3Dshare%26data%3D{0}", strData);
    const std::string c =
        platform::text::Format("&apn={0}&isi={1}&ibi={0}", TxtMgr::Get("app_identifier"), TxtMgr::Get("isi_number"));
    return a + b + c;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Share Link Error:") + e.what());
    return std::string();
  }
}

void Utilities::RebuildUILayout(platform::RectTransform* rt) {
  if (rt) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

float Utilities::GetScrollPagingNormalizedPosition(int32_t reqItemCount, int32_t currentPage, int32_t listDataCount) {
  if (listDataCount == 0) return 0;
  const int64_t before = static_cast<int64_t>(reqItemCount) * (static_cast<int64_t>(currentPage) - 1);
  const float position = static_cast<float>(before) / static_cast<float>(listDataCount);
  return position > 0 ? position : 0;
}

void Utilities::SetAspectRatioFitter(platform::RawImage* img, platform::AspectRatioFitter::AspectMode mode, float v,
                                     platform::AspectRatioFitter* ratio) {
  using Mode = platform::AspectRatioFitter::AspectMode;
  if (!img || !img->texture || img->texture->width <= 0 || img->texture->height <= 0) return;
  img->SetNativeSize();
  platform::AspectRatioFitter* fitter =
      ratio ? ratio : img->gameObject().GetOrAddComponent<platform::AspectRatioFitter>();
  fitter->SetAspectMode(mode);
  fitter->SetAspectRatio(static_cast<float>(img->texture->width) / static_cast<float>(img->texture->height));
  platform::RectTransform& rt = img->transform();
  // The picture's own element now; the layout around it once at the end of the frame, however many pictures
  // arrive in it (a long list of them would otherwise be laid out again for each).
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  platform::LayoutRebuilder::MarkLayoutForRebuild(rt);
  if (mode == Mode::WidthControlsHeight) {
    rt.sizeDelta = {v, rt.rect().width};
  } else if (mode == Mode::HeightControlsWidth) {
    rt.sizeDelta = {rt.rect().width, v};
  } else {
    return;
  }
  // The fitter derives the other side from the one just set.
  fitter->SetLayout();
}

std::shared_ptr<const platform::Texture> Utilities::ResizeTexture(std::shared_ptr<const platform::Texture> source,
                                                                  float scaleFactor) {
  if (!source || scaleFactor == 1) return source;
  if (!(scaleFactor > 0)) {
    static const std::shared_ptr<const platform::Texture> kBlack = [] {
      platform::Texture t;
      t.name = "black";
      t.width = t.height = 4;
      t.pixels.assign(4 * 4 * 4, 0);
      for (size_t i = 3; i < t.pixels.size(); i += 4) t.pixels[i] = 255;
      return std::make_shared<const platform::Texture>(std::move(t));
    }();
    return kBlack;
  }
  return std::make_shared<const platform::Texture>(platform::ResizeTexture(*source, scaleFactor));
}

// ---- gallery -------------------------------------------------------------------------------------------------

void Utilities::ShowGallery(IGameUI* iUI, platform::RawImage* targetImage, std::function<void()> onFileSizeError,
                            OnImageLoaded onLoaded, std::function<void()> onPopupResult, int maxSize) {
  std::shared_ptr<platform::Gallery> gallery = GalleryOrLog();
  if (!gallery) {
    ForCaller(std::move(onLoaded))(std::string(), nullptr);
    return;
  }
  if (gallery->CheckImagePermission() == platform::GalleryPermission::Denied) {
    if (!iUI) return;
    if (UI::UI_Popup_Common_AB* popup = iUI->OpenPopupOnlyTitleNormal(TxtMgr::Get("Desc_Gallery_Permission_Denied"))) {
      auto answered = ForCaller(std::move(onPopupResult));
      popup->onResult = [answered](UI::ePopupResult) { answered(); };
    }
    return;
  }
  if (gallery->IsPickerBusy()) {
    ForCaller(std::move(onLoaded))(std::string(), nullptr);
    return;
  }
  PickImage(maxSize, targetImage, std::move(onFileSizeError), std::move(onLoaded));
}

void Utilities::PickImage(int maxSize, platform::RawImage* targetImage, std::function<void()> onFileSizeError,
                          OnImageLoaded onLoaded) {
  std::shared_ptr<platform::Gallery> gallery = GalleryOrLog();
  if (!gallery) {
    ForCaller(std::move(onLoaded))(std::string(), nullptr);
    return;
  }
  // Then() already drops the answer once the caller is gone. The open picker holds this continuation, so it
  // holds the gallery weakly.
  gallery->PickImage(kImageMime, "")
      .Then([weakGallery = std::weak_ptr(gallery), maxSize, targetImage,
             // The picker stays open across frames: the target's element may be gone when it answers.
             target = platform::ObjectRef(targetImage ? &targetImage->gameObject() : nullptr),
             onFileSizeError = std::move(onFileSizeError), onLoaded = std::move(onLoaded)](const std::string& path) {
        std::shared_ptr<platform::Gallery> gallery = weakGallery.lock();
        if (!gallery) return;
        if (path.empty()) {
          if (onLoaded) onLoaded(std::string(), nullptr);
          return;
        }
        // A pick that yields no picture still ends, as one without a picture: a caller waits for the answer.
        const std::optional<std::uintmax_t> size = FileSize(path);
        if (!size) {
          Debug::LogError("Gallery: cannot read " + path);
          if (onLoaded) onLoaded(std::string(), nullptr);
          return;
        }
        if (*size > static_cast<std::uintmax_t>(MAX_IMG_SIZE)) {
          if (onFileSizeError) onFileSizeError();
          return;
        }
        std::string why;
        std::optional<platform::Texture> texture = gallery->LoadImage(path, SizeLimit(maxSize), &why);
        if (!texture) {
          Debug::LogError("Gallery: " + why);
          if (onLoaded) onLoaded(std::string(), nullptr);
          return;
        }
        auto shown = std::make_shared<platform::Texture>(std::move(*texture));
        if (targetImage && target) targetImage->texture = shown;
        if (onLoaded) onLoaded(path, shown);
      });
}

void Utilities::ShowGallery_V2(IGameUI* iUI, std::function<void()> onFileSizeError, OnMediaLoaded onLoaded,
                               std::function<void()> /*onPopupResult: the refusal popup answers by itself*/,
                               int maxSize) {
  std::shared_ptr<platform::Gallery> gallery = GalleryOrLog();
  if (!gallery) {
    ForCaller(std::move(onLoaded))(std::string(), std::nullopt, platform::MediaKind::Image);
    return;
  }
  auto go = [gallery, iUI, ui = RefOf(iUI), maxSize, onFileSizeError = std::move(onFileSizeError),
             onLoaded = std::move(onLoaded)](platform::GalleryPermission permission) {
    if (permission != platform::GalleryPermission::Granted) {
      if (!iUI || !ui.Alive()) return;
      iUI->OpenPopupOnlyTitleYesOrNo(TxtMgr::Get("Desc_Gallery_Permission_Denied"), TxtMgr::Get("Btn_Permission_Allow"),
                                     TxtMgr::Get("Btn_Permission_Close"), [gallery, iUI, ui](UI::ePopupResult result) {
                                       if (result != UI::ePopupResult::Yes) return;
                                       if (gallery->CanOpenSettings()) {
                                         gallery->OpenSettings();
                                       } else if (ui.Alive()) {
                                         iUI->ShowToastMessage(TxtMgr::Get("Toast_Error_Device_Settings"),
                                                               kToastSeconds);
                                       }
                                     });
      return;
    }
    if (gallery->IsPickerBusy()) {
      if (onLoaded) onLoaded(std::string(), std::nullopt, platform::MediaKind::Image);
      return;
    }
    PickMedia(maxSize, onFileSizeError, onLoaded);
  };
  if (gallery->CheckImagePermission() == platform::GalleryPermission::Granted) {
    go(platform::GalleryPermission::Granted);
  } else {
    gallery->RequestImagePermission().Then(std::move(go));
  }
}

void Utilities::PickMedia(int maxSize, std::function<void()> onFileSizeError, OnMediaLoaded onLoaded) {
  std::shared_ptr<platform::Gallery> gallery = GalleryOrLog();
  if (!gallery) {
    ForCaller(std::move(onLoaded))(std::string(), std::nullopt, platform::MediaKind::Image);
    return;
  }
  gallery->PickImage(kImageMime, "")
      .Then([weakGallery = std::weak_ptr(gallery), maxSize, onFileSizeError = std::move(onFileSizeError),
             onLoaded = std::move(onLoaded)](const std::string& path) {
        std::shared_ptr<platform::Gallery> gallery = weakGallery.lock();
        if (!gallery) return;
        auto refuse = [&] {
          if (onFileSizeError) onFileSizeError();
        };
        if (path.empty()) {
          if (onLoaded) onLoaded(path, std::nullopt, platform::MediaKind::Image);
          return;
        }
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
          Debug::LogError("File not found at " + path);
          return;
        }
        const std::optional<std::uintmax_t> size = FileSize(path);
        if (!size) {
          Debug::LogError("Gallery: cannot read " + path);
          refuse();
          return;
        }
        // The kind comes from the file's first bytes and the limits from its size: a video is never read here.
        switch (const platform::MediaKind kind = gallery->GetMediaKind(path)) {
          case platform::MediaKind::Video:
            if (*size > static_cast<std::uintmax_t>(MAX_VIDEO_SIZE)) return refuse();
            if (onLoaded) onLoaded(path, std::nullopt, kind);
            return;
          case platform::MediaKind::Image: {
            if (*size > static_cast<std::uintmax_t>(MAX_IMG_SIZE)) return refuse();
            std::string why;
            std::optional<std::string> bytes = gallery->ScaledImageCopy(path, SizeLimit(maxSize), &why);
            if (!bytes) {
              Debug::LogError("Gallery: " + why);
              return refuse();
            }
            if (onLoaded) onLoaded(path, bytes, kind);
            return;
          }
          case platform::MediaKind::Other:
            Debug::LogError("Gallery: refused a file that is neither a picture nor a video: " + path);
            return refuse();
        }
      });
}
