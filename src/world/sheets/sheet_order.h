#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/result.h"

// One member of an order record: a component key as decimal text (a temporary key keeps its minus sign) and the
// component's type.
struct SheetOrderMember {
  std::string name;
  int32_t componentType = 0;
  bool operator==(const SheetOrderMember&) const = default;
};

// The order record of a sheet: which components it shows, first shown first. It travels as a JSON object whose
// members keep the order in which they stand in the text; a member named twice counts at its first place.
class SheetOrder {
 public:
  // Empty text reads as an empty record; text that is not a JSON object is an error. A member value that is not
  // an integer reads as type 0 (loading never uses the types).
  static platform::Result<SheetOrder> Read(std::string_view text);
  // As Read, but unreadable text is logged and reads as an empty record.
  static SheetOrder ReadOrEmpty(std::string_view text);

  // Appends a member; false (and nothing added) when the name is there already.
  bool Add(std::string name, int32_t componentType);
  bool Add(int32_t key, int32_t componentType) { return Add(std::to_string(key), componentType); }

  // Compact JSON, members in order.
  std::string Write() const;

  const std::vector<SheetOrderMember>& Members() const { return members_; }
  // The members whose names are decimal integers, in order; other names are skipped.
  std::vector<int32_t> Keys() const;
  std::optional<int32_t> TypeOf(std::string_view name) const;
  bool Contains(std::string_view name) const { return TypeOf(name).has_value(); }
  bool empty() const { return members_.empty(); }
  size_t size() const { return members_.size(); }
  bool operator==(const SheetOrder& other) const { return members_ == other.members_; }

 private:
  // Hashes a name as std::string or as a view of one, so that a lookup by view makes no copy.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  // The place of a member by its name or nullptr.
  const size_t* PlaceOf(std::string_view name) const;

  std::vector<SheetOrderMember> members_;
  // Each member's place in members_ by its name: a sheet's thousands of members are looked up without a walk.
  std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> places_;
};
