/*
 * Fills placeholders with arguments in the manner of .NET composite formatting, and rounds doubles
 * on their decimal digits. Format copies the literal text, ReadPlaceholder parses a brace group,
 * ValueText turns the argument into text and AppendAligned pads it. Numbers first become a
 * Decimal, digits with a scale, so rounding, grouping and zero filling work on decimal digits
 * instead of binary values. A nullopt from the number functions means the format is not supported,
 * and Format then leaves the placeholder as written.
 */
#include "platform/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/text/utf16.h"

namespace platform::text {
namespace {

// The original runtime showed doubles with 15 significant digits, which hides binary noise (0.1 + 0.2 is 0.3).
constexpr int kDisplayDigits = 15;
// Plain doubles show an exponent from 1e15 up and below 1e-4.
constexpr long kGeneralMaxExponent = 15;
constexpr long kGeneralMinExponent = -4;
// Precision of a standard format is a letter followed by at most two digits.
constexpr size_t kMaxPrecisionDigits = 2;
constexpr int kDefaultNumberDecimals = 2;
// Indexes and alignments from here up are not placeholders (as in .NET).
constexpr long kPlaceholderLimit = 1000000;
constexpr int kGroupSize = 3;
constexpr char kGroupSeparator = ',';
constexpr char kDecimalPoint = '.';
constexpr char kNegativeSign = '-';
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kPositiveInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";

// 0.digits x 10^scale; digits carry no leading or trailing zeros, and no digits means zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  long scale = 0;

  bool IsZero() const { return digits.empty(); }
};

// The formats here round halves away from zero; HalfToEven serves RoundHalfToEven alone.
enum class Rounding { HalfToEven, HalfAwayFromZero };

// Restores the rule that digits have no outer zeros. Leading zeros lower the scale, trailing ones
// do not: "0150" with scale 2 becomes "15" with scale 1, still 1.5. A value of zeros only is reset
// completely, which also drops its sign and scale.
void Normalize(Decimal& d) {
  const size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d = Decimal{};
    return;
  }
  d.digits.erase(0, lead);
  d.scale -= static_cast<long>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(int64_t v) {
  Decimal d;
  d.negative = v < 0;
  // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
  // signed type.
  const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  d.digits = std::to_string(magnitude);
  d.scale = static_cast<long>(d.digits.size());
  Normalize(d);
  return d;
}

// Reads to_chars' scientific form "d.ddde+XX" (always finite, non-negative here).
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c >= '0' && c <= '9') d.digits += c;
  }
  int exponent = 0;
  if (e != std::string_view::npos) {
    std::string_view exp = text.substr(e + 1);
    // from_chars does not accept a leading "+", so it is removed first.
    if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
  }
  // The point moves from behind the first digit to before it, which adds one to the exponent:
  // "1.50e+03" is 0.150 x 10^4.
  d.scale = exponent + 1;
  Normalize(d);
  return d;
}

// One digit stands before the point, so 14 after it give the 15 to show. 0.1 + 0.2 arrives as
// "3.00000000000000e-01" and ends as the single digit 3 with scale 0.
Decimal FromDoubleForDisplay(double v) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific, kDisplayDigits - 1);
  return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), std::signbit(v));
}

// Takes the fewest digits that read back as the same double. Rounding uses these, so 1.005 is
// treated as exactly 1.005 and not as the slightly smaller binary value.
Decimal FromDoubleShortest(double v) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific);
  return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), std::signbit(v));
}

// Keeps the first `keep` digits, rounding on the ones dropped.
void RoundTo(Decimal& d, long keep, Rounding mode) {
  if (keep >= static_cast<long>(d.digits.size())) return;
  // A negative count means that even the first digit lies more than one place below the last one
  // kept, as with 0.05 rounded to a whole number, so nothing can round up.
  if (keep < 0) {
    d = Decimal{};
    return;
  }
  const size_t k = static_cast<size_t>(keep);
  const char next = d.digits[k];
  bool up = next > '5';
  if (next == '5') {
    // A 5 is a true half only when nothing but zeros follows. With HalfToEven 2.5 gives 2 and 3.5
    // gives 4, while 2.51 gives 3.
    const bool exactHalf = d.digits.find_first_not_of('0', k + 1) == std::string::npos;
    const bool previousOdd = k > 0 && (d.digits[k - 1] - '0') % 2 == 1;
    up = mode == Rounding::HalfAwayFromZero || !exactHalf || previousOdd;
  }
  d.digits.resize(k);
  if (up) {
    while (!d.digits.empty() && d.digits.back() == '9') d.digits.pop_back();
    // All kept digits were nines, or none were kept, so the carry makes a new leading 1: 9.96 kept
    // to two digits turns from "99" into "1" with scale 2, which is 10.
    if (d.digits.empty()) {
      d.digits = "1";
      ++d.scale;
    } else {
      ++d.digits.back();
    }
  }
  Normalize(d);
}

