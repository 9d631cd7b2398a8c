#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/message_fields.h"

// One chosen option of a portrait: the option row and the emphasis the user gave it.
struct AIimageDataStructure : msg::Record {
  int32_t table_id = 0;
  int32_t weight = 0;
  LD_FIELDS(msg::Record, table_id, weight)
};

// A user's AI image choices, kept on the backend as JSON text under a drawing's task id, or under minus the user's
// key as the working settings.
struct AIimageSaveStructure : msg::Record {
  std::string styleStringKey;
  int32_t genderKey = 0;  // 1 or 2; 0 for a free prompt
  int32_t weight_point = 0;
  std::vector<AIimageDataStructure> face;
  std::vector<AIimageDataStructure> hair;
  std::vector<AIimageDataStructure> cloth;
  std::vector<AIimageDataStructure> misc;
  bool isFreePrompt = false;
  std::string freePrompt;
  bool isSafeMode = false;
  LD_FIELDS(msg::Record, styleStringKey, genderKey, weight_point, face, hair, cloth, misc, isFreePrompt, freePrompt,
            isSafeMode)

  // The record a stored text holds: none for an empty or blank text, and none (logged) for one that does not parse.
  static std::optional<AIimageSaveStructure> Read(std::string_view text);
  std::string ToJson() const;
  // Whether the record can be offered back as unfinished work: a free prompt with some text, or a preset with a
  // gender chosen.
  bool IsUsableAsWorkingSettings() const;
};
