/*
 * Draws the game's screen into an SDL window's surface, at most once per refresh interval. update
 * decides whether a frame is due and returns the time at which it next wants to be called. A due
 * frame goes through drawFrame, which composes screen and cursor into picture_, and then paint,
 * which scales that picture onto the surface. What the last frame showed is kept in members, so a
 * call that finds nothing different draws nothing.
 */
#include "host/presenter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/compose.h"

namespace kw58::host {

namespace {

using console::kScreenHeight;
using console::kScreenWidth;

constexpr int kFallbackRefreshHz = 60;
constexpr int kCursorRows = 2;
constexpr std::uint32_t kBlack = 0xFF000000u;

std::chrono::nanoseconds refreshIntervalOf(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int hz = kFallbackRefreshHz;
  // A mode that cannot be read, or one reporting a rate of 0, keeps the fallback, so the division
  // below never sees zero. At 60 Hz the result is 16,666,666 ns.
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  return std::chrono::nanoseconds{1'000'000'000 / hz};
}

// Both formats keep a pixel in one 32-bit word with red in bits 16 to 23, green in 8 to 15 and
// blue in 0 to 7, as picture_ does, so paint can write them without conversion.
bool isXrgb(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// The part of `rect` inside a width x height surface.
SDL_Rect clipped(const PixelRect& rect, int width, int height) {
  const int left = std::max(rect.x, 0);
  const int top = std::max(rect.y, 0);
  const int right = std::min(rect.x + rect.width, width);
  const int bottom = std::min(rect.y + rect.height, height);
  // A rectangle wholly outside puts right below left; its size then becomes 0, not negative.
  return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

void drawEntryCursor(const console::ScreenModel& screen, std::uint32_t* pixels,
                     std::size_t pitchPixels) {
  // Column 81 means the next character wraps; the cursor stays in sight at column 80.
  const int column = std::clamp(screen.cursorColumn, 1, console::kTextColumns);
  const int row = std::clamp(screen.cursorRow, 1, console::kTextRows);
  // The mask keeps the index within 0..7 whatever other bits textColour carries.
  const console::Rgb colour = console::kTextColours[screen.textColour & 7];
  const std::uint32_t xrgb =
      kBlack | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
  const int left = (column - 1) * console::kCellWidth;
  // Rows count from 1, so row * kCellHeight is the first pixel line below the cell and the bar
  // fills the cell's last two lines.
  for (int y = row * console::kCellHeight - kCursorRows; y < row * console::kCellHeight; ++y) {
    std::fill_n(pixels + static_cast<std::size_t>(y) * pitchPixels + left, console::kCellWidth,
                xrgb);
  }
}

Presenter::Presenter(SDL_Window* window, PixelShape shape)
    : window_(window),
      shape_(shape),
      refreshInterval_(refreshIntervalOf(window)),
      picture_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, kBlack) {
  // On X11 the surface then goes straight to the server instead of through a GL texture.
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    // The hint has to be set before the first SDL_GetWindowSurface, which is where SDL chooses how
    // the surface reaches the screen.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_GetWindowSurface(window_) == nullptr) {
    throw WindowUnavailable(std::string("cannot draw in the window: ") + SDL_GetError());
  }
}

PictureLayout Presenter::layout() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return layoutPicture(width, height, shape_);
}

PacingTime Presenter::update(const console::ScreenModel& screen, std::uint64_t generation,
                             PacingTime now) {
  if (generation != seenGeneration_) {
    seenGeneration_ = generation;
    // Each change restarts the blink, so the cursor's phase is counted from the latest change.
    lastChange_ = now;
  }
  const bool cursorOn = screen.textCursorVisible && cursorPhaseOn(now - lastChange_);
  const bool needed =
      stale_ || !framed_ || generation != shownGeneration_ || cursorOn != shownCursor_;
  if (needed) {
    const PacingTime allowed = lastFrame_ + refreshInterval_;
    // Nothing is marked as shown here, so the call at `allowed` still finds a frame needed and
    // draws the newest screen. Several changes within one interval merge into one frame.
    if (framed_ && now < allowed) return allowed;
    drawFrame(screen, generation, cursorOn);
    lastFrame_ = now;
  }
  // Without a cursor nothing changes by time alone, so no further call is asked for.
  if (!screen.textCursorVisible) return PacingTime::max();
  const auto sinceChange = now - lastChange_;
  // The next blink edge: 1.4 half periods after the change, the division gives 1 and the result is
  // 2 half periods after it.
  return lastChange_ + (sinceChange / kCursorBlinkHalfPeriod + 1) * kCursorBlinkHalfPeriod;
}

void Presenter::paint(SDL_Surface* surface) {
  // The scaler is built for one surface size and kept until that size changes.
  if (!scaler_ || scaledForWidth_ != surface->w || scaledForHeight_ != surface->h) {
    scaler_.emplace(kScreenWidth, kScreenHeight, layoutPicture(surface->w, surface->h, shape_));
    scaledForWidth_ = surface->w;
    scaledForHeight_ = surface->h;
  }
  const PictureLayout placed = layoutPicture(surface->w, surface->h, shape_);
  const SDL_Rect visible = clipped(placed.picture, surface->w, surface->h);

  // Black around the picture (the whole surface is cheap next to a present), then the picture.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  const std::size_t width = static_cast<std::size_t>(placed.picture.width);
  const std::size_t height = static_cast<std::size_t>(placed.picture.height);
  // The scaler writes the whole picture with no clipping, so it may write into the surface only
  // when clipping removed nothing.
  const bool direct =
      isXrgb(surface) && visible.w == placed.picture.width && visible.h == placed.picture.height;
  if (direct) {
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    auto* origin = static_cast<std::uint32_t*>(surface->pixels);
    // SDL gives the pitch in bytes, padding included, while the scaler counts pixels: 2560 bytes
    // make 640.
    const std::size_t pitch = static_cast<std::size_t>(surface->pitch) / sizeof(std::uint32_t);
    scaler_->scale(picture_.data(), kScreenWidth,
                   origin + static_cast<std::size_t>(visible.y) * pitch + visible.x, pitch);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return;
  }
  // A window smaller than the picture, or a surface of another pixel format: scale aside,
  // then let SDL convert and cut.
  scaled_.resize(width * height);
  scaler_->scale(picture_.data(), kScreenWidth, scaled_.data(), width);
  // The staging surface borrows the memory of scaled_, so freeing it leaves the buffer for the
  // next frame.
  SDL_Surface* staging = SDL_CreateRGBSurfaceWithFormatFrom(
      scaled_.data(), placed.picture.width, placed.picture.height, 32, placed.picture.width * 4,
      SDL_PIXELFORMAT_RGB888);
  if (staging == nullptr) return;
  SDL_Rect destination{placed.picture.x, placed.picture.y, placed.picture.width,
                       placed.picture.height};
  SDL_BlitSurface(staging, nullptr, surface, &destination);
  SDL_FreeSurface(staging);
}

void Presenter::drawFrame(const console::ScreenModel& screen, std::uint64_t generation,
                          bool cursorOn) {
  console::composeXrgb(screen, picture_.data(), kScreenWidth);
  if (cursorOn) drawEntryCursor(screen, picture_.data(), kScreenWidth);
  // The surface is remade after every change of the window's size.
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    paint(surface);
    SDL_UpdateWindowSurface(window_);
  }
  stale_ = false;
  framed_ = true;
  shownGeneration_ = generation;
  shownCursor_ = cursorOn;
  ++frames_;
}

}  // namespace kw58::host
