/*
 * Drives EditorQuib with the editor page's commands against the test backend and checks what comes
 * out: the scripts handed to the page, the requests sent, the user's energy and the popups. A
 * command goes through ProcCommand, its reply is awaited, and the result is read from recorders
 * that the Owner callbacks fill. Spend and refund tests share one piece of state, quibUseAck,
 * which a successful spend sets and a successful refund empties. The world building has to finish
 * before a test sends commands, since it makes the agents the commands use.
 */
#include "writing/editor/editor_quib.h"

#include <gtest/gtest.h>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_b.h"
#include "content/assets/asset_manager.h"
#include "content/config/contents_config.h"
#include "content/texts/txt_mgr.h"
#include "economy/shop/buy_energy_state_param.h"
#include "net/http_connector.h"
#include "platform/log/debug.h"
#include "platform/prefs/preference_store.h"
#include "platform/runtime/runtime.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

// The first address and the authorization turn up in the er_Start script, and the model "rm" in
// its request data. Fields the asset leaves out, such as lang, reach the page as empty strings.
// The address and authorization are distinctive strings, so a test can search logs and requests
// for them.
constexpr const char* kVelmorAsset = R"({"data": {
  "api": ["https://ai.invalid/rec", "https://ai.invalid/crt"], "authorization": "PLACEHOLDER", "characterCount": 1,
  "rawDataRecommendation": {"model": "rm"}, "rawDataCreation": {"model": "cm", "content": "c"}}})";

// Check, use and restore replies share this shape: err sits inside result, the other numbers
// beside it. QuibReply(1060, 0, 0, 2) is a refusal for want of energy. The tests pass type 1 with
// recommend commands and 2 with create ones; in a refund reply the type decides which popup
// follows.
std::string QuibReply(int err, int energy, int useKey, int type) {
  return R"({"result": {"err": )" + std::to_string(err) + R"(, "msg": ""}, "energy": )" + std::to_string(energy) +
         R"(, "energy_use_key": )" + std::to_string(useKey) + R"(, "type": )" + std::to_string(type) + "}";
}

// The assistant held as the editor would hold it, over the current screen; the page is a recorder of the
// scripts it is called with.
class EditorQuibTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleWriter);  // who has energy to spend
    // The engines the content's configuration names: Velmor recommends, the chat service creates.
    gm().GetContentsConfig()->config.er_ai = 1;
    // Both engines have to be set before MakeQuib, because StartWorldBuilding makes the agents by
    // them. A test that changes one later has to run the world building again for it to count.
    gm().GetContentsConfig()->config.crt_ai = 0;
    MakeQuib();
  }

  // Also called in the middle of a test to stand for a new opening of the editor or to take up
  // changed settings. The recorders belong to the fixture, so what they hold carries over from the
  // old assistant to the new one.
  void MakeQuib() {
    EditorQuib::Owner owner;
    // The assistant gets a weak pointer to this state; the fixture's own shared one also lets a
    // test compare it with the shop's sender.
    state_ = gm().CurrentState()->shared_from_this();
    owner.state = state_;
    owner.game = &gm();
    owner.callPage = [this](const std::string& script) { scripts_.push_back(script); };
    owner.pageIsOwn = [this] { return pageIsOwn_; };
    owner.showStill = [this] { ++stills_; };
    owner.showLive = [this] { ++lives_; };
    owner.openCloseFaq = [this](const std::string& text) { closeFaq_.push_back(text); };
    AI::AgentSources sources;
    // Returns the key as the text, so a setting read from the texts shows up in a script under its
    // own key, as in crt_Start('Quib_API', ...).
    sources.text = [](std::string_view key) { return std::string(key); };
    // Reads velmor_ when it is called, so a test can replace the asset and then call MakeQuib.
    sources.velmorAsset = [this] { return std::optional<std::string>(velmor_); };
    sources.componentName = [](int type) { return type == 2 ? std::string("이름") : std::string(); };
    quib_ = std::make_unique<EditorQuib>(std::move(owner), std::move(sources));
    quib_->StartWorldBuilding({0, 0, "별의 노래"});
    // Waiting here before ForgetRequests keeps the world building's own requests out of the paths
    // and counts the tests compare.
    ASSERT_TRUE(RunUntil([&] { return quib_->worldBuildingDone; }, "the book data"));
    ForgetRequests();
  }

  // Needed before expecting that something was not sent or not shown: without the wait, such a
  // check could pass simply because the reply had not arrived yet.
  bool Quiet() { return WaitForQuietWire("the assistant's requests"); }

  // Spends answered late enough that the commands after them meet one in flight.
  void HoldSpends() {
    backend::Fault slow;
    slow.kind = backend::Fault::Delay;
    slow.delaySeconds = 2;
    server().SetFault("/api/quib/use", slow);
  }

  // A popup counts as shown if it is under the popup panel by its type name and active; one left
  // in the tree but inactive gives null, like one that is not there.
  template <class Popup>
  Popup* Shown() {
    platform::GameObject* go = host().Find("UICanvas/PopupPanel/" + std::string(Popup::kTypeName));
    return go && go->activeInHierarchy() ? go->GetComponent<Popup>() : nullptr;
  }
  UI::UI_Popup_Common_B* YesNoPopup() { return Shown<UI::UI_Popup_Common_B>(); }

  std::shared_ptr<GameState::AbstractGameState> state_;
  std::unique_ptr<EditorQuib> quib_;
  std::vector<std::string> scripts_;
  std::vector<std::string> closeFaq_;
  int stills_ = 0;
  int lives_ = 0;
  // Read through the callback at each question, so a test can change the answer between two
  // commands on the same assistant.
  bool pageIsOwn_ = true;
  std::string velmor_ = kVelmorAsset;
};

