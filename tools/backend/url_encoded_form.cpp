/*
 * Converts form fields to an application/x-www-form-urlencoded body and back. Parse splits a body
 * at its separators before Decode touches the pieces, so an escaped & or = stays part of a name or
 * value. Encode writes a space as %20, while Decode also takes a plus sign for one.
 */
#include "backend/url_encoded_form.h"

namespace backend {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

// Never fails: a percent sign without two hex digits after it is kept as it stands, so "%4" stays
// "%4" while "%41" becomes "A".
std::string UrlEncodedForm::Decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Keeps order and duplicates and skips empty pairs: "a&&b=1=2" gives a with an empty value and b
// with "1=2".
FormFields UrlEncodedForm::Parse(std::string_view body) {
  FormFields fields;
  size_t start = 0;
  while (start <= body.size()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view pair = body.substr(start, end - start);
    if (!pair.empty()) {
      size_t equals = pair.find('=');
      if (equals == std::string_view::npos) {
        fields.emplace_back(Decode(pair), std::string());
      } else {
        fields.emplace_back(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
      }
    }
    start = end + 1;
  }
  return fields;
}

std::string UrlEncodedForm::Encode(const FormFields& fields) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  auto append = [&](const std::string& text) {
    // Unsigned, so that the shift gives an index from 0 to 15 for UTF-8 bytes too: 0xEC becomes
    // %EC.
    for (unsigned char c : text) {
      if (Unreserved(c)) {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
  };
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    append(name);
    out += '=';
    append(value);
  }
  return out;
}

}  // namespace backend
