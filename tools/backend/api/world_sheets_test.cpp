// The sheet routes: checks that reserve a page, saves in the sheet's wire form and their refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/api/result_codes.h"
#include "backend/api/sheet_save_form.h"
#include "backend/api/world_api.h"
#include "platform/crypto/base64.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;

// One element of the comma-joined components field. Standard Base64 text holds no comma, so a
// comma there can only separate two items.
std::string Item(const Json& component) { return platform::crypto::Base64::Encode(component.dump()); }

// A component as an editor sends it: the pairs travel in contentList while content stays null. The
// tests give new components keys of 0 and below and stored ones the positive key the server gave
// them.
Json Component(int key, int componentType, Json pairs) {
  return {{"wc_component_key", key},
          {"type", 2},
          {"component_type", componentType},
          {"title", nullptr},
          {"content", nullptr},
          {"contentList", std::move(pairs)},
          {"count", 0},
          {"totalCount", 0},
          {"isForceUpdate", false}};
}

// Requests go straight to the route table, with no socket. Googletest builds a new fixture object
// for each test, so pages and accounts stored by one test are not in the stores of the next.
class WorldSheetRoutes : public ::testing::Test {
 protected:
  // Members are built in the order of their declaration, so the stores exist before api_ takes
  // them. routes_ is built after api_, which is why the routes are registered in the body and not
  // in the initializer list.
  WorldSheetRoutes() : api_(accounts_, worlds_, pins_, deployment_) {
    deployment_.baseUrl = "http://127.0.0.1:1";
    api_.Register(routes_);
    writer_ = SignIn("새벽궁수작가");
  }

  // The value Seed returns serves as the bearer token of the later requests.
  std::string SignIn(const std::string& nickname) {
    Account account;
    account.nickname = nickname;
    return accounts_.Seed(account);
  }
  // Parsing is told not to throw: a body that is no JSON becomes a discarded value and fails the
  // is_object check instead of ending the test with an exception.
  Json Post(const std::string& path, FormFields fields, const std::string& token) {
    RecordedRequest request;
    request.method = "POST";
    request.path = "/api/" + path;
    request.authorization = "Bearer " + token;
    request.fields = std::move(fields);
    Json body = Json::parse(routes_.Dispatch(request).body, nullptr, false);
    EXPECT_TRUE(body.is_object());
    return body;
  }
  // A result without a code reads as -1, so it can't pass for success. The body must hold a result
  // object, since operator[] on a const Json does not look out for a missing key.
  static int Err(const Json& body) { return body["result"].value("err", -1); }
  Json Sheet(int pageKey) {
    return Post("worldpagehome/charactercomponent/list", {{"world_list_detail_key", std::to_string(pageKey)}}, writer_);
  }
  // Page key 0 asks for a new page. Category 10012 is number 2 of world 1001, as 1001 * 10 + 2 =
  // 10012.
  int Reserve() {
    const Json check =
        Post("worldpagehome/charactercheck", {{"world_list_key", "10012"}, {"world_list_detail_key", "0"}}, writer_);
    EXPECT_EQ(Err(check), 0);
    return check["world_list_detail"]["world_list_detail_key"].get<int>();
  }
  // Looks at the first 100 pages of category 10012 only.
  bool Listed(int pageKey) {
    const Json list =
        Post("worldpagehome/itemlistdetail_V2",
             {{"sort_type", "1"}, {"world_list_key", "10012"}, {"page", "1"}, {"paginate", "100"}}, writer_);
    for (const Json& p : list["world_detail"]["data"])
      if (p["world_list_detail_key"] == pageKey) return true;
    return false;
  }
  // The parts the tests vary are order, a JSON object from component key to type in display order,
  // components, the joined items, and deleted, a comma-separated list of stored keys. The other
  // fields stay fixed and valid, so a refusal can be traced to one of these three.
  FormFields Save(int pageKey, std::string order, std::string components, std::string deleted = "") {
    return {{"world_list_detail_key", std::to_string(pageKey)},
            {"catalog_key", "2"},
            {"title", "새벽의 궁수"},
            {"intro", "활을 쏜다"},
            {"content", ""},
            {"img_url", ""},
            {"order", std::move(order)},
            {"components", std::move(components)},
            {"components_del", std::move(deleted)}};
  }