// Zeros outside the stored digits are implied, so an index on either side reads as '0'. Callers
// rely on this to fill up 1500, stored as "15" with scale 4.
char DigitAt(const Decimal& d, long index) {
  return index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
}

void AppendSign(std::string& out, const Decimal& d) {
  // A zero shows no sign, so -0.001 with two decimals comes out as "0.00".
  if (d.negative && !d.IsZero()) out += kNegativeSign;
}

// Fixed point with `decimals` digits after the point; d is already rounded to them.
std::string FixedText(const Decimal& d, long decimals, bool grouped) {
  std::string out;
  AppendSign(out, d);
  const long integerDigits = std::max(d.scale, 1L);
  for (long i = 0; i < integerDigits; ++i) {
    out += d.scale > 0 ? DigitAt(d, i) : '0';
    const long remaining = integerDigits - i - 1;
    if (grouped && remaining > 0 && remaining % kGroupSize == 0) out += kGroupSeparator;
  }
  if (decimals > 0) {
    out += kDecimalPoint;
    // With a negative scale the first indexes are below 0 and read as zeros: 0.05 has scale -1 and
    // gives '0', then '5'.
    for (long i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
  }
  return out;
}

// A double without a format: up to 15 significant digits, an exponent ("1E+15", "1.5E-07") when far from 1.
std::string GeneralText(const Decimal& d) {
  if (d.IsZero()) return "0";
  // The exponent of d.ddd form is one less than the scale. 0.0001 has exponent -4 and is still
  // written out; 0.00001 becomes "1E-05".
  const long exponent = d.scale - 1;
  if (exponent < kGeneralMaxExponent && exponent >= kGeneralMinExponent) {
    return FixedText(d, std::max(static_cast<long>(d.digits.size()) - d.scale, 0L), false);
  }
  std::string out;
  AppendSign(out, d);
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += kDecimalPoint;
    out.append(d.digits, 1);
  }
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const std::string magnitude = std::to_string(std::labs(exponent));
  if (magnitude.size() < 2) out += '0';
  out += magnitude;
  return out;
}

