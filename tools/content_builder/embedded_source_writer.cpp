#include "content_builder/embedded_source_writer.h"

#include <cstdio>

namespace content {
namespace {

constexpr int kBytesPerLine = 16;

// A C++ string literal of the text; anything but plain printable ASCII is written as an octal escape, so
// the source is ASCII whatever the name holds.
std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F && c != '?') {  // '?' could start a trigraph in old compilers
      out += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      out += escape;
    }
  }
  return out + "\"";
}

}  // namespace

void EmbeddedSourceWriter::Add(std::string name, std::string kind, std::string bytes) {
  items_.push_back({std::move(name), std::move(kind), std::move(bytes)});
}

std::string EmbeddedSourceWriter::Finish() const {
  std::string out =
      "// Written by lumendeck-content from fixtures/content; edit the sources there, not this file.\n"
      "#include \"content/assets/embedded_assets.h\"\n\n"
      "namespace embedded_assets {\n"
      "namespace {\n\n";
  for (size_t i = 0; i < items_.size(); ++i) {
    const std::string& bytes = items_[i].bytes;
    out += "// " + std::to_string(bytes.size()) + " bytes\n";
    // An array cannot be empty; the size in the table says how many bytes count.
    out += "const unsigned char kBytes" + std::to_string(i) + "[" + std::to_string(bytes.empty() ? 1 : bytes.size()) +
           "] = {";
    if (bytes.empty()) out += "0";
    for (size_t k = 0; k < bytes.size(); ++k) {
      out += k % kBytesPerLine == 0 ? "\n    " : " ";
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02x,", static_cast<unsigned char>(bytes[k]));
      out += hex;
    }
    out += "\n};\n\n";
  }
  out += "}  // namespace\n\n";
  // The table needs one element even without assets; kCount says how many are real.
  out += "const Item kItems[" + std::to_string(items_.empty() ? 1 : items_.size()) + "] = {\n";
  if (items_.empty()) out += "    {\"\", \"\", nullptr, 0},\n";
  for (size_t i = 0; i < items_.size(); ++i) {
    out += "    {" + Literal(items_[i].name) + ", " + Literal(items_[i].kind) + ", kBytes" + std::to_string(i) + ", " +
           std::to_string(items_[i].bytes.size()) + "ul},\n";
  }
  out += "};\n";
  out += "const unsigned long kCount = " + std::to_string(items_.size()) + ";\n\n";
  out += "}  // namespace embedded_assets\n";
  return out;
}

}  // namespace content
