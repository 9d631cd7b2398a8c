#include "platform/json/json_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "platform/json/accepting_sax.h"
#include "platform/text/utf16.h"

namespace msg {

namespace {

using nlohmann::json;

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view what) { throw Unreadable(std::string(what)); }

int64_t ToInteger(const json& j, std::string_view name) {
  // Asked first: the parser counts an unsigned number as an integer too, and one past the signed range would wrap.
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Fail("number out of range");
    return static_cast<int64_t>(u);
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_float()) {
    double d = j.get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9.2e18) Fail("not a whole number");
    return static_cast<int64_t>(d);
  }
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    size_t used = 0;
    try {
      int64_t v = std::stoll(s, &used);
      if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
  }
  Fail(std::string("field ") + std::string(name) + " is not a number");
}

double ToDouble(const json& j, std::string_view name) {
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) {
    const std::string& s = j.get_ref<const std::string&>();
    size_t used = 0;
    try {
      double v = std::stod(s, &used);
      if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
  }
  Fail(std::string("field ") + std::string(name) + " is not a number");
}

// A JSON text already checked to be well formed, read in place: no document is built, each value is found by
// skipping over the text and read straight into its field, so reading takes little beyond the records it fills.
// The records an array makes are counted against a budget in proportion to the text, since a row of two bytes
// ("{}") can make a record of hundreds.
class Text {
 public:
  explicit Text(std::string_view text)
      : t_(text), budget_(std::max(kRecordBytesPerTextByte * text.size(), kLeastRecordBudget)) {}

  char At(size_t i) const { return i < t_.size() ? t_[i] : '\0'; }

  size_t SkipSpace(size_t i) const {
    while (i < t_.size() && (t_[i] == ' ' || t_[i] == '\t' || t_[i] == '\n' || t_[i] == '\r')) ++i;
    return i;
  }

  // The position after the string whose opening quote is at i.
  size_t SkipString(size_t i) const {
    for (++i;; ++i) {
      i = t_.find_first_of("\"\\", i);
      if (t_[i] == '"') return i + 1;
      ++i;  // past the escaped character
    }
  }

  // The position after the value that starts at i; containers are crossed without recursion.
  size_t SkipValue(size_t i) const {
    size_t depth = 0;
    do {
      const char c = t_[i];
      if (c == '"') {
        i = SkipString(i);
      } else if (c == '{' || c == '[') {
        ++depth;
        ++i;
      } else if (c == '}' || c == ']') {
        --depth;
        ++i;
      } else if (c == ',' || c == ':' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++i;
      } else {
        while (i < t_.size() && !IsDelimiter(t_[i])) ++i;
      }
    } while (depth > 0);
    return i;
  }

  // Calls each(key, at) for every member of the object at i, the key as written (escapes left in).
  template <class Each>
  void ForEachMember(size_t i, Each each) const {
    i = SkipSpace(i + 1);
    if (t_[i] == '}') return;
    for (;;) {
      const size_t keyEnd = SkipString(i);
      const std::string_view key = t_.substr(i + 1, keyEnd - i - 2);
      const size_t at = SkipSpace(SkipSpace(keyEnd) + 1);
      i = SkipSpace(SkipValue(at));
      each(key, at);
      if (t_[i] == '}') return;
      i = SkipSpace(i + 1);
    }
  }

  // Calls each(at) for every element of the array at i.
  template <class Each>
  void ForEachElement(size_t i, Each each) const {
    i = SkipSpace(i + 1);
    if (t_[i] == ']') return;
    for (;;) {
      const size_t at = i;
      i = SkipSpace(SkipValue(at));
      each(at);
      if (t_[i] == ']') return;
      i = SkipSpace(i + 1);
    }
  }

  // The number or literal at i, as written.
  std::string_view Token(size_t i) const {
    size_t end = i;
    while (end < t_.size() && !IsDelimiter(t_[end])) ++end;
    return t_.substr(i, end - i);
  }

  // The text of the string at i with its escapes decoded.
  std::string String(size_t i) const { return Unescape(t_.substr(i + 1, SkipString(i) - i - 2)); }

