#include "host/window/window_title.h"

#include "host/window/window_system.h"
#include "host/window/x11.h"

namespace kw58::host {

namespace {

constexpr char kSeparator[] = " \u2014 ";
constexpr char kAsciiSeparator[] = " - ";

// Under X11 SDL gets the title with a plain hyphen, which every locale converts, and the UTF-8
// form with the dash goes to _NET_WM_NAME directly (setUtf8Title in x11.h).
std::string asciiForm(std::string title) {
  const std::string dash = kSeparator;
  for (std::size_t at = title.find(dash); at != std::string::npos; at = title.find(dash, at)) {
    title.replace(at, dash.size(), kAsciiSeparator);
  }
  return title;
}

}  // namespace

void WindowTitle::notify(std::string notice, PacingTime now) {
  notice_ = std::move(notice);
  noticeEnds_ = now + kTitleNoticeTime;
}

std::string WindowTitle::text(PacingTime now) const {
  if (!notice_.empty() && now < noticeEnds_) return kWindowTitle + (kSeparator + notice_);
  if (paused_) return kWindowTitle + std::string(kSeparator) + "paused";
  return kWindowTitle;
}

PacingTime WindowTitle::nextChange(PacingTime now) const {
  return !notice_.empty() && now < noticeEnds_ ? noticeEnds_ : PacingTime::max();
}

void WindowTitle::show(SDL_Window* window, PacingTime now) {
  std::string wanted = text(now);
  if (wanted == shown_) return;
  SDL_SetWindowTitle(window, kSdlTitleIsUtf8 ? wanted.c_str() : asciiForm(wanted).c_str());
  setUtf8Title(window, wanted);
  shown_ = std::move(wanted);
}

}  // namespace kw58::host
