/*
 * Reads a reply body into a fresh record and, when that fails for a kind with a result code, walks
 * the fields of a second record with a visitor that writes the failure where callers look for a
 * refusal.
 */
#include "net/reply_reader.h"

namespace {

// Sets the result code of a reply that could not be read, wherever its kind keeps it.
class MarkUnreadable final : public msg::FieldVisitor {
 public:
  explicit MarkUnreadable(bool topLevel) : top_(topLevel) {}
  void Field(std::string_view n, int32_t& v) override {
    if (top_ && n == "err") v = -1;
  }
  void Field(std::string_view, int64_t&) override {}
  void Field(std::string_view, bool&) override {}
  void Field(std::string_view, double&) override {}
  void Field(std::string_view, float&) override {}
  void Field(std::string_view n, std::string& v) override {
    if (top_ && n == "msg") v = "Data parsing error!";
  }
  void Field(std::string_view n, msg::Record& r) override {
    // Goes down one level only: the inner visitor has top_ set, so a result nested deeper is left
    // alone.
    if (!top_ && n == "result") {
      MarkUnreadable inner(true);
      r.VisitFields(inner);
      if (auto* result = dynamic_cast<Common_Ack*>(&r)) result->unreadable = true;
    }
  }
  void Field(std::string_view, msg::ArrayField&) override {}

 private:
  bool top_;
};

}  // namespace

std::unique_ptr<msg::Record> ReplyReader::Read(const Http_Ack_Container& container, const MakeReply& make,
                                               ReplyKind kind) {
  std::unique_ptr<msg::Record> data = make();
  if (container.ReadInto(*data, kind == ReplyKind::WithResult ? "result" : "")) return data;
  if (kind == ReplyKind::NoResult) return nullptr;
  // Starts over with a new record, since the failed read may have filled some fields already.
  data = make();
  MarkUnreadable mark(kind == ReplyKind::TopLevelErr);
  data->VisitFields(mark);
  if (auto* result = dynamic_cast<Common_Ack*>(data.get())) result->unreadable = true;
  return data;
}
