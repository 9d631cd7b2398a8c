#include "backend/server/url_encoded_form.h"

#include "platform/text/percent_decode.h"

namespace backend {
namespace {

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string UrlEncodedForm::Decode(std::string_view text) { return platform::text::PercentDecode(text); }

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
