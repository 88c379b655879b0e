#include "host/window/window_title.h"

#ifdef KW58_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace kw58::host {

namespace {

constexpr char kSeparator[] = " \u2014 ";
constexpr char kAsciiSeparator[] = " - ";

// SDL converts a title to the C library's locale before it writes either X property, and in
// the "C" locale a player's desktop often runs kw58 in, the dash does not convert: SDL then
// leaves _NET_WM_NAME (what window managers show) at the old title. So SDL gets the title with
// a plain hyphen, which every locale takes, and the UTF-8 property is written here.
std::string asciiForm(std::string title) {
  const std::string dash = kSeparator;
  for (std::size_t at = title.find(dash); at != std::string::npos; at = title.find(dash, at)) {
    title.replace(at, dash.size(), kAsciiSeparator);
  }
  return title;
}

void setUtf8Title([[maybe_unused]] SDL_Window* window, [[maybe_unused]] const std::string& title) {
#ifdef KW58_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_NAME", False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title.data()),
                  static_cast<int>(title.size()));
  XFlush(display);
#endif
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
  SDL_SetWindowTitle(window, asciiForm(wanted).c_str());
  setUtf8Title(window, wanted);
  shown_ = std::move(wanted);
}

}  // namespace kw58::host
