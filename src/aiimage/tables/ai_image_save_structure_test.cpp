/*
 * Checks the saved settings' JSON form, the copying of the state parameters that carry them, and
 * how the JSON readers stand up to damaged input. The first tests use fixed cases with exact
 * expected results. The fuzz tests take texts from Mangled and require that anything accepted
 * settles after one write, so that reading and writing it again changes nothing. Preset supplies
 * the common record.
 */
#include "aiimage/tables/ai_image_save_structure.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "aiimage/ai_image_making_state_param.h"
#include "aiimage/ai_image_photo_card_state_param.h"
#include "aiimage/ai_image_style_state_param.h"
#include "net/messages/ardeo_ai_messages.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"

namespace {

// A preset-style record with two face options, one at weight 0, and one cloth option; hair and
// misc stay empty so that empty lists are covered as well.
AIimageSaveStructure Preset() {
  AIimageSaveStructure s;
  s.styleStringKey = "AIimage_Style_2";
  s.genderKey = 2;
  s.weight_point = 1;
  s.face = {{}, {}};
  s.face[0].table_id = 11, s.face[0].weight = 3;
  s.face[1].table_id = 12, s.face[1].weight = 0;
  s.cloth = {{}};
  s.cloth[0].table_id = 40, s.cloth[0].weight = 1;
  return s;
}

TEST(AIimageSaveStructureTest, WritesItsFieldsInOrderAndReadsThemBack) {
  AIimageSaveStructure s = Preset();
  // Quotes must come out escaped while the Korean letters stay as they are.
  s.freePrompt = "바닷가의 \"소녀\"";
  // Compares the whole text, so a renamed, reordered or omitted field fails here, as does an empty
  // list that is left out.
  EXPECT_EQ(s.ToJson(), R"({"styleStringKey":"AIimage_Style_2","genderKey":2,"weight_point":1,)"
                        R"("face":[{"table_id":11,"weight":3},{"table_id":12,"weight":0}],"hair":[],)"
                        R"("cloth":[{"table_id":40,"weight":1}],"misc":[],"isFreePrompt":false,)"
                        R"("freePrompt":"바닷가의 \"소녀\"","isSafeMode":false})");
  std::optional<AIimageSaveStructure> back = AIimageSaveStructure::Read(s.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ToJson(), s.ToJson());
  ASSERT_EQ(back->face.size(), 2u);
  EXPECT_EQ(back->face[0].weight, 3);
}

// All five texts give no record, but the log tells them apart: blank text means nothing was stored
// and stays silent, while text that fails to parse is reported.
TEST(AIimageSaveStructureTest, StoredTextsThatHoldNoRecord) {
  struct Case {
    const char* name;
    const char* text;
    bool logged;
  };
  const Case cases[] = {
      {"empty", "", false},
      {"blanks", "  \n\t ", false},
      {"not JSON", "{\"genderKey\":", true},
      {"wrong type", R"({"face":"눈"})", true},
      {"not an object", "[1,2]", true},
  };
  for (const Case& c : cases) {
    // A fresh capture per case keeps one case's error from satisfying the next.
    Debug::Capture log;
    EXPECT_FALSE(AIimageSaveStructure::Read(c.text)) << c.name;
    EXPECT_EQ(log.ContainsError("saved settings cannot be read"), c.logged) << c.name;
  }
}

TEST(AIimageSaveStructureTest, UsableAsWorkingSettings) {
  struct Case {
    const char* name;
    bool isFreePrompt;
    int genderKey;
    const char* prompt;
    bool usable;
  };
  // The rows cross the two modes with the field that the mode ignores: a preset without a gender
  // fails despite its prompt text, and blanks fail as a free prompt despite gender 2.
  const Case cases[] = {
      {"preset with a gender", false, 1, "", true},       {"preset without a gender", false, 0, "고양이", false},
      {"free prompt with text", true, 0, "고양이", true}, {"free prompt of blanks", true, 2, "   ", false},
      {"free prompt empty", true, 1, "", false},
  };
  for (const Case& c : cases) {
    AIimageSaveStructure s;
    s.isFreePrompt = c.isFreePrompt, s.genderKey = c.genderKey, s.freePrompt = c.prompt;
    EXPECT_EQ(s.IsUsableAsWorkingSettings(), c.usable) << c.name;
    // The rule holds for what the backend gives back, too.
    EXPECT_EQ(AIimageSaveStructure::Read(s.ToJson())->IsUsableAsWorkingSettings(), c.usable) << c.name;
  }
}