TEST_F(EditorQuibTest, CheckStartsThePageOnlyWhenTheBackendAgrees) {
  // The rows cover a start by each agent, too little energy, and another error. The first row's
  // address comes from the asset, because engine 1 recommends; the second shows text keys, because
  // engine 0 creates and the fixture echoes keys. In both, the energy script comes before the
  // start script.
  struct Case {
    const char* command;
    std::string reply;  // empty: the backend's own answer
    std::vector<std::string> scripts;
    std::vector<std::string> closeFaq;
    bool energyPopup;
  } cases[] = {
      {"quibRecommend",
       "",
       {"setEnergyFromApp('10')",
        R"(er_Start('https://ai.invalid/rec', 'PLACEHOLDER', `{"model":"rm","api_polling":"","lang":"",)"
        R"("previous":"","current":"","next":""}`))"},
       {},
       false},
      {"quibCreateAgain",
       QuibReply(0, 4, 0, 2),
       {"setEnergyFromApp('4')",
        R"(crt_Start('Quib_API', 'Quib_Authorization', `{"model":"Quib_Model","messages":null,"max_tokens":0,)"
        R"("temperature":0.0,"top_p":0.0,"presence_penalty":0.0,"frequency_penalty":0.0,"stream":false}`))"},
       {},
       false},
      {"quibCreate", QuibReply(1060, 0, 0, 2), {}, {}, true},
      {"quibRecommendAgain", QuibReply(5, 0, 0, 1), {}, {TxtMgr::Get("Quib_Network_Error", "(5)")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    scripts_.clear();
    closeFaq_.clear();
    stills_ = 0;
    // Drops the reply set for the previous row, so that an empty reply really means the backend's
    // own answer.
    server().ClearFaults();
    if (!c.reply.empty()) server().SetFault("/api/quib/check", testhost::Replying(c.reply));
    ASSERT_TRUE(quib_->ProcCommand(c.command));
    ASSERT_TRUE(Quiet());
    host().RunFrames(4);
    EXPECT_EQ(scripts_, c.scripts);
    EXPECT_EQ(closeFaq_, c.closeFaq);
    EXPECT_EQ(YesNoPopup() != nullptr, c.energyPopup);
    // The still picture is asked for once when a popup is to cover the page, whether the energy
    // popup or the Close/FAQ one, and not when the agent starts.
    EXPECT_EQ(stills_, c.scripts.empty() ? 1 : 0);
    if (auto* popup = YesNoPopup()) {
      // No: the live page again.
      lives_ = 0;
      // Tapping No also clears the popup away for the next row, which expects none.
      ASSERT_EQ(host().Tap(&popup->btnNo->gameObject()), platform::TapResult::Clicked);
      host().RunFrames(4);
      EXPECT_EQ(lives_, 1);
    }
  }
  // Requests are not forgotten between rows, so this is the total for the whole table: one check
  // per command, with no retry after a refusal.
  EXPECT_EQ(RequestsTo("/api/quib/check").size(), 4u);
}

TEST_F(EditorQuibTest, NotEnoughEnergyOpensTheShopOnTheAssistantsCategory) {
  // The page asks for the energy popup itself when it knows the energy is short.
  EXPECT_TRUE(quib_->ProcCommand("showEnergyPopup"));
  host().RunFrames(4);
  UI::UI_Popup_Common_B* popup = YesNoPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Title()->text, TxtMgr::Get("Quib_Energy_Not_Enough_Title"));
  EXPECT_EQ(stills_, 1);
  ASSERT_EQ(host().Tap(&popup->btnYes->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateBuyEnergy"));
  // The energy shop drops its parameter once loaded; the one it was opened with stays cached.
  auto param = std::dynamic_pointer_cast<BuyEnergyStateParam>(gm().CurrentState()->CachedStateParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->item_category_key, 13);
  // The shop is told which state opened it; this must be the state the assistant was lent, not one
  // looked up later.
  EXPECT_EQ(param->senderState.lock(), state_);
  EXPECT_EQ(lives_, 0);  // the still picture stays while the shop shows

  // Back from the shop, the page hears the energy the user has now.
  world().SetEnergy(25);
  gm().PopStateAsync();
  ASSERT_TRUE(Settle());
  // Leaves just the script that SendEnergy itself causes to be compared.
  scripts_.clear();
  quib_->SendEnergy();
  EXPECT_EQ(scripts_, std::vector<std::string>{"setEnergyFromApp('25')"});
}

// A spend command that arrives while another is in flight is dropped, not queued: one request goes
// out, and its type 2 shows that it was the first command's.
TEST_F(EditorQuibTest, OneSpendAtATime) {
  HoldSpends();
  quib_->ProcCommand("quibCreateUse");
  // The first spend is still held back by the delay here, so isRunningQuibUse is set and this
  // command has to be ignored.
  quib_->ProcCommand("quibRecommendUse");
  EXPECT_TRUE(quib_->isRunningQuibUse);
  ASSERT_TRUE(RunUntil([&] { return !quib_->isRunningQuibUse; }, "the spend's reply"));
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(RequestsTo("/api/quib/use").size(), 1u);
  EXPECT_EQ(Field("/api/quib/use", "type"), "2");
  ASSERT_TRUE(quib_->quibUseAck.has_value());
  EXPECT_GT(quib_->quibUseAck->energy_use_key, 0);
  EXPECT_EQ(scripts_, std::vector<std::string>{"setEnergyFromApp('9')"});
  // The sample writer starts with 10, so one spend leaves 9, both in the page's script and in the
  // user's energy.
  EXPECT_EQ(world().Energy(), 9);

  // A refused spend changes nothing and shows nothing.
  const Quib_Ack kept = *quib_->quibUseAck;
  // The refusal carries energy 0 and key 0. If the assistant took them over, the page would get a
  // second energy script and the earlier spend's key would be lost for a refund.
  server().SetFault("/api/quib/use", testhost::Replying(QuibReply(1060, 0, 0, 2)));
  quib_->ProcCommand("quibCreateUse");
  ASSERT_TRUE(RunUntil([&] { return !quib_->isRunningQuibUse; }, "the refused spend"));
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(quib_->quibUseAck->energy_use_key, kept.energy_use_key);
  EXPECT_EQ(scripts_.size(), 1u);
  EXPECT_EQ(stills_, 0);
}

// A refund needs the energy_use_key from the spend's reply. When the page reports the failure
// before that reply is in, the refund has to wait for it rather than find no spend and give up.
TEST_F(EditorQuibTest, RefundWaitsForTheSpendInFlightAndRefundsItOnce) {
  HoldSpends();
  quib_->ProcCommand("quibCreateUse");
  quib_->ProcCommand("quibCreateRestore");
  ASSERT_TRUE(RunUntil([&] { return quib_->quibUseAck.has_value(); }, "the spend"));
  // Copied at once, because the waiting refund empties quibUseAck when it succeeds.
  const int spendKey = quib_->quibUseAck->energy_use_key;
  EXPECT_GT(spendKey, 0);
  ASSERT_TRUE(RunUntil([&] { return RequestsTo("/api/quib/restore").size() == 1; }, "the refund"));
  ASSERT_TRUE(Quiet());
  host().RunFrames(4);
  // The order shows that the refund went out after the spend, and its key below that it names this
  // very spend. The energy goes from 10 to 9 and back to 10.
  EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{"/api/quib/use", "/api/quib/restore"}));
  EXPECT_EQ(Field("/api/quib/restore", "energy_use_key"), std::to_string(spendKey));
  EXPECT_EQ(scripts_, (std::vector<std::string>{"setEnergyFromApp('9')", "setEnergyFromApp('10')"}));
  EXPECT_EQ(world().Energy(), 10);
  // The backend names the refunded kind: the confirm popup, whose closing shows the live page.
  auto* confirm = Shown<UI::UI_Popup_Common_A>();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->TxtContents()->text, TxtMgr::Get("Editor_Quib_Error_Content2"));
  EXPECT_EQ(stills_, 1);
  host().Tap(&confirm->btnConfirm->gameObject());
  host().RunFrames(4);
  EXPECT_EQ(lives_, 1);

  // A second failure report of the same result asks for nothing: the spend was refunded.
  quib_->ProcCommand("quibRecommendRestore");
  ASSERT_TRUE(Quiet());
  host().RunFrames(4);
  EXPECT_EQ(RequestsTo("/api/quib/restore").size(), 1u);
  EXPECT_FALSE(quib_->quibUseAck.has_value());
}

