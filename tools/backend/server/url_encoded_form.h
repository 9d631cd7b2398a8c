#pragma once

#include <string>
#include <string_view>

#include "backend/server/recorded_request.h"

namespace backend {

// The application/x-www-form-urlencoded body: "name=value" pairs joined by '&', with %XX escapes
// and '+' for a blank.
class UrlEncodedForm {
 public:
  // Keeps the fields in body order. Never fails: an escape that is not two hex digits stays as
  // written, a pair without '=' is a field with an empty value, empty pairs are skipped.
  static FormFields Parse(std::string_view body);
  static std::string Encode(const FormFields& fields);
  static std::string Decode(std::string_view text);
};

}  // namespace backend
