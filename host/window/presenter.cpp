/*
 * Turns a screen model into pixels on an SDL window surface while limiting how often and how much
 * is redrawn. The caller polls update, which decides whether a frame is due and hands it to
 * drawFrame; that composes into picture_, adds the cursor and sends either the whole window or
 * just the changed rows. picture_ and shown_ trade places after each frame, so the next one can be
 * compared with the last. placed_ and scaler_ are set by a whole paint, which must therefore come
 * before any partial one.
 */
#include "host/window/presenter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "console/compose.h"
#include "host/common/changed_rows.h"
#include "host/common/entry_cursor.h"

namespace kw58::host {

namespace {

using console::kScreenHeight;
using console::kScreenWidth;

constexpr int kFallbackRefreshHz = 60;
constexpr std::uint32_t kBlack = 0xFF000000u;

// Falls back to 60 Hz when SDL gives no mode or a rate of 0, which also keeps the divisor above
// zero. 60 Hz gives 16,666,666 ns.
std::chrono::nanoseconds refreshIntervalOf(SDL_Window* window) {
  SDL_DisplayMode mode{};
  int hz = kFallbackRefreshHz;
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  return std::chrono::nanoseconds{1'000'000'000 / hz};
}

// SDL's RGB888 takes 32 bits a pixel despite its name. Both formats hold red, green and blue in
// the same bits and differ only in the top byte.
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
  // A rectangle wholly outside would get a negative size: x 700 and width 100 in a surface 640
  // wide give left 700 and right 640, so the width becomes 0.
  return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

// Nothing is clipped here, so the buffer must cover the whole cursor rectangle. The pitch counts
// pixels, not bytes.
void drawEntryCursor(const console::ScreenModel& screen, std::uint32_t* pixels,
                     std::size_t pitchPixels) {
  const EntryCursor cursor = entryCursorOf(screen);
  const std::uint32_t xrgb = kBlack | (std::uint32_t{cursor.colour.red} << 16) |
                             (std::uint32_t{cursor.colour.green} << 8) | cursor.colour.blue;
  const PixelRect& rect = cursor.rect;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    std::fill_n(pixels + static_cast<std::size_t>(y) * pitchPixels + rect.x, rect.width, xrgb);
  }
}

Presenter::Presenter(SDL_Window* window, PixelShape shape)
    : window_(window),
      shape_(shape),
      refreshInterval_(refreshIntervalOf(window)),
      picture_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, kBlack),
      shown_(picture_) {
  if (SDL_GetWindowSurface(window_) == nullptr) {
    throw WindowUnavailable(std::string("cannot draw in the window: ") + SDL_GetError());
  }
}

void preferDirectSurface() {
  // On X11 the surface then goes straight to the server instead of through a GL texture.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

// Asks the window for its size instead of using placed_, so the answer also holds before the first
// frame and between a resize and the next paint.
PictureLayout Presenter::layout() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return layoutPicture(width, height, shape_);
}

PacingTime Presenter::update(const console::ScreenModel& screen, std::uint64_t generation,
                             PacingTime now) {
  if (generation != seenGeneration_) {
    // A new generation restarts the blink, so the cursor's phase is counted from the latest change
    // of the screen.
    seenGeneration_ = generation;
    lastChange_ = now;
  }
  const bool cursorOn = screen.textCursorVisible && entryCursorPhaseOn(now - lastChange_);
  const bool needed =
      stale_ || !framed_ || generation != shownGeneration_ || cursorOn != shownCursor_;
  if (needed) {
    const PacingTime allowed = lastFrame_ + refreshInterval_;
    // The first frame is never held back. Later ones are, even after invalidate, and the state
    // stays untouched so that the call at the returned time still finds the frame needed.
    if (framed_ && now < allowed) return allowed;
    drawFrame(screen, generation, cursorOn);
    lastFrame_ = now;
  }
  if (!screen.textCursorVisible) return PacingTime::max();
  const auto sinceChange = now - lastChange_;
  // The division drops the fraction, so this is the next phase edge strictly after now: 2.5 half
  // periods after the change gives 3, and exactly 2 also gives 3.
  return lastChange_ +
         (sinceChange / kEntryCursorBlinkHalfPeriod + 1) * kEntryCursorBlinkHalfPeriod;
}

void Presenter::useLayoutOf(const SDL_Surface* surface) {
  placed_ = layoutPicture(surface->w, surface->h, shape_);
  scaler_.emplace(kScreenWidth, kScreenHeight, placed_);
}

// Reads placed_, so useLayoutOf must have run for this surface. A picture that is cut at any edge
// fails the test, because scaleInto writes without clipping.
bool Presenter::direct(const SDL_Surface* surface) const {
  const SDL_Rect visible = clipped(placed_.picture, surface->w, surface->h);
  return isXrgb(surface) && visible.w == placed_.picture.width &&
         visible.h == placed_.picture.height;
}

void Presenter::scaleInto(SDL_Surface* surface, int firstRow, int endRow) {
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  auto* origin = static_cast<std::uint32_t*>(surface->pixels);
  // SDL gives the pitch in bytes and the scaler takes pixels: 5120 bytes are 1280 pixels. Rows are
  // counted from the picture's top, not the window's.
  const std::size_t pitch = static_cast<std::size_t>(surface->pitch) / sizeof(std::uint32_t);
  scaler_->scaleRows(picture_.data(), kScreenWidth,
                     origin + static_cast<std::size_t>(placed_.picture.y) * pitch +
                         static_cast<std::size_t>(placed_.picture.x),
                     pitch, firstRow, endRow);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

void Presenter::paintWhole(SDL_Surface* surface) {
  useLayoutOf(surface);
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (direct(surface)) {
    scaleInto(surface, 0, scaler_->outputHeight());
  } else {
    // A window smaller than the picture, or a surface of another pixel format: scale aside,
    // then let SDL convert and cut.
    const PixelRect& picture = placed_.picture;
    scaled_.resize(static_cast<std::size_t>(picture.width) * picture.height);
    scaler_->scale(picture_.data(), kScreenWidth, scaled_.data(),
                   static_cast<std::size_t>(picture.width));
    // The staging surface borrows the memory of scaled_ without copying it, so scaled_ must not be
    // resized before the blit, and freeing the surface leaves the buffer alone.
    SDL_Surface* staging =
        SDL_CreateRGBSurfaceWithFormatFrom(scaled_.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGB888);
    if (staging != nullptr) {
      SDL_Rect destination{picture.x, picture.y, picture.width, picture.height};
      SDL_BlitSurface(staging, nullptr, surface, &destination);
      SDL_FreeSurface(staging);
    }
  }
  SDL_UpdateWindowSurface(window_);
}

void Presenter::paintChangedRows(SDL_Surface* surface) {
  // Must run before drawFrame swaps the buffers, while shown_ still holds the last frame.
  const ChangedRows changed = changedRows(picture_, shown_);
  if (changed.empty()) return;
  const SharpScaler::RowSpan rows = scaler_->outputRowsOf(changed.first, changed.last);
  scaleInto(surface, rows.first, rows.end);
  const SDL_Rect band{placed_.picture.x, placed_.picture.y + rows.first, placed_.picture.width,
                      rows.end - rows.first};
  SDL_UpdateWindowSurfaceRects(window_, &band, 1);
}

void Presenter::drawFrame(const console::ScreenModel& screen, std::uint64_t generation,
                          bool cursorOn) {
  console::composeXrgb(screen, picture_.data(), kScreenWidth);
  if (cursorOn) drawEntryCursor(screen, picture_.data(), kScreenWidth);
  // The surface is remade after every change of the window's size; a new one starts empty.
  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    // The size is compared as well as the address, since a new surface may be allocated where the
    // old one was. painted_ is only compared, never read through.
    const bool sameSurface =
        surface == painted_ && surface->w == paintedWidth_ && surface->h == paintedHeight_;
    if (stale_ || !framed_ || !sameSurface || !direct(surface)) {
      paintWhole(surface);
    } else {
      paintChangedRows(surface);
    }
    painted_ = surface;
    paintedWidth_ = surface->w;
    paintedHeight_ = surface->h;
  }
  // Swapping keeps this frame for the next comparison without copying it; the older buffer is the
  // one composed into next.
  shown_.swap(picture_);
  stale_ = false;
  framed_ = true;
  shownGeneration_ = generation;
  shownCursor_ = cursorOn;
  ++frames_;
}

}  // namespace kw58::host