// With no spend made and none in flight there is no key to refund, so the command ends without a
// request or a script.
TEST_F(EditorQuibTest, RefundWithoutASpendSendsNothing) {
  quib_->ProcCommand("quibCreateRestore");
  ASSERT_TRUE(Quiet());
  host().RunFrames(4);
  EXPECT_TRUE(RequestsTo("/api/quib/restore").empty());
  EXPECT_TRUE(scripts_.empty());
}

TEST_F(EditorQuibTest, RefundAnswers) {
  // With err 0 and type 0 the refund succeeds but names no kind, so the text goes to the Close/FAQ
  // popup instead of the confirm popup. With err 46 the spend is kept, and the reply's energy of 3
  // must not reach the page.
  struct Case {
    std::string reply;
    std::vector<std::string> closeFaq;
    bool keepsSpend;
  } cases[] = {
      {QuibReply(0, 10, 7, 0), {TxtMgr::Get("Editor_Quib_Error_Content1")}, false},
      // Refused: nothing changes and nothing shows; the spend may be refunded later.
      {QuibReply(46, 3, 7, 0), {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    server().ClearFaults();
    // Each row makes its own spend, since the first row's refund uses up the one before it.
    quib_->ProcCommand("quibCreateUse");
    ASSERT_TRUE(RunUntil([&] { return !quib_->isRunningQuibUse; }, "the spend"));
    ASSERT_TRUE(Quiet());
    scripts_.clear();
    closeFaq_.clear();
    stills_ = 0;
    server().SetFault("/api/quib/restore", testhost::Replying(c.reply));
    quib_->ProcCommand("quibCreateRestore");
    ASSERT_TRUE(Quiet());
    host().RunFrames(4);
    EXPECT_EQ(closeFaq_, c.closeFaq);
    EXPECT_EQ(quib_->quibUseAck.has_value(), c.keepsSpend);
    // A script is expected exactly when the refund succeeded: the new energy for the page.
    EXPECT_EQ(scripts_.empty(), c.keepsSpend);
    EXPECT_EQ(stills_, c.keepsSpend ? 0 : 1);
  }
}

TEST_F(EditorQuibTest, ClovaGuideIsRememberedForLaterOpenings) {
  quib_->SendClovaTutorial();
  EXPECT_TRUE(quib_->ProcCommand("clova_tutorial_started"));
  EXPECT_EQ(platform::Runtime::Instance().prefs().GetInt(EditorQuib::kClovaUsedPrefKey), 1);
  // The second assistant can know of the guide just through the stored preference. scripts_ is not
  // cleared, so the comparison below sees both openings: 0 from the first, 1 from the second.
  MakeQuib();
  quib_->SendClovaTutorial();
  EXPECT_EQ(scripts_, (std::vector<std::string>{"clovaTutorial(0)", "clovaTutorial(1)"}));
  EXPECT_TRUE(quib_->ProcCommand("quib_create_select"));
  EXPECT_FALSE(quib_->ProcCommand("quibcreate"));  // commands are matched as written
}

TEST_F(EditorQuibTest, CreationAgentGetsTheBooksDataByItsLinkedCharacters) {
  // Engine 1's creation data carries the title, genre and charInfo fields checked below; it takes
  // effect with the StartWorldBuilding call in the loop.
  gm().GetContentsConfig()->config.crt_ai = 1;
  // Genres are asked for first, then the linked entries, then the characters if there are entries.
  // Keys 4 and 9 are asked for together as "4,9". A component of type 2 goes under the name the
  // fixture gives that type, with its content string parsed as JSON; a character without
  // components adds nothing. A refused entries list counts as no characters and gives [], whereas
  // refused characters leave charInfo null and the title and genres out as well.
  struct Case {
    std::string entries;     // the linked-entries reply
    std::string components;  // the characters' reply
    std::string charInfo;
    std::vector<std::string> paths;
    std::string keys;  // the characters asked for
  } cases[] = {
      {R"({"result":{"err":0},"book_chapter_plot":{"data":[{"world_list_detail_key":4},{"world_list_detail_key":9}]}})",
       R"({"result":{"err":0},"componentList":[{"components":[{"component_type":2,"content":"[{\"key\":\"이름\",\"value\":\"하늘\"}]"}]},)"
       R"({"components":[]}]})",
       R"("charInfo":[{"이름":[{"key":"이름","value":"하늘"}]}])",
       {"/api/bookgenrelist", "/api/studio/plot/chapterlist", "/api/worldpagehome/charactercomponent/multilist"},
       "4,9"},
      {R"({"result":{"err":0},"book_chapter_plot":{"data":[]}})",
       "",
       R"("charInfo":[])",
       {"/api/bookgenrelist", "/api/studio/plot/chapterlist"},
       ""},
      {R"({"result":{"err":3}})", "", R"("charInfo":[])", {"/api/bookgenrelist", "/api/studio/plot/chapterlist"}, ""},
      // The characters cannot be had: the book data is not added at all.
      {R"({"result":{"err":0},"book_chapter_plot":{"data":[{"world_list_detail_key":4}]}})",
       R"({"result":{"err":3}})",
       R"("charInfo":null)",
       {"/api/bookgenrelist", "/api/studio/plot/chapterlist", "/api/worldpagehome/charactercomponent/multilist"},
       "4"},
  };
  server().SetFault("/api/bookgenrelist",
                    testhost::Replying(R"({"result":{"err":0},"bookgenre":[{"tag":"판타지"},{"tag":"모험"}]})"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    server().SetFault("/api/studio/plot/chapterlist", testhost::Replying(c.entries));
    if (!c.components.empty())
      server().SetFault("/api/worldpagehome/charactercomponent/multilist", testhost::Replying(c.components));
    // Still true from the run before; without the reset, the wait below could end before the new
    // run has.
    quib_->worldBuildingDone = false;
    ForgetRequests();
    quib_->StartWorldBuilding({31, 77, "별의 노래"});
    ASSERT_TRUE(RunUntil([&] { return quib_->worldBuildingDone; }, "the book data"));
    EXPECT_EQ(PathsInOrder(), c.paths);
    EXPECT_EQ(Field("/api/studio/plot/chapterlist", "chapter_key"), "77");
    // The character category and the page size, as in kCharacterCatalog and kLinkedEntriesPage.
    EXPECT_EQ(Field("/api/studio/plot/chapterlist", "catalog_key"), "2");
    EXPECT_EQ(Field("/api/studio/plot/chapterlist", "paginate"), "100");
    if (!c.keys.empty()) {
      // Rows with keys are the ones that have a third path, so the index holds.
      EXPECT_EQ(Field(c.paths[2], "world_list_detail_keys"), c.keys);
    }
    EXPECT_EQ(Field("/api/bookgenrelist", "book_key"), "31");
    const std::string data = quib_->aiCreate.Data();
    EXPECT_NE(data.find(c.charInfo), std::string::npos) << data;
    // The title and genres must be there or missing together with charInfo, since the book's data
    // is added as a whole or not at all.
    const bool added = c.charInfo != R"("charInfo":null)";
    EXPECT_EQ(data.find(R"("title":"별의 노래")") != std::string::npos, added) << data;
    EXPECT_EQ(data.find(R"("genre":["판타지","모험"])") != std::string::npos, added) << data;
  }
}

}  // namespace

