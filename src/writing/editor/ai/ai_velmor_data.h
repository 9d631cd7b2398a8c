#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace AI::Velmor {

struct ComponentContent {
  std::string key;
  std::string value;
};

// One character's components: a component name and its values, in the order they were added.
using CharacterInfo = std::vector<std::pair<std::string, std::vector<ComponentContent>>>;

struct RawDataRecommendation {
  std::string model;
  std::string api_polling;
  std::string lang;
  std::string previous;
  std::string current;
  std::string next;
};

struct RawDataCreation {
  std::string model;
  std::string api_polling;
  std::string lang;
  std::string mode;
  std::string title;
  std::optional<std::vector<CharacterInfo>> charInfo;
  std::optional<std::vector<std::string>> genre;
  std::string content;
};

struct Data {
  std::string model;
  std::vector<std::string> api;  // 0: the recommendation address, 1: the creation address
  std::string authorization;
  bool show_ongoing = false;
  int characterCount = 0;
  RawDataRecommendation rawDataRecommendation;
  RawDataCreation rawDataCreation;
};

// The settings asset of the Velmor engine.
struct AIVelmorData {
  static constexpr const char* kAssetName = "AIVelmorData";
  Data data;

  // The asset's JSON text; nothing when it is no such document (a missing member keeps its default,
  // a member of the wrong type makes it unreadable).
  static std::optional<AIVelmorData> Parse(std::string_view text);
};

}  // namespace AI::Velmor
