#include "host/recording/kept_game.h"

#include "console/console.h"
#include "host/recording/continuing_host.h"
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
  // As playKeptGame brings a kept game back, with nothing shown, up to where the live host
  // would take over.
  const console::Language language = record.language.value_or(console::Language::Japanese);
  HeadlessHost unseen;
  const ContinuingHost* self = nullptr;
  ContinuingHost continuing(
      unseen, std::move(*record.script),
      [&] {
        summary.continues = true;
        summary.money = self->money();
        summary.race = self->race();
        throw SummaryReached{};
      },
      replaying, record.requests);
  self = &continuing;
  try {
    console::Console console(continuing, language);
    game(console);
    summary.problem = name + ": the game it holds has ended";
  } catch (const SummaryReached&) {
  } catch (const ScriptError& error) {
    summary.problem = error.what();
  } catch (const console::ProgramExit&) {
    // A quit while the record replays goes up; a break in line entry inside the record ended
    // the game there.
    if (continuing.interrupted()) throw;
    summary.problem = name + ": the game it holds has ended";
  } catch (const std::exception& error) {
    summary.problem = name + ": the game failed while it was brought back (" + error.what() + ")";
  }
  return summary;
}

}  // namespace kw58::host
