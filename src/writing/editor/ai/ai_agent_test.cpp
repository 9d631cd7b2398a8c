/*
 * Compares the exact JSON an Agent produces for each engine and kind, and checks that unusable
 * settings leave it empty. Content supplies the text table, the settings asset and the component
 * names by hand, so no downloaded content is needed. The expected strings pin the order of
 * members, the null of absent lists and the form of numbers, so a change to a record or to its
 * writing shows up here. The last two tests cover the book data that Add puts into a creation
 * record and into no other.
 */
#include "writing/editor/ai/ai_agent.h"

#include <gtest/gtest.h>

#include <map>

#include "net/messages/world_page_messages.h"

namespace {

using AI::Agent;

// A text table, a settings asset and component names as a test gives them; a missing key reads as itself.
struct Content {
  // std::less<> lets find take the string_view key as it is, without building a string first.
  std::map<std::string, std::string, std::less<>> texts;
  // Left unset, it plays the part of an asset that could not be loaded.
  std::optional<std::string> velmor;

  // The first two functions point back to this Content, so it must exist while an agent is being
  // built. The name lookup captures nothing, so an agent that keeps a copy of it can outlive the
  // Content.
  AI::AgentSources Sources() const {
    AI::AgentSources s;
    s.text = [this](std::string_view key) {
      auto it = texts.find(key);
      return it == texts.end() ? std::string(key) : it->second;
    };
    s.velmorAsset = [this] { return velmor; };
    s.componentName = [](int type) {
      // Only the four types that a creation request describes have names here; any other type gets
      // an empty one.
      static const std::map<int, std::string> names = {{2, "이름"}, {3, "체형"}, {4, "말투"}, {7, "능력치"}};
      auto it = names.find(type);
      return it == names.end() ? std::string() : it->second;
    };
    return s;
  }
};

// Its addresses are listed in the order of the kinds, Recommend and then Create, and its limit is
// three characters. The creation part has neither charInfo nor genre, so both are null until Add
// is called.
constexpr const char* kVelmorAsset = R"({"data": {
  "model": "velmor-m", "api": ["https://ai.invalid/rec", "https://ai.invalid/crt"], "authorization": "PLACEHOLDER",
  "show_ongoing": true, "characterCount": 3,
  "rawDataRecommendation": {"model": "rm", "api_polling": "https://ai.invalid/poll", "lang": "ko",
                            "previous": "p", "current": "c", "next": "n"},
  "rawDataCreation": {"model": "cm", "api_polling": "https://ai.invalid/poll", "lang": "ko", "mode": "story",
                      "title": "", "content": "이어 써 줘"}}})";

WorldCharacterComponent Component(int type, std::string content) {
  WorldCharacterComponent c;
  c.component_type = type;
  c.content = std::move(content);
  return c;
}

WorldCharacterComponentWrapper Character(std::vector<WorldCharacterComponent> components) {
  WorldCharacterComponentWrapper w;
  w.components = std::move(components);
  return w;
}

WorldCharacterComponentWrapper Named(const std::string& name) {
  // The name is pasted into the JSON unescaped, so it must not contain a quote or a backslash.
  return Character({Component(2, R"([{"key":"이름","value":")" + name + R"("}])")});
}

