// The window host's glue, in SDL's offscreen driver (no display needed): events pushed into
// SDL's queue come out of the console's key queue in order and complete, window keys stay
// with the window, a quit ends the game from a key request or a delay, F12 writes a snapshot,
// and a frame is presented only when the picture really changed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/host.h"
#include "console/key_queue.h"
#include "console/screen_model.h"
#include "host/window/sdl_host.h"
#include "tests/support/files.h"

namespace kw58::host {
namespace {

namespace keys = console::keys;
using console::KeyQueue;
using console::KeyText;
using console::ScreenModel;

class WindowHost : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The offscreen driver's own framebuffer, as the X11 one is used; no GL library is loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // F12's pictures go to the folder the environment names (no user-dirs.dirs in this config
    // home), made when missing.
    folderDir = kw58::testing::scratchFolder("kw58-window").string();
    WindowSetUp setUp;
    setUp.folders.configHome = folderDir + "/config";
    setUp.folders.picturesDir = folderDir + "/pictures";
    host = std::make_unique<SdlHost>(WindowOptions{true, 1, false}, std::move(setUp));
    host->open(*screen);
  }
  void TearDown() override {
    host.reset();
    SDL_Quit();
    std::filesystem::remove_all(folderDir);
  }
  std::string folderDir;

  // A delay always looks at the event queue, however soon after the last look it comes.
  void pump() { host->delay(1, *screen, queue); }

  std::vector<KeyText> drain() {
    std::vector<KeyText> taken;
    while (!queue.empty()) taken.push_back(queue.pop());
    return taken;
  }

  static void pushKey(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }
  static void pushText(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, utf8, sizeof event.text.text);
    SDL_PushEvent(&event);
  }
  static void pushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }

  std::unique_ptr<ScreenModel> screen = std::make_unique<ScreenModel>();
  KeyQueue queue;
  std::unique_ptr<SdlHost> host;
};

TEST_F(WindowHost, KeysArriveInTypingOrder) {
  pushKey(SDLK_UP);
  pushText("g");
  pushKey(SDLK_LSHIFT);  // a modifier alone is no key
  pushKey(SDLK_c, KMOD_LCTRL);
  pushText("亜");
  pushKey(SDLK_F11);  // the window's own key
  pushKey(SDLK_RETURN);
  pushText("ｱ1");
  pump();
  const std::vector<KeyText> expected = {
      console::KeyText(keys::kUp), "g", "\x03", "\x88\x9f", "\r", "\xb1", "1"};
  EXPECT_EQ(drain(), expected);
}

TEST_F(WindowHost, NoKeyIsLostBeyondTheQueuesCapacity) {
  constexpr int kTyped = 300;
  for (int i = 0; i < kTyped; ++i) pushText(i % 2 == 0 ? "a" : "b");
  pump();
  std::vector<KeyText> taken = drain();
  EXPECT_EQ(taken.size(), KeyQueue::kCapacity);
  pump();
  for (KeyText& key : drain()) taken.push_back(std::move(key));
  ASSERT_EQ(taken.size(), static_cast<std::size_t>(kTyped));
  for (int i = 0; i < kTyped; ++i) {
    ASSERT_EQ(taken[static_cast<std::size_t>(i)], i % 2 == 0 ? "a" : "b") << "key " << i;
  }
}