  AccountStore accounts_;
  WorldStore worlds_;
  CommentStore pins_;
  Deployment deployment_;
  WorldApi api_;
  RouteTable routes_;
  std::string writer_;
};

// Follows a new sheet from reservation to publication and checks that the temporary keys are
// replaced by stored ones both in the components and in the order record.
TEST_F(WorldSheetRoutes, ACheckReservesAPageThatAnAddPublishesUnderStoredKeys) {
  const int page = Reserve();
  // A second check must hand out another page even while the first is still unpublished.
  EXPECT_NE(page, Reserve());
  EXPECT_FALSE(Listed(page));

  // The items come as 0, then -1, while the order field names -1 first. The types 11, 2, 8
  // expected below therefore show that the order field decides the sequence and not the items.
  const std::string items =
      Item(Component(0, 2, Json::array({{{"key", "name"}, {"value", "새벽의 궁수 🏹"}}}))) + "," +
      Item(
          Component(-1, 11, Json::array({{{"key", "title"}, {"value", "집중"}}, {{"key", "value"}, {"value", "73"}}})));
  // -2 is a unit left at its defaults: named in the order only.
  const Json added = Post("worldpagehome/characteradd", Save(page, R"({"-1":11,"0":2,"-2":8})", items), writer_);
  ASSERT_EQ(Err(added), 0) << added.dump();
  EXPECT_TRUE(Listed(page));

  const Json sheet = Sheet(page);
  std::vector<int> keys;
  for (const Json& c : sheet["components"]) keys.push_back(c["wc_component_key"].get<int>());
  ASSERT_EQ(keys.size(), 3u);
  // The keys sent were 0, -1 and -2, so a positive key can only be one the server assigned.
  for (int key : keys) EXPECT_GT(key, 0);
  const auto order = world::ReadOrderRecord(sheet["world_list_detail"]["position_info"].get<std::string>()).first;
  ASSERT_TRUE(order.has_value());
  ASSERT_EQ(order->size(), 3u);
  EXPECT_EQ((*order)[0].componentType, 11);
  EXPECT_EQ((*order)[1].componentType, 2);
  EXPECT_EQ((*order)[2].componentType, 8);
  // A record still naming a temporary key would point at no component and leave the client unable
  // to place it.
  for (const world::OrderMember& m : *order) EXPECT_NE(std::find(keys.begin(), keys.end(), m.key), keys.end()) << m.key;
  for (const Json& c : sheet["components"]) {
    if (c["component_type"] != 2) continue;
    // The pairs sent in contentList come back as compact JSON text in content, with key before
    // value and the emoji unescaped.
    EXPECT_EQ(c["content"], R"([{"key":"name","value":"새벽의 궁수 🏹"}])");
  }
  // The reply to the add already carries the final record, so a client can go on with the stored
  // keys without loading the sheet again.
  EXPECT_EQ(added["position_info"], sheet["world_list_detail"]["position_info"]);
  EXPECT_EQ(added["components"].size(), 3u);
  // Published once: a second add of the same page is refused.
  EXPECT_NE(Err(Post("worldpagehome/characteradd", Save(page, "{}", ""), writer_)), 0);
}

