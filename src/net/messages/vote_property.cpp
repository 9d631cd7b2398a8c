/*
 * Converts a vote's settings between their JSON text and the record, taking blank text as the
 * defaults.
 */
#include "net/messages/vote_property.h"

#include <nlohmann/json.hpp>

#include "platform/json/json_reader.h"

platform::Result<VoteProperty> VoteProperty::Read(std::string_view property) {
  VoteProperty read;
  if (property.find_first_not_of(" \t\r\n") == std::string_view::npos) return read;
  // Parsing without exceptions yields a discarded value for bad text; "[]" parses but fails the
  // object check.
  const nlohmann::json document = nlohmann::json::parse(property, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return platform::Fail("vote property is not a JSON object");
  platform::Result<void> done = msg::ReadJson(property, read);
  if (!done) return platform::Fail(done.error());
  return read;
}

std::string VoteProperty::Write() const {
  VoteProperty copy = *this;
  return msg::WriteJson(copy);
}