  static std::string Unescape(std::string_view raw) {
    if (raw.find('\\') == std::string_view::npos) return std::string(raw);
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '\\') {
        out += raw[i];
        continue;
      }
      const char e = raw[++i];
      switch (e) {
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          uint32_t code = Hex(raw.substr(i + 1, 4));
          i += 4;
          if (code >= 0xD800 && code <= 0xDBFF) {  // a checked text pairs it with a low surrogate
            code = 0x10000 + ((code - 0xD800) << 10) + (Hex(raw.substr(i + 3, 4)) - 0xDC00);
            i += 6;
          }
          platform::text::AppendUtf8(out, code);
          break;
        }
        default:
          out += e;  // '"', '\\', '/'
      }
    }
    return out;
  }

  // Counts n records of the given size against the budget.
  void Spend(size_t n, size_t bytes) {
    if (bytes && n > (budget_ - spent_) / bytes) Fail("the reply's records would take too much memory");
    spent_ += n * bytes;
  }

  // Nested records are read by recursion; a record type that holds itself cannot take the stack.
  struct Level {
    explicit Level(Text& text) : t(text) {
      if (++t.depth_ > kMaxRecordDepth) Fail("the reply is nested too deeply");
    }
    ~Level() { --t.depth_; }
    Text& t;
  };

 private:
  static constexpr size_t kRecordBytesPerTextByte = 8;
  static constexpr size_t kLeastRecordBudget = size_t{1} << 20;
  static constexpr int kMaxRecordDepth = 64;

  static bool IsDelimiter(char c) {
    return c == ',' || c == ']' || c == '}' || c == ':' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
  }
  static uint32_t Hex(std::string_view four) {
    uint32_t v = 0;
    for (char c : four) v = v * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return v;
  }

  std::string_view t_;
  size_t budget_;
  size_t spent_ = 0;
  int depth_ = 0;
};

// Checks that a text is JSON without building a document, keeping the parser's reason when it is not.
void Check(std::string_view text) {
  AcceptingSax checker;
  if (!json::sax_parse(text, &checker)) Fail(checker.error.empty() ? "the reply is not JSON" : checker.error);
}

// Where the object a text holds starts; unreadable when the text is not JSON or holds anything else.
size_t TheObject(Text& checked, std::string_view text) {
  Check(text);
  const size_t at = checked.SkipSpace(0);
  if (checked.At(at) != '{') Fail("the reply is not a JSON object");
  return at;
}

// Reads one JSON value into whatever field it is handed.
class ValueReader final : public FieldVisitor {
 public:
  ValueReader(Text& text, size_t at) : t_(text), at_(at) {}