// Saves one good sheet, then sends updates that each break one field and compares the whole sheet
// with the copy taken before.
TEST_F(WorldSheetRoutes, AMalformedSaveIsRefusedWholeAndTheStoredSheetStays) {
  const int page = Reserve();
  const std::string name = Item(Component(0, 2, Json::array({{{"key", "name"}, {"value", "레아"}}})));
  ASSERT_EQ(Err(Post("worldpagehome/characteradd", Save(page, R"({"0":2})", name), writer_)), 0);
  const Json before = Sheet(page);
  const int key = before["components"][0]["wc_component_key"].get<int>();
  const std::string k = std::to_string(key);
  // A valid change of the name. It goes along with the broken order and deleted fields, so a save
  // applied in part would show up as a changed sheet.
  const std::string renamed = Item(Component(key, 2, Json::array({{{"key", "name"}, {"value", "바뀐 이름"}}})));
  struct Case {
    const char* name;
    std::string order, components, deleted;
  };
  // With a stored key of 7, the first orders read {7 and [7], and the repeated one {"7":2,"7":2}.
  // Parsing that last text into an object would fold the two members into one, so the repeat has
  // to be noticed while the text is read. The item of no JSON is valid Base64 and fails only after
  // decoding.
  const Case cases[] = {
      {"order not JSON", "{" + k, renamed, ""},
      {"order a list", "[" + k + "]", renamed, ""},
      {"order naming a text", R"({"abc":2})", renamed, ""},
      {"order with a text type", "{\"" + k + "\":\"2\"}", renamed, ""},
      {"order naming a member twice", "{\"" + k + "\":2,\"" + k + "\":2}", renamed, ""},
      {"an item not Base64", "{\"" + k + "\":2}", renamed + ",@@@", ""},
      {"an item of no JSON", "{\"" + k + "\":2}", platform::crypto::Base64::Encode("이름"), ""},
      {"an item without contents", "{\"" + k + "\":2}", Item({{"wc_component_key", key}, {"component_type", 2}}), ""},
      {"an item with a number value", "{\"" + k + "\":2}",
       Item(Component(key, 2, Json::array({{{"key", "name"}, {"value", 3}}}))), ""},
      {"an empty item", "{\"" + k + "\":2}", renamed + ",", ""},
      {"deleted keys with a blank", "{\"" + k + "\":2}", renamed, "1, 2"},
      {"deleted keys as JSON", "{\"" + k + "\":2}", renamed, "[" + k + "]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Json refused = Post("worldpagehome/characterupdate", Save(page, c.order, c.components, c.deleted), writer_);
    EXPECT_EQ(Err(refused), result::kBadField);
    EXPECT_FALSE(refused["result"].value("msg", "").empty());
    EXPECT_EQ(Sheet(page), before);
  }
  // The same save well formed goes through.
  EXPECT_EQ(Err(Post("worldpagehome/characterupdate", Save(page, "{\"" + k + "\":2}", renamed), writer_)), 0);
  // The new name arriving shows that the refusals above came from the broken fields and not from
  // the page, the key or the writer.
  EXPECT_EQ(Sheet(page)["components"][0]["content"], R"([{"key":"name","value":"바뀐 이름"}])");
}

// Sends the same deletion first as a stranger and then as the writer, so that the account is the
// only difference between the refusal and the success.
TEST_F(WorldSheetRoutes, OnlyTheWriterOrTheOwnerSavesAndDeletedComponentsGo) {
  const int page = Reserve();
  const std::string two = Item(Component(0, 2, Json::array({{{"key", "name"}, {"value", "레아"}}}))) + "," +
                          Item(Component(-1, 8, Json::array({{{"key", "content"}, {"value", "첫 줄\n둘째 줄"}}})));
  const Json added = Post("worldpagehome/characteradd", Save(page, R"({"0":2,"-1":8})", two), writer_);
  ASSERT_EQ(Err(added), 0);
  // Relies on the reply listing the components in sheet order, the name first and the text second.
  const int nameKey = added["components"][0]["wc_component_key"].get<int>();
  const int textKey = added["components"][1]["wc_component_key"].get<int>();
  // Names only the component that stays, since the order must no longer mention the deleted one.
  const std::string order = "{\"" + std::to_string(nameKey) + "\":2}";
  EXPECT_EQ(Err(Post("worldpagehome/characterupdate", Save(page, order, "", std::to_string(textKey)),
                     SignIn("지나가던나그네"))),
            WorldApi::kNotWriter);
  EXPECT_EQ(Sheet(page)["components"].size(), 2u);
  const Json updated = Post("worldpagehome/characterupdate", Save(page, order, "", std::to_string(textKey)), writer_);
  ASSERT_EQ(Err(updated), 0);
  // The update sent no items at all, yet the name component is still there: a stored component
  // goes only when its key is in the deleted field.
  EXPECT_EQ(Sheet(page)["components"].size(), 1u);
  // The order already used stored keys, so it is kept as the very text that was sent.
  EXPECT_EQ(Sheet(page)["world_list_detail"]["position_info"], order);
  // An update without a name sends the editors' placeholder: the stored title stays.
  FormFields unnamed = Save(page, order, "");
  for (auto& [field, value] : unnamed)
    if (field == "title") value = "fablemoor_dj_temporary_name";
  ASSERT_EQ(Err(Post("worldpagehome/characterupdate", unnamed, writer_)), 0);
  EXPECT_EQ(Sheet(page)["world_list_detail"]["title"], "새벽의 궁수");
}

// Category key 0 and page key 0 together ask for both to be made: a category in world 1001 and a
// page inside it.
TEST_F(WorldSheetRoutes, ABuildingCheckWithoutListFirstMakesTheCategory) {
  const Json check = Post("worldpagehome/worldbuildingcheck",
                          {{"world_key", "1001"},
                           {"world_list_key", "0"},
                           {"world_list_detail_key", "0"},
                           {"catalog_key", "5"},
                           {"title", "별의 신앙"}},
                          writer_);
  ASSERT_EQ(Err(check), 0) << check.dump();
  const int listKey = check["world_list_detail"]["world_list_key"].get<int>();
  // A category key is the world key times 10 plus a number, so dropping the last digit gives the
  // world back: 10013 / 10 = 1001.
  EXPECT_EQ(listKey / 10, 1001);
  EXPECT_EQ(check["world_list_detail"]["catalog_key"], 5);
  EXPECT_NE(check["world_list_detail"]["world_list_detail_key"], 0);
  // Reads the categories in a separate request, which shows that the new one was stored and not
  // merely echoed in the reply.
  const Json categories = Post("worldpagehome/itemlist", {{"world_key", "1001"}}, writer_);
  bool found = false;
  for (const Json& c : categories["worldlist"])
    found = found || (c["world_list_key"] == listKey && c["title"] == "별의 신앙");
  EXPECT_TRUE(found) << categories.dump();
}

// Ties the fixture sheets to the order record reader: a sample edited without its position_info
// fails here on the count or the first type.
TEST_F(WorldSheetRoutes, SampleSheetsNameTheirComponentsInOrder) {
  struct Case {
    int page;
    size_t count;
    int firstType;
    bool hasUnknown;
  };
  // Page 1001201 is page 1 of category 10012, as 10012 * 100 + 1 = 1001201.
  for (Case c : {Case{1001201, 13, 1, false}, Case{1001202, 5, 1, false}, Case{1001301, 5, 1, true},
                 Case{1001401, 4, 2, false}, Case{52011, 4, 1, false}}) {
    SCOPED_TRACE(c.page);
    const Json sheet = Sheet(c.page);
    ASSERT_EQ(Err(sheet), 0);
    const auto order = world::ReadOrderRecord(sheet["world_list_detail"]["position_info"].get<std::string>()).first;
    ASSERT_TRUE(order.has_value());
    ASSERT_EQ(order->size(), c.count);
    EXPECT_EQ(order->front().componentType, c.firstType);
    bool unknown = false;
    // Type 99 stands for an unknown component here. It must reach the client in page 1001301 and
    // appear in none of the other samples.
    for (const Json& comp : sheet["components"]) unknown = unknown || comp["component_type"] == 99;
    EXPECT_EQ(unknown, c.hasUnknown);
  }
  // The sample user's own world: its owner writes its character and its place.
  for (const char* page : {"2801201", "2801301"}) {
    // Pages 2801201 and 2801301 lie in categories 2 and 3 of world 2801.
    const Json record = Post("worldpagehome/worldlistdetailauthget", {{"world_list_detail_key", page}}, writer_);
    EXPECT_EQ(record["world_detail"]["nick_nm"], "카카오독자") << page;
  }
  // The old page keeps its single fields and empty components for the client to carry over.
  const Json old = Sheet(1001202);
  EXPECT_EQ(old["components"][0]["content"], "");
  // rfind with start 0 can match only at the beginning, so this checks a prefix.
  EXPECT_EQ(old["world_list_detail"]["content"].get<std::string>().rfind("[ENFP", 0), 0u);
}

}  // namespace
}  // namespace backend
