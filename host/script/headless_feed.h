// A script runner driving the headless host: the runner sets the host's clock, and the host
// asks the runner for keys whenever the game finds its queue empty.
//
//   HeadlessHost host;
//   ScriptRunner runner(std::move(script), clockSetter(host), snap);
//   feedFrom(host, runner);
#pragma once

#include "host/script/headless_host.h"
#include "host/script/script_runner.h"

namespace kw58::host {

// What a runner calls to set `host`'s time of day; `host` must outlive it.
ScriptRunner::ClockFunction clockSetter(HeadlessHost& host);

// Makes `runner` the feed of `host`; the runner must outlive the run. Where the script is used
// up the run ends with ExitStatus::EndedWhileWaiting (a ProgramExit from the key request).
void feedFrom(HeadlessHost& host, ScriptRunner& runner);

}  // namespace kw58::host
