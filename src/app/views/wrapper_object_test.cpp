/*
 * Exercises WrapperObject through three small enumerations: Fruit for lookups that hit or miss,
 * Twin and Echo for member lists whose tables must be refused. Tables are built separately for
 * each enumeration on its first lookup, so the failing builds do not disturb Fruit. Constructing a
 * WrapperObject builds nothing, which is why the failure tests always make a lookup.
 */
#include "app/views/wrapper_object.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

namespace {

// Gaps, a negative number and a narrow underlying type, unlike the app's own enumerations.
enum class Fruit : int16_t { Apple = -3, Pear = 7, Plum = 300 };

// Two members with one number, which C++ allows.
enum class Twin { First = 1, Second = 1 };

enum class Echo { A = 1, B = 2 };

}  // namespace

// The specialisations stand outside the unnamed namespaces because C++ requires them in a
// namespace that encloses the primary template, here the global one.
template <>
struct EnumMembers<Fruit> {
  static std::span<const EnumMember<Fruit>> Get() {
    // The array is static because the returned span only points at it; an ordinary local would be
    // gone before the tables are built.
    static constexpr std::array<EnumMember<Fruit>, 3> kMembers{{
        {Fruit::Apple, "Apple"},
        {Fruit::Pear, "Pear"},
        {Fruit::Plum, "Plum"},
    }};
    return kMembers;
  }
};

template <>
struct EnumMembers<Twin> {
  static std::span<const EnumMember<Twin>> Get() {
    static constexpr std::array<EnumMember<Twin>, 2> kMembers{{{Twin::First, "First"}, {Twin::Second, "Second"}}};
    return kMembers;
  }
};

// A hand-written member list can repeat a name even though the enumeration cannot.
template <>
struct EnumMembers<Echo> {
  static std::span<const EnumMember<Echo>> Get() {
    static constexpr std::array<EnumMember<Echo>, 2> kMembers{{{Echo::A, "A"}, {Echo::B, "A"}}};
    return kMembers;
  }
};

namespace {

TEST(WrapperObjectTest, LooksUpByValueNameAndNumber) {
  struct Case {
    Fruit value;
    std::string_view name;
    int32_t number;
  };
  // -3 shows that the sign survives the conversion from int16_t to int32_t, and 300 shows that
  // nothing is cut to eight bits, which would leave 44.
  const Case cases[] = {{Fruit::Apple, "Apple", -3}, {Fruit::Pear, "Pear", 7}, {Fruit::Plum, "Plum", 300}};
  const WrapperObject<Fruit> fruits;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(fruits[c.value], c.number);
    EXPECT_EQ(fruits[c.number], c.value);
    EXPECT_EQ(fruits[c.name], c.value);
    // A std::string has to reach the string_view overload through its implicit conversion.
    EXPECT_EQ(fruits[std::string(c.name)], c.value);
    EXPECT_EQ(fruits.ToString(c.value), c.name);
    EXPECT_TRUE(fruits.HasValue(c.name));
    EXPECT_TRUE(fruits.HasNumber(c.number));
  }
}

TEST(WrapperObjectTest, ForeignNameOrNumberIsNotPresent) {
  const WrapperObject<Fruit> fruits;
  // Only an exact name matches: other letter case, a trailing space and a member's number written
  // as text all miss.
  for (std::string_view foreign : {"", "apple", "APPLE", "Apple ", "Banana", "7"}) {
    EXPECT_FALSE(fruits.HasValue(foreign)) << foreign;
  }
  // 3 and -7 are members' numbers with the sign turned, and 44 is 300 cut to eight bits.
  for (int32_t number : {0, 3, -7, 44}) {
    EXPECT_FALSE(fruits.HasNumber(number)) << number;
  }
}

TEST(WrapperObjectTest, MissingKeyThrowsOutOfRangeNamingTheKey) {
  const WrapperObject<Fruit> fruits;
  // Fruit has a fixed underlying type, so any int16_t value may be cast to it, even one that no
  // enumerator has.
  const Fruit notAMember = static_cast<Fruit>(5);
  struct Case {
    const char* what;
    std::function<void()> lookup;
    std::string_view key;
  };
  // The last column is the text the message must contain: a name is reported in quotes, a number
  // or value as plain digits.
  const Case cases[] = {
      {"name", [&] { (void)fruits["Banana"]; }, "'Banana'"},
      {"number", [&] { (void)fruits[int32_t{8}]; }, "8"},
      {"value", [&] { (void)fruits[notAMember]; }, "5"},
      {"value name", [&] { (void)fruits.ToString(notAMember); }, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.lookup();
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

// The building error is a logic_error; a missing-key out_of_range (also a logic_error) would not do.
void ExpectBuildFailure(const std::function<void()>& lookup, std::string_view needle) {
  // Handlers are tried in order, so out_of_range has to stand before its base class logic_error,
  // which would otherwise catch it first.
  try {
    lookup();
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    ADD_FAILURE() << "missing key instead of a failed build: " << e.what();
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find(needle), std::string::npos) << e.what();
  }
}

TEST(WrapperObjectTest, DuplicateNumberFailsAtTheSecondMember) {
  const WrapperObject<Twin> twins;
  // First takes number 1, then Second brings 1 again and is refused, so the message names Second
  // although the lookup asked for First.
  ExpectBuildFailure([&] { (void)twins.HasValue("First"); }, "'Second'");
  // A failed build is not kept half-done: the next lookup fails the same way.
  ExpectBuildFailure([&] { (void)twins[Twin::First]; }, "'Second'");
}

TEST(WrapperObjectTest, DuplicateNameFailsTheBuild) {
  // The numbers 1 and 2 pass the first loop of the build; the second loop stores the name A for
  // Echo::A and refuses it for Echo::B.
  ExpectBuildFailure([] { (void)WrapperObject<Echo>{}.HasValue("A"); }, "duplicate member name 'A'");
}

}  // namespace
