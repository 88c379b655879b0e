/*
 * Finds the money and race a kept game has reached by replaying its record against a headless host
 * up to the hand-over. A record that cannot be read leaves only its reason in the summary.
 */
#include "host/script/kept_game.h"

#include "host/script/headless_host.h"

namespace kw58::host {
namespace {

// Stops the summary's replay where the live host would take over.
struct SummaryReached {};

}  // namespace

KeptSummary summarizeKeptGame(const GameFunction& game, std::string_view kept,
                              std::string_view head, const std::string& name,
                              const ContinuingHost::Replaying& replaying) {
  KeptSummary summary;
  KeptRecord record = readKeptRecord(kept, head, name);
  if (!record.script) {
    summary.problem = record.problem;
    return summary;
  }
  HeadlessHost unseen;
  KeptGameHooks hooks;
  hooks.begin = [](console::Host& inner, bool) -> console::Host& { return inner; };
  hooks.replaying = replaying;
  try {
    playContinued(game, unseen, std::move(record), name, hooks, summary.problem,
                  [&](const ContinuingHost& continuing) {
                    summary.continues = true;
                    summary.money = continuing.money();
                    summary.race = continuing.race();
                    // Leaves the running game at once, after the figures are copied out; the type
                    // is no std::exception, so handlers for those let it through.
                    throw SummaryReached{};
                  });
  } catch (const SummaryReached&) {
  }
  return summary;
}

}  // namespace kw58::host
