/*
 * Joins a script runner and the headless host through two lambdas that capture by reference, so
 * neither keeps its target alive.
 */
#include "host/script/headless_feed.h"

namespace kw58::host {

ScriptRunner::ClockFunction clockSetter(HeadlessHost& host) {
  return [&host](console::TimeOfDay time) { host.setTime(time); };
}

void feedFrom(HeadlessHost& host, ScriptRunner& runner) {
  host.setFeed([&runner](const console::KeyRequest& request, const console::ScreenModel& screen,
                         console::KeyQueue& keys) { runner.feed(request, screen, keys); });
}

}  // namespace kw58::host