std::string IntegerText(const Decimal& d, long minDigits) {
  std::string out;
  AppendSign(out, d);
  const long digits = std::max(d.scale, 1L);
  // The sign does not count towards the minimum: -42 with "D5" gives "-00042".
  for (long i = digits; i < minDigits; ++i) out += '0';
  for (long i = 0; i < digits; ++i) out += DigitAt(d, i);
  return out;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A letter and up to two digits is a standard format; anything else is a custom one.
bool IsStandardFormat(std::string_view numberFormat) {
  // "N2" is standard, whereas "N100" is too long and goes to CustomText, which treats its N as
  // literal text.
  if (numberFormat.empty() || !IsAsciiLetter(numberFormat[0]) || numberFormat.size() > 1 + kMaxPrecisionDigits)
    return false;
  return std::all_of(numberFormat.begin() + 1, numberFormat.end(), IsAsciiDigit);
}

std::optional<std::string> StandardText(Decimal d, std::string_view numberFormat, bool isInteger) {
  const char kind = static_cast<char>(numberFormat[0] & ~0x20);  // upper case
  long precision = -1;
  if (numberFormat.size() > 1) {
    precision = 0;
    for (char c : numberFormat.substr(1)) precision = precision * 10 + (c - '0');
  }
  switch (kind) {
    case 'G':
      if (precision > 0) return std::nullopt;
      return isInteger ? IntegerText(d, 0) : GeneralText(d);
    case 'N':
    case 'F': {
      const long decimals = precision < 0 ? kDefaultNumberDecimals : precision;
      // d.scale is the count of integer digits, so adding the decimals gives the digits to keep:
      // 1234.565 with "N2" keeps 4 + 2 and becomes "1,234.57".
      RoundTo(d, d.scale + decimals, Rounding::HalfAwayFromZero);
      return FixedText(d, decimals, kind == 'N');
    }
    case 'D':
      if (!isInteger) return std::nullopt;
      return IntegerText(d, precision);
    default:
      return std::nullopt;
  }
}

// Custom numeric formats, read the way .NET reads a single section: first the layout (how many digit
// placeholders, where the point is, whether "," groups or scales), then the output, placeholder by placeholder.
std::optional<std::string> CustomText(Decimal d, std::string_view fmt) {
  constexpr long kNone = -1;
  long digitCount = 0;
  long pointPos = kNone;
  long firstZero = kNone;
  long lastZero = 0;
  long commaPos = kNone;
  long commaRun = 0;
  bool grouped = false;
  long scaleAdjust = 0;
  for (size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    switch (c) {
      case '#':
        ++digitCount;
        break;
      case '0':
        if (firstZero == kNone) firstZero = digitCount;
        lastZero = ++digitCount;
        break;
      case '.':
        if (pointPos == kNone) pointPos = digitCount;
        break;
      case ',':
        // A comma counts only between the first digit placeholder and the point. Commas at the
        // same place add to one run; a comma at a later place shows that the earlier one was for
        // grouping.
        if (digitCount > 0 && pointPos == kNone) {
          if (commaPos != kNone) {
            if (commaPos == digitCount) {
              ++commaRun;
              break;
            }
            grouped = true;
          }
          commaPos = digitCount;
          commaRun = 1;
        }
        break;
      case '%':
        scaleAdjust += 2;
        break;
      case '\'':
      case '"': {
        // Quoted text is skipped whole, so a '#' or ';' inside it does not affect the layout. An
        // unclosed quote reaches to the end; the output pass below has to step over quotes and
        // escapes in the same way.
        const size_t close = fmt.find(c, i + 1);
        i = close == std::string_view::npos ? fmt.size() : close;
        break;
      }
      case '\\':
        if (i + 1 < fmt.size()) ++i;
        break;
      case ';':
        return std::nullopt;  // sections are not used by the client
      case 'E':
      case 'e': {
        size_t next = i + 1;
        if (next < fmt.size() && (fmt[next] == '+' || fmt[next] == '-')) ++next;
        if (next < fmt.size() && fmt[next] == '0') return std::nullopt;  // exponent forms are not used either
        break;
      }
      default:
        break;
    }
  }
  if (pointPos == kNone) pointPos = digitCount;
  if (commaPos != kNone) {
    // A run directly before the point divides by 1000 per comma: 1234567 with "0," is scaled to
    // 1234.567 and shows "1235". In "#,##0," the first comma groups and the last one scales.
    if (commaPos == pointPos) {
      scaleAdjust -= kGroupSize * commaRun;  // "0," shows thousands
    } else {
      grouped = true;
    }
  }
  // Zero keeps scale 0. Shifting it for "0%" would count two integer digits that do not exist and
  // show "00%".
  if (!d.IsZero()) {
    d.scale += scaleAdjust;
    RoundTo(d, d.scale + digitCount - pointPos, Rounding::HalfAwayFromZero);
  }

  // Positions count digits left of the point: 1 is the units digit, 0 the first after the point.
  const long forcedIntegerDigits = firstZero != kNone && firstZero < pointPos ? pointPos - firstZero : 0;
  const long forcedFractionEnd = lastZero > pointPos ? pointPos - lastZero : 0;
  const long groupedDigits = std::max(forcedIntegerDigits, d.scale);
  // The output starts at the leftmost position that either the number or the format has, and
  // counts down by one for each digit or placeholder used.
  long position = std::max(d.scale, pointPos);
  long surplus = d.scale - pointPos;  // > 0: more integer digits than placeholders; < 0: fewer
  size_t next = 0;
  bool pointWritten = false;

  std::string out;
  AppendSign(out, d);
  const auto emitDigit = [&](char digit) {
    out += digit;
    const long after = position - 1;
    if (grouped && after > 0 && after % kGroupSize == 0 && after < groupedDigits) out += kGroupSeparator;
  };
  const auto nextDigit = [&]() -> char { return next < d.digits.size() ? d.digits[next++] : '\0'; };

  for (size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    // Digits that have no placeholder of their own go out before the first placeholder or the
    // point, so nothing is cut off: 1234 with "0" is still "1234".
    if (surplus > 0 && (c == '#' || c == '0' || c == '.')) {
      for (; surplus > 0; --surplus, --position) {
        const char digit = nextDigit();
        emitDigit(digit ? digit : '0');
      }
    }
    switch (c) {
      case '#':
      case '0': {
        char digit = '\0';
        if (surplus < 0) {
          ++surplus;
          // Empty places before the number begins show a zero only from the first '0' of the
          // format on, so 7 gives "007" with "000" but "7" with "###". Fraction positions are 0 or
          // less and pass this test too, which keeps the zero in ".05".
          if (position <= forcedIntegerDigits) digit = '0';
        } else {
          digit = nextDigit();
          // Once the digits run out, this fills integer places and the fraction places up to the
          // last '0'; later '#' places stay empty.
          if (!digit && position > forcedFractionEnd) digit = '0';
        }
        if (digit) emitDigit(digit);
        --position;
        break;
      }
      case '.':
        // The point appears only if a fraction follows, either forced by a '0' or with digits
        // left: 5 with "0.##" is "5", not "5.".
        if (position == 0 && !pointWritten &&
            (forcedFractionEnd < 0 || (pointPos < digitCount && next < d.digits.size()))) {
          out += kDecimalPoint;
          pointWritten = true;
        }
        break;
      case ',':
        break;
      case '%':
        out += '%';
        break;
      case '\'':
      case '"': {
        const size_t close = fmt.find(c, i + 1);
        const size_t end = close == std::string_view::npos ? fmt.size() : close;
        out.append(fmt.substr(i + 1, end - i - 1));
        i = end;
        break;
      }
      case '\\':
        if (i + 1 < fmt.size()) out += fmt[++i];
        break;
      default:
        out += c;
        break;
    }
  }
  return out;
}

std::optional<std::string> NumberText(const Decimal& d, std::string_view numberFormat, bool isInteger) {
  if (numberFormat.empty()) return isInteger ? IntegerText(d, 0) : GeneralText(d);
  if (IsStandardFormat(numberFormat)) return StandardText(d, numberFormat, isInteger);
  return CustomText(d, numberFormat);
}

std::optional<std::string> ValueText(const FormatArg& arg, std::string_view numberFormat) {
  const FormatArg::Value& value = arg.value();
  // Strings and booleans ignore the number format, and NaN and the infinities below have fixed
  // texts as well. Integers do not pass through double, so all their digits survive.
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<bool>(&value)) return std::string(*b ? "True" : "False");
  if (const auto* i = std::get_if<int64_t>(&value)) return NumberText(FromInteger(*i), numberFormat, true);
  const double v = std::get<double>(value);
  if (std::isnan(v)) return std::string(kNaN);
  if (std::isinf(v)) return std::string(v < 0 ? kNegativeInfinity : kPositiveInfinity);
  return NumberText(FromDoubleForDisplay(v), numberFormat, false);
}

