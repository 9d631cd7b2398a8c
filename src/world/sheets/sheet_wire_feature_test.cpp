// The sheet codec against the loopback backend over real HTTP, with the shipped component type table: what the
// client encodes the server stores, and a second read gives the client the same sheet under stored keys.
#include <gtest/gtest.h>

#include "net/world_requests.h"
#include "testing/feature_fixture.h"
#include "world/sheets/sheet_codec.h"
#include "world/sheets/sheet_loader.h"

namespace {

// Sent with the check request that opens both tests, so both run against this list.
constexpr int32_t kCharacterList = 10012;  // the character category of sample world 1001
// Serves both as the category given to SheetLoader and as the catalog_key of the save; the two
// must agree for the saved page to match the sheet that was loaded.
constexpr int32_t kCharacter = 2;

class SheetWireTest : public testhost::StoredContentFixture {
 protected:
  void SetUp() override { BootWithContent(Who::SampleUser); }

  // Gives the first component of the type, or null when there is none. The pointer leads into the
  // vector itself, so edits through it change the sheet, and adding or removing elements would
  // leave it dangling.
  WorldCharacterComponent* OfType(std::vector<WorldCharacterComponent>& components, eCharacterComponentType type) {
    for (WorldCharacterComponent& c : components)
      if (c.component_type == static_cast<int32_t>(type)) return &c;
    return nullptr;
  }
};

TEST_F(SheetWireTest, ANewCharacterIsStoredAsEncodedAndReadBackInOrder) {
  // Fails here when the type table is empty, rather than later as a puzzling missing unit.
  ASSERT_FALSE(CharacterComponentTypes::Loaded().empty());
  TemporaryKeyCounter keys;
  const WorldCharacterComponents_Ack check =
      Call(&WorldRequests::ReqWorldCharacterCheck, kCharacterList, static_cast<int32_t>(0));
  ASSERT_EQ(check.result.err, 0);
  LoadedSheet sheet = SheetLoader::LoadCheckReply(check, kCharacter, keys);
  ASSERT_TRUE(sheet.isDefault);
  ASSERT_NE(sheet.pageKey, 0);

  // The writer names the character and moves the slider; the other units keep their defaults.
  WorldCharacterComponent* name = OfType(sheet.components, eCharacterComponentType::Chr_Cmpt_Name);
  WorldCharacterComponent* slider = OfType(sheet.components, eCharacterComponentType::Chr_Cmpt_Slider);
  ASSERT_TRUE(name && slider);
  // Any default pair is dropped first, because the read-back below expects exactly one.
  name->contentList = {};
  WorldCharacterComponentContent typed;
  typed.key = "name";
  // Escaped quotes, Korean text and a four-byte emoji in one value exercise both the quoting and
  // the UTF-8 handling along the whole way.
  typed.value = "새벽의 \"궁수\" 🏹";
  name->contentList.push_back(typed);
  slider->contentList.resize(2);
  slider->contentList[0].key = "title";
  slider->contentList[0].value = "집중";
  slider->contentList[1].key = "value";
  slider->contentList[1].value = "73";
  std::vector<SheetSaveUnit> units;
  // Every unit goes in so that the order covers the whole sheet, but just the name and the slider
  // are flagged as edited. The units hold pointers into sheet.components, which must not grow or
  // shrink before EncodeSave has run.
  for (const WorldCharacterComponent& c : sheet.components) units.push_back({&c, &c == name || &c == slider});
  WorldCharacterUpdateOrCreate_Req req(HttpConnector::Instance().Token(), true);
  req.world_list_detail_key = sheet.pageKey;
  req.catalog_key = kCharacter;
  SheetCodec::EncodeSave(units, {}, false, req);
  // The title is not set by the test: EncodeSave takes it from the name unit.
  EXPECT_EQ(req.title, "새벽의 \"궁수\" 🏹");
  const WorldCharacter_Ack saved = Call(&WorldRequests::ReqWorldCharacterUpdateOrCreate, req);
  ASSERT_EQ(saved.result.err, 0) << saved.result.msg;

  const WorldCharacterComponents_Ack list = Call(&WorldRequests::ReqWorldCharacterComponentList, sheet.pageKey);
  ASSERT_EQ(list.result.err, 0);
  EXPECT_EQ(list.world_list_detail.position_info, saved.position_info);
  const SheetOrder order = SheetOrder::ReadOrEmpty(list.world_list_detail.position_info);
  std::vector<WorldCharacterComponent> stored = list.components;
  for (WorldCharacterComponent& c : stored) SheetLoader::ReadContents(c);
  // Follows the stored order, not the order of the reply, so the index-by-index comparison below
  // also proves that position_info kept the sequence.
  std::vector<WorldCharacterComponent> shown = SheetLoader::TakeOrdered(order, stored);
  ASSERT_EQ(shown.size(), sheet.components.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    // Temporary keys run 0, -1, -2 and so on, so a key above zero can only have come from the
    // server.
    EXPECT_GT(shown[i].wc_component_key, 0);
    EXPECT_EQ(shown[i].component_type, sheet.components[i].component_type);
    EXPECT_TRUE(shown[i].contentReceived);
  }
  const WorldCharacterComponent* storedName = OfType(shown, eCharacterComponentType::Chr_Cmpt_Name);
  ASSERT_NE(storedName, nullptr);
  ASSERT_EQ(storedName->contentList.size(), 1u);
  EXPECT_EQ(storedName->contentList[0].value, "새벽의 \"궁수\" 🏹");
  EXPECT_EQ(OfType(shown, eCharacterComponentType::Chr_Cmpt_Slider)->contentList[1].value, "73");
  // A unit left at its defaults was not encoded: stored without contents.
  EXPECT_TRUE(OfType(shown, eCharacterComponentType::Chr_Cmpt_Word)->contentList.empty());
}

// Saves a sheet with one unit, sends an update whose last part is broken, and compares what the
// server returns before and after it.
TEST_F(SheetWireTest, AMalformedSaveChangesNothingTheClientReads) {
  TemporaryKeyCounter keys;
  LoadedSheet sheet = SheetLoader::LoadCheckReply(
      Call(&WorldRequests::ReqWorldCharacterCheck, kCharacterList, static_cast<int32_t>(0)), kCharacter, keys);
  WorldCharacterComponent* name = OfType(sheet.components, eCharacterComponentType::Chr_Cmpt_Name);
  ASSERT_NE(name, nullptr);
  name->contentList.resize(1);
  name->contentList[0].key = "name";
  name->contentList[0].value = "레아";
  WorldCharacterUpdateOrCreate_Req add(HttpConnector::Instance().Token(), true);
  add.world_list_detail_key = sheet.pageKey;
  add.catalog_key = kCharacter;
  // The name is the one unit sent, which lets the test take the front component below as the name.
  SheetCodec::EncodeSave({{name, true}}, {}, false, add);
  ASSERT_EQ(Call(&WorldRequests::ReqWorldCharacterUpdateOrCreate, add).result.err, 0);
  const WorldCharacterComponents_Ack before = Call(&WorldRequests::ReqWorldCharacterComponentList, sheet.pageKey);

  WorldCharacterUpdateOrCreate_Req update(HttpConnector::Instance().Token(), false);
  update.world_list_detail_key = sheet.pageKey;
  // A copy, so that before stays untouched as the reference for the final comparison.
  WorldCharacterComponent renamed = before.components.front();
  SheetLoader::ReadContents(renamed);
  renamed.contentList[0].value = "바뀐 이름";
  // Against the first save both flags are turned round: the request is built with false and the
  // encoder is called with true, now for a unit that has a stored key.
  SheetCodec::EncodeSave({{&renamed, true}}, {}, true, update);
  // A space is outside the base64 alphabet, so the added piece can't be decoded, while the encoded
  // rename in front of it stays intact.
  update.components += ",not base64";
  const WorldCharacter_Ack refused = Call(&WorldRequests::ReqWorldCharacterUpdateOrCreate, update);
  EXPECT_NE(refused.result.err, 0);
  EXPECT_FALSE(refused.result.msg.empty());
  const WorldCharacterComponents_Ack after = Call(&WorldRequests::ReqWorldCharacterComponentList, sheet.pageKey);
  EXPECT_EQ(after.world_list_detail.position_info, before.world_list_detail.position_info);
  // The new name would show here if the header had been written before the components were
  // refused.
  EXPECT_EQ(after.world_list_detail.title, "레아");
  ASSERT_EQ(after.components.size(), before.components.size());
  EXPECT_EQ(after.components.front().content, before.components.front().content);
}

}  // namespace
