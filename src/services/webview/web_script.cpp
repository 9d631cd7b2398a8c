#include "services/webview/web_script.h"

#include <algorithm>

#include "platform/log/debug.h"

namespace {

// U+2028 and U+2029 in UTF-8: line terminators inside a script's string literals.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits from at, at least one; at moves past them.
bool Digits(std::string_view text, size_t& at) {
  const size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at > start;
}

}  // namespace

std::string WebScript::Escape(std::string_view text, Quote quote) {
  const char q = static_cast<char>(quote);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const std::string_view rest = text.substr(i);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == q) {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (rest.starts_with(kLineSeparator)) {
      out += "\\u2028";
      i += kLineSeparator.size() - 1;
    } else if (rest.starts_with(kParagraphSeparator)) {
      out += "\\u2029";
      i += kParagraphSeparator.size() - 1;
    } else if (quote == Quote::Back && rest.starts_with("${")) {
      out += "\\${";
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

bool WebScript::IsNumber(std::string_view value) {
  size_t at = 0;
  if (at < value.size() && value[at] == '-') ++at;
  if (!Digits(value, at)) return false;
  if (at < value.size() && value[at] == '.') {
    ++at;
    if (!Digits(value, at)) return false;
  }
  if (at < value.size() && (value[at] == 'e' || value[at] == 'E')) {
    ++at;
    if (at < value.size() && (value[at] == '+' || value[at] == '-')) ++at;
    if (!Digits(value, at)) return false;
  }
  return at == value.size();
}

WebScript::Arg WebScript::Quoted(std::string_view text, Quote quote) {
  const char q = static_cast<char>(quote);
  return Arg(q + Escape(text, quote) + q);
}

WebScript::Arg WebScript::Unquoted(std::string_view value, std::initializer_list<std::string_view> words) {
  if (IsNumber(value) || std::find(words.begin(), words.end(), value) != words.end()) return Arg(std::string(value));
  return Arg(std::nullopt);
}

std::optional<std::string> WebScript::Call(std::string_view function, std::initializer_list<Arg> args) {
  std::string script(function);
  script += '(';
  bool first = true;
  for (const Arg& arg : args) {
    if (arg.refused()) {
      // The value itself is not logged: it is the app's data, maybe the user's.
      Debug::LogError("WebScript: an argument of " + std::string(function) + " is no number or allowed word; not run");
      return std::nullopt;
    }
    if (!first) script += ", ";
    script += arg.literal();
    first = false;
  }
  script += ')';
  return script;
}
