/*
 * Turns a request record into name and value texts by letting the record walk its own fields:
 * FormFields passes a visitor to VisitFields, and the Field overloads convert a value and append
 * it through Put. Nothing is skipped, so zeros and empty texts produce a pair too.
 */
#include "net/messages/form_writer.h"

#include "platform/json/json_reader.h"

namespace msg {

namespace {

class FormWriter final : public FieldVisitor {
 public:
  explicit FormWriter(std::vector<std::pair<std::string, std::string>>& out) : out_(out) {}
  void Field(std::string_view name, int32_t& v) override { Put(name, std::to_string(v)); }
  void Field(std::string_view name, int64_t& v) override { Put(name, std::to_string(v)); }
  void Field(std::string_view name, bool& v) override { Put(name, v ? "true" : "false"); }
  // std::to_string writes fixed notation with six decimals: 0.5 goes out as "0.500000".
  void Field(std::string_view name, double& v) override { Put(name, std::to_string(v)); }
  void Field(std::string_view name, float& v) override { Put(name, std::to_string(v)); }
  void Field(std::string_view name, std::string& v) override { Put(name, v); }
  // Requests carry only numbers and texts; a nested record travels as its JSON text.
  void Field(std::string_view name, Record& v) override { Put(name, WriteJson(v)); }
  // An array leaves its name with an empty value; its elements are not written.
  void Field(std::string_view name, ArrayField&) override { Put(name, ""); }

 private:
  void Put(std::string_view name, std::string value) { out_.emplace_back(std::string(name), std::move(value)); }
  // Held by reference, so the vector must outlive the writer.
  std::vector<std::pair<std::string, std::string>>& out_;
};

}  // namespace

std::vector<std::pair<std::string, std::string>> FormFields(Record& request) {
  std::vector<std::pair<std::string, std::string>> out;
  FormWriter writer(out);
  request.VisitFields(writer);
  return out;
}

}  // namespace msg
