// Which X errors the window drops, and that it hands every other one on.
#include <gtest/gtest.h>

#include "host/window/x11.h"

#ifdef KW58_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace kw58::host {
namespace {

// Checks the rule for dropping an X error on its own, then the installed handler that applies it.
// An error is dropped only for BadWindow together with X_SendEvent; others go to the handler that
// was in place when the filter was installed, so recordError has to be set first.
TEST(WindowXErrors, OnlyBadWindowOnSendEventIsHarmless) {
  struct Case {
    const char* name;
    int errorCode;
    int requestCode;
    bool harmless;
  };
  // The first entry is the only harmless pair. The others change the request or the error code, so
  // a rule that looked at just one of them would fail.
  const Case cases[] = {
      {"an event for a window that is gone", BadWindow, X_SendEvent, true},
      {"a window that is gone, destroyed", BadWindow, X_DestroyWindow, false},
      {"a window that is gone, mapped", BadWindow, X_MapWindow, false},
      {"a bad value in an event sent", BadValue, X_SendEvent, false},
      {"a bad drawable in an event sent", BadDrawable, X_SendEvent, false},
      {"an allocation failure", BadAlloc, X_PutImage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(isHarmlessXError(c.errorCode, c.requestCode), c.harmless);
  }
}

// Globals, because an Xlib error handler is a bare function pointer with no room for user data.
int handedOn = 0;
int lastCode = 0;
int recordError(Display*, XErrorEvent* error) {
  ++handedOn;
  lastCode = error->error_code;
  return 0;
}

TEST(WindowXErrors, TheFilterHandsOtherErrorsToThePreviousHandler) {
  // Xlib keeps one handler per process; no display is needed to install or call it.
  handedOn = 0;
  lastCode = 0;
  const XErrorHandler original = XSetErrorHandler(recordError);
  installXErrorFilter();
  // Xlib has no call that only reads the handler. Setting another returns the current one, and the
  // next line puts it back.
  const XErrorHandler filter = XSetErrorHandler(nullptr);
  XSetErrorHandler(filter);
  ASSERT_NE(filter, &recordError) << "the filter was not installed";

  XErrorEvent sendEvent{};
  sendEvent.error_code = BadWindow;
  sendEvent.request_code = X_SendEvent;
  // Called directly, as Xlib would do. The null display is fine for recordError, which ignores
  // that argument.
  filter(nullptr, &sendEvent);
  EXPECT_EQ(handedOn, 0) << "BadWindow on X_SendEvent reached the previous handler";

  XErrorEvent other{};
  other.error_code = BadAlloc;
  other.request_code = X_PutImage;
  filter(nullptr, &other);
  EXPECT_EQ(handedOn, 1);
  EXPECT_EQ(lastCode, BadAlloc);

  // Puts back the handler found at the start, so later tests do not report into these counters.
  XSetErrorHandler(original);
}

}  // namespace
}  // namespace kw58::host

#endif
