// The window's replay: what a script's snapshots and failed checks write, as files beside the
// player's, none replacing one.
#include <ostream>

#include "host/recording/replay_host.h"
#include "host/script/snapshot_files.h"

namespace kw58::host {

ReplayHost::ReplayHost(console::Host& inner, ScriptSource script,
                       const std::filesystem::path& pictureDir, std::ostream& err)
    : ReplayHost(inner, std::move(script), snapshotWriter(pictureDir, ExistingFiles::Keep, &err),
                 [pictureDir, &err](const CheckFailed& failed, const console::ScreenModel& screen) {
                   writeCheckPicture(pictureDir, failed.line(), screen, err, ExistingFiles::Keep);
                   err << failed.what() << '\n';
                 }) {}

}  // namespace kw58::host