namespace {

TEST_F(EditorQuibTest, TheAssistantsAddressAndAuthorizationReachOnlyTheEditorsOwnPage) {
  Debug::Capture log;
  std::vector<std::string> trace;
  // Declared after trace, so it is destroyed before it; the subscriber below writes to trace by
  // reference.
  platform::Lifetime lifetime;
  HttpConnector::Instance().OnFinished().Subscribe(
      lifetime, [&](const HttpConnector::Finished& f) { trace.push_back(f.path + " " + f.err + " " + f.failure); });
  server().SetFault("/api/quib/check", testhost::Replying(QuibReply(0, 6, 0, 1)));
  pageIsOwn_ = false;  // another page, or one of another origin, is shown
  quib_->ProcCommand("quibRecommend");
  ASSERT_TRUE(Quiet());
  // The energy still goes to a page that is not the editor's own; the start call, which carries
  // the address and authorization, is what is held back.
  EXPECT_EQ(scripts_, std::vector<std::string>{"setEnergyFromApp('6')"});
  pageIsOwn_ = true;
  quib_->ProcCommand("quibRecommend");
  ASSERT_TRUE(Quiet());
  // One energy script from the first command, then energy and start from the second.
  ASSERT_EQ(scripts_.size(), 3u);
  EXPECT_EQ(scripts_[2].rfind("er_Start('https://ai.invalid/rec', 'PLACEHOLDER'", 0), 0u) << scripts_[2];
  // The loop over trace would pass without checking a thing if no finished request had been
  // recorded.
  ASSERT_FALSE(trace.empty());
  for (const std::string& secret : {std::string("ai.invalid"), std::string("PLACEHOLDER")}) {
    EXPECT_FALSE(log.Contains(secret)) << secret;
    for (const std::string& line : trace) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    for (const auto& request : RequestsTo("/api/quib/check"))
      for (const auto& [name, value] : request.fields) EXPECT_EQ(value.find(secret), std::string::npos) << name;
  }
}

}  // namespace

