/*
 * Drives the process-wide text table through its static methods and checks the texts returned, the
 * faults told and the error lines logged. Tables are built in memory with TableWriter, then either
 * passed straight to AddFromBytes or placed in assets_ under an asset name for LoadEmbedded and
 * Load to fetch. Because the table, language and stage outlive a test, the fixture resets them
 * around each one. Tests that loop over cases also reset the table and the captured log per case,
 * so that one case cannot satisfy or spoil the next.
 */
#include "content/texts/txt_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/log/debug.h"
#include "platform/tables/table_writer.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

class TxtMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { TxtMgr::Clear(); }
  void TearDown() override {
    // Clear leaves the language alone, so a Load is needed to put it back. Load selects its
    // language even when the asset is missing, so this works for tests without a Strings-ko; the
    // second Clear drops any rows it did read.
    TxtMgr::Clear();
    TxtMgr::Load(TxtMgr::eLanguageCode::ko, Assets());  // language back to Korean for the next test
    TxtMgr::Clear();
  }

  TxtMgr::AssetSource Assets() {
    // The lambda holds the fixture by pointer and looks in assets_ when called, so it must not
    // outlive the test. An unlisted name gives nullopt, which stands for an asset that does not
    // exist.
    return [this](const std::string& name) -> std::optional<std::string> {
      auto it = assets_.find(name);
      if (it == assets_.end()) return std::nullopt;
      return it->second;
    };
  }

  std::map<std::string, std::string> assets_;
  Debug::Capture log_;
};

TEST_F(TxtMgrTest, KeysFoldToLowerCaseWhenAddedAndLookedUp) {
  for (const char* stored : {"Retry", "retry", "RETRY"}) {
    // Without this, the second spelling would fold to a key already in the table and AddFromBytes
    // would return false as for a duplicate.
    TxtMgr::Clear();
    ASSERT_TRUE(TxtMgr::AddFromBytes("t", TableWriter::TextTable({{stored, "다시 시도"}})));
    for (const char* asked : {"Retry", "retry", "RETRY", "rEtRy"}) {
      EXPECT_EQ(TxtMgr::Get(asked), "다시 시도") << stored << " / " << asked;
    }
  }
}