struct Placeholder {
  size_t index = 0;
  long alignment = 0;
  std::string_view numberFormat;
  size_t end = 0;  // one past the closing brace
};

// Reads digits at fmt[pos] below kPlaceholderLimit; nullopt when there are none or too many.
std::optional<long> ReadNumber(std::string_view fmt, size_t& pos) {
  if (pos >= fmt.size() || !IsAsciiDigit(fmt[pos])) return std::nullopt;
  long value = 0;
  while (pos < fmt.size() && IsAsciiDigit(fmt[pos])) {
    value = value * 10 + (fmt[pos++] - '0');
    // Checking the limit after each digit also keeps a long run of digits from overflowing value.
    if (value >= kPlaceholderLimit) return std::nullopt;
  }
  return value;
}

void SkipSpaces(std::string_view fmt, size_t& pos) {
  while (pos < fmt.size() && fmt[pos] == ' ') ++pos;
}

// {index[,alignment][:format]} starting at the "{" at fmt[open].
std::optional<Placeholder> ReadPlaceholder(std::string_view fmt, size_t open) {
  Placeholder p;
  size_t pos = open + 1;
  // No blank is allowed between the brace and the index, though blanks may follow the index.
  // "{0,-8:N2}" gives index 0, alignment -8 and format "N2".
  const auto index = ReadNumber(fmt, pos);
  if (!index) return std::nullopt;
  p.index = static_cast<size_t>(*index);
  SkipSpaces(fmt, pos);
  if (pos < fmt.size() && fmt[pos] == ',') {
    ++pos;
    SkipSpaces(fmt, pos);
    const bool left = pos < fmt.size() && fmt[pos] == '-';
    if (left) ++pos;
    const auto width = ReadNumber(fmt, pos);
    if (!width) return std::nullopt;
    p.alignment = left ? -*width : *width;
    SkipSpaces(fmt, pos);
  }
  if (pos < fmt.size() && fmt[pos] == ':') {
    const size_t close = fmt.find_first_of("{}", pos + 1);
    // The format ends at the first '}', even one inside quotes, and may not contain a '{'.
    if (close == std::string_view::npos || fmt[close] == '{') return std::nullopt;
    p.numberFormat = fmt.substr(pos + 1, close - pos - 1);
    pos = close;
  }
  if (pos >= fmt.size() || fmt[pos] != '}') return std::nullopt;
  p.end = pos + 1;
  return p;
}

