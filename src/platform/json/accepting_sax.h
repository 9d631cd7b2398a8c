#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace msg {

// A SAX handler that takes every value and keeps the parser's error, for a reader that only checks a text or
// looks at a few events (overriding those) without building the document.
class AcceptingSax : public nlohmann::json_sax<nlohmann::json> {
 public:
  // Why the text did not parse; empty while it did.
  std::string error;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    error = e.what();
    return false;
  }
};

}  // namespace msg