TEST_F(TxtMgrTest, MissingKeyShowsItself) {
  EXPECT_EQ(TxtMgr::Get("Foo_Bar"), "Foo_Bar");
  // With arguments the lower-cased key is what gets formatted.
  EXPECT_EQ(TxtMgr::Get("Foo_Bar", 3), "foo_bar");
  // The folded key itself serves as the format: "Foo_{0}" becomes "foo_{0}", and the argument 3
  // fills it to "foo_3".
  EXPECT_EQ(TxtMgr::Get("Foo_{0}", 3), "foo_3");
  // A key that is its own Korean text reads right as it is.
  log_.Clear();
  EXPECT_EQ(TxtMgr::Get("다시 추천받기"), "다시 추천받기");
  EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(TxtMgrTest, ATextNotReadyForTheEyeIsLoggedAndToldOncePerTable) {
  struct Case {
    const char* name;
    std::function<std::string()> get;
    std::string shown;
    const char* told;  // nullptr: nothing wrong
  };
  // What is shown and what is told differ in spelling: with arguments the screen gets the folded
  // key, while the fault names the key as asked or the raw text. Braces asked without arguments
  // come back still doubled, since no formatting runs; FormattingWithArguments shows them reduced
  // to single ones.
  const Case cases[] = {
      {"a missing key", [] { return TxtMgr::Get("World_Shortcut_Guide_F_Category"); },
       "World_Shortcut_Guide_F_Category", "text-missing World_Shortcut_Guide_F_Category"},
      {"a missing key with arguments", [] { return TxtMgr::Get("Planted_Missing", 3); }, "planted_missing",
       "text-missing Planted_Missing"},
      {"a placeholder asked without its argument", [] { return TxtMgr::Get("Member_Full"); },
       "이 월드는 최대 {0}명까지 가입할 수 있습니다.", "text-unformatted 이 월드는 최대 {0}명까지 가입할 수 있습니다."},
      {"a placeholder beyond the arguments", [] { return TxtMgr::Get("Two", 1); }, "two",
       "text-unformatted {0} 그리고 {1}"},
      {"a filled placeholder", [] { return TxtMgr::Get("Member_Full", 30); },
       "이 월드는 최대 30명까지 가입할 수 있습니다.", nullptr},
      {"escaped braces", [] { return TxtMgr::Get("Braces"); }, "{{0}} 그대로", nullptr},
      {"a plain text", [] { return TxtMgr::Get("Plain"); }, "그냥 글", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TxtMgr::SetTable({{"Member_Full", "이 월드는 최대 {0}명까지 가입할 수 있습니다."},
                      {"Two", "{0} 그리고 {1}"},
                      {"Braces", "{{0}} 그대로"},
                      {"Plain", "그냥 글"}});
    log_.Clear();
    // Declared before lifetime because the callback holds it by reference: locals are destroyed in
    // reverse order, so the vector outlasts the subscription's lifetime.
    std::vector<std::string> told;
    platform::Lifetime lifetime;
    TxtMgr::OnFault().Subscribe(lifetime, [&](const TxtMgr::TextFault& f) { told.push_back(f.Line()); });
    EXPECT_EQ(c.get(), c.shown);
    // The repeated call must show the same text but add no second fault, as when a list binds its
    // cells again.
    EXPECT_EQ(c.get(), c.shown);
    EXPECT_EQ(told, c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{}) << "told once";
    if (c.told) {
      EXPECT_TRUE(log_.ContainsError(c.told));
    }
    // A new table may hold the key: a fault after it is told again.
    TxtMgr::AddFromBytes("t", TableWriter::TextTable({{"Other", "다른"}}));
    // Adding a table makes the earlier fault count as new, so a faulty case now stands at two told
    // lines and a sound one still at none.
    c.get();
    EXPECT_EQ(told.size(), c.told ? 2u : 0u);
  }
}

TEST_F(TxtMgrTest, FormattingWithArguments) {
  // Each text is formatted with the single string "민준". Width 4 in "{0,4}|" counts characters, not
  // bytes: two syllables get two spaces in front, although they take six bytes in UTF-8. The
  // failing texts cover an index without an argument, unclosed or stray braces, an index that is
  // not plain digits, and one too large for a 32-bit integer.
  const struct {
    const char* text;
    const char* expected;  // nullptr: the placeholders cannot be filled, the key is shown and the fault logged
  } cases[] = {
      {"{0}님 환영합니다", "민준님 환영합니다"},
      {"{0:N0}코인", "민준코인"},  // a string ignores a number format
      {"{{0}} 그대로", "{0} 그대로"},
      {"{0,4}|", "  민준|"},
      {"{0} 그리고 {1}", nullptr},
      {"{0", nullptr},
      {"닫는 괄호만 }", nullptr},
      {"{a}", nullptr},
      {"{ 0}", nullptr},
      {"{0:N0", nullptr},
      {"{99999999999}", nullptr},
  };
  for (const auto& c : cases) {
    TxtMgr::SetTable({{"Greeting", c.text}});
    log_.Clear();
    const std::string got = TxtMgr::Get("Greeting", std::string("민준"));
    if (c.expected) {
      EXPECT_EQ(got, c.expected) << c.text;
      EXPECT_TRUE(log_.Lines().empty()) << c.text;
    } else {
      EXPECT_EQ(got, "greeting") << c.text;
      // The match stops at the second opening bracket, so what the line prints after the key is
      // left open.
      EXPECT_TRUE(log_.ContainsError("The count of prameters is wrong!!!!! [greeting][")) << c.text;
    }
  }
  TxtMgr::SetTable({{"Coins", "{0:N0}코인"}});
  EXPECT_EQ(TxtMgr::Get("Coins", 1234567), "1,234,567코인");
}

TEST_F(TxtMgrTest, BackslashNInTextsBecomesALineBreak) {
  // In these literals "\\n" is a backslash followed by the letter n, two characters in the table.
  // "C:\\\\new" holds two backslashes, and a doubled backslash does not protect the n after it.
  ASSERT_TRUE(TxtMgr::AddFromBytes(
      "t", TableWriter::TextTable({{"Two_Lines", "첫째 줄\\n둘째 줄\\n"}, {"Path", "C:\\\\new"}, {"Key\\n", "키"}})));
  EXPECT_EQ(TxtMgr::Get("Two_Lines"), "첫째 줄\n둘째 줄\n");
  EXPECT_EQ(TxtMgr::Get("Key\\n"), "키");      // keys are kept as written
  EXPECT_EQ(TxtMgr::Get("Path"), "C:\\\new");  // the second backslash and the n make the break
  // A text whose invalid bytes were replaced is unescaped too; a later table leaves the earlier texts whole.
  EXPECT_FALSE(TxtMgr::AddFromBytes("u", TableWriter::TextTable({{"Broken", "\xFF\\n끝"}, {"Path", "again"}})));
  // The byte FF is replaced by U+FFFD, the three bytes EF BF BD. That alone would still count as
  // success; the false result above comes from the repeated key Path.
  EXPECT_EQ(TxtMgr::Get("Broken"), "\xEF\xBF\xBD\n끝");
  EXPECT_EQ(TxtMgr::Get("Path"), "C:\\\new");
  EXPECT_EQ(TxtMgr::Get("Two_Lines"), "첫째 줄\n둘째 줄\n");
}

struct BadTableCase {
  const char* name;
  std::string bytes;
  // The value AddFromBytes must return; replaced bytes still count as clean, a skipped or
  // incomplete row does not.
  bool clean;
  std::map<std::string, std::string> found;  // keys that must resolve afterwards
  const char* logged;                        // part of the error line, or nullptr for none
};

// Cuts bytes off the end of a table. The cut must not exceed the table's size: the unsigned
// subtraction would wrap and substr would return everything.
std::string Truncated(const Rows& rows, size_t cut) {
  std::string bytes = TableWriter::TextTable(rows);
  return bytes.substr(0, bytes.size() - cut);
}

// Replaces the row count, the first four bytes of a table, and leaves the rows as they are. A
// count of 3 over two rows therefore promises a row that the bytes do not hold.
std::string WithCount(int32_t count, const Rows& rows) {
  std::string bytes = TableWriter::TextTable(rows);
  TableWriter w;
  w.WriteInt32(count);
  return w.Take() + bytes.substr(4);
}

TEST_F(TxtMgrTest, BadTablesKeepWhatWasReadWhole) {
  const Rows two = {{"A_Key", "가"}, {"B_Key", "나"}};
  // A zero or negative count reads no rows and is no error, even with rows behind it. A count that
  // is too large keeps both real rows and fails at the end of the bytes, so the count alone cannot
  // be trusted as a size. The two-byte input needs its explicit length because it contains a zero
  // byte.
  const BadTableCase cases[] = {
      {"empty count", WithCount(0, two), true, {}, nullptr},
      {"negative count", WithCount(-5, two), true, {}, nullptr},
      {"count larger than the file", WithCount(3, two), false, {{"a_key", "가"}, {"b_key", "나"}}, "Parsing t ERROR"},
      {"huge count", WithCount(INT32_MAX, two), false, {{"a_key", "가"}, {"b_key", "나"}}, "Parsing t ERROR"},
      {"cut inside the last value", Truncated(two, 1), false, {{"a_key", "가"}}, "Parsing t ERROR"},
      {"cut inside the count", std::string("\x02\x00", 2), false, {}, "Parsing t ERROR"},
      {"no bytes", "", false, {}, "Parsing t ERROR"},
      {"duplicate after folding",
       TableWriter::TextTable({{"Same", "첫째"}, {"SAME", "둘째"}, {"Next", "다음"}}),
       false,
       {{"same", "첫째"}, {"next", "다음"}},
       "[same]"},
      {"invalid UTF-8 in a text",
       TableWriter::TextTable({{"Bad", "a\xFFz"}}),
       true,
       {{"bad", "a\xEF\xBF\xBDz"}},
       nullptr},
  };
  for (const auto& c : cases) {
    TxtMgr::Clear();
    log_.Clear();
    EXPECT_EQ(TxtMgr::AddFromBytes("t", c.bytes), c.clean) << c.name;
    for (const auto& [key, text] : c.found) EXPECT_EQ(TxtMgr::Get(key), text) << c.name << " " << key;
    if (c.logged) {
      EXPECT_TRUE(log_.ContainsError(c.logged)) << c.name;
    } else {
      EXPECT_TRUE(log_.Lines().empty()) << c.name;
    }
  }
  // Nothing of a cut row leaks in.
  TxtMgr::Clear();
  TxtMgr::AddFromBytes("t", Truncated(two, 1));
  // The cut removes one of the three bytes of "나", so the key was complete but its text was not.
  // The whole row is dropped and the lookup falls back to the key.
  EXPECT_EQ(TxtMgr::Get("B_Key"), "B_Key");
}

TEST_F(TxtMgrTest, AKeyMissedBeforeTheMainTableIsToldOnlyWhenItIsStillMissingAfterIt) {
  assets_["Embedded_Strings-ko"] = TableWriter::TextTable({{"Retry", "다시 시도"}});
  assets_["Strings-ko"] = TableWriter::TextTable({{"Popup_Confirm", "확인"}});
  std::vector<std::string> told;
  platform::Lifetime lifetime;
  // Subscribed before either load, so that a fault told too early would be caught.
  TxtMgr::OnFault().Subscribe(lifetime, [&](const TxtMgr::TextFault& f) { told.push_back(f.Line()); });
  ASSERT_TRUE(TxtMgr::LoadEmbedded(TxtMgr::eLanguageCode::ko, Assets()));
  EXPECT_EQ(TxtMgr::Get("Popup_Confirm"), "Popup_Confirm");  // a view built ahead of the main table
  // At the embedded stage a miss is shown but not told, because the main table may still bring the
  // key.
  EXPECT_TRUE(told.empty());
  ASSERT_TRUE(TxtMgr::Load(TxtMgr::eLanguageCode::ko, Assets()));
  EXPECT_EQ(TxtMgr::Get("Popup_Confirm"), "확인");
  EXPECT_EQ(TxtMgr::Get("Planted_Missing"), "Planted_Missing");
  EXPECT_EQ(told, std::vector<std::string>{"text-missing Planted_Missing"});
}

TEST_F(TxtMgrTest, TextsArriveInTwoStages) {
  assets_["Embedded_Strings-ko"] =
      TableWriter::TextTable({{"Retry", "다시 시도"}, {"Network_Error_Message", "연결 오류"}});
  assets_["Strings-ko"] = TableWriter::TextTable({{"Popup_Confirm", "확인"}});
  EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::None);

  ASSERT_TRUE(TxtMgr::LoadEmbedded(TxtMgr::eLanguageCode::ko, Assets()));
  EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::Embedded);
  EXPECT_EQ(TxtMgr::Get("Retry"), "다시 시도");
  EXPECT_EQ(TxtMgr::Get("Popup_Confirm"), "Popup_Confirm");

  ASSERT_TRUE(TxtMgr::Load(TxtMgr::eLanguageCode::ko, Assets()));
  EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::Full);
  // Load adds to the embedded rows instead of replacing them.
  EXPECT_EQ(TxtMgr::Get("Retry"), "다시 시도");
  EXPECT_EQ(TxtMgr::Get("Popup_Confirm"), "확인");

  TxtMgr::Clear();
  EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::None);
  EXPECT_EQ(TxtMgr::Get("Retry"), "Retry");
}

