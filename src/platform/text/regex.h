#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace platform::text {

// A compiled regular expression over UTF-8 text (PCRE2). Character classes are Unicode-aware, so \w and \d
// match Hangul and other scripts as well as ASCII; "$" matches only at the very end of the subject.
class Regex {
 public:
  // An error that says why when the pattern does not compile.
  static Result<Regex> Compile(std::string_view pattern);

  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  ~Regex();

  // True when the pattern matches somewhere in the subject. Subjects that are not valid UTF-8 never match.
  // Safe to call from several threads at once.
  bool Search(std::string_view subject) const;

 private:
  struct Code;
  explicit Regex(std::unique_ptr<Code> code);
  std::unique_ptr<Code> code_;
};

}  // namespace platform::text
