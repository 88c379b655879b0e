// The title bar's texts: a notice for two seconds over the paused title, then the plain one.
#include <gtest/gtest.h>

#include <chrono>

#include "host/window/window_title.h"

namespace kw58::host {
namespace {

using std::chrono::milliseconds;

TEST(WindowTitle, ANoticeShowsForTwoSecondsThenThePausedOrPlainTitle) {
  WindowTitle title;
  const PacingTime t0 = PacingTime{} + std::chrono::hours{1};
  EXPECT_EQ(title.text(t0), "kw58");
  EXPECT_EQ(title.nextChange(t0), PacingTime::max());
  title.setPaused(true);
  EXPECT_EQ(title.text(t0), "kw58 \u2014 paused");
  title.notify("saved kw58-20250101-120000.png", t0);
  EXPECT_EQ(title.text(t0 + milliseconds{1999}), "kw58 \u2014 saved kw58-20250101-120000.png");
  EXPECT_EQ(title.nextChange(t0 + milliseconds{500}), t0 + milliseconds{2000});
  EXPECT_EQ(title.text(t0 + milliseconds{2000}), "kw58 \u2014 paused");
  title.setPaused(false);
  EXPECT_EQ(title.text(t0 + milliseconds{2000}), "kw58");
  EXPECT_EQ(title.nextChange(t0 + milliseconds{2000}), PacingTime::max());
}

}  // namespace
}  // namespace kw58::host