TEST_F(TxtMgrTest, MainTableRepeatingAnEmbeddedKeyKeepsTheEmbeddedTextAndReadsOn) {
  assets_["Embedded_Strings-ko"] = TableWriter::TextTable({{"Retry", "다시 시도"}});
  assets_["Strings-ko"] = TableWriter::TextTable({{"Before", "앞"}, {"RETRY", "재시도"}, {"After", "뒤"}});
  ASSERT_TRUE(TxtMgr::LoadEmbedded(TxtMgr::eLanguageCode::ko, Assets()));
  // "RETRY" folds to the embedded key, so the row is skipped and the result is false, yet the rows
  // on both sides of it are read and the stage still moves to Full.
  EXPECT_FALSE(TxtMgr::Load(TxtMgr::eLanguageCode::ko, Assets()));
  EXPECT_EQ(TxtMgr::Get("Retry"), "다시 시도");
  EXPECT_EQ(TxtMgr::Get("Before"), "앞");
  EXPECT_EQ(TxtMgr::Get("After"), "뒤");
  EXPECT_TRUE(log_.ContainsError("Parsing Strings-ko ERROR :: "));
  EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::Full);
}

TEST_F(TxtMgrTest, LanguageAndCountry) {
  assets_["Strings-en"] = TableWriter::TextTable({{"Retry", "Retry"}});
  // Relies on TearDown having put Korean back after earlier tests.
  EXPECT_EQ(TxtMgr::CurrentLanguage(), TxtMgr::eLanguageCode::ko);
  EXPECT_EQ(TxtMgr::GetCountryCode(), "KR");

  // A missing table still selects its language; an invalid code selects nothing.
  EXPECT_FALSE(TxtMgr::Load(TxtMgr::eLanguageCode::ja, Assets()));
  EXPECT_EQ(TxtMgr::GetCountryCode(), "JP");
  EXPECT_TRUE(log_.ContainsError("Parsing Strings-ja ERROR :: "));
  // Selecting the language does not advance the stage; no table was read.
  EXPECT_EQ(TxtMgr::CurrentStage(), TxtMgr::Stage::None);

  EXPECT_TRUE(TxtMgr::Load(TxtMgr::eLanguageCode::en, Assets()));
  EXPECT_EQ(TxtMgr::GetCountryCode(), "US");

  // The value 3 is one past ja, and the suffix and country arrays have three entries, so the code
  // must be refused before it is used as an index. English stays selected from the load before.
  EXPECT_FALSE(TxtMgr::LoadEmbedded(static_cast<TxtMgr::eLanguageCode>(3), Assets()));
  EXPECT_TRUE(log_.ContainsError("Cannot find string for the language code:[3], code length:[3]"));
  EXPECT_EQ(TxtMgr::CurrentLanguage(), TxtMgr::eLanguageCode::en);
}

TEST_F(TxtMgrTest, SetTableReplacesEverything) {
  TxtMgr::AddFromBytes("t", TableWriter::TextTable({{"Old", "옛"}}));
  TxtMgr::SetTable({{"Popup_Confirm", "확인"}});
  EXPECT_EQ(TxtMgr::Get("popup_confirm"), "확인");
  EXPECT_EQ(TxtMgr::Get("Old"), "Old");
}

}  // namespace
