#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Builds a call of a page function from the app's data, so that no value can end its literal and
// run as script of its own. A quoted argument becomes a string literal of the quote kind given; an
// unquoted one must be a plain decimal number or one of the words its caller allows.
class WebScript {
 public:
  enum class Quote : char { Single = '\'', Double = '"', Back = '`' };

  // One argument in its written form; a refused one writes nothing.
  class Arg {
   public:
    bool refused() const { return !literal_; }
    const std::string& literal() const { return *literal_; }

   private:
    friend class WebScript;
    explicit Arg(std::optional<std::string> literal) : literal_(std::move(literal)) {}
    std::optional<std::string> literal_;
  };

  // text inside quotes of that kind, escaped for them.
  static Arg Quoted(std::string_view text, Quote quote = Quote::Single);
  // value as it is, when it is a number ("12", "-0.5", "1e3") or one of words; refused otherwise.
  static Arg Unquoted(std::string_view value, std::initializer_list<std::string_view> words = {});
  // "function(a, b)"; nothing when an argument was refused (logged without its value).
  static std::optional<std::string> Call(std::string_view function, std::initializer_list<Arg> args);

  // The text as it may stand between two quotes of that kind: backslashes, the quote itself and
  // line breaks (LF, CR, U+2028, U+2029) escaped, and "${" too between back quotes.
  static std::string Escape(std::string_view text, Quote quote);
  static bool IsNumber(std::string_view value);
};
