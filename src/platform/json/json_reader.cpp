#include "platform/json/json_reader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace msg {

namespace {

using nlohmann::json;

struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(std::string_view what) { throw Unreadable(std::string(what)); }

int64_t ToInteger(const json& j, std::string_view name) {
  if (j.is_number_integer()) return j.get<int64_t>();
  if (j.is_number_unsigned()) {
    auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) Fail("number out of range");
    return static_cast<int64_t>(u);
  }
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

// Reads one JSON value into whatever field it is handed.
class ValueReader final : public FieldVisitor {
 public:
  explicit ValueReader(const json& j) : j_(j) {}

  void Field(std::string_view name, int32_t& v) override {
    int64_t x = ToInteger(j_, name);
    if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) Fail("number out of range");
    v = static_cast<int32_t>(x);
  }
  void Field(std::string_view name, int64_t& v) override { v = ToInteger(j_, name); }
  void Field(std::string_view name, bool& v) override {
    if (j_.is_boolean())
      v = j_.get<bool>();
    else if (j_.is_number_integer() || j_.is_number_unsigned())
      v = j_.get<int64_t>() != 0;
    else if (j_.is_string() && (j_ == "true" || j_ == "false"))
      v = j_ == "true";
    else
      Fail(std::string("field ") + std::string(name) + " is not a flag");
  }
  void Field(std::string_view name, double& v) override { v = ToDouble(j_, name); }
  void Field(std::string_view name, float& v) override { v = static_cast<float>(ToDouble(j_, name)); }
  void Field(std::string_view name, std::string& v) override {
    if (j_.is_null())
      v.clear();
    else if (j_.is_string())
      v = j_.get<std::string>();
    else if (j_.is_number() || j_.is_boolean())
      v = j_.dump();
    else
      Fail(std::string("field ") + std::string(name) + " is not a text");
  }
  void Field(std::string_view name, Record& v) override;
  void Field(std::string_view name, ArrayField& v) override {
    if (j_.is_null()) return;
    if (!j_.is_array()) Fail(std::string("field ") + std::string(name) + " is not an array");
    // Grown as its elements are read, so a count the document claims never sizes anything up front.
    v.Resize(0);
    size_t i = 0;
    for (const json& item : j_) {
      v.Resize(i + 1);
      ValueReader element(item);
      v.VisitElement(i, element);
      ++i;
    }
  }
  bool Reads() const override { return true; }

 private:
  const json& j_;
};

// Reads the members of a JSON object into a record's fields by name.
class ObjectReader final : public FieldVisitor {
 public:
  explicit ObjectReader(const json& object) : o_(object) {}

  template <class T>
  void Read(std::string_view name, T& v) {
    auto it = o_.find(std::string(name));
    if (it == o_.end()) return;
    ValueReader value(*it);
    value.Field(name, v);
  }
  void Field(std::string_view name, int32_t& v) override { ReadNumber(name, v); }
  void Field(std::string_view name, int64_t& v) override { ReadNumber(name, v); }
  void Field(std::string_view name, bool& v) override { ReadNumber(name, v); }
  void Field(std::string_view name, double& v) override { ReadNumber(name, v); }
  void Field(std::string_view name, float& v) override { ReadNumber(name, v); }
  void Field(std::string_view name, std::string& v) override { Read(name, v); }
  void Field(std::string_view name, Record& v) override { Read(name, v); }
  void Field(std::string_view name, ArrayField& v) override { Read(name, v); }
  bool Reads() const override { return true; }

 private:
  // A null number reads as unreadable, as the reflecting reader of the original client did.
  template <class T>
  void ReadNumber(std::string_view name, T& v) {
    Read(name, v);
  }
  const json& o_;
};

void ValueReader::Field(std::string_view name, Record& v) {
  if (j_.is_null()) return;
  if (!j_.is_object()) Fail(std::string("field ") + std::string(name) + " is not an object");
  ObjectReader reader(j_);
  v.VisitFields(reader);
}

class ObjectWriter final : public FieldVisitor {
 public:
  explicit ObjectWriter(nlohmann::ordered_json& out) : out_(out) {}
  void Field(std::string_view name, int32_t& v) override { Put(name, v); }
  void Field(std::string_view name, int64_t& v) override { Put(name, v); }
  void Field(std::string_view name, bool& v) override { Put(name, v); }
  void Field(std::string_view name, double& v) override { Put(name, v); }
  void Field(std::string_view name, float& v) override { Put(name, v); }
  void Field(std::string_view name, std::string& v) override { Put(name, v); }
  void Field(std::string_view name, Record& v) override {
    nlohmann::ordered_json sub = nlohmann::ordered_json::object();
    ObjectWriter w(sub);
    v.VisitFields(w);
    Put(name, sub);
  }
  void Field(std::string_view name, ArrayField& v) override {
    nlohmann::ordered_json arr = nlohmann::ordered_json::array();
    for (size_t i = 0; i < v.Size(); ++i) {
      nlohmann::ordered_json holder = nlohmann::ordered_json::object();
      ObjectWriter w(holder);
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
};

}  // namespace

platform::Result<void> ReadJson(std::string_view text, Record& into) {
  try {
    json j = json::parse(text);
    if (!j.is_object()) Fail("the reply is not a JSON object");
    ObjectReader reader(j);
    into.VisitFields(reader);
    return platform::Done{};
  } catch (const std::exception& e) {
    return platform::Fail(e.what());
  }
}

platform::Result<std::map<std::string, std::string>> ReadFlatMap(std::string_view text) {
  try {
    json j = json::parse(text);
    if (!j.is_object()) Fail("the reply is not a JSON object");
    std::map<std::string, std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it->is_null())
        out[it.key()] = "";
      else if (it->is_string())
        out[it.key()] = it->get<std::string>();
      else
        Fail("value of " + it.key() + " is not a text");
    }
    return out;
  } catch (const std::exception& e) {
    return platform::Fail(e.what());
  }
}

std::string WriteJson(Record& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  ObjectWriter w(out);
  record.VisitFields(w);
  return out.dump();
}

}  // namespace msg
