/*
 * Tests the script player by playing short scripts against a small scene and checking whether they
 * pass, what they print and when their lines run. The fixture builds the scene and the hooks
 * through which the player finds nodes, taps, and sees requests. Play parses a script, then
 * alternates one player step and one runtime tick, moving now_ on by 0.1 s each time. Hooks read
 * that same now_, so a test makes something arrive late by answering differently from a given time
 * on. PlayTimed adds a dump hook that notes when a script got that far, and PlayInWorld also sets
 * up the world at each look. Output gathers in out_, so tests clear it before looking for a later
 * script's message.
 */
#include "script_player.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "platform/device/gallery.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/find_shown_text.h"
#include "platform/scene/input.h"
#include "platform/scene/input/text_link_handler.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/scroll_rect.h"
#include "platform/scene/tween/tween.h"
#include "platform/scene/widgets.h"
#include "platform/webview/scripted_web_view.h"
#include "tracer.h"

namespace {

using platform::GameObject;

// Writes "begin", "drag" and "end" with the time of the frame, and shows "놓음" on its label once lifted.
class DragRecorder : public platform::Component, public platform::DragHandler {
 public:
  // Keeps pointers, not copies: the log and the label are read back by the test, and now must
  // point at the clock value that Play moves on, so that each note carries the time of its own
  // frame.
  DragRecorder(std::vector<std::string>* log, platform::Text* label, const double* now)
      : log_(log), label_(label), now_(now) {}
  void OnBeginDrag(const platform::PointerEventData&) override { Note("begin"); }
  void OnDrag(const platform::PointerEventData&) override { Note("drag"); }
  void OnEndDrag(const platform::PointerEventData&) override {
    Note("end");
    // The text changes only here, so a script that expects "놓음" after a drag passes only if the
    // drag reached its end on this component.
    label_->text = "놓음";
  }

 private:
  // Keeps the first three characters of the time, so 0.1 becomes "0.100000" and then "0.1". The
  // six decimals of to_string also round away the error that adding 0.1 repeatedly leaves. The cut
  // gives one decimal only for times below 10 s; 12.3 would be noted as "12.".
  void Note(const char* what) { log_->push_back(std::string(what) + " " + std::to_string(*now_).substr(0, 3)); }
  std::vector<std::string>* log_;
  platform::Text* label_;
  const double* now_;
};

// Gives every test the same three squares: A, which records drags, Label, which shows "잡기", and B,
// which has only its image. Tests add further squares where these leave room, or on top of one of
// them when a touch has to be blocked.
class ScriptPlayerTest : public ::testing::Test {
 protected:
  ScriptPlayerTest() : runtime_(std::make_unique<platform::ManualClock>()) {
    GameObject* a = Square("A", 0, 0);
    label_ = Square("Label", 400, 0)->AddComponent<platform::Text>();
    label_->text = "잡기";
    // The recorder gets the addresses of members of this fixture, so the tests read log_ directly
    // after a script without asking the component.
    a->AddComponent<DragRecorder>(&log_, label_, &now_);
    Square("B", 0, 400);
  }

  // A 100 × 100 square with its lower left corner at (x, y) that catches touches.
  GameObject* Square(const char* name, float x, float y) {
    GameObject* go = GameObject::Create(name, &runtime_.scene().root());
    // Anchors and pivot at zero make anchoredPosition count from the root's lower left corner to
    // the square's own, so the centre of a square at (200, 200) lies at (250, 250).
    go->transform().anchorMin = go->transform().anchorMax = {0, 0};
    go->transform().pivot = {0, 0};
    go->transform().anchoredPosition = {x, y};
    go->transform().sizeDelta = {100, 100};
    // The image is what a touch lands on. A square made later at the same place covers the earlier
    // one, which the tests with a "Cover" square depend on.
    go->AddComponent<platform::Image>();
    return go;
  }

  // Builds a fresh set on each call, so a test can replace or clear one hook without touching
  // another set. Hooks that are not set here, such as currentState, settled, dump, webView, pick,
  // store and key, are added by the tests that need them; some tests leave one out on purpose to
  // see how the player reports it.
  ScriptPlayer::Hooks Hooks() {
    ScriptPlayer::Hooks h;
    h.find = [this](const std::string& path) { return runtime_.scene().root().Find(path); };
    h.scene = [this] { return &runtime_.scene(); };
    h.findText = [this](const std::string& text) { return platform::FindShownText(runtime_.scene().root(), text); };
    // Hands the recorded requests over and leaves the list empty, so a request is given to the
    // player once. A later check can see it again only if the player itself kept it.
    h.takeRequests = [this] { return std::exchange(requests_, {}); };
    // Counts a tap as done only when it ended in a click. Any other result makes the hook return
    // false, and the tap tests show that the player then goes on trying until its time is up.
    h.tap = [this](GameObject* node) { return runtime_.scene().Tap(node) == platform::TapResult::Clicked; };
    h.tapLink = [this](GameObject* node, const std::string& id) {
      return platform::TapLink(runtime_.scene(), node, id) == platform::TapResult::Clicked;
    };
    return h;
  }

  // Plays the script a frame of 0.1 s at a time until it ends; false when it failed.
  bool Play(const std::string& text, ScriptPlayer::Hooks hooks) {
    std::vector<std::string> lines;
    std::string why;
    EXPECT_TRUE(ScriptPlayer::Parse(text, lines, &why)) << why;
    ScriptPlayer player(lines, std::move(hooks), out_);
    // The step comes before the tick, and now_ moves on only after both, so input made by a step
    // is handled under the same time and the recorder notes that time. The first step runs at 0.
    // When Step returns false the loop stops without another tick or increment. The bound of 60 s
    // lies well above the waits in these scripts, the longest of which is 10 s.
    for (now_ = 0; player.Step(now_) && now_ < 60; now_ += 0.1) runtime_.Tick();
    return !player.failed();
  }
  bool Play(const std::string& text) { return Play(text, Hooks()); }

