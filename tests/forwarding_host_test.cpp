// What each wrapping host passes on to the host it wraps of the facts the game tells: the
// recording all of them, the replay all but the watched game's money (and its own keys for the
// game's), the continuing host the standing ones at the hand-over and everything after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "host/recording/continuing_host.h"
#include "host/recording/recorder.h"
#include "host/recording/recording_host.h"
#include "host/recording/replay_host.h"
#include "host/script/headless_host.h"
#include "host/script/script_command.h"

namespace kw58::host {
namespace {

constexpr console::KeyRow kRows[] = {{"b", ""}};
constexpr console::KeyTable kAsking{"asking", "", "", false, false, kRows, {}};

// Tells a fact of every kind around two key requests: language (at the opening), money 100, a
// refusal, the keys (at the first request), then a refusal and money 200 before the next.
int tellingGame(console::Console& console) {
  console.initScreen();
  console.tell(console::MoneyHeld{100});
  console.tell(console::EntryRefused{console::EntryRefusal::NotANumber});
  static_cast<void>(console.pollKey(kAsking));
  console.tell(console::EntryRefused{console::EntryRefusal::TooLarge});
  console.tell(console::MoneyHeld{200});
  // Asks on until a key comes: the run ends here, where the inner host has none left.
  while (console.pollKey(kAsking).empty()) {
  }
  return 0;
}

// The host inside: writes down each fact it hears; its player types `typed`, and where it has
// nothing more the run ends as a window closed would.
class HearingHost : public HeadlessHost {
 public:
  explicit HearingHost(const std::vector<console::KeyText>& typed) {
    typeKeys(typed);
    setEndWhenIdle(true);
  }

  void told(const console::GameFact& fact) override {
    if (const auto* language = fact.as<console::ScreensLanguage>()) {
      heard.push_back("language " + std::string(console::languageName(language->language)));
    } else if (const auto* asked = fact.as<console::KeysAsked>()) {
      std::string keys = asked->keys ? std::string(asked->keys->screen) : "none";
      if (asked->keys) {
        for (const std::string_view part : {asked->keys->channel, asked->keys->shows})
          if (!part.empty()) keys += "/" + std::string(part);
      }
      heard.push_back("keys " + keys);
    } else if (const auto* money = fact.as<console::MoneyHeld>()) {
      heard.push_back("money " + std::to_string(static_cast<int>(money->money)));
    } else if (const auto* refused = fact.as<console::EntryRefused>()) {
      heard.push_back(refused->why == console::EntryRefusal::TooLarge ? "refused too large"
                                                                      : "refused not a number");
    }
  }

  std::vector<std::string> heard;
};

void play(console::Host& host) {
  console::Console console(host, console::Language::English);
  try {
    tellingGame(console);
  } catch (const console::ProgramExit&) {
    // The inner host had no more keys, or the replay was over.
  }
}

TEST(ForwardingHost, EachWrapperPassesOnTheFactsItMeansTo) {
  struct Case {
    const char* name;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"recording",
       {"language en", "money 100", "refused not a number", "keys asking", "refused too large",
        "money 200"}},
      // The watched game's money is not the player's, nor its keys: the replay's own are
      // asked for, on the game's screen.
      {"replay",
       {"language en", "refused not a number", "keys watching/asking", "refused too large"}},
      // An empty record hands over at the first request: what stands then, in the order told,
      // the refusal before it dropped; after it, everything.
      {"continuing", {"language en", "keys asking", "money 100", "refused too large", "money 200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    if (name == "recording") {
      HearingHost inner({"b"});
      Recorder recorder([](std::string_view) {});
      RecordingHost recording(inner, recorder);
      play(recording);
      EXPECT_EQ(inner.heard, c.heard);
    } else if (name == "replay") {
      HearingHost inner({});
      ReplayHost replay(
          inner, parseScript("key b\n", "watched.kw58"),
          [](const std::string&, const console::ScreenModel&) {},
          [](const CheckFailed&, const console::ScreenModel&) {});
      play(replay);
      EXPECT_EQ(inner.heard, c.heard);
    } else {
      HearingHost inner({"b"});
      ContinuingHost continuing(inner, parseScript("", "kept.kw58"), {});
      play(continuing);
      EXPECT_TRUE(continuing.handedOver());
      EXPECT_EQ(inner.heard, c.heard);
    }
  }
}

}  // namespace
}  // namespace kw58::host
