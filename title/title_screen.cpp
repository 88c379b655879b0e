// The title screen and its walking demo slime.
#include "console/colours.h"
#include "frame/screen_frame.h"
#include "roster/sprites.h"
#include "title/title.h"
#include "title/title_layout.h"
#include "title/title_texts.h"

namespace kw58::title {
namespace {

using console::LineEnd;

constexpr int kPanelColour = console::kBlack;

// Slime NO.8's two frames stand in as the demo slime.
constexpr int kDemoStandingFrame = 14;
constexpr int kDemoSteppingFrame = 15;
constexpr float kDemoStartX = 110;
constexpr float kDemoStartY = 110;
constexpr float kDemoStepPixels = 3;
constexpr float kDemoTurnRight = 500;
constexpr float kDemoTurnLeft = 120;
constexpr int kDemoFrameEdge = roster::kFrameSize - 1;

void printLabel(console::Console& console, const BarOutline& bar, std::string_view label) {
  console.locate(bar.labelRow, kLabelColumn);
  console.printText(label, LineEnd::Yes);
}

void drawBarOutline(console::Console& console, const BarOutline& bar) {
  console.drawBox(kBarLeft, bar.top, kBarRight, bar.bottom, kBarOutlineColour);
}

console::CapturedBlock plotAndCapture(console::Console& console, int frame) {
  roster::plotFrame(console, frame, static_cast<int>(kDemoStartX), static_cast<int>(kDemoStartY));
  return console.captureBlock(kDemoStartX, kDemoStartY, kDemoStartX + kDemoFrameEdge,
                              kDemoStartY + kDemoFrameEdge);
}

// The pause that paces the demo slime: longer the higher (slower) the speed setting.
void demoDelay(const Settings& settings, console::Console& console) {
  console.busyDelay(400 * settings.speed + 1000);
}

}  // namespace

FlowState showTitle(GameState& game, console::Console& console) {
  console.setTextColor(console::kWhite);
  console.clearScreen();
  frame::drawScreenFrame(console);
  console.fillBox(100, 100, 540, 300, kPanelColour);
  console.locate(23, 65);
  console.printText(kNameLine.in(console.language()), LineEnd::Yes);

  // Frame 15 is plotted over frame 14, so the two captures must be taken in this order.
  game.demo.demoFrameA = plotAndCapture(console, kDemoStandingFrame);
  game.demo.demoFrameB = plotAndCapture(console, kDemoSteppingFrame);
  // The stepping frame blitted onto itself turns the square back into black panel.
  console.xorBlit(kDemoStartX, kDemoStartY, game.demo.demoFrameB);
  console.xorBlit(kDemoStartX, kDemoStartY, game.demo.demoFrameA);

  game.demo.demoStep = kDemoStepPixels;
  game.demo.demoX = kDemoStartX;
  game.demo.demoY = kDemoStartY;
  game.settings.speed = kSpeedMin;
  game.settings.red = kDefaultLevel;
  game.settings.green = kDefaultLevel;
  game.settings.blue = kDefaultLevel;

  // The title shows the four bars empty: outlines around black panel.
  printLabel(console, kSpeedBar, kSpeedLabel.in(console.language()));
  drawBarOutline(console, kSpeedBar);
  printLabel(console, kRedBar, kRedLabel.in(console.language()));
  printLabel(console, kGreenBar, kGreenLabel.in(console.language()));
  printLabel(console, kBlueBar, kBlueLabel.in(console.language()));
  drawBarOutline(console, kRedBar);
  drawBarOutline(console, kGreenBar);
  drawBarOutline(console, kBlueBar);
  return FlowState::Settings;
}

void stepDemoSlime(GameState& game, console::Console& console) {
  game::Demo& demo = game.demo;
  console.xorBlit(demo.demoX, demo.demoY, demo.demoFrameA);
  // Both tests run on every step, the second after the first: the slime is drawn at 500 and at
  // 119 (the first place below 120) before it turns, and never leaves the black panel.
  if (demo.demoX >= kDemoTurnRight) demo.demoStep = -kDemoStepPixels;
  if (demo.demoX < kDemoTurnLeft) demo.demoStep = kDemoStepPixels;
  demo.demoX = demo.demoX + demo.demoStep;
  console.xorBlit(demo.demoX, demo.demoY, demo.demoFrameB);
  demoDelay(game.settings, console);
  console.xorBlit(demo.demoX, demo.demoY, demo.demoFrameB);
  console.xorBlit(demo.demoX, demo.demoY, demo.demoFrameA);
  demoDelay(game.settings, console);
}

}  // namespace kw58::title
