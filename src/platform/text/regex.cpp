/*
 * Compiles UTF-8 patterns with PCRE2 and tells whether a subject matches anywhere. Compile gives
 * the compiled pattern to a Code that frees it; Search creates and frees its own match data on
 * each call.
 */
#include "platform/text/regex.h"

// Must come before pcre2.h, which maps its generic names to the 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace platform::text {

struct Regex::Code {
  pcre2_code* code = nullptr;
  ~Code() { pcre2_code_free(code); }
};

Regex::Regex(std::unique_ptr<Code> code) : code_(std::move(code)) {}
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
// Defaulted here because unique_ptr needs the complete Code to delete it.
Regex::~Regex() = default;

Result<Regex> Regex::Compile(std::string_view pattern) {
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  // DOLLAR_ENDONLY makes "$" match only at the very end, so "a$" does not match "a\n".
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                   PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY, &errorCode, &errorOffset, nullptr);
  if (!code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(errorCode, message, sizeof message);
    return Fail(std::string(reinterpret_cast<const char*>(message)) + " at offset " + std::to_string(errorOffset));
  }
  auto owned = std::make_unique<Code>();
  owned->code = code;
  return Regex(std::move(owned));
}

bool Regex::Search(std::string_view subject) const {
  // A moved-from Regex holds no code and matches nothing.
  if (!code_ || !code_->code) return false;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
  if (!data) return false;
  // The subject is checked for valid UTF-8 here (no PCRE2_NO_UTF_CHECK): bad bytes give an error, not a match.
  const int rc =
      pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), 0, 0, data, nullptr);
  pcre2_match_data_free(data);
  // Negative covers both no match and an error.
  return rc >= 0;
}

}  // namespace platform::text
