/*
 * Turns the markup of a chapter into markup that can be put inside a page. One pass copies text
 * with its special characters escaped and writes each allowed tag anew from its name, so no
 * attribute survives but a picture's web address. A stack of open tags keeps the result balanced
 * whatever the input looks like. ReadTag decides what counts as a tag; whatever it turns down
 * becomes text.
 */
#include "backend/pages/chapter_markup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "backend/pages/web_page_templates.h"

namespace backend {
namespace {

// The tags the editor writes. Pictures and rules stand alone.
constexpr std::array<std::string_view, 17> kAllowed = {"p",  "br",         "b",    "strong", "i",     "em",
                                                       "u",  "s",          "span", "div",    "h1",    "h2",
                                                       "h3", "blockquote", "hr",   "img",    "strike"};
// These are also in the list above, and are never put on the stack of open tags since they have no
// closing tag.
constexpr std::array<std::string_view, 3> kEmpty = {"br", "hr", "img"};
// Tags whose inside is no text for a reader: dropped with all they hold.
constexpr std::array<std::string_view, 10> kDroppedWhole = {"script",   "style",    "iframe",   "object", "embed",
                                                            "noscript", "template", "textarea", "title",  "xmp"};

// Compares exactly, so names have to be lowered first, as ReadTag does.
template <size_t N>
bool In(const std::array<std::string_view, N>& set, std::string_view name) {
  return std::find(set.begin(), set.end(), name) != set.end();
}

// Works byte by byte and keeps the length, so a position found in the lowered copy is valid in the
// original. The unsigned char matters for Korean text, whose bytes may be negative as plain char,
// which tolower does not accept.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// The length of a character reference at the start of `text` ("&amp;", "&#44032;", "&#xAC00;"), or 0.
size_t ReferenceLength(std::string_view text) {
  // The shortest reference, such as "&a;", has three characters; this also makes text[1] valid
  // below.
  if (text.size() < 3 || text[0] != '&') return 0;
  size_t i = 1;
  if (text[i] == '#') {
    ++i;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    const size_t start = i;
    // At most eight digits are taken, so a longer number finds no ';' next and is no reference.
    // For "&#44032;" the digits run from 2 to 6, the ';' is at 7 and the length is 8.
    while (
        i < text.size() && i - start < 8 &&
        (hex ? std::isxdigit(static_cast<unsigned char>(text[i])) : std::isdigit(static_cast<unsigned char>(text[i]))))
      ++i;
    if (i == start) return 0;
  } else {
    while (i < text.size() && i < 32 && std::isalnum(static_cast<unsigned char>(text[i]))) ++i;
    if (i == 1) return 0;
  }
  return i < text.size() && text[i] == ';' ? i + 1 : 0;
}

// A reference already in the text is copied as it is: escaping its '&' again would show readers
// "&amp;" where the writer meant "&". An '&' that starts no reference is escaped like any other
// character.
void AppendText(std::string& out, std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      if (size_t n = ReferenceLength(text.substr(i))) {
        out.append(text.substr(i, n));
        i += n;
        continue;
      }
    }
    out += WebPageTemplates::EscapeHtml(text.substr(i, 1));
    ++i;
  }
}

// An http(s) address, and nothing a script or a page could be made of.
bool IsWebAddress(std::string_view url) {
  const std::string lower = Lower(url);
  if (!lower.starts_with("https://") && !lower.starts_with("http://")) return false;
  // Bytes above 0x7f pass, so addresses with unescaped Korean letters are kept; spaces, line
  // breaks and other control characters are not.
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

struct Tag {
  std::string name;
  bool closing = false;
  std::string src;  // a picture's address when it is one
  size_t end = 0;   // just past the '>'
};

// The tag starting at `at` ('<'), or nothing when there is none there (the '<' is then text).
bool ReadTag(std::string_view text, size_t at, Tag& tag) {
  size_t i = at + 1;
  if (i < text.size() && text[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const size_t nameStart = i;
  while (i < text.size() && IsNameChar(text[i])) ++i;
  // A name starts with a letter, so "<3" and "a < b" stay text.
  if (i == nameStart || !std::isalpha(static_cast<unsigned char>(text[nameStart]))) return false;
  tag.name = Lower(text.substr(nameStart, i - nameStart));
  // The attributes, as a browser reads them: quoted values may hold '>'.
  while (i < text.size() && text[i] != '>') {
    if (IsSpace(text[i]) || text[i] == '/') {
      ++i;
      continue;
    }
    const size_t attrStart = i;
    while (i < text.size() && !IsSpace(text[i]) && text[i] != '=' && text[i] != '>' && text[i] != '/') ++i;
    const std::string attr = Lower(text.substr(attrStart, i - attrStart));
    while (i < text.size() && IsSpace(text[i])) ++i;
    std::string value;
    if (i < text.size() && text[i] == '=') {
      ++i;
      while (i < text.size() && IsSpace(text[i])) ++i;
      if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
        const char quote = text[i++];
        const size_t close = text.find(quote, i);
        // A quote that is never closed makes the whole thing text, since no '>' after it can be
        // trusted to end the tag.
        if (close == std::string_view::npos) return false;
        value = text.substr(i, close - i);
        i = close + 1;
      } else {
        const size_t valueStart = i;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != '>') ++i;
        value = text.substr(valueStart, i - valueStart);
      }
    }
    // The first src that is not empty wins over later ones.
    if (attr == "src" && tag.src.empty()) tag.src = value;
    if (attr.empty() && i == attrStart) ++i;  // a stray character; never stand still
  }
  if (i >= text.size()) return false;
  tag.end = i + 1;
  return true;
}

}  // namespace

