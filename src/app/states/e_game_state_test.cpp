/*
 * Pins the numbers and names of the EGameState members and the lookup from screen class names to
 * those members. The enum tests go through WrapperObject and ToString in both directions, first
 * for each member and then for a fixed table and for inputs that must not match. The class tests
 * compare ScreenIdOfClass with ScreenClasses, so that lookup and table agree, and settle which
 * members have no class. The tests share no state and can run in any order.
 */
#include "app/states/e_game_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/states/screen_class_map.h"

namespace {

TEST(EGameStateTest, EveryMemberRoundTripsThroughNumberAndName) {
  const WrapperObject<EGameState> names;
  // Members have to be listed in ascending order from 0 without gaps. A member inserted in the
  // middle with the rest renumbered still passes here; the fixed table in the next test catches
  // that shift.
  int32_t expected = 0;
  for (const EnumMember<EGameState>& m : EnumMembers<EGameState>::Get()) {
    SCOPED_TRACE(std::string(m.name));
    EXPECT_EQ(names[m.value], expected);
    EXPECT_EQ(names[expected], m.value);
    EXPECT_EQ(names[m.name], m.value);
    EXPECT_EQ(ToString(m.value), m.name);
    ++expected;
  }
}

// Numbers and names other systems rely on; a shifted or misspelt member shows up here.
TEST(EGameStateTest, ExternalNumbersAndNamesAreFixed) {
  struct Case {
    std::string_view name;
    int32_t number;
  };
  const Case cases[] = {
      {"None", 0},
      {"Init", 1},
      {"Home", 6},
      {"WriteRegister", 8},
      {"NovelEdit_Genre", 42},
      {"WorldView", 50},
      {"Setting", 84},
      {"SettingLoginInfo", 85},
      {"BalanceOutcomeList", 94},
      {"Notification", 102},
      {"AIimagePhotoCard", 111},
      {"Dashboard_Message", 115},
      {"Webview", 116},
      {"Signup", 131},
      {"SignupSNS", 133},
      {"SignUp", 134},
      {"UITest", 141},
      {"APITest", 142},
  };
  const WrapperObject<EGameState> names;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    // An assertion that ends the test, so that names[c.name] is not read for a name without a
    // member.
    ASSERT_TRUE(names.HasValue(c.name));
    EXPECT_EQ(static_cast<int32_t>(names[c.name]), c.number);
    EXPECT_EQ(ToString(static_cast<EGameState>(c.number)), c.name);
  }
}

TEST(EGameStateTest, NamesMatchCaseSensitively) {
  const WrapperObject<EGameState> names;
  // Signup (131) and SignUp (134) differ only in the case of one letter, so a lookup that folds
  // case would merge two members.
  EXPECT_NE(names["Signup"], names["SignUp"]);
  // "131" is the number of Signup, but as text it is no name; a trailing space or a qualifying
  // prefix spoils a match too.
  for (std::string_view foreign : {"signup", "SIGNUP", "Signup ", "", "GameState.Signup", "131"}) {
    EXPECT_FALSE(names.HasValue(foreign)) << foreign;
  }
}

TEST(EGameStateTest, NumberOutsideTheMembersHasNoName) {
  // -1 and 143 lie directly outside the range, whose last member is APITest with 142.
  for (int32_t number : {-1, 143, 1000}) {
    EXPECT_EQ(ToString(static_cast<EGameState>(number)), "") << number;
    EXPECT_FALSE(WrapperObject<EGameState>{}.HasNumber(number)) << number;
  }
}

TEST(ScreenClassMapTest, ClassesAnswerTheirIdentifiers) {
  struct Case {
    std::string_view className;
    EGameState id;
  };
  const Case cases[] = {
      {"StateInit", EGameState::Init},
      {"StateMain", EGameState::Main},
      {"StateSignUp", EGameState::SignUp},
      {"StateWriterRegister", EGameState::WriteRegister},
      {"StateBookChapterEditor", EGameState::BookChapterEdit},
      {"StateMakeNovel_With", EGameState::NewBookTitle},
      {"StateEditNovel_Image_With", EGameState::NewBookImage},
      {"StateEditNovel_Genre", EGameState::NewBookGenre},  // 36, not NovelEdit_Genre
      {"StateEditNovel_Image", EGameState::NovelEdit_Image},
      {"StateWorldReply", EGameState::WorldTalkReply},
      {"StateBuyEnergy", EGameState::ShopEnergy},
      {"StateSetting", EGameState::Setting},
      {"StateSettingLoginInfo", EGameState::Setting},              // 84, not SettingLoginInfo
      {"StateBalanceOutcomeList", EGameState::BalanceIncomeList},  // 93, not BalanceOutcomeList
      {"StateNotification", EGameState::Notification},
      {"StateWorldMemberRank", EGameState::AIimagePhotoCard},
      {"StateAPITest", EGameState::APITest},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenIdOfClass(c.className), c.id) << c.className;
  }
  EXPECT_EQ(ToString(*ScreenIdOfClass("StateWorldMemberRank")), "AIimagePhotoCard");
}

TEST(ScreenClassMapTest, UnknownClassNamesHaveNoIdentifier) {
  for (std::string_view name : {"", "State", "Init", "stateInit", "StateSettingLogininfo", "GameState.StateInit",
                                "Test.StateAPITest", "StateHome", "StateWorldView", "StateNovelEdit_Genre"}) {
    EXPECT_FALSE(ScreenIdOfClass(name).has_value()) << name;
  }
}

// Each member either has screen classes or is one of the identifiers no state answers, never both.
TEST(ScreenClassMapTest, MembersWithoutClassAreExactlyTheListedOnes) {
  // The loops below leave out 129, 134, 141 and 142, so those members need a class; 134, for one,
  // is SignUp, answered by StateSignUp.
  std::set<int32_t> withoutClass = {0, 3, 4, 6, 26, 29, 31, 32, 42, 50, 61, 85, 94};
  for (int32_t n = 116; n <= 128; ++n) withoutClass.insert(n);
  for (int32_t n = 130; n <= 133; ++n) withoutClass.insert(n);
  for (int32_t n = 135; n <= 140; ++n) withoutClass.insert(n);

  const auto classes = ScreenClasses();
  for (const EnumMember<EGameState>& m : EnumMembers<EGameState>::Get()) {
    const bool hasClass =
        std::any_of(classes.begin(), classes.end(), [&](const ScreenClassEntry& e) { return e.id == m.value; });
    // Two unequal flags mean exactly one holds, so the check fails both when a listed member gains
    // a class and when an unlisted one has none. For 85, hasClass is false and the set contains
    // it, which passes.
    EXPECT_NE(hasClass, withoutClass.contains(static_cast<int32_t>(m.value))) << m.name;
  }
}

TEST(ScreenClassMapTest, ClassNamesAreUniqueAndLookUpToTheirEntry) {
  std::set<std::string_view> seen;
  for (const ScreenClassEntry& e : ScreenClasses()) {
    EXPECT_TRUE(e.className.starts_with("State")) << e.className;
    // The second part of the insert result is false for a name already seen. With a duplicate, a
    // lookup by name could answer for only one of the entries.
    EXPECT_TRUE(seen.insert(e.className).second) << "twice: " << e.className;
    EXPECT_EQ(ScreenIdOfClass(e.className), e.id) << e.className;
  }
}

}  // namespace
