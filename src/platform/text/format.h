#pragma once

// Composite formatting of user-visible text, in the manner of the original client's runtime (.NET style, Korean
// culture: "," groups of three, "." decimal point, "-" before negative numbers).
//
//   Format("{0}님이 {1:N0}코인을 받았습니다", name, coins)
//
// Placeholders are {index[,alignment][:format]}. Alignment pads with spaces to that many UTF-16 units, on the
// left when positive and on the right when negative. "{{" and "}}" stand for single braces.
//
// Numbers (integers and doubles) take these formats:
//   (none), G      plain; a double shows at most 15 significant digits ("0.3" for 0.1 + 0.2), with an exponent
//                  ("1E+15", "1E-05") below 1e-4 and from 1e15 up
//   Nn             grouped, n digits after the point (2 when n is left out)          1234567 N0 -> "1,234,567"
//   Fn             like N without groups
//   Dn             integers only: at least n digits, zero-padded                     5 D2 -> "05"
//   custom         digit placeholders 0 and #, "." point, "," groups (or, right before the point or at the
//                  end, divides by 1000), "%" (times 100), text in quotes, \x escapes, any other character as
//                  itself: "00", "#,##0", "0.##", "#,###원". As in .NET, "#,###" shows nothing for 0.
// Rounding is half away from zero on the decimal value shown, and a value that rounds to zero shows no sign.
// Strings and booleans ("True"/"False") ignore the format part.
//
// Bad input never throws and never stops the rest of the text from being formatted; what cannot be formatted
// is kept as written:
//   - an index with no argument ("{3}" with two arguments), or a format this formatter does not know (a
//     section separator ";", exponent forms, "X", D on a double...), leaves the whole placeholder as it is;
//   - a "{" that does not start a well-formed placeholder (no closing brace, a letter for an index...) and a
//     lone "}" are kept as literal characters.
// So Format("{0} {5} {", 1) is "1 {5} {".

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace platform::text {

class FormatArg {
 public:
  using Value = std::variant<int64_t, double, bool, std::string>;

  FormatArg(bool v) : value_(std::in_place_type<bool>, v) {}
  // char is text, not a number.
  FormatArg(char c) : value_(std::string(1, c)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v) : value_(FromIntegral(v)) {}
  FormatArg(double v) : value_(std::in_place_type<double>, v) {}
  // A float keeps the decimal it shows (0.1f formats as 0.1, not 0.100000001490116).
  FormatArg(float v);
  FormatArg(long double v) : value_(static_cast<double>(v)) {}
  FormatArg(const char* s) : value_(std::string(s ? s : "")) {}
  FormatArg(char* s) : FormatArg(static_cast<const char*>(s)) {}
  FormatArg(std::string_view s) : value_(std::string(s)) {}
  FormatArg(const std::string& s) : value_(s) {}
  FormatArg(std::string&& s) : value_(std::move(s)) {}
  // Any other pointer would silently become a bool.
  template <class T>
  FormatArg(T*) = delete;

  const Value& value() const { return value_; }

 private:
  template <class T>
  static Value FromIntegral(T v) {
    // Unsigned values past the int64 range keep their magnitude as a double rather than wrapping.
    if constexpr (std::unsigned_integral<T> && sizeof(T) >= sizeof(int64_t)) {
      if (v > static_cast<T>(INT64_MAX)) return Value(std::in_place_type<double>, static_cast<double>(v));
    }
    return Value(std::in_place_type<int64_t>, static_cast<int64_t>(v));
  }

  Value value_;
};

std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args);

template <class... A>
std::string Format(std::string_view fmt, const A&... a) {
  return Format(fmt, {FormatArg(a)...});
}

// Rounds to `digits` places after the point (negative digits count as 0). The double is taken as the shortest
// decimal that reads back to it, so 2.5, 0.125 and 1.005 round as those decimals do, not as their binary
// neighbours. NaN and infinities come back unchanged.
double RoundHalfToEven(double v, int digits);
double RoundHalfAwayFromZero(double v, int digits);

}  // namespace platform::text
