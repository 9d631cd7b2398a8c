/*
 * Converts the saved choices to and from JSON text and decides whether they are worth offering
 * again.
 */
#include "aiimage/tables/ai_image_save_structure.h"

#include "app/views/extension_methods.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"

std::optional<AIimageSaveStructure> AIimageSaveStructure::Read(std::string_view text) {
  if (ETCExtension::IsNullOrWhiteSpace(text)) return std::nullopt;
  AIimageSaveStructure record;
  if (auto read = msg::ReadJson(text, record); !read) {
    Debug::LogError("[AIimage] saved settings cannot be read: " + read.error());
    return std::nullopt;
  }
  return record;
}

std::string AIimageSaveStructure::ToJson() const {
  AIimageSaveStructure copy = *this;
  return msg::WriteJson(copy);
}

bool AIimageSaveStructure::IsUsableAsWorkingSettings() const {
  // Each mode checks its own field: a free prompt passes on its text even with gender 0, while a
  // preset with gender 0 fails whatever text freePrompt holds.
  if (isFreePrompt) return !ETCExtension::IsNullOrWhiteSpace(freePrompt);
  return genderKey > 0;
}
