#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/text/text_measurer.h"

namespace platform::text {

// Measures with the advances of a real scalable font, read by FreeType, hinted at each pixel size as a
// renderer would draw them. Advances and line heights are cached per font size, so text is measured
// from the font only once per character and size. Sizes above kMaxFontSize are measured at it.
class FontTextMeasurer : public TextMeasurer {
 public:
  static constexpr int kMaxFontSize = 4096;
  // The Debian package that brings the Korean fonts looked for.
  static constexpr const char* kKoreanFontPackage = "fonts-nanum";

  // Where the Korean fonts are installed, in the order they are tried.
  static const std::vector<std::filesystem::path>& KnownKoreanFonts();
  // The first of them present on this machine; empty when none is.
  static std::filesystem::path FindKoreanFont();

  // An error that says why when the file is missing, is no font FreeType reads, or is not scalable.
  static Result<std::unique_ptr<FontTextMeasurer>> Open(const std::filesystem::path& file);
  // The first Korean font found; when none is, the error names the package to install.
  static Result<std::unique_ptr<FontTextMeasurer>> OpenKoreanFont();

  ~FontTextMeasurer() override;
  FontTextMeasurer(const FontTextMeasurer&) = delete;
  FontTextMeasurer& operator=(const FontTextMeasurer&) = delete;

  const std::filesystem::path& file() const;
  float Advance(char32_t codePoint, int fontSize) override;
  float LineHeight(int fontSize) override;

 private:
  struct Impl;
  explicit FontTextMeasurer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::text