// The argument of DeepCopy becomes the copy's cmd, 5 in place of 256 here, while -1 keeps the
// original's cmd.
TEST(AIimageStateParamTest, DeepCopyKeepsEveryFieldAndReplacesCmdOnlyWhenAsked) {
  AIimageMakingStateParam making;
  making.cmd = 256, making.savedData = Preset(), making.styleStringKey = "AIimage_Style_8";
  making.gender_key = 1, making.task_id = -7, making.isFreePrompt = true;
  // DeepCopy returns a base pointer; the cast also proves that the copy has kept its derived type.
  auto copy = std::dynamic_pointer_cast<AIimageMakingStateParam>(making.DeepCopy(5));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->cmd, 5);
  EXPECT_EQ(copy->savedData->ToJson(), Preset().ToJson());
  EXPECT_EQ(copy->styleStringKey, "AIimage_Style_8");
  EXPECT_EQ(copy->gender_key, 1);
  EXPECT_EQ(copy->task_id, -7);
  EXPECT_TRUE(copy->isFreePrompt);
  // The copy is its own: changing it leaves the original as it was.
  copy->savedData->face.clear();
  EXPECT_EQ(making.savedData->face.size(), 2u);
  EXPECT_EQ(making.DeepCopy(-1)->cmd, 256);

  AIimageStyleStateParam style;
  // Absent settings must stay absent in the copy and not turn into an empty record.
  EXPECT_FALSE(std::dynamic_pointer_cast<AIimageStyleStateParam>(style.DeepCopy(-1))->savedData);

  AIimagePhotoCardStateParam card;
  card.task_id = 42, card.url = "http://127.0.0.1/a.png", card.texture = std::make_shared<platform::Texture>();
  auto cardCopy = std::dynamic_pointer_cast<AIimagePhotoCardStateParam>(card.DeepCopy(1));
  EXPECT_EQ(cardCopy->task_id, 42);
  EXPECT_EQ(cardCopy->url, card.url);
  // Compares pointers: the copied card refers to the same texture, unlike the saved settings
  // above, which are duplicated.
  EXPECT_EQ(cardCopy->texture, card.texture);
}

// Every cut and many seeded corruptions of good texts: a reader never crashes, and whatever it accepts it writes
// back as a text that reads as the same again.
std::vector<std::string> Mangled(const std::string& good) {
  std::vector<std::string> out;
  // Cuts run from the empty text up to one byte short of the whole, so a text of 9 bytes such as
  // {"id":42} gives 9 cuts and, with the 300 edited texts, 309 in all.
  for (size_t n = 0; n < good.size(); ++n) out.push_back(good.substr(0, n));
  // The fixed seed makes every run produce the same texts, so a failure can be repeated.
  std::mt19937 random(42);
  // Mostly characters with a meaning in JSON, which damage structure, numbers and escapes; \xff
  // can never occur in valid UTF-8.
  const std::string bytes = "{}[]\":,0-9.eE\\ ntfx\xff";
  for (int i = 0; i < 300; ++i) {
    std::string text = good;
    const int edits = 1 + static_cast<int>(random() % 3);
    // Overwrites one to three bytes in place, so the length stays the same; a hit inside a
    // multi-byte letter breaks its encoding.
    for (int e = 0; e < edits && !text.empty(); ++e) text[random() % text.size()] = bytes[random() % bytes.size()];
    out.push_back(text);
  }
  return out;
}

TEST(AIimageReadersFuzzTest, SavedSettingsAcceptedFromMangledTextsWriteBackStably) {
  // The free prompt adds an emoji and escaped quotes, so cuts and edits also land inside a
  // four-byte character and an escape.
  AIimageSaveStructure free = Preset();
  free.isFreePrompt = true, free.freePrompt = "은발 🌙 \"마법사\"";
  for (const AIimageSaveStructure& good : {Preset(), free}) {
    for (const std::string& text : Mangled(good.ToJson())) {
      Debug::Capture quiet;
      std::optional<AIimageSaveStructure> read = AIimageSaveStructure::Read(text);
      // Rejecting a damaged text is a valid outcome; only accepted ones have more to prove.
      if (!read) continue;
      std::optional<AIimageSaveStructure> again = AIimageSaveStructure::Read(read->ToJson());
      ASSERT_TRUE(again) << text;
      // Compared with the first rewrite and not with the damaged text, which may differ in form
      // from what the writer produces.
      EXPECT_EQ(again->ToJson(), read->ToJson()) << text;
    }
  }
}

// The same stability check for a reply type: read, write, read again, and expect the second
// writing to equal the first.
template <class Reply>
void ExpectStableReads(const std::string& good) {
  for (const std::string& text : Mangled(good)) {
    Reply read;
    if (!msg::ReadJson(text, read)) continue;
    const std::string written = msg::WriteJson(read);
    Reply again;
    ASSERT_TRUE(msg::ReadJson(written, again)) << text;
    EXPECT_EQ(msg::WriteJson(again), written) << text;
  }
}

TEST(AIimageReadersFuzzTest, ServiceRepliesAcceptedFromMangledBodiesWriteBackStably) {
  ExpectStableReads<ArdeoAI::Drawing_Ack>(R"({"id":42})");
  ExpectStableReads<ArdeoAI::DrawingResult_Ack>(
      R"({"status":"done","waiting_count":3,"image_urls":["http://127.0.0.1:1/images/42/0.png","b"]})");
  ExpectStableReads<ArdeoAI::Upscaling_Ack>(R"({"id":7})");
  ExpectStableReads<ArdeoAI::UpscalingResult_Ack>(R"({"status":"done","upscaled_url":"http://127.0.0.1:1/u.png"})");
}

}  // namespace