void AppendAligned(std::string& out, const std::string& text, long alignment) {
  const size_t width = static_cast<size_t>(std::labs(alignment));
  // The width is compared with the UTF-16 length, not the byte count of the text. Text longer than
  // the width is never cut.
  const size_t length = Utf16Length(text);
  const size_t padding = length < width ? width - length : 0;
  if (alignment > 0) out.append(padding, ' ');
  out += text;
  if (alignment < 0) out.append(padding, ' ');
}

double RoundDecimal(double v, int digits, Rounding mode) {
  if (!std::isfinite(v) || v == 0) return v;
  Decimal d = FromDoubleShortest(v);
  // A negative count of digits is treated as 0. For 1.005 and two digits, three are kept: away
  // from zero gives 1.01, to even gives 1, as the digit before the 5 is an even 0.
  RoundTo(d, d.scale + std::max(digits, 0), mode);
  // The Decimal lost its sign on becoming zero, so it is taken from v: -0.4 rounds to -0.0.
  if (d.IsZero()) return std::copysign(0.0, v);
  const std::string text = "0." + d.digits + "e" + std::to_string(d.scale);
  double rounded = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), rounded);
  if (result.ec != std::errc()) return v;
  return std::copysign(rounded, v);
}

}  // namespace

FormatArg::FormatArg(float v) : value_(std::in_place_type<double>, static_cast<double>(v)) {
  // Infinities and NaN keep the plain conversion. For finite values, going through text turns 0.1f
  // into the double 0.1 instead of 0.10000000149011612, whose extra digits would show.
  if (!std::isfinite(v)) return;
  // The shortest text that reads back as this float, read as a double.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, v);
  double widened = 0;
  const auto read = std::from_chars(buffer, written.ptr, widened);
  if (read.ec == std::errc()) value_ = widened;
}

std::string Format(std::string_view fmt, std::initializer_list<FormatArg> args) {
  std::string out;
  out.reserve(fmt.size() + 8u * args.size());
  size_t pos = 0;
  while (pos < fmt.size()) {
    const char c = fmt[pos];
    if (c == '}') {
      // "}}" is an escape; a lone "}" stays as it is.
      out += '}';
      pos += pos + 1 < fmt.size() && fmt[pos + 1] == '}' ? 2u : 1u;
      continue;
    }
    if (c != '{') {
      out += c;
      ++pos;
      continue;
    }
    if (pos + 1 < fmt.size() && fmt[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }
    const auto placeholder = ReadPlaceholder(fmt, pos);
    if (!placeholder) {
      // Only the brace is copied and the scan goes on behind it, so a malformed group such as
      // "{x}" comes out unchanged.
      out += '{';
      ++pos;
      continue;
    }
    std::optional<std::string> text;
    // An index without an argument leaves text empty, just like an unsupported format. "{3}" with
    // two arguments therefore stays "{3}" in the result.
    if (placeholder->index < args.size()) text = ValueText(args.begin()[placeholder->index], placeholder->numberFormat);
    if (text) {
      AppendAligned(out, *text, placeholder->alignment);
    } else {
      out.append(fmt.substr(pos, placeholder->end - pos));
    }
    pos = placeholder->end;
  }
  return out;
}

double RoundHalfToEven(double v, int digits) { return RoundDecimal(v, digits, Rounding::HalfToEven); }

double RoundHalfAwayFromZero(double v, int digits) { return RoundDecimal(v, digits, Rounding::HalfAwayFromZero); }

}  // namespace platform::text