  void Field(std::string_view name, int32_t& v) override {
    int64_t x = Integer(name);
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) Fail("number out of range");
    v = static_cast<int32_t>(x);
  }
  void Field(std::string_view name, int64_t& v) override { v = Integer(name); }
  void Field(std::string_view name, bool& v) override {
    const json& j = Scalar();
    if (j.is_boolean())
      v = j.get<bool>();
    else if (j.is_number_integer() || j.is_number_unsigned())
      v = j.get<int64_t>() != 0;
    else if (j.is_string() && (j == "true" || j == "false"))
      v = j == "true";
    else
      Fail(std::string("field ") + std::string(name) + " is not a flag");
  }
  void Field(std::string_view name, double& v) override { v = ToDouble(Scalar(), name); }
  void Field(std::string_view name, float& v) override { v = static_cast<float>(ToDouble(Scalar(), name)); }
  void Field(std::string_view name, std::string& v) override {
    const char c = t_.At(at_);
    if (c == '"') {
      v = t_.String(at_);
      return;
    }
    const json& j = Scalar();
    if (j.is_null())
      v.clear();
    else if (j.is_number() || j.is_boolean())
      v = j.dump();
    else
      Fail(std::string("field ") + std::string(name) + " is not a text");
  }
  void Field(std::string_view name, Record& v) override;
  void Field(std::string_view name, ArrayField& v) override {
    const char c = t_.At(at_);
    if (c == 'n') return;
    if (c != '[') Fail(std::string("field ") + std::string(name) + " is not an array");
    size_t count = 0;
    t_.ForEachElement(at_, [&](size_t) { ++count; });
    t_.Spend(count, v.ElementBytes());
    // Grown as its elements are read, so the array never holds more than was read; its room is taken once.
    v.Resize(0);
    v.Reserve(count);
    size_t i = 0;
    t_.ForEachElement(at_, [&](size_t at) {
      v.Resize(i + 1);
      ValueReader element(t_, at);
      v.VisitElement(i, element);
      ++i;
    });
  }
  bool Reads() const override { return true; }

 private:
  // A whole number written plainly is read in place; any other value goes through the parser's own reading.
  int64_t Integer(std::string_view name) {
    const std::string_view token = t_.At(at_) == '"' ? std::string_view() : t_.Token(at_);
    int64_t x = 0;
    if (!token.empty() && token.find_first_of(".eE") == std::string_view::npos) {
      auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), x);
      if (ec == std::errc() && end == token.data() + token.size()) return x;
    }
    return ToInteger(Scalar(), name);
  }
  const json& Scalar() {
    if (!scalar_.is_discarded()) return scalar_;
    const char c = t_.At(at_);
    if (c == '"')
      scalar_ = t_.String(at_);
    else if (c == '{' || c == '[')
      scalar_ = c == '{' ? json::object() : json::array();  // only its kind is asked
    else
      scalar_ = json::parse(t_.Token(at_));
    return scalar_;
  }

  Text& t_;
  size_t at_;
  json scalar_ = json::value_t::discarded;
};

// Reads the members of a JSON object into a record's fields by name. The record's field names are taken first,
// so that one pass over the object finds each field's value (the last, when a key repeats).
class ObjectReader final : public FieldVisitor {
 public:
  ObjectReader(Text& text, size_t at, Record& record) : t_(text) {
    struct Names final : FieldVisitor {
      std::vector<std::string_view>& out;
      explicit Names(std::vector<std::string_view>& o) : out(o) {}
      void Field(std::string_view n, int32_t&) override { out.push_back(n); }
      void Field(std::string_view n, int64_t&) override { out.push_back(n); }
      void Field(std::string_view n, bool&) override { out.push_back(n); }
      void Field(std::string_view n, double&) override { out.push_back(n); }
      void Field(std::string_view n, float&) override { out.push_back(n); }
      void Field(std::string_view n, std::string&) override { out.push_back(n); }
      void Field(std::string_view n, Record&) override { out.push_back(n); }
      void Field(std::string_view n, ArrayField&) override { out.push_back(n); }
    } names(names_);
    record.VisitFields(names);
    found_.assign(names_.size(), kAbsent);
    size_t cursor = 0;
    t_.ForEachMember(at, [&](std::string_view key, size_t value) {
      const bool escaped = key.find('\\') != std::string_view::npos;
      const std::string decoded = escaped ? Text::Unescape(key) : std::string();
      const std::string_view plain = escaped ? std::string_view(decoded) : key;
      // Members mostly come in the order of the fields, so the search starts after the last one found.
      for (size_t n = 0; n < names_.size(); ++n) {
        const size_t i = (cursor + n) % names_.size();
        if (names_[i] != plain) continue;
        found_[i] = value;
        cursor = i + 1;
        break;
      }
    });
  }

  void Field(std::string_view name, int32_t& v) override { Read(name, v); }
  void Field(std::string_view name, int64_t& v) override { Read(name, v); }
  void Field(std::string_view name, bool& v) override { Read(name, v); }
  void Field(std::string_view name, double& v) override { Read(name, v); }
  void Field(std::string_view name, float& v) override { Read(name, v); }
  void Field(std::string_view name, std::string& v) override { Read(name, v); }
  void Field(std::string_view name, Record& v) override { Read(name, v); }
  void Field(std::string_view name, ArrayField& v) override { Read(name, v); }
  bool Reads() const override { return true; }

 private:
  static constexpr size_t kAbsent = std::numeric_limits<size_t>::max();