TEST(AiAgentTest, DataPerEngineAndKind) {
  Content content;
  content.velmor = kVelmorAsset;
  // Some values are awkward on purpose: " 1 " has spaces, "abc" is no number and must become 0.0,
  // and "True" has a capital. Messages exist only for kind 02. Recommend looks for
  // Quib_Message_01_Count, gets the key itself back, and that reads as a count of 0.
  content.texts = {{"Clova_API", "https://clova.invalid"},
                   {"Clova_Authorization", "PLACEHOLDER"},
                   {"Clova_Model", "HCX"},
                   {"Quib_API", "https://chat.invalid"},
                   {"Quib_Authorization", "PLACEHOLDER"},
                   {"Quib_Model", "gpt"},
                   {"Quib_Max_Tokens", "512"},
                   {"Quib_Temperature", "0.7"},
                   {"Quib_Top_p", " 1 "},
                   {"Quib_Presence_Penalty", "abc"},
                   {"Quib_Frequency_Penalty", "0.25"},
                   {"Quib_Stream", "True"},
                   {"Quib_Message_02_Count", "2"},
                   {"Quib_Message_02_role_00", "system"},
                   {"Quib_Message_02_content_00", "작가를 돕는다"},
                   {"Quib_Message_02_role_01", "user"},
                   {"Quib_Message_02_content_01", "\"따옴표\"\n"}};
  // Engine 0 is ChatGPT, 1 is Velmor and 2 is Clova; 7 matches none of them.
  struct Case {
    int engine;
    Agent::AIType kind;
    std::string api;
    std::string data;
    int characterCount;
  } cases[] = {
      {2, Agent::AIType::Recommend, "https://clova.invalid",
       R"({"model":"HCX","messages":null,"max_tokens":0,"temperature":0.0,"top_p":0.0,"presence_penalty":0.0,)"
       R"("frequency_penalty":0.0,"stream":false})",
       0},
      // No message count: the messages stay absent.
      {0, Agent::AIType::Recommend, "https://chat.invalid",
       R"({"model":"gpt","messages":null,"max_tokens":512,"temperature":0.7,"top_p":1.0,"presence_penalty":0.0,)"
       R"("frequency_penalty":0.25,"stream":true})",
       0},
      {0, Agent::AIType::Create, "https://chat.invalid",
       R"({"model":"gpt","messages":[{"role":"system","content":"작가를 돕는다"},)"
       R"({"role":"user","content":"\"따옴표\"\n"}],"max_tokens":512,"temperature":0.7,"top_p":1.0,)"
       R"("presence_penalty":0.0,"frequency_penalty":0.25,"stream":true})",
       0},
      {1, Agent::AIType::Recommend, "https://ai.invalid/rec",
       R"({"model":"rm","api_polling":"https://ai.invalid/poll","lang":"ko","previous":"p","current":"c","next":"n"})",
       3},
      {1, Agent::AIType::Create, "https://ai.invalid/crt",
       R"({"model":"cm","api_polling":"https://ai.invalid/poll","lang":"ko","mode":"story","title":"",)"
       R"("charInfo":null,"genre":null,"content":"이어 써 줘"})",
       3},
      // An engine the client does not know keeps nothing.
      {7, Agent::AIType::Create, "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.engine) + "/" + std::to_string(static_cast<int>(c.kind)));
    Agent agent(c.engine, c.kind, content.Sources());
    EXPECT_EQ(agent.OwnType(), c.kind);
    EXPECT_EQ(agent.API(), c.api);
    // In these cases only the unknown engine has no address, and it must have no authorization
    // either.
    EXPECT_EQ(agent.Authorization(), c.api.empty() ? "" : "PLACEHOLDER");
    EXPECT_EQ(agent.Data(), c.data);
    EXPECT_EQ(agent.CharacterCount(), c.characterCount);
  }
}

TEST(AiAgentTest, MissingTextKeysReadAsTheirNamesAndNumbersAsZero) {
  // The temporary Content lives until the constructor has finished, which is as long as the text
  // lookup is used.
  Agent agent(0, Agent::AIType::Create, Content{}.Sources());
  EXPECT_EQ(agent.API(), "Quib_API");
  EXPECT_EQ(agent.Authorization(), "Quib_Authorization");
  // The count key also comes back as its own name, which is no number, so the messages are null.
  // "Quib_Stream" is not "true" and gives false.
  EXPECT_EQ(agent.Data(), R"({"model":"Quib_Model","messages":null,"max_tokens":0,"temperature":0.0,"top_p":0.0,)"
                          R"("presence_penalty":0.0,"frequency_penalty":0.0,"stream":false})");
}

