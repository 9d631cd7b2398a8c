// Script calls built from the app's data: quoted arguments escaped for their literal, unquoted ones
// only numbers or allowed words.
#include "services/webview/web_script.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/log/debug.h"

namespace {

using Quote = WebScript::Quote;

TEST(WebScriptTest, QuotedTextIsEscapedForItsKindOfLiteral) {
  const struct {
    const char* name;
    std::string text;
    Quote quote;
    std::string literal;
  } cases[] = {
      {"plain", "안녕", Quote::Single, "'안녕'"},
      {"own quote", "it's", Quote::Single, R"('it\'s')"},
      {"other quotes stay", R"(say "hi" `x`)", Quote::Single, R"('say "hi" `x`')"},
      {"double", R"(a"b'c)", Quote::Double, R"("a\"b'c")"},
      {"back quote", "a`b", Quote::Back, R"(`a\`b`)"},
      {"backslash first", R"(\')", Quote::Single, R"('\\\'')"},
      {"backslash before n", R"(C:\new)", Quote::Double, R"("C:\\new")"},
      {"line breaks", "a\nb\rc", Quote::Single, R"('a\nb\rc')"},
      {"line separator",
       "a\xE2\x80\xA8"
       "b",
       Quote::Double, R"("a\u2028b")"},
      {"paragraph separator",
       "a\xE2\x80\xA9"
       "b",
       Quote::Back, R"(`a\u2029b`)"},
      {"template substitution", "${alert(1)}", Quote::Back, R"(`\${alert(1)}`)"},
      {"substitution is plain text elsewhere", "${x}", Quote::Single, "'${x}'"},
      {"a lone dollar stays", "$5 {x}", Quote::Back, "`$5 {x}`"},
      {"breaking out", "');alert(1);//", Quote::Single, R"('\');alert(1);//')"},
      {"empty", "", Quote::Back, "``"},
  };
  for (const auto& c : cases) {
    std::optional<std::string> script = WebScript::Call("f", {WebScript::Quoted(c.text, c.quote)});
    ASSERT_TRUE(script) << c.name;
    EXPECT_EQ(*script, "f(" + c.literal + ")") << c.name;
  }
}

TEST(WebScriptTest, UnquotedValuesAreNumbersOrTheCallersWords) {
  const struct {
    std::string value;
    bool accepted;
  } cases[] = {
      {"0", true},       {"12", true},    {"-3", true},        {"0.25", true},        {"1e3", true},
      {"-2.5E-7", true}, {"bold", true},  {"", false},         {"-", false},          {"1.", false},
      {".5", false},     {"+1", false},   {"0x10", false},     {"1e", false},         {"12 ", false},
      {"NaN", false},    {"Bold", false}, {"bold;x()", false}, {"1);alert(1", false}, {"true", false},
  };
  for (const auto& c : cases) {
    Debug::Capture log;
    std::optional<std::string> script = WebScript::Call("setStyle", {WebScript::Unquoted(c.value, {"bold", "italic"})});
    EXPECT_EQ(script.has_value(), c.accepted) << "[" << c.value << "]";
    if (c.accepted) {
      EXPECT_EQ(*script, "setStyle(" + c.value + ")");
    } else {
      EXPECT_TRUE(log.ContainsError("WebScript: an argument of setStyle is no number or allowed word; not run"));
      if (!c.value.empty()) {
        EXPECT_FALSE(log.Contains(c.value)) << "the refused value is not logged";
      }
    }
  }
}

TEST(WebScriptTest, OneRefusedArgumentRefusesTheWholeCall) {
  Debug::Capture log;
  EXPECT_EQ(WebScript::Call("f", {}), "f()");
  EXPECT_EQ(
      WebScript::Call("f", {WebScript::Quoted("a"), WebScript::Unquoted("2"), WebScript::Quoted("b", Quote::Double)}),
      R"(f('a', 2, "b"))");
  EXPECT_EQ(WebScript::Call("f", {WebScript::Quoted("a"), WebScript::Unquoted("x")}), std::nullopt);
}

}  // namespace