TEST_F(WindowHost, QuitEndsTheGameFromADelayAndStaysEnded) {
  pushQuit();
  try {
    host->delay(10'000, *screen, queue);  // a quarter of a second, cut short
    FAIL() << "the delay ignored the quit";
  } catch (const console::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_THROW(host->keyRequested(console::KeyRequest{}, *screen, queue), console::ProgramExit);
  EXPECT_THROW(host->delay(1, *screen, queue), console::ProgramExit);
}

TEST_F(WindowHost, KeysTypedWhilePausedNeverReachTheGame) {
  // Pause, keys while paused (among them a window key), Pause again, then a key for the game.
  // Everything is queued before the host looks, so the paused loop finds its way out alone.
  pushKey(SDLK_PAUSE);
  pushText("x");
  pushKey(SDLK_RETURN);
  pushKey(SDLK_F11);
  pushKey(SDLK_PAUSE);
  pushText("g");
  pump();
  EXPECT_EQ(drain(), (std::vector<KeyText>{"g"}));
}

TEST_F(WindowHost, AltPPausesAndItsOwnPNeverReachesTheGame) {
  // On the odds board a "p" would buy. In line entry text input is on and Alt+P's own text "p"
  // follows its key press: it must be dropped going in and out.
  pushKey(SDLK_p, KMOD_LALT);
  pushText("p");
  pushText("1");
  pushKey(SDLK_p, KMOD_LALT);
  pushText("p");
  pushText("q");
  pump();
  EXPECT_EQ(drain(), (std::vector<KeyText>{"q"}));
  // A plain P afterwards is the game's again (outside line entry it comes from the key press).
  pushKey(SDLK_p);
  pump();
  EXPECT_EQ(drain(), (std::vector<KeyText>{"p"}));
}

TEST_F(WindowHost, ClosingThePausedWindowEndsTheGameWithStatusZero) {
  pushKey(SDLK_PAUSE);
  pushText("x");
  pushQuit();
  try {
    host->delay(1000, *screen, queue);
    FAIL() << "the paused delay ignored the quit";
  } catch (const console::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_TRUE(queue.empty());
}

TEST_F(WindowHost, ClosingTheWindowEndsLineEntry) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&event);
  console::KeyRequest request;
  request.lineEntry = true;
  try {
    host->keyRequested(request, *screen, queue);
    FAIL() << "line entry went on after the window closed";
  } catch (const console::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
}

TEST_F(WindowHost, F12WritesASnapshotAndTheGameNeverSeesIt) {
  const std::filesystem::path dir = std::filesystem::path(folderDir) / "pictures";
  pushKey(SDLK_F12);
  pump();
  EXPECT_TRUE(queue.empty());
  int snapshots = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.rfind("kw58-", 0), 0u) << name;
    EXPECT_EQ(name.size(), std::string("kw58-YYYYMMDD-HHMMSS.png").size()) << name;
    ++snapshots;
  }
  EXPECT_EQ(snapshots, 1);
}

TEST_F(WindowHost, PresentsOnlyWhenThePictureChanged) {
  const std::uint64_t opened = host->framesPresented();
  EXPECT_GE(opened, 1u) << "nothing shown at open";
  // Each delay below is 25 ms, longer than a display refresh, so a due frame is never held
  // back past it.
  host->delay(1000, *screen, queue);
  const std::uint64_t settled = host->framesPresented();
  screen->pixels[1000] = 6;
  ++screen->revision;
  host->delay(1000, *screen, queue);
  EXPECT_EQ(host->framesPresented(), settled + 1) << "a changed picture was not presented";
  host->delay(1000, *screen, queue);
  host->delay(1000, *screen, queue);
  EXPECT_EQ(host->framesPresented(), settled + 1) << "an unchanged picture was presented again";
}

// A drawing that builds up (the roster of a new game) is held stage by stage: every stage is
// presented, however quickly the next follows it, keys typed meanwhile are queued, and closing
// the window ends the game there as in a delay.
TEST_F(WindowHost, EveryHeldStageIsPresentedAndKeysQueue) {
  constexpr console::HoldTime kStep{50};
  host->delay(1000, *screen, queue);
  const std::uint64_t before = host->framesPresented();
  for (int stage = 1; stage <= 5; ++stage) {
    screen->pixels[static_cast<std::size_t>(1000 * stage)] = 6;
    ++screen->revision;
    const auto start = std::chrono::steady_clock::now();
    if (stage == 3) pushText("5");
    host->holdPicture(*screen, queue, kStep);
    EXPECT_GE(std::chrono::steady_clock::now() - start, kStep) << "stage " << stage;
    EXPECT_EQ(host->framesPresented(), before + static_cast<std::uint64_t>(stage));
  }
  EXPECT_EQ(drain(), std::vector<KeyText>{"5"});
  pushQuit();
  EXPECT_THROW(host->holdPicture(*screen, queue, kStep), console::ProgramExit);
}

TEST_F(WindowHost, ClockAndBeepWork) {
  const console::TimeOfDay time = host->timeOfDay();
  EXPECT_GE(time.hours, 0);
  EXPECT_LE(time.hours, 23);
  EXPECT_GE(time.minutes, 0);
  EXPECT_LE(time.minutes, 59);
  EXPECT_GE(time.seconds, 0);
  EXPECT_LE(time.seconds, 59);
  EXPECT_GE(time.hundredths, 0);
  EXPECT_LE(time.hundredths, 99);
  // Without a sound device this stays silent; either way it must not fail.
  EXPECT_NO_THROW(host->beep());
}

}  // namespace
}  // namespace kw58::host