namespace {

// The request data sits between backticks in the start script. A bare backtick in it would end the
// literal and ${ would open an expression, so both have to arrive escaped.
TEST_F(EditorQuibTest, RequestDataCannotEndItsLiteral) {
  velmor_ = R"({"data": {"api": ["r", "c"], "rawDataCreation": {"content": "`); alert(1); (`${x}\\"}}})";
  gm().GetContentsConfig()->config.crt_ai = 1;
  // The agent takes the asset and engine at the world building, so a new assistant is needed after
  // changing them.
  MakeQuib();
  server().SetFault("/api/quib/check", testhost::Replying(QuibReply(0, 6, 0, 2)));
  quib_->ProcCommand("quibCreate");
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(scripts_.size(), 2u);
  // The backslash is doubled twice: the asset's content holds one, JSON writes it as two, and
  // escaping those for the literal makes four.
  EXPECT_NE(scripts_[1].find(R"(\`); alert(1); (\`\${x}\\\\)"), std::string::npos) << scripts_[1];
}

}  // namespace

namespace {

// Has no SetUp of its own, because its test boots with the content tables and makes agents
// directly, without an EditorQuib or a page.
class EditorQuibContentTest : public testhost::FeatureFixture {};

// The content delivers both engines' settings, with placeholders where the deployment's keys go.
TEST_F(EditorQuibContentTest, TheContentCarriesEachEnginesSettings) {
  ASSERT_TRUE(BootWithContentTables(Who::SampleWriter));
  // The main text table, as the start-up screens read it after the bundles.
  ASSERT_TRUE(TxtMgr::Load(TxtMgr::CurrentLanguage(),
                           [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); }));
  // Takes the settings from the loaded content instead of the fixture's lambdas, so the text table
  // has to be in place before the agents are made.
  const AI::AgentSources sources = AI::AgentSources::FromContent();
  // Engine 1 appears with both kinds, as address and data depend on the kind as well as the
  // engine. dataStart is compared as a prefix, so the rest of each engine's data can change
  // without touching this table.
  struct Case {
    int engine;
    AI::Agent::AIType kind;
    const char* api;
    const char* dataStart;
  } cases[] = {
      {1, AI::Agent::AIType::Recommend, "https://velmor.lumendeck.example/v1/recommend",
       R"({"model":"velmor-recommend-1",)"},
      {1, AI::Agent::AIType::Create, "https://velmor.lumendeck.example/v1/create", R"({"model":"velmor-create-1",)"},
      {0, AI::Agent::AIType::Create, "https://quib.lumendeck.example/v1/chat/completions",
       R"({"model":"quib-writer-1","messages":[{"role":"system",)"},
      {2, AI::Agent::AIType::Recommend, "https://clova.lumendeck.example/v1/chat-completions",
       R"({"model":"clova-writer-1","messages":null,)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.api);
    AI::Agent agent(c.engine, c.kind, sources);
    EXPECT_EQ(agent.API(), c.api);
    EXPECT_NE(agent.Authorization().find("PLACEHOLDER"), std::string::npos);
    EXPECT_EQ(agent.Data().rfind(c.dataStart, 0), 0u) << agent.Data();
  }
  EXPECT_EQ(AI::Agent(1, AI::Agent::AIType::Create, sources).CharacterCount(), 3);
}

}  // namespace