  // A script whose `dump` line is timed: when it ran (-1: never) and the failure's text (empty: the script passes).
  struct TimedCase {
    const char* script;
    double dumpedAt;
    const char* why;
  };
  // Plays each case with the hooks; `before` sets up what each case starts from.
  void PlayTimed(std::initializer_list<TimedCase> cases, ScriptPlayer::Hooks hooks,
                 const std::function<void()>& before = nullptr) {
    double dumpedAt = -1;
    // Replaces any dump hook the caller passed in. It captures the local dumpedAt by reference,
    // which works because the hooks are used only while this method runs.
    hooks.dump = [this, &dumpedAt](std::ostream&) { dumpedAt = now_; };
    for (const TimedCase& c : cases) {
      SCOPED_TRACE(c.script);
      // Output, dump time and the caller's setup are all renewed for each case; otherwise a
      // message or a time from the case before could satisfy the checks below.
      out_.str("");
      dumpedAt = -1;
      if (before) before();
      // An empty why means the script has to pass, any other text that it has to fail. The hooks
      // are copied for each case, so Play may move its copy away.
      EXPECT_EQ(Play(c.script, hooks), *c.why == 0) << Out();
      // The tolerance of 0.01 absorbs the rounding of repeated additions but stays far below the
      // 0.1 s between frames, so a dump one frame early or late is caught. A script that fails
      // before its dump line leaves -1.
      EXPECT_NEAR(dumpedAt, c.dumpedAt, 0.01);
      // Finding an empty string succeeds in any output, so for passing cases this check holds by
      // itself.
      EXPECT_NE(Out().find(c.why), std::string::npos) << Out();
    }
  }
  std::string Out() const { return out_.str(); }

  // Plays the case with the world made as the case says at each look the player takes.
  template <class Case>
  void PlayInWorld(const Case& c) {
    ScriptPlayer::Hooks hooks = Hooks();
    // Runs at each call of the find or scene hook, which may be more than once in a frame, so a
    // case's function must set a state and not add to it. The limit of 1.95 lies between the
    // frames at 1.9 and 2.0, so the rounding of now_ cannot shift the change to another frame.
    auto world = [this, &c] { c.at(now_ >= 1.95); };
    hooks.find = [this, world](const std::string& path) {
      world();
      return runtime_.scene().root().Find(path);
    };
    hooks.scene = [this, world] {
      world();
      return &runtime_.scene();
    };
    // Passes a list of one case, so that each world case gets the same clearing and checks as the
    // timed ones.
    PlayTimed({{c.script, c.dumpedAt, c.why}}, hooks);
  }

