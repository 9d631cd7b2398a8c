#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/for_each.h"

namespace msg {

class Record;
class ArrayField;

// Walks the fields of a message in declaration order; the JSON reader, the form writer and the
// JSON writer are visitors, so every message type describes its fields once.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Field(std::string_view name, int32_t& v) = 0;
  virtual void Field(std::string_view name, int64_t& v) = 0;
  virtual void Field(std::string_view name, bool& v) = 0;
  virtual void Field(std::string_view name, double& v) = 0;
  virtual void Field(std::string_view name, float& v) = 0;
  virtual void Field(std::string_view name, std::string& v) = 0;
  virtual void Field(std::string_view name, Record& v) = 0;
  virtual void Field(std::string_view name, ArrayField& v) = 0;
  // Whether this visitor fills fields from a document (a reader) rather than taking their values.
  virtual bool Reads() const { return false; }
};

// A request, reply or record: something with named fields.
class Record {
 public:
  virtual ~Record() = default;
  virtual void VisitFields(FieldVisitor&) {}
};

// An array field as visitors see it. Only readers resize it, growing it as they read its elements; a reader that
// knows how many there are takes their room once, and counts their bytes against what the document may cost.
class ArrayField {
 public:
  virtual ~ArrayField() = default;
  virtual size_t Size() const = 0;
  virtual void Resize(size_t n) = 0;
  virtual void Reserve(size_t) {}
  virtual size_t ElementBytes() const = 0;
  virtual void VisitElement(size_t i, FieldVisitor& v) = 0;
};

template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& field);

template <class T>
class VectorField final : public ArrayField {
 public:
  explicit VectorField(std::vector<T>& items) : items_(items) {}
  size_t Size() const override { return items_.size(); }
  void Resize(size_t n) override { items_.resize(n); }
  void Reserve(size_t n) override { items_.reserve(n); }
  size_t ElementBytes() const override { return sizeof(T); }
  void VisitElement(size_t i, FieldVisitor& v) override { Visit(v, "", items_[i]); }

 private:
  std::vector<T>& items_;
};

template <class T>
void Visit(FieldVisitor& v, std::string_view name, T& field) {
  v.Field(name, field);
}

template <class T>
void Visit(FieldVisitor& v, std::string_view name, std::vector<T>& field) {
  VectorField<T> array(field);
  v.Field(name, static_cast<ArrayField&>(array));
}

// A field whose presence matters, where absent and empty differ: `found` is set when a reader meets it in its
// document as an object or an array; absence and null leave it as it was.
template <class T>
void VisitNoted(FieldVisitor& v, std::string_view name, std::vector<T>& field, bool& found) {
  struct Noted final : ArrayField {
    Noted(std::vector<T>& items, bool& seen) : array(items), found(seen) {}
    size_t Size() const override { return array.Size(); }
    void Resize(size_t n) override {
      found = true;
      array.Resize(n);
    }
    void Reserve(size_t n) override { array.Reserve(n); }
    size_t ElementBytes() const override { return array.ElementBytes(); }
    void VisitElement(size_t i, FieldVisitor& visitor) override { array.VisitElement(i, visitor); }
    VectorField<T> array;
    bool& found;
  } noted(field, found);
  v.Field(name, static_cast<ArrayField&>(noted));
}

inline void VisitNoted(FieldVisitor& v, std::string_view name, Record& field, bool& found) {
  struct Noted final : Record {
    Noted(Record& inner, bool& seen) : record(inner), found(seen) {}
    void VisitFields(FieldVisitor& visitor) override {
      if (visitor.Reads()) found = true;
      record.VisitFields(visitor);
    }
    Record& record;
    bool& found;
  } noted(field, found);
  v.Field(name, static_cast<Record&>(noted));
}

// An enumeration travels as its number.
template <class E>
requires std::is_enum_v<E>
void Visit(FieldVisitor& v, std::string_view name, E& field) {
  int32_t n = static_cast<int32_t>(field);
  v.Field(name, n);
  field = static_cast<E>(n);
}

}  // namespace msg

#define LD_MSG_VISIT_ONE(f) ::msg::Visit(visitor, #f, f);

// The field list of a message, in declaration order, after its base's fields.
#define LD_FIELDS(Base, ...)                                \
  void VisitFields(::msg::FieldVisitor& visitor) override { \
    Base::VisitFields(visitor);                             \
    LD_PP_FOR_EACH(LD_MSG_VISIT_ONE, __VA_ARGS__)           \
  }

// A message with no fields of its own beyond its base's.
#define LD_NO_FIELDS(Base) \
  void VisitFields(::msg::FieldVisitor& visitor) override { Base::VisitFields(visitor); }
