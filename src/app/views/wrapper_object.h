#pragma once

// Two-way lookup between the members of an enumeration, their numbers and their names.
//
// C++ cannot list an enumeration's members, so each enumeration that is looked up by name or number
// declares them once through EnumMembers<T>, in declaration order. The four tables are built from that
// list on first use and never change afterwards, so every WrapperObject<T> shares them.

#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

template <class T>
struct EnumMember {
  T value;
  std::string_view name;
};

// An enumeration takes part by giving EnumMembers<T> a `static std::span<const EnumMember<T>> Get();`
// that lists every member in declaration order. The names must live for the whole program (string
// literals), because the tables keep views of them.
template <class T>
struct EnumMembers;

template <class T>
class WrapperObject {
  static_assert(std::is_enum_v<T>, "WrapperObject looks up enumerations only");
  using Underlying = std::underlying_type_t<T>;
  static_assert(std::numeric_limits<Underlying>::digits <= std::numeric_limits<int32_t>::digits,
                "member numbers must fit into int32_t");

 public:
  struct Tables {
    std::unordered_map<T, int32_t> enumKeyIntValue;
    std::unordered_map<int32_t, T> intKeyEnumValue;
    std::unordered_map<T, std::string_view> enumKeyStrValue;
    std::unordered_map<std::string_view, T> strKeyEnumValue;
  };

  // The number of a member.
  int32_t operator[](T value) const { return Find(tables().enumKeyIntValue, value, "value"); }

  // The member of that name; names match case-sensitively.
  T operator[](std::string_view name) const { return Find(tables().strKeyEnumValue, name, "name"); }

  // The member of that number.
  T operator[](int32_t number) const { return Find(tables().intKeyEnumValue, number, "number"); }

  std::string_view ToString(T value) const { return Find(tables().enumKeyStrValue, value, "value"); }

  bool HasValue(std::string_view name) const { return tables().strKeyEnumValue.contains(name); }

  // Numbers arrive from outside (push payloads, saved state), so they can be checked like names.
  bool HasNumber(int32_t number) const { return tables().intKeyEnumValue.contains(number); }

  // Built on first use. A failed build throws and is tried again by the next caller.
  static const Tables& tables() {
    static const Tables built = Build(EnumMembers<T>::Get());
    return built;
  }

 private:
  static Tables Build(std::span<const EnumMember<T>> members) {
    Tables t;
    for (const EnumMember<T>& m : members) {
      const int32_t number = NumberOf(m.value);
      if (!t.intKeyEnumValue.emplace(number, m.value).second) {
        throw std::logic_error("WrapperObject: duplicate member number " + std::to_string(number) + " at '" +
                               std::string(m.name) + "'");
      }
      t.enumKeyIntValue.emplace(m.value, number);
    }
    for (const EnumMember<T>& m : members) {
      if (!t.strKeyEnumValue.emplace(m.name, m.value).second) {
        throw std::logic_error("WrapperObject: duplicate member name '" + std::string(m.name) + "'");
      }
      t.enumKeyStrValue.emplace(m.value, m.name);
    }
    return t;
  }

  static int32_t NumberOf(T value) { return static_cast<int32_t>(static_cast<Underlying>(value)); }

  static std::string Describe(T value) { return std::to_string(NumberOf(value)); }
  static std::string Describe(int32_t number) { return std::to_string(number); }
  static std::string Describe(std::string_view name) { return "'" + std::string(name) + "'"; }

  template <class Map, class Key>
  static const typename Map::mapped_type& Find(const Map& map, const Key& key, const char* what) {
    const auto it = map.find(key);
    if (it == map.end()) {
      throw std::out_of_range(std::string("WrapperObject: no member with ") + what + " " + Describe(key));
    }
    return it->second;
  }
};
