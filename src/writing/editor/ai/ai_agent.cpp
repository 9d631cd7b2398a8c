/*
 * Turns an engine number and a kind into an address, an authorization and a request record, and
 * writes that record as JSON. The constructor reads two engines from the text table and Velmor
 * from its settings asset; an unknown engine leaves the record empty. Unusable settings become
 * zero, false or empty values instead of errors. For a Velmor creation request, the member Add
 * must put in the book's data before Data is called. ToJson has one overload for each type the
 * record can hold, so a new record type needs one too.
 */
#include "writing/editor/ai/ai_agent.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/world_page_messages.h"

namespace AI {

namespace {

using Json = nlohmann::ordered_json;

// The component types a creation request describes a character by: name, body type, word and stat.
constexpr int kCharacterComponentTypes[] = {2, 3, 4, 7};

// Returns a view into the same characters, so the caller's text must outlive the result. The cast
// to unsigned char matters because isspace is undefined for the negative values that bytes of
// Korean text can have as char.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Settings that do not parse read as 0 or false.
template <class T>
T ToNumber(std::string_view text) {
  // std::from_chars accepts neither leading spaces nor a plus sign, so both are removed first: " 1
  // " reads as 1 and "+0.5" as 0.5.
  text = Trim(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  T value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "512 tokens" gives 0, not 512, and so does a value too large
  // for T.
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

bool ToBool(std::string_view text) {
  text = Trim(text);
  // Only "true" in any letter case counts, with or without spaces around it; "1" and "yes" are
  // false.
  if (text.size() != 4) return false;
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "true";
}

// Builds the numbered parts of the text keys: 2 becomes "02". A number with more digits keeps them
// all.
std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// A float as the shortest decimal that reads back as it, so that 0.7 is sent as 0.7.
double AsWritten(float f) {
  // Widening the float 0.7 directly would give about 0.69999999 as a double. Written as text it is
  // "0.7", and reading that text back gives the double that prints as 0.7.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, end, d);
  return d;
}

template <class T, class Each>
Json ListOrNull(const std::optional<std::vector<T>>& list, Each each) {
  // Keeps a list that was never set apart from one that is empty: the first becomes null, the
  // second [].
  if (!list) return nullptr;
  Json out = Json::array();
  for (const T& e : *list) out.push_back(each(e));
  return out;
}

struct ToJson {
  Json operator()(std::monostate) const { return nullptr; }
  Json operator()(const RawData& r) const {
    // ordered_json keeps the order of insertion, so the order of these assignments is the order in
    // the text.
    Json j;
    j["model"] = r.model;
    j["messages"] = ListOrNull(r.messages, [](const Message& m) {
      return Json{{"role", m.role}, {"content", m.content}};
    });
    j["max_tokens"] = r.max_tokens;
    j["temperature"] = AsWritten(r.temperature);
    j["top_p"] = AsWritten(r.top_p);
    j["presence_penalty"] = AsWritten(r.presence_penalty);
    j["frequency_penalty"] = AsWritten(r.frequency_penalty);
    j["stream"] = r.stream;
    return j;
  }
  Json operator()(const Velmor::RawDataRecommendation& r) const {
    return Json{{"model", r.model},       {"api_polling", r.api_polling}, {"lang", r.lang},
                {"previous", r.previous}, {"current", r.current},         {"next", r.next}};
  }
  Json operator()(const Velmor::RawDataCreation& r) const {
    Json j;
    j["model"] = r.model;
    j["api_polling"] = r.api_polling;
    j["lang"] = r.lang;
    j["mode"] = r.mode;
    j["title"] = r.title;
    j["charInfo"] = ListOrNull(r.charInfo, [](const Velmor::CharacterInfo& character) {
      // Starts as an object, so that a character without usable components is written as {} and
      // not as null.
      Json map = Json::object();
      for (const auto& [name, contents] : character) {
        Json values = Json::array();
        // nlohmann reads a braced list of pairs that begin with strings as an object, so each
        // entry becomes one object with a key and a value.
        for (const Velmor::ComponentContent& c : contents) values.push_back({{"key", c.key}, {"value", c.value}});
        map[name] = std::move(values);
      }
      return map;
    });
    j["genre"] = ListOrNull(r.genre, [](const std::string& g) { return Json(g); });
    j["content"] = r.content;
    return j;
  }
};

// A component's content as its list of pairs; nothing when it is no such list.
std::optional<std::vector<Velmor::ComponentContent>> ContentList(const std::string& content) {
  // The last argument turns exceptions off; text that does not parse comes back as a discarded
  // value instead.
  nlohmann::json doc = nlohmann::json::parse(content, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
  std::vector<Velmor::ComponentContent> out;
  for (const auto& item : doc) {
    if (!item.is_object()) return std::nullopt;
    Velmor::ComponentContent c;
    // Pairs each field name with the member it fills. A missing or null field leaves that member
    // empty and keeps the entry, while a number or any other type rejects the whole list.
    for (auto [field, into] : {std::pair{"key", &c.key}, std::pair{"value", &c.value}}) {
      auto it = item.find(field);
      if (it == item.end() || it->is_null()) continue;
      if (!it->is_string()) return std::nullopt;
      *into = it->get<std::string>();
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace

AgentSources AgentSources::FromContent() {
  AgentSources s;
  s.text = [](std::string_view key) { return TxtMgr::Get(key); };
  s.velmorAsset = [] { return AssetManager::Instance().LoadTextAsset(Velmor::AIVelmorData::kAssetName); };
  s.componentName = [](int type) {
    auto row = DataManager::Instance().WorldCharacterComponentTypeData().Get(type);
    return row ? std::string(row->desc) : std::string();
  };
  return s;
}

// The name lookup is copied because Add needs it later, when the sources may be gone. The kind is
// set before the body runs, since MakeVelmor and MakeChatGPT read it.
Agent::Agent(int engine, AIType kind, const AgentSources& sources)
    : aiEngine(engine), ownType(kind), componentName_(sources.componentName) {
  switch (engine) {
    case static_cast<int>(AIEngine::Clova): {
      api = sources.text("Clova_API");
      authorization = sources.text("Clova_Authorization");
      // Only the model is set for this engine; the other fields keep the record's defaults and the
      // messages stay absent.
      RawData raw;
      raw.model = sources.text("Clova_Model");
      data = std::move(raw);
      break;
    }
    case static_cast<int>(AIEngine::Velmor):
      MakeVelmor(sources);
      break;
    case static_cast<int>(AIEngine::ChatGPT):
      MakeChatGPT(sources);
      break;
    default:
      break;
  }
}

void Agent::MakeChatGPT(const AgentSources& sources) {
  api = sources.text("Quib_API");
  authorization = sources.text("Quib_Authorization");
  RawData raw;
  raw.model = sources.text("Quib_Model");
  raw.max_tokens = ToNumber<int>(sources.text("Quib_Max_Tokens"));
  raw.temperature = ToNumber<float>(sources.text("Quib_Temperature"));
  raw.top_p = ToNumber<float>(sources.text("Quib_Top_p"));
  raw.presence_penalty = ToNumber<float>(sources.text("Quib_Presence_Penalty"));
  raw.frequency_penalty = ToNumber<float>(sources.text("Quib_Frequency_Penalty"));
  raw.stream = ToBool(sources.text("Quib_Stream"));
  // The kind's number selects the set of messages: Create is 2, so its keys begin with
  // Quib_Message_02_ and its first role is read from Quib_Message_02_role_00.
  const std::string tt = TwoDigits(static_cast<int>(ownType));
  const int count = ToNumber<int>(sources.text("Quib_Message_" + tt + "_Count"));
  // With a count of 0, or one that does not parse, Add is never called and the messages are
  // written as null, not [].
  for (int i = 0; i < count; ++i) {
    const std::string index = TwoDigits(i);
    Add(raw, sources.text("Quib_Message_" + tt + "_role_" + index),
        sources.text("Quib_Message_" + tt + "_content_" + index));
  }
  data = std::move(raw);
}

void Agent::MakeVelmor(const AgentSources& sources) {
  std::optional<std::string> text = sources.velmorAsset ? sources.velmorAsset() : std::nullopt;
  std::optional<Velmor::AIVelmorData> asset = text ? Velmor::AIVelmorData::Parse(*text) : std::nullopt;
  // The address list starts with Recommend: kind 1 takes entry 0 and kind 2 entry 1. Kind None
  // gives -1 and is refused below.
  const int index = static_cast<int>(ownType) - 1;
  // Leaves before any member is set, so an agent without usable settings has no address, no
  // authorization and no record, rather than some of them.
  if (!asset || index < 0 || index >= static_cast<int>(asset->data.api.size())) return;
  api = asset->data.api[index];
  authorization = asset->data.authorization;
  if (ownType == AIType::Recommend)
    data = asset->data.rawDataRecommendation;
  else
    data = asset->data.rawDataCreation;
  characterCount = asset->data.characterCount;
}

std::string Agent::Data() const {
  // Without this check the visitor's null would be written out as the text "null".
  if (std::holds_alternative<std::monostate>(data)) return {};
  return std::visit(ToJson{}, data).dump();
}

void Agent::Add(RawData& rawData, std::string role, std::string content) {
  if (!rawData.messages) rawData.messages.emplace();
  rawData.messages->push_back({std::move(role), std::move(content)});
}

void Agent::Add(const std::string& bookTitle, const std::vector<std::string>& genre,
                const std::vector<WorldCharacterComponentWrapper>* componentWrapperList) {
  auto* creation = std::get_if<Velmor::RawDataCreation>(&data);
  if (!creation) return;
  // Title, genre and characters are replaced on every call, so a second call does not add to the
  // first.
  creation->title = bookTitle;
  creation->genre = genre;
  // Set before the null check, so that a call without characters yields an empty list instead of
  // an absent one.
  creation->charInfo.emplace();
  if (!componentWrapperList) return;
  for (const WorldCharacterComponentWrapper& character : *componentWrapperList) {
    // Counts the characters already taken, including those that ended up with an empty map. A
    // changed limit must be set before this call. The cast keeps the comparison signed, so a
    // negative limit takes nobody.
    if (static_cast<int>(creation->charInfo->size()) >= characterCount) break;
    Velmor::CharacterInfo map;
    for (const WorldCharacterComponent& component : character.components) {
      if (std::find(std::begin(kCharacterComponentTypes), std::end(kCharacterComponentTypes),
                    component.component_type) == std::end(kCharacterComponentTypes) ||
          component.content.empty())
        continue;
      const std::string name = componentName_ ? componentName_(component.component_type) : std::string();
      if (name.empty()) continue;
      // Compares names rather than types, and the first usable component under a name wins.
      auto taken = std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == name; });
      if (taken != map.end()) continue;
      std::optional<std::vector<Velmor::ComponentContent>> values = ContentList(component.content);
      // Content that is no list does not claim its name, so a later component of the same type can
      // still fill it.
      if (!values) continue;
      map.emplace_back(name, std::move(*values));
    }
    creation->charInfo->push_back(std::move(map));
  }
}

}  // namespace AI
