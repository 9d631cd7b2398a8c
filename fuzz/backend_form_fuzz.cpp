// Reading arbitrary bytes as a form body the backend receives: never a crash, and what was read encodes to a body
// that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backend/server/url_encoded_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const backend::FormFields fields = backend::UrlEncodedForm::Parse(body);
  (void)backend::UrlEncodedForm::Decode(body);
  if (backend::UrlEncodedForm::Parse(backend::UrlEncodedForm::Encode(fields)) != fields) std::abort();
  return 0;
}