TEST(AiAgentTest, VelmorWithoutUsableSettingsHandsEmptyValues) {
  // The last asset parses and holds an authorization, but Create needs the second address and
  // there is only one. The authorization must stay empty too, which shows that nothing is taken
  // over halfway.
  const std::optional<std::string> assets[] = {
      std::nullopt,                                                                        // no asset
      "not json",                                                                          // unreadable
      R"({"data": {"api": 5}})",                                                           // wrong type
      R"({"data": {"api": ["https://ai.invalid/rec"], "authorization": "PLACEHOLDER"}})",  // short api
  };
  for (const auto& asset : assets) {
    SCOPED_TRACE(asset.value_or("(none)"));
    Content content;
    content.velmor = asset;
    Agent agent(1, Agent::AIType::Create, content.Sources());
    EXPECT_EQ(agent.API(), "");
    EXPECT_EQ(agent.Authorization(), "");
    EXPECT_EQ(agent.Data(), "");
    // There is no creation record to fill, so Add must leave the agent as empty as it was.
    agent.Add("제목", {"판타지"}, nullptr);
    EXPECT_EQ(agent.Data(), "");
  }
  // The short list still serves the recommendation.
  Content content;
  // Recommend uses the first entry, which exists here, and the missing authorization does not stop
  // the address from being read.
  content.velmor = R"({"data": {"api": ["https://ai.invalid/rec"]}})";
  EXPECT_EQ(Agent(1, Agent::AIType::Recommend, content.Sources()).API(), "https://ai.invalid/rec");
}

TEST(AiAgentTest, CreationTakesTheFirstCharactersUpToItsCountWithTheirNamedComponents) {
  Content content;
  content.velmor = kVelmorAsset;
  Agent agent(1, Agent::AIType::Create, content.Sources());
  // With a limit of three, the first three of these five are taken. The second has no usable
  // component but still uses up a place, so the fourth and fifth are left out. Of the first
  // character's six components only the name and the body type survive.
  const std::vector<WorldCharacterComponentWrapper> characters = {
      Character({Component(2, R"([{"key":"이름","value":"하늘"}])"), Component(3, R"([{"key":"키","value":"170"}])"),
                 Component(5, R"([{"key":"x","value":"y"}])"),        // a type not described
                 Component(2, R"([{"key":"이름","value":"둘째"}])"),  // its type has a key already
                 Component(4, ""),                                    // empty
                 Component(7, "not a list")}),
      Character({Component(1, R"([{"key":"a","value":"b"}])")}),  // none of the four types: an empty map
      Named("셋째"), Named("넷째"), Named("다섯째")};
  agent.Add("첫 제목", {"로맨스"}, &characters);
  // The second call must replace the title, genre and characters of the first; if it added to
  // them, the old genre would still appear.
  agent.Add("별의 노래", {"판타지", "모험"}, &characters);
  EXPECT_EQ(
      agent.Data(),
      R"({"model":"cm","api_polling":"https://ai.invalid/poll","lang":"ko","mode":"story",)"
      R"("title":"별의 노래","charInfo":[{"이름":[{"key":"이름","value":"하늘"}],"체형":[{"key":"키","value":"170"}]},)"
      R"({},{"이름":[{"key":"이름","value":"셋째"}]}],"genre":["판타지","모험"],"content":"이어 써 줘"})");
  // Without characters the list is emptied, not left as it was.
  agent.Add("별의 노래", {}, nullptr);
  // The genre passed here is an empty list as well, and both must be written as [] rather than
  // null.
  EXPECT_NE(agent.Data().find(R"("charInfo":[],"genre":[])"), std::string::npos) << agent.Data();
}

TEST(AiAgentTest, BookDataChangesNoOtherRecord) {
  Content content;
  content.velmor = kVelmorAsset;
  const std::vector<WorldCharacterComponentWrapper> characters = {Named("하늘")};
  // The type of the record decides, not the kind alone: engines 0 and 2 are asked for Create here
  // and still hold a plain record, while engine 1 holds a recommendation.
  for (auto [engine, kind] : {std::pair{0, Agent::AIType::Create}, std::pair{2, Agent::AIType::Create},
                              std::pair{1, Agent::AIType::Recommend}}) {
    Agent agent(engine, kind, content.Sources());
    // Taken before the call, so the comparison covers the whole record and not just the fields
    // that Add writes.
    const std::string before = agent.Data();
    agent.Add("별의 노래", {"판타지"}, &characters);
    EXPECT_EQ(agent.Data(), before);
  }
}

}  // namespace