  platform::Runtime runtime_;
  platform::Text* label_ = nullptr;
  std::vector<std::string> log_;
  // Stands for what went out to the backend: tests fill it before a script, and the takeRequests
  // hook empties it. A test that plays several scripts has to fill it again for each.
  std::vector<std::string> requests_;
  // Gathers the output of every script played in a test, because Play does not clear it. Tests
  // call str("") on it before a script whose messages must not be confused with earlier ones.
  std::ostringstream out_;
  // Time of the current frame in seconds. Play sets it back to 0 for each script and is the only
  // one to move it on; hooks, the recorder and the world cases just read it.
  double now_ = 0;
};

TEST(ScriptPlayerParseTest, TheNewActionsTakeTheirArgumentsOrTheScriptIsRefused) {
  struct Case {
    const char* line;
    bool ok;
  };
  // The rows fix how arguments are told apart. A drag takes either two numbers or a second node,
  // so a lone "10" is refused. In expect-text a bare number belongs to the text, as in "23", and
  // only a closing "within 2" is a time, whereas expect-request and wait-state take a plain
  // trailing number. A web selector ends at the first space, so "#form button" is refused for
  // web-tap, while the text of web-type may hold spaces.
  const Case cases[] = {
      {"drag UICanvas/List 0 -300", true},
      {"drag UICanvas/List -12.5 40", true},
      {"drag UICanvas/A UICanvas/B", true},
      {"drag UICanvas/A UICanvas/B hold 0.8", true},
      {"drag UICanvas/A", false},
      {"drag UICanvas/A 10", false},
      {"drag UICanvas/A 10 up", false},
      {"drag UICanvas/A UICanvas/B hold", false},
      {"drag UICanvas/A UICanvas/B hold -1", false},
      {"drag UICanvas/A UICanvas/B wait 1", false},
      {"expect-text 저장되었습니다", true},
      {"expect-text", false},
      {"expect-request /api/login", true},
      {"expect-request", false},
      {"wait-state StateMain", true},
      {"wait-state StateMain 2.5", true},
      {"wait-state", false},
      {"wait-state StateMain soon", false},
      {"wait-state StateMain -1", false},
      {"wait-state StateMain 2 3", false},
      {"expect-request /api/login 2.5", true},
      {"expect-request /api/login soon", false},
      {"expect-request /api/login 2 3", false},
      {"expect-text 23", true},
      {"expect-text 좋아요 12 within 2", true},
      // Times no frame reaches would hold the script for ever.
      {"wait nan", false},
      {"wait inf", false},
      {"wait-state StateMain nan", false},
      {"expect-request /api/login inf", false},
      {"drag UICanvas/A UICanvas/B hold nan", false},
      {"web-tap #save", true},
      {"web-tap", false},
      {"web-tap #form button", false},
      {"web-type #title 첫 장 😀", true},
      {"web-type #title", false},
      {"web-expect #body 초고", true},
      {"web-expect #body 초고 within 2", true},
      {"web-expect #body", false},
      {"wait-interactable UICanvas/TopBar/BtnNext", true},
      {"wait-interactable UICanvas/TopBar/BtnNext 2", true},
      {"wait-interactable", false},
      {"wait-interactable UICanvas/TopBar/BtnNext soon", false},
      {"wait-still", true},
      {"wait-still 2", true},
      {"wait-still UICanvas/List", true},
      {"wait-still UICanvas/List 2.5", true},
      {"wait-still -1", false},
      {"wait-still nan", false},
      {"wait-still UICanvas/List soon", false},
      {"wait-still UICanvas/List 2 3", false},
      {"pick pictures/a.png", true},
      {"pick", false},
      {"tap-link UICanvas/Notice terms", true},
      {"tap-link UICanvas/Notice", false},
      {"tap-link UICanvas/Notice terms privacy", false},
      {"tap-link", false},
      {"store lost", true},
      {"store owned", true},
      {"store", false},
      {"store refunded", false},
      {"store lost bought", false},
      {"key A", true},
      {"key z", true},
      {"key", false},
      {"key AB", false},
      {"key 1", false},
      {"key Escape", false},
      // The ctest header line that names a script's test needs.
      {R"(# ctest: trace=off pass="UI_Page_Main on")", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines;
    std::string why;
    EXPECT_EQ(ScriptPlayer::Parse(c.line, lines, &why), c.ok);
    if (!c.ok) {
      EXPECT_NE(why.find("line 1"), std::string::npos) << why;
    }
  }
}

TEST(ScriptPlayerHelpTest, TheHelpListsEveryActionThePlayerAndTheReadmeName) {
  std::set<std::string> helped;
  std::istringstream help(ScriptPlayer::ActionsHelp(""));
  // Takes the first word of each help line, up to the first space. A line without a space is taken
  // whole, since find then returns npos and substr runs to the end.
  for (std::string line; std::getline(help, line);) helped.insert(line.substr(0, line.find(' ')));
  for (const std::string& action : ScriptPlayer::Actions()) EXPECT_TRUE(helped.count(action)) << action;
  // The README's paragraph on scripts names each action in backticks, from `--script FILE` to its example.
  std::ifstream in(LUMENDECK_README);
  // The extra parentheses around the first iterator keep this from being read as the declaration
  // of a function. If the file cannot be opened the string is empty, and the check of the start
  // mark below fails.
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t from = readme.find("`--script FILE`");
  // When the first mark is missing, from is npos; a search starting there just returns npos as
  // well, so both can be checked afterwards.
  const size_t to = readme.find("for example", from);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string paragraph = readme.substr(from + 1, to - from);
  // Group 1 is the action's name, lower-case letters with at most one hyphen, as in `wait-state`;
  // arguments may follow after a space before the closing backtick. Upper-case words and options
  // that start with dashes do not match.
  const std::regex named("`([a-z]+(-[a-z]+)?)( [^`]*)?`");
  int count = 0;
  // The iterator refers to both the paragraph and the expression without copying them, so each has
  // to be a named variable that outlives the loop.
  for (std::sregex_iterator it(paragraph.begin(), paragraph.end(), named), end; it != end; ++it, ++count) {
    EXPECT_TRUE(helped.count((*it)[1].str())) << (*it)[0].str();
  }
  // The count is of mentions and not of different names, so it may exceed the number of actions.
  EXPECT_GE(count, static_cast<int>(ScriptPlayer::Actions().size()));
}

TEST_F(ScriptPlayerTest, WhatIsTypedIntoASecretFieldIsEchoedAndDumpedMasked) {
  struct Case {
    bool secret;
    const char* echoed;
    const char* dumped;
  };
  const Case cases[] = {
      {false, "script type 900101", "\"900101\""},
      {true, "script type ******", "\"******\""},
  };
  for (const Case& c : cases) {
    GameObject* go = Square(c.secret ? "Secret" : "Plain", 200, 200);
    ZRInputField* field = ZRInputField::Build(*go);
    field->SetSecret(c.secret);
    out_.str("");
    const std::string path = go->name();
    // The tap comes first to give the field the focus; without it the typed digits would have no
    // field to go to.
    ASSERT_TRUE(Play("tap " + path + "\ntype 900101")) << Out();
    EXPECT_EQ(field->Text(), "900101") << "the field holds what was typed";
    EXPECT_NE(Out().find(c.echoed), std::string::npos) << Out();
    // Looks for the opposite form: the digits must not show anywhere in a secret field's output,
    // nor stars in a plain field's.
    EXPECT_EQ(Out().find(c.secret ? "900101" : "******"), std::string::npos) << Out();
    std::ostringstream dump;
    DumpTree(*go, dump);
    EXPECT_NE(dump.str().find(c.dumped), std::string::npos) << dump.str();
    platform::GameObject::Destroy(go);
    // Runs one frame after the removal before the next case builds its own field at the same
    // place, where the tap has to reach the new one.
    runtime_.Tick();
  }
}

TEST_F(ScriptPlayerTest, ADragByAnOffsetTakesItsFramesAndTheNextLineWaitsForTheLift) {
  ASSERT_TRUE(Play("drag A 0 80\nexpect-text 놓음")) << Out();
  // With the beginning at 0.1 and the end at 0.9, the eight steps between fit one a frame from 0.1
  // to 0.8. An ASSERT is used because front and back need entries to read.
  ASSERT_EQ(log_.size(), 10u);  // begin, eight steps, end
  EXPECT_EQ(log_.front(), "begin 0.1");
  EXPECT_EQ(log_.back(), "end 0.9");
}

TEST_F(ScriptPlayerTest, ADragBetweenNodesHoldsTheFingerStillFirst) {
  ASSERT_TRUE(Play("drag A B hold 0.5\nexpect-text 놓음")) << Out();
  ASSERT_FALSE(log_.empty());
  // The finger goes down in the first frame, at 0, and the hold of 0.5 s is counted from there, so
  // the drag starts at 0.5 and not at 0.1 as it does without a hold.
  EXPECT_EQ(log_.front(), "begin 0.5");
}

TEST_F(ScriptPlayerTest, ADragWaitsForItsNodeToCome) {
  // The dragged node's page comes in the second second.
  ScriptPlayer::Hooks hooks = Hooks();
  hooks.find = [this](const std::string& path) { return now_ < 1.95 ? nullptr : runtime_.scene().root().Find(path); };
  ASSERT_TRUE(Play("drag A 0 80\nexpect-text 놓음", hooks)) << Out();
  ASSERT_FALSE(log_.empty());
  // The node is first found in the frame at 2.0, where the finger goes down; the drag begins one
  // frame later, just as a drag from time 0 begins at 0.1.
  EXPECT_EQ(log_.front(), "begin 2.1");
}

TEST_F(ScriptPlayerTest, ADragThatCannotBeDoneFailsTheScriptSayingWhy) {
  // Lies exactly over A and was made later, so it takes the touch at A's centre. Label stands
  // elsewhere and stays reachable, which leaves the missing target as the one reason its drag
  // fails.
  Square("Cover", 0, 0);
  struct Case {
    const char* script;
    const char* why;
  };
  const Case cases[] = {
      {"drag Missing 0 10", "cannot drag Missing"},
      {"drag A 0 10", "cannot drag A: a touch at its centre does not reach it"},
      {"drag Label Missing", "no node Missing to drag to (tried for 5 s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    out_.str("");
    EXPECT_FALSE(Play(c.script));
    EXPECT_NE(Out().find(c.why), std::string::npos) << Out();
  }
  ScriptPlayer::Hooks noScene = Hooks();
  noScene.scene = nullptr;
  EXPECT_FALSE(Play("drag Label 0 10", noScene));
  // A is the only node with a recorder, so an empty log shows that none of the refused drags
  // reached it.
  EXPECT_TRUE(log_.empty());
}

TEST_F(ScriptPlayerTest, ExpectTextPassesOnlyForAShownLabel) {
  EXPECT_TRUE(Play("expect-text 잡기"));
  label_->gameObject().SetActive(false);
  EXPECT_FALSE(Play("expect-text 잡기"));
  EXPECT_NE(Out().find("no shown text reads \"잡기\" after 5 s"), std::string::npos) << Out();
}

TEST_F(ScriptPlayerTest, ExpectTextWaitsForTheTextUntilItsTime) {
  // The label is shown from the second second on, as a reply would fill it.
  ScriptPlayer::Hooks hooks = Hooks();
  // Hides the text until the frame at 2.0 by answering null, so the label itself need not change
  // while the script runs.
  hooks.findText = [this](const std::string& text) {
    return now_ < 1.95 ? nullptr : platform::FindShownText(runtime_.scene().root(), text);
  };
  // A limit of 3 s outlasts the wait and one of 1 s does not; without "within" the limit is 5 s.
  // The dump at 2.0 also shows that the next line runs in the very frame in which the text is
  // found.
  PlayTimed(
      {
          {"expect-text 잡기\ndump", 2.0, ""},
          {"expect-text 잡기 within 3\ndump", 2.0, ""},
          {"expect-text 잡기 within 1\ndump", -1, "no shown text reads \"잡기\" after 1 s"},
          {"expect-text 놓음\ndump", -1, "no shown text reads \"놓음\" after 5 s"},
      },
      hooks);
}

TEST_F(ScriptPlayerTest, ExpectRequestSeesOnlyRequestsSinceTheLastCheck) {
  requests_ = {"/api/login", "/api/devicetoken"};
  EXPECT_TRUE(Play("expect-request /api/login"));
  // This second script gets its own player and finds only the new request, since the first check
  // already emptied the list.
  requests_ = {"/api/newnoti"};
  EXPECT_FALSE(Play("expect-request /api/login")) << "the sign-in was seen by the check before";
  EXPECT_NE(Out().find("no request to /api/login went out in 5 s since the last check (/api/newnoti)"),
            std::string::npos)
      << Out();
  ScriptPlayer::Hooks unrecorded = Hooks();
  unrecorded.takeRequests = nullptr;
  EXPECT_FALSE(Play("expect-request /api/login", unrecorded));
}

TEST_F(ScriptPlayerTest, ExpectRequestWaitsForTheRequestAndKeepsTheLaterOnesForTheNextCheck) {
  // The sign-in and what follows it reach the backend in the second second.
  ScriptPlayer::Hooks hooks = Hooks();
  hooks.takeRequests = [this] {
    // Before 2.0 the hook gives back nothing but leaves requests_ filled, so that the requests
    // appear together later instead of being lost.
    if (now_ < 1.95 || requests_.empty()) return std::vector<std::string>();
    return std::exchange(requests_, {});
  };
  // The match drops what came before it and keeps what came after. From main, login, newnoti, a
  // check for login leaves newnoti, which the next check finds at once even with a limit of 0. A
  // following check for main fails and names only newnoti, and once newnoti was matched, login is
  // gone too.
  PlayTimed(
      {
          {"expect-request /api/login\nexpect-request /api/newnoti 0\ndump", 2.0, ""},
          {"expect-request /api/login 1\ndump", -1,
           "no request to /api/login went out in 1 s since the last check (none did)"},
          {"expect-request /api/login\nexpect-request /api/main 0.5\ndump", -1,
           "no request to /api/main went out in 0.5 s since the last check (/api/newnoti)"},
          {"expect-request /api/newnoti\nexpect-request /api/login 0.5\ndump", -1, "no request to /api/login went out"},
      },
      hooks, [this] {
        requests_ = {"/api/main", "/api/login", "/api/newnoti"};
      });
  // The answers are taken in from the third second on.
  hooks.settled = [this] { return now_ >= 2.95; };
  // With a settled hook the line also waits for that to be true, so the request seen at 2.0 lets
  // the script go on at 3.0. With a limit of 2 s the request is seen in the frame in which time
  // runs out, which is why the message blames the answers and not the request.
  PlayTimed(
      {
          {"expect-request /api/login\ndump", 3.0, ""},
          {"expect-request /api/login 2\ndump", -1,
           "a request to /api/login went out but the answers did not come within 2 s"},
      },
      hooks, [this] { requests_ = {"/api/login"}; });
}

TEST_F(ScriptPlayerTest, TapWaitsForItsNodeToTakeItAndFailsSayingWhich) {
  GameObject* go = Square("Go", 200, 200);
  int clicks = 0;
  platform::Lifetime lifetime;
  go->AddComponent<platform::Button>()->onClick().Subscribe(lifetime, [&] { ++clicks; });
  // The button's page comes in the second second.
  ScriptPlayer::Hooks hooks = Hooks();
  hooks.find = [this](const std::string& path) { return now_ < 1.95 ? nullptr : runtime_.scene().root().Find(path); };
  EXPECT_TRUE(Play("tap Go", hooks)) << Out();
  // The player tries again in each frame while the node is missing, so exactly one click shows
  // that it stops once a tap was taken.
  EXPECT_EQ(clicks, 1);
  // A button under another node: the failure names what its centre reaches.
  Square("Under", 600, 200)->AddComponent<platform::Button>();
  Square("Cover", 600, 200);
  struct Case {
    const char* script;
    const char* why;
  };
  // B is found and reached but has no button, so its tap never ends in a click and the message
  // names B itself. Under has a button, but Cover lies over it and is named instead.
  const Case cases[] = {
      {"tap Missing", "no node Missing came within 5 s"},
      {"tap B", "the tap on B reached nothing for 5 s (its centre reaches B)"},
      {"tap Under", "the tap on Under reached nothing for 5 s (its centre reaches Cover)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    out_.str("");
    EXPECT_FALSE(Play(c.script));
    EXPECT_NE(Out().find(c.why), std::string::npos) << Out();
  }
  EXPECT_EQ(clicks, 1);
}

// A list 200 high whose 1000-high content holds a row 900 under its top: reveal brings the row to the list's middle;
// a hidden row is waited for, then the line fails.
TEST_F(ScriptPlayerTest, RevealMovesTheScrollViewsAroundAShownNodeToItsMiddle) {
  GameObject* list = Square("List", 1000, 0);
  list->transform().sizeDelta = {200, 200};
  GameObject* content = GameObject::Create("Content", list);
  // Anchors and pivot at the top edge tie the content to the list's top and make it as wide as the
  // list. Moving the content up then shows as a growing y in anchoredPosition.
  content->transform().anchorMin = {0, 1};
  content->transform().anchorMax = {1, 1};
  content->transform().pivot = {0.5f, 1};
  content->transform().sizeDelta = {0, 1000};
  auto* area = list->AddComponent<platform::ScrollRect>();
  area->SetContent(content);
  area->horizontal = false;
  GameObject* row = GameObject::Create("Row", content);
  row->transform().anchorMin = row->transform().anchorMax = {0.5f, 1};
  row->transform().anchoredPosition = {0, -900};
  row->transform().sizeDelta = {100, 50};

  EXPECT_TRUE(Play("reveal List/Content/Row")) << Out();
  // The row sits 900 under the content's top and the list's middle lies 100 under its own, so the
  // content has to move up by 900 - 100 = 800. That is also the furthest it can scroll, 1000 -
  // 200, so the row can just be centred.
  EXPECT_NEAR(content->transform().anchoredPosition.y, 800, 0.01f);
  const platform::Rect shown = list->transform().worldRect();
  EXPECT_TRUE(shown.Contains(row->transform().worldRect().center()));

  row->SetActive(false);
  out_.str("");
  EXPECT_FALSE(Play("reveal List/Content/Row"));
  EXPECT_NE(Out().find("no shown node List/Content/Row came within 5 s"), std::string::npos) << Out();
}

TEST_F(ScriptPlayerTest, TapLinkWaitsForTheLinkToTakeItAndFailsSayingWhatTheTextOffers) {
  GameObject* notice = Square("Notice", 200, 200);
  // Every square comes with an image that catches touches; switching that off leaves the text
  // added next to take them.
  notice->GetComponent<platform::Image>()->raycastTarget = false;
  // One id is written in quotes and the other without; the failure message below lists both as
  // plain ids.
  notice->AddComponent<platform::Text>()->text = "<link=\"terms\">이용약관</link>과 <link=privacy>개인정보</link>";
  std::vector<std::string> tapped;
  platform::Lifetime lifetime;
  notice->AddComponent<platform::TextLinkHandler>()->onLinkTapped().Subscribe(
      lifetime, [&](const std::string& id) { tapped.push_back(id); });
  // Has a link handler but no text, so its failure differs from that of B, which has no handler at
  // all.
  Square("Plain", 600, 600)->AddComponent<platform::TextLinkHandler>();
  ScriptPlayer::Hooks hooks = Hooks();
  // The notice's page comes in the second second.
  hooks.find = [this](const std::string& path) { return now_ < 1.95 ? nullptr : runtime_.scene().root().Find(path); };
  EXPECT_TRUE(Play("tap-link Notice privacy", hooks)) << Out();
  EXPECT_EQ(tapped, std::vector<std::string>{"privacy"});
  struct Case {
    const char* script;
    const char* why;
  };
  const Case cases[] = {
      {"tap-link Missing terms", "no node Missing came within 5 s"},
      {"tap-link Notice policy",
       "the tap on the link \"policy\" in Notice reached nothing for 5 s (its links: \"terms\" "
       "\"privacy\")"},
      {"tap-link Plain terms", "(its text holds no link)"},
      {"tap-link B terms", "(the node takes no link taps)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    out_.str("");
    EXPECT_FALSE(Play(c.script));
    EXPECT_NE(Out().find(c.why), std::string::npos) << Out();
  }
  // Still just the one id from the passing script, so no failing case delivered a link, not even
  // another link of the same text.
  EXPECT_EQ(tapped, std::vector<std::string>{"privacy"});
}

TEST_F(ScriptPlayerTest, WaitStateGoesOnOnceTheScreenComesAndFailsNamingTheScreenAtItsTime) {
  // Start-up shows its screen for the first two seconds, then the main screen.
  ScriptPlayer::Hooks hooks = Hooks();
  hooks.currentState = [this] { return std::string(now_ < 1.95 ? "StateBoot" : "StateMain"); };
  // A limit of 0 still allows one look, so StateBoot passes in the first frame and the dump runs
  // at 0. The message names the screen shown when time ran out: StateBoot at 1 s, but StateMain at
  // 3 s, as the screen changed at 2.0.
  PlayTimed(
      {
          {"wait-state StateMain\ndump", 2.0, ""},
          {"wait-state StateMain 5\ndump", 2.0, ""},
          {"wait-state StateBoot 0\ndump", 0.0, ""},
          {"wait-state StateMain 1\ndump", -1, "StateMain did not come within 1 s, the screen is StateBoot"},
          {"wait-state StateLogin 3\ndump", -1, "StateLogin did not come within 3 s, the screen is StateMain"},
      },
      hooks);
  // The main screen's loading cover stays up until the third second.
  hooks.settled = [this] { return now_ >= 2.95; };
  // The right screen is not enough while settled is false. With a limit of 2 s the screen comes in
  // the last frame allowed, so the message says that it came but did not settle.
  PlayTimed(
      {
          {"wait-state StateMain\ndump", 3.0, ""},
          {"wait-state StateMain 2\ndump", -1, "StateMain came but did not settle within 2 s"},
      },
      hooks);
  ScriptPlayer::Hooks stateless = Hooks();
  EXPECT_FALSE(Play("wait-state StateMain 0.5", stateless));
  EXPECT_NE(Out().find("the screen is none"), std::string::npos) << Out();
}

// A case of a wait whose condition the test's world sets up, frame by frame: `at(later)` makes the world as it is
// before the second second (later false) and from then on (later true).
struct WorldCase {
  const char* script;
  // Called with the time already turned into a yes or no; a case that needs finer steps reads now_
  // itself.
  std::function<void(bool later)> at;
  double dumpedAt;
  const char* why;
};

TEST_F(ScriptPlayerTest, WaitInteractableGoesOnOnceTheButtonWouldActAndFailsSayingWhyNot) {
  GameObject* next = Square("Next", 200, 200);
  auto* button = next->AddComponent<platform::Button>();
  auto* group = next->AddComponent<platform::CanvasGroup>();
  GameObject* on = GameObject::Create("On", next);
  GameObject* off = GameObject::Create("Off", next);
  int clicks = 0;
  platform::Lifetime lifetime;
  button->onClick().Subscribe(lifetime, [&] { ++clicks; });
  // Shows exactly one of the two children. The player takes a shown Off child as a button that
  // would not act, even though the button itself is interactable.
  auto look = [&](bool isOn) {
    on->SetActive(isOn);
    off->SetActive(!isOn);
  };
  // Each row after the first takes away one thing a tap needs, either until 2.0 or for good. Rows
  // that never recover fail at their limit and have to name the thing that was missing.
  const WorldCase cases[] = {
      {"wait-interactable Next\ndump", [&](bool) { look(true); }, 0.0, ""},
      {"wait-interactable Next\ndump", [&](bool later) { look(later); }, 2.0, ""},
      {"wait-interactable Next 3\ndump", [&](bool later) { button->interactable = later; }, 2.0, ""},
      {"wait-interactable Next\ndump", [&](bool later) { next->SetActive(later); }, 2.0, ""},
      {"wait-interactable Next 1\ndump", [&](bool later) { look(later); }, -1,
       "Next would not take a tap within 1 s: it shows its Off look"},
      {"wait-interactable Next\ndump", [&](bool) { button->interactable = false; }, -1,
       "Next would not take a tap within 5 s: its button is not interactable"},
      {"wait-interactable Next\ndump", [&](bool) { group->interactable = false; }, -1,
       "a canvas group above it takes taps away"},
      {"wait-interactable Next\ndump", [&](bool) { next->SetActive(false); }, -1, "it is not shown"},
      {"wait-interactable Next\ndump", [&](bool) { button->SetEnabled(false); }, -1, "it has no button that is on"},
      {"wait-interactable A\ndump", [&](bool) {}, -1, "A would not take a tap within 5 s: it has no button"},
      {"wait-interactable Missing\ndump", [&](bool) {}, -1, "no node Missing came within 5 s"},
  };
  for (const WorldCase& c : cases) {
    SCOPED_TRACE(c.script);
    // Cases leave the button, group and node switched off, so all of them are put back first;
    // otherwise a later case could fail for an earlier one's reason.
    look(true);
    button->interactable = group->interactable = true;
    button->SetEnabled(true);
    next->SetActive(true);
    PlayInWorld(c);
  }
  EXPECT_EQ(clicks, 0) << "waiting never taps";
}

TEST_F(ScriptPlayerTest, WaitStillGoesOnOnceNothingUnderTheNodeMovedForAFewFrames) {
  GameObject* list = Square("List", 200, 200);
  auto* scroll = list->AddComponent<platform::ScrollRect>();
  GameObject* content = GameObject::Create("Content", list);
  scroll->SetContent(content);
  auto* tween = Square("Spinner", 400, 400)->AddComponent<platform::TweenAlpha>();
  // Puts the content back, ends any glide and stops the tween. The tween also has to be off before
  // the first case, which expects a scene at rest from the start.
  auto reset = [&] {
    content->transform().anchoredPosition = {};
    scroll->StopMovement();
    tween->SetEnabled(false);
  };
  // Three still frames after the baseline look: the first frames at 0.1 s each.
  const WorldCase cases[] = {
      {"wait-still\ndump", [](bool) {}, 0.3, ""},
      {"wait-still List\ndump",
       [&](bool later) {
         // The content moves 10 a frame, up to 190 at 1.9, then jumps to 200 at 2.0. That look
         // still sees a change and becomes the new baseline, so the three still looks fall on 2.1,
         // 2.2 and 2.3.
         content->transform().anchoredPosition = {0, later ? 200 : static_cast<float>(now_ * 100)};
       },
       2.3, ""},
      // The glide's last frame moved the content: the still looks start a frame later.
      {"wait-still\ndump",
       [&](bool later) {
         // The speed is set anew at each look to keep the glide going until 2.0. By contrast, the
         // tween in the next case moves no watched content, so its look at 2.0 already counts as
         // still and it ends at 2.2.
         scroll->SetVelocity({0, later ? 0.f : 500.f});
       },
       2.3, ""},
      {"wait-still 3\ndump", [&](bool later) { tween->SetEnabled(!later); }, 2.2, ""},
      // What moves elsewhere is not watched.
      {"wait-still B\ndump",
       [&](bool) {
         // The same movement as in the List case, but the line watches B, so it ends after the
         // shortest possible time.
         content->transform().anchoredPosition = {0, static_cast<float>(now_ * 100)};
       },
       0.3, ""},
      {"wait-still List 1\ndump",
       [&](bool) {
         content->transform().anchoredPosition = {0, static_cast<float>(now_ * 100)};
       },
       -1, "List did not come to rest within 1 s (List: a scroll view's content moved)"},
      {"wait-still 1\ndump", [&](bool) { tween->SetEnabled(true); }, -1,
       "the scene did not come to rest within 1 s (Spinner: a tween runs)"},
      {"wait-still List\ndump",
       [&](bool) {
         // Without a limit of its own wait-still gives up after 10 s, twice the 5 s of the other
         // waits.
         scroll->SetVelocity({0, 500});
       },
       -1, "List did not come to rest within 10 s (List: a scroll view is dragged, glides or scrolls)"},
      {"wait-still Missing 1\ndump", [](bool) {}, -1, "no node Missing came within 1 s"},
  };
  for (const WorldCase& c : cases) {
    SCOPED_TRACE(c.script);
    reset();
    PlayInWorld(c);
  }
  ScriptPlayer::Hooks sceneless = Hooks();
  sceneless.scene = nullptr;
  EXPECT_FALSE(Play("wait-still 0.5", sceneless));
  EXPECT_NE(Out().find("there is no scene to watch"), std::string::npos) << Out();
}

TEST_F(ScriptPlayerTest, NextDueIsTheWaitsEndWhileAScreenIsAwaitedEveryFrameAndOnceFailedNever) {
  std::string state = "StateLogo";
  ScriptPlayer::Hooks hooks = Hooks();
  hooks.currentState = [&state] { return state; };
  std::vector<std::string> lines;
  // The reason may be passed as null when the caller does not want the text.
  ASSERT_TRUE(ScriptPlayer::Parse("wait 2\nwait-state StateMain 5\nexpect-state StateLogo", lines, nullptr));
  // This test calls Step itself with chosen times instead of using Play, because it needs to ask
  // for the next due time between the steps.
  ScriptPlayer player(lines, std::move(hooks), out_);
  ASSERT_TRUE(player.Step(0));
  // The result is the time left, not a point in time: a wait of 2 s begun at 0 and asked about at
  // 0.5 gives 1.5.
  EXPECT_DOUBLE_EQ(player.NextDue(0.5), 1.5) << "a sleeping loop wakes when the wait is over";
  ASSERT_TRUE(player.Step(2));
  EXPECT_EQ(player.NextDue(2), 0) << "each frame may bring the awaited screen";
  state = "StateMain";
  // One step gets through two lines: the awaited StateMain has come, so the player goes on to
  // expect-state StateLogo, which fails at once because the screen has already changed.
  EXPECT_FALSE(player.Step(2.5));
  EXPECT_TRUE(player.failed());
  EXPECT_EQ(player.NextDue(2.5), std::numeric_limits<double>::infinity());
}

// A shown scripted web view holding a small editor page.
class ScriptPlayerWebTest : public ScriptPlayerTest {
 protected:
  ScriptPlayerWebTest() {
    made_ = webViews_.Create("WebViewObject01");
    made_->SetVisibility(true);
    // The text is followed by two flags. The first is true for the field that is typed into and
    // false for #save, where typing fails with "takes no text".
    view().elements["#title"] = {"초고", true, true};
    view().elements["#save"] = {"저장", false, true};
    view().elements["#toast"] = {"저장되었습니다", false, true};
  }
  // The cast relies on made_ coming from the scripted factory, so the object behind the general
  // pointer is a ScriptedWebView.
  platform::ScriptedWebView& view() { return static_cast<platform::ScriptedWebView&>(*made_); }
  ScriptPlayer::Hooks WebHooks() {
    ScriptPlayer::Hooks hooks = Hooks();
    hooks.webView = [this] { return webViews_.Current(); };
    return hooks;
  }

  platform::ScriptedWebViewFactory webViews_;
  // Declared after the factory and therefore destroyed before it.
  std::unique_ptr<platform::WebView> made_;
};

TEST_F(ScriptPlayerWebTest, WebActionsTypeTapAndReadTheShownWebView) {
  ASSERT_TRUE(
      Play("web-type #title  첫 장 😀\nweb-tap #save\nweb-expect #title 초고 첫 장 😀\n"
           "web-expect #toast 저장되었\nkeyboard 300",
           WebHooks()))
      << Out();
  const std::vector<std::string>& calls = view().record().calls;
  // The two spaces in the script matter: the first separates the selector from the text, the
  // second belongs to the text. Typing adds " 첫 장 😀" to "초고", which gives the "초고 첫 장 😀" expected
  // above. The toast check passes with only the start of its text.
  const auto typed = std::find(calls.begin(), calls.end(), "TypeIntoElement #title  첫 장 😀");
  ASSERT_NE(typed, calls.end());
  EXPECT_EQ(*std::next(typed), "TapElement #save") << "the tap waits for the typing's answer";
  EXPECT_EQ(view().keyboardHeight, 300) << "the page's keyboard is the phone's";
}

TEST_F(ScriptPlayerWebTest, WebActionsWaitForTheirElementAndFailSayingWhy) {
  // The editor's page comes in the second second, with the title field.
  ScriptPlayer::Hooks hooks = WebHooks();
  // The return type is written out because the two returns have different types, nullptr and a
  // pointer, from which none could be deduced.
  hooks.webView = [this]() -> platform::WebView* {
    if (now_ < 1.95) return nullptr;
    // Adds the element only if it is not there yet, since this hook may run many times in a
    // script. The setup passed to PlayTimed erases it again, so each case starts without it.
    view().elements.try_emplace("#late", platform::ScriptedElement{"늦은 글", true, true});
    return webViews_.Current();
  };
  // The page is there from 2.0 and the passing lines end at 2.1, one frame later than waits that
  // need no answer from a page. The last row gives up at 1 s, before the view appears, so it
  // reports that no web view is shown and not a missing element.
  PlayTimed(
      {
          {"web-tap #late\ndump", 2.1, ""},
          {"web-expect #late 늦은\ndump", 2.1, ""},
          {"web-tap #missing\ndump", -1, "cannot tap #missing in the web view within 5 s: no element matches #missing"},
          {"web-type #save x\ndump", -1, "cannot type into #save in the web view within 5 s: #save takes no text"},
          {"web-expect #toast 실패 within 3\ndump", -1,
           "#toast in the web view does not read \"실패\" after 3 s (it reads \"저장되었습니다\")"},
          {"web-expect #missing 글 within 1\ndump", -1,
           "#missing in the web view does not read \"글\" after 1 s (no web view is shown)"},
      },
      hooks, [this] { view().elements.erase("#late"); });
  made_->SetVisibility(false);
  EXPECT_FALSE(Play("web-tap #save", WebHooks()));
  EXPECT_NE(Out().find("cannot tap #save in the web view within 5 s: no web view is shown"), std::string::npos)
      << Out();
  // Neither the refused typing into #save nor the tap on the hidden view changed the button's
  // text.
  EXPECT_EQ(view().elements["#save"].text, "저장");
}

TEST_F(ScriptPlayerTest, PickQueuesTheGallerysNextPickFromTheScriptsFolderOnce) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  const fs::path folder = fs::temp_directory_path() / ("lumendeck-pick-" + std::to_string(::getpid()));
  fs::create_directories(folder / "pictures");
  // The stream is a temporary, so the file is written and closed by the end of this statement,
  // before the script looks for it.
  std::ofstream(folder / "pictures" / "a.png") << "png";
  auto gallery = std::make_shared<platform::LocalGallery>();
  ScriptPlayer::Hooks hooks = Hooks();
  // The path in a pick line is relative to this folder, so "pictures/a.png" leads to the file made
  // above, and the queued pick is the full path.
  hooks.folder = folder;
  hooks.pick = [gallery](const fs::path& file) { gallery->QueuePick(file); };
  ASSERT_TRUE(Play("pick pictures/a.png", hooks)) << Out();
  platform::Task<std::string> first = gallery->PickImage("image/*", "사진");
  runtime_.Tick();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result(), (folder / "pictures" / "a.png").string());
  // Nothing is queued any more: the next picker waits for the user, as it always did.
  platform::Task<std::string> second = gallery->PickImage("image/*", "사진");
  runtime_.Tick();
  EXPECT_FALSE(second.IsCompleted());

  // The pick hook is still set here, so the failure comes from the missing file alone. The next
  // script does the reverse: the file exists but the hook is gone.
  EXPECT_FALSE(Play("pick pictures/none.png", hooks));
  EXPECT_NE(Out().find("no file " + (folder / "pictures" / "none.png").string() + " to pick"), std::string::npos)
      << Out();
  ScriptPlayer::Hooks galleryless = hooks;
  galleryless.pick = nullptr;
  EXPECT_FALSE(Play("pick pictures/a.png", galleryless));
  EXPECT_NE(Out().find("there is no gallery to pick from"), std::string::npos) << Out();
  fs::remove_all(folder);
}

// The store's outcomes queue in the order the lines name them, for the purchases to come.
TEST_F(ScriptPlayerTest, StoreQueuesTheNamedOutcomesInOrder) {
  using Outcome = platform::LocalStoreBilling::Outcome;
  std::vector<Outcome> queued;
  ScriptPlayer::Hooks hooks = Hooks();
  hooks.store = [&queued](Outcome outcome) { queued.push_back(outcome); };
  ASSERT_TRUE(Play("store lost\nstore cancelled\nstore bought\nstore pending\nstore failed\nstore owned", hooks))
      << Out();
  // Two of the words differ from the names of their outcomes: "lost" gives LostAfterPayment and
  // "owned" gives AlreadyOwned. The comparison covers the order as well as the values.
  EXPECT_EQ(queued, (std::vector<Outcome>{Outcome::LostAfterPayment, Outcome::Cancelled, Outcome::Bought,
                                          Outcome::Pending, Outcome::Failed, Outcome::AlreadyOwned}));

  ScriptPlayer::Hooks storeless = Hooks();
  storeless.store = nullptr;
  EXPECT_FALSE(Play("store lost", storeless));
  EXPECT_NE(Out().find("there is no device store in this run"), std::string::npos) << Out();
}

// A letter names its own key, either case; a run without keys says so instead of passing silently.
TEST_F(ScriptPlayerTest, KeyPressesAndReleasesTheNamedLetter) {
  std::vector<platform::KeyCode> pressed;
  ScriptPlayer::Hooks hooks = Hooks();
  hooks.key = [&pressed](platform::KeyCode key) { pressed.push_back(key); };
  // The small z gives the same key code as a capital would; the hook is called once for each line,
  // with the code alone.
  ASSERT_TRUE(Play("key A\nkey z\nkey M", hooks)) << Out();
  EXPECT_EQ(pressed,
            (std::vector<platform::KeyCode>{platform::KeyCode::A, platform::KeyCode::Z, platform::KeyCode::M}));

  ScriptPlayer::Hooks keyless = Hooks();
  keyless.key = nullptr;
  EXPECT_FALSE(Play("key A", keyless));
  EXPECT_NE(Out().find("there are no keys to press in this run"), std::string::npos) << Out();
}

}  // namespace