// Empty content gives an empty string. Text inside a tag that is not allowed is kept; only the tag
// goes.
std::string ReaderMarkup(std::string_view content) {
  std::string out;
  out.reserve(content.size() + content.size() / 8);
  std::vector<std::string> open;
  size_t i = 0;
  while (i < content.size()) {
    const size_t lt = content.find('<', i);
    AppendText(out, content.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i));
    if (lt == std::string_view::npos) break;
    i = lt;
    if (content.substr(i).starts_with("<!--")) {
      const size_t close = content.find("-->", i + 4);
      // A comment without an end swallows the rest of the content.
      i = close == std::string_view::npos ? content.size() : close + 3;
      continue;
    }
    if (content.substr(i).starts_with("<!") || content.substr(i).starts_with("<?")) {
      const size_t close = content.find('>', i);
      i = close == std::string_view::npos ? content.size() : close + 1;
      continue;
    }
    Tag tag;
    if (!ReadTag(content, i, tag)) {
      // Only the '<' is consumed, so what follows is read again as ordinary content: "<3" becomes
      // "&lt;3".
      out += "&lt;";
      ++i;
      continue;
    }
    i = tag.end;
    if (!tag.closing && In(kDroppedWhole, tag.name)) {
      // Up to its own closing tag, or the end when it has none.
      const std::string lower = Lower(content.substr(i));
      // The closing tag is searched in lower case, so "</SCRIPT>" ends "<script>". Nothing in
      // between is read as a tag.
      const size_t close = lower.find("</" + tag.name);
      if (close == std::string::npos) break;
      const size_t gt = lower.find('>', close);
      // Positions here count from i. In "<script>a</script>b", i is 8 and gt is 9, so reading goes
      // on at 18, the "b".
      i = gt == std::string::npos ? content.size() : i + gt + 1;
      continue;
    }
    if (!In(kAllowed, tag.name)) continue;
    if (In(kEmpty, tag.name)) {
      if (tag.closing) continue;
      if (tag.name == "img") {
        // A picture without a usable address is dropped altogether.
        if (!IsWebAddress(tag.src)) continue;
        out += "<img src=\"" + WebPageTemplates::EscapeHtml(tag.src) + "\" alt=\"\">";
      } else {
        out += "<" + tag.name + ">";
      }
      continue;
    }
    if (!tag.closing) {
      out += "<" + tag.name + ">";
      open.push_back(tag.name);
      continue;
    }
    // A closing tag closes what was opened after its own opening; one never opened is dropped.
    auto it = std::find(open.rbegin(), open.rend(), tag.name);
    if (it == open.rend()) continue;
    // The number of tags that stay open. For "<b><i>x</b>" the stack is b, i; the match is b, so
    // keep is 0 and the output ends in "</i></b>". Searching from the back picks the innermost of
    // several equal tags.
    const size_t keep = static_cast<size_t>(open.rend() - it) - 1;
    while (open.size() > keep) {
      out += "</" + open.back() + ">";
      open.pop_back();
    }
  }
  // Closes what the content left open, innermost first, so its formatting cannot run on into the
  // page around it.
  while (!open.empty()) {
    out += "</" + open.back() + ">";
    open.pop_back();
  }
  return out;
}

}  // namespace backend
