// Reading arbitrary bytes as a content source table: refused with a content error or read into lines and cells,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content_builder/content_error.h"
#include "content_builder/tsv_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const content::TsvFile file = content::TsvFile::Parse(text, "fuzz.tsv");
    for (const content::TsvFile::Line& line : file.lines()) {
      (void)file.Where(line);
      (void)content::TsvFile::Cells(line.text);
    }
  } catch (const content::ContentError&) {
  }
  return 0;
}