namespace {

TEST_F(EditorQuibTest, SpendAndRefundWhoseRepliesCannotBeReadChangeNothingAndShowNothing) {
  backend::Fault garbage;
  garbage.kind = backend::Fault::Garbage;
  server().SetFault("/api/quib/use", garbage);
  quib_->ProcCommand("quibCreateUse");
  // isRunningQuibUse has to fall back after a failed spend too; if it stayed set, the spend made
  // further down would be ignored.
  ASSERT_TRUE(RunUntil([&] { return !quib_->isRunningQuibUse; }, "the failed spend"));
  ASSERT_TRUE(Quiet());
  host().RunFrames(4);
  EXPECT_FALSE(quib_->quibUseAck.has_value());
  EXPECT_TRUE(scripts_.empty());
  EXPECT_EQ(stills_, 0);

  // A refund whose reply cannot be read, after a spend that went through: the spend may be refunded later.
  server().ClearFaults();
  quib_->ProcCommand("quibCreateUse");
  ASSERT_TRUE(RunUntil([&] { return quib_->quibUseAck.has_value(); }, "the spend"));
  ASSERT_TRUE(Quiet());
  // Removes the energy script of the spend that went through, so that the check below speaks of
  // the refund alone.
  scripts_.clear();
  server().SetFault("/api/quib/restore", garbage);
  quib_->ProcCommand("quibCreateRestore");
  ASSERT_TRUE(Quiet());
  host().RunFrames(4);
  EXPECT_TRUE(scripts_.empty());
  EXPECT_EQ(stills_, 0);
  // The kept spend still holds its key, which a later restore command needs.
  EXPECT_TRUE(quib_->quibUseAck.has_value());
}

}  // namespace
