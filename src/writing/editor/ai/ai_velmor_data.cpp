/*
 * Turns the engine's JSON settings text into a typed record. Parse walks from the document to its
 * data object and then to the two request blocks inside it. The helpers tell a missing or null
 * member, which leaves the default in place, from one of the wrong type, which rejects the whole
 * text. One ok flag carries that fault, so a caller gets either a complete record or nullopt.
 */
#include "writing/editor/ai/ai_velmor_data.h"

#include <nlohmann/json.hpp>

namespace AI::Velmor {

namespace {

using Json = nlohmann::json;

// Reads member name of object into out when present; a member of another type is a fault.
template <class T>
bool Read(const Json& object, const char* name, T& out) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  // get alone is not strict enough: it would turn 2.5 or true into an int without complaint and
  // throw on a string mismatch.
  if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) return false;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return false;
  } else if constexpr (std::is_same_v<T, int>) {
    if (!it->is_number_integer()) return false;
  } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
    if (!it->is_array()) return false;
    for (const Json& e : *it)
      if (!e.is_string()) return false;
  }
  out = it->get<T>();
  return true;
}

// nullptr has two meanings, told apart by ok: a missing or null member leaves ok alone, a
// non-object sets it to false.
const Json* Object(const Json& parent, const char* name, bool& ok) {
  auto it = parent.find(name);
  if (it == parent.end() || it->is_null()) return nullptr;
  if (!it->is_object()) ok = false;
  return ok ? &*it : nullptr;
}

}  // namespace

std::optional<AIVelmorData> AIVelmorData::Parse(std::string_view text) {
  // The false turns exceptions off, so malformed text comes back as a discarded value.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  AIVelmorData out;
  bool ok = true;
  const Json* data = Object(doc, "data", ok);
  if (!ok) return std::nullopt;
  if (!data) return out;
  Data& d = out.data;
  ok = Read(*data, "model", d.model) && Read(*data, "api", d.api) && Read(*data, "authorization", d.authorization) &&
       Read(*data, "show_ongoing", d.show_ongoing) && Read(*data, "characterCount", d.characterCount);
  // After a fault above, r is null, so the assignment to ok in the block cannot turn the fault
  // back into success.
  if (const Json* r = ok ? Object(*data, "rawDataRecommendation", ok) : nullptr) {
    RawDataRecommendation& rec = d.rawDataRecommendation;
    ok = Read(*r, "model", rec.model) && Read(*r, "api_polling", rec.api_polling) && Read(*r, "lang", rec.lang) &&
         Read(*r, "previous", rec.previous) && Read(*r, "current", rec.current) && Read(*r, "next", rec.next);
  }
  if (const Json* c = ok ? Object(*data, "rawDataCreation", ok) : nullptr) {
    RawDataCreation& cre = d.rawDataCreation;
    ok = Read(*c, "model", cre.model) && Read(*c, "api_polling", cre.api_polling) && Read(*c, "lang", cre.lang) &&
         Read(*c, "mode", cre.mode) && Read(*c, "title", cre.title) && Read(*c, "content", cre.content);
    // The asset's own characters and genres are not read: the book's replace them when it is added.
  }
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace AI::Velmor