  // The fields come in the order their names were taken; a record that names them otherwise is looked up.
  template <class T>
  void Read(std::string_view name, T& v) {
    size_t i = next_ < names_.size() && names_[next_] == name
                   ? next_
                   : static_cast<size_t>(std::find(names_.begin(), names_.end(), name) - names_.begin());
    next_ = i + 1;
    if (i >= names_.size()) return;
    size_t at = found_[i];
    // A record that names a field twice has its value noted at one of the two places.
    for (size_t k = 0; at == kAbsent && k < names_.size(); ++k)
      if (names_[k] == name) at = found_[k];
    if (at == kAbsent) return;
    ValueReader value(t_, at);
    value.Field(name, v);
  }

  Text& t_;
  std::vector<std::string_view> names_;
  std::vector<size_t> found_;
  size_t next_ = 0;
};

void ValueReader::Field(std::string_view name, Record& v) {
  const char c = t_.At(at_);
  if (c == 'n') return;
  if (c != '{') Fail(std::string("field ") + std::string(name) + " is not an object");
  Text::Level level(t_);
  ObjectReader reader(t_, at_, v);
  v.VisitFields(reader);
}

class ObjectWriter final : public FieldVisitor {
 public:
  ObjectWriter(nlohmann::ordered_json& out, EmptyText emptyText) : out_(out), emptyText_(emptyText) {}
  void Field(std::string_view name, int32_t& v) override { Put(name, v); }
  void Field(std::string_view name, int64_t& v) override { Put(name, v); }
  void Field(std::string_view name, bool& v) override { Put(name, v); }
  void Field(std::string_view name, double& v) override { Put(name, v); }
  void Field(std::string_view name, float& v) override { Put(name, v); }
  void Field(std::string_view name, std::string& v) override {
    if (v.empty() && emptyText_ == EmptyText::AsNull)
      Put(name, nullptr);
    else
      Put(name, v);
  }
  void Field(std::string_view name, Record& v) override {
    nlohmann::ordered_json sub = nlohmann::ordered_json::object();
    ObjectWriter w(sub, emptyText_);
    v.VisitFields(w);
    Put(name, sub);
  }
  void Field(std::string_view name, ArrayField& v) override {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (size_t i = 0; i < v.Size(); ++i) {
      nlohmann::ordered_json holder = nlohmann::ordered_json::object();
      ObjectWriter w(holder, emptyText_);
      v.VisitElement(i, w);
      arr.push_back(holder.contains("") ? holder[""] : holder);
    }
    Put(name, arr);
  }

 private:
  template <class T>
  void Put(std::string_view name, const T& v) {
    out_[std::string(name)] = v;
  }
  nlohmann::ordered_json& out_;
  EmptyText emptyText_;
};

}  // namespace

platform::Result<void> ReadJson(std::string_view text, Record& into, std::string_view required) {
  try {
    Text checked(text);
    const size_t at = TheObject(checked, text);
    if (!required.empty()) {
      bool held = false;
      checked.ForEachMember(at, [&](std::string_view key, size_t value) {
        if (checked.At(value) == '{' && Text::Unescape(key) == required) held = true;
      });
      if (!held) Fail("the reply holds no " + std::string(required));
    }
    ValueReader top(checked, at);
    top.Field("", into);
    return platform::Done{};
  } catch (const std::exception& e) {
    return platform::Fail(e.what());
  }
}

platform::Result<std::map<std::string, std::string>> ReadFlatMap(std::string_view text) {
  try {
    Text checked(text);
    const size_t at = TheObject(checked, text);
    std::map<std::string, std::string> out;
    checked.ForEachMember(at, [&](std::string_view key, size_t value) {
      const char c = checked.At(value);
      if (c != '"' && c != 'n') Fail("value of " + Text::Unescape(key) + " is not a text");
      out[Text::Unescape(key)] = c == 'n' ? std::string() : checked.String(value);
    });
    return out;
  } catch (const std::exception& e) {
    return platform::Fail(e.what());
  }
}

std::string WriteJson(Record& record, EmptyText emptyText) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  ObjectWriter w(out, emptyText);
  record.VisitFields(w);
  return out.dump();
}

}  // namespace msg
