#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "writing/editor/ai/ai_raw_data.h"
#include "writing/editor/ai/ai_velmor_data.h"

struct WorldCharacterComponentWrapper;

namespace AI {

// Where an agent reads its settings: the text table, the Velmor settings asset and the component names of
// the data tables. FromContent reads the downloaded content; tests give their own.
struct AgentSources {
  std::function<std::string(std::string_view key)> text;
  std::function<std::optional<std::string>()> velmorAsset;
  // The name of a character component type; empty when the table has no such row.
  std::function<std::string(int componentType)> componentName;

  static AgentSources FromContent();
};

// The settings one kind of the writing assistant hands to the editor page: the outside service's address,
// its authorization and the request data. The address and authorization are secrets of the deployment:
// they go to the editor page only and are never written to a log.
class Agent {
 public:
  enum class AIEngine { ChatGPT = 0, Velmor = 1, Clova = 2 };
  enum class AIType { None = 0, Recommend = 1, Create = 2 };
  using Record = std::variant<std::monostate, RawData, Velmor::RawDataRecommendation, Velmor::RawDataCreation>;

  Agent() = default;
  Agent(int engine, AIType kind, const AgentSources& sources);

  AIType OwnType() const { return ownType; }
  const std::string& API() const { return api; }
  const std::string& Authorization() const { return authorization; }
  // The request record as JSON text: members in field order, an absent list null; empty without a record.
  std::string Data() const;
  const Record& record() const { return data; }
  int CharacterCount() const { return characterCount; }
  void SetCharacterCount(int count) { characterCount = count; }

  static void Add(RawData& rawData, std::string role, std::string content);
  // Fills a Velmor creation record with the book's data; any other record is left alone.
  void Add(const std::string& bookTitle, const std::vector<std::string>& genre,
           const std::vector<WorldCharacterComponentWrapper>* componentWrapperList);

 private:
  void MakeChatGPT(const AgentSources& sources);
  void MakeVelmor(const AgentSources& sources);

  int aiEngine = -1;
  AIType ownType = AIType::None;
  std::string api;
  std::string authorization;
  Record data;
  int characterCount = 0;
  std::function<std::string(int)> componentName_;
};

}  // namespace AI
