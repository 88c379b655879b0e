# The layers, bottom to top, as libraries: each one's files (its sources, its headers, its text
# tables and configured headers) and the layers it uses. A file of a layer includes only files of
# its own layer and of the layers it uses, which the unit test build.layers checks
# (tests/build_rules/layers.cmake, which reads this file too); the libraries link the same way.
# A new file goes into its layer's list here. No targets in this file: the native build and the
# browser build make their libraries from these lists.
set(KW58_LAYERS console record screens game host_platform host_common host_script
    host_recording host_window host_web)

# The screen model, text, keys, line entry, numbers, random numbers, delays.
set(KW58_LAYER_console_USES "")
set(KW58_LAYER_console_FILES
  console/captured_block.h console/colours.h console/compose.cpp console/compose.h
  console/console.cpp console/console.h console/delay.cpp console/drawing.cpp
  console/entry_line.cpp console/entry_line.h console/entry_parser.cpp console/entry_parser.h
  console/game_fact.h console/font.cpp console/font.h console/font_data.h console/full_width_forms.h console/host.h
  console/key_queue.h console/key_table.cpp console/key_table.h console/key_tokens.cpp
  console/key_tokens.h console/keyboard.cpp console/language.h console/limits.cpp console/limits.h
  console/line_entry.cpp console/line_entry_texts.txt console/number_format.cpp console/random.cpp
  console/screen_model.h console/shift_jis.h console/text_writer.cpp)

# The game record every screen shares.
set(KW58_LAYER_record_USES console)
set(KW58_LAYER_record_FILES
  record/bet_combo.h record/combo_table.cpp record/combo_table.h record/flow_state.cpp
  record/flow_state.h record/game_state.h record/one_based.h record/runner.h record/slime.h)

# The screens: the frame they all draw first, the roster and bracket entry, the odds board and
# betting, the race and its result, the title and its settings.
set(KW58_LAYER_screens_USES record)
set(KW58_LAYER_screens_FILES
  frame/screen_frame.cpp frame/screen_frame.h
  roster/bracket_entry.cpp roster/plot_frame.cpp roster/roster.h roster/roster_layout.h
  roster/roster_screen.cpp roster/roster_texts.txt roster/sprite_table.cpp roster/sprites.h
  betting/bet_purchase.cpp betting/betting.h betting/betting_texts.txt betting/board_layout.h
  betting/odds_board.cpp race/race.h race/race_layout.h race/race_run.cpp race/race_screen.cpp
  race/race_texts.txt race/result.cpp title/settings.cpp title/title.h title/title_layout.h
  title/title_screen.cpp title/title_texts.txt)

# The flow of the screens.
set(KW58_LAYER_game_USES screens)
set(KW58_LAYER_game_FILES
  game/flow.cpp game/flow.h game/game_over_texts.txt)

# The platform's seams: what differs between Linux and Windows, each a header with its two sides
# (NAME_posix.cpp, NAME_windows.cpp), and the one quoting of text that comes from outside. They
# know nothing of the game.
set(KW58_LAYER_host_platform_USES "")
set(KW58_LAYER_host_platform_FILES
  host/platform/local_time.cpp host/platform/local_time.h host/platform/local_time_posix.cpp
  host/platform/local_time_windows.cpp host/platform/outside_text.cpp host/platform/outside_text.h
  host/platform/utf8.cpp host/platform/utf8.h)
# What only the native hosts need of them (files, folders, clocks, signals).
set(KW58_HOST_PLATFORM_NATIVE_FILES
  host/platform/durable_file.h host/platform/durable_file_posix.cpp
  host/platform/durable_file_windows.cpp host/platform/kept_folder.h
  host/platform/kept_folder_posix.cpp host/platform/kept_folder_windows.cpp
  host/platform/precise_sleep.h host/platform/precise_sleep_posix.cpp
  host/platform/precise_sleep_windows.cpp host/platform/process_start.h
  host/platform/process_start_posix.cpp host/platform/process_start_windows.cpp
  host/platform/system_file.h host/platform/system_file_posix.cpp
  host/platform/system_file_windows.cpp host/platform/system_folders.h
  host/platform/system_folders_posix.cpp host/platform/system_folders_windows.cpp
  host/platform/utf8_path.h host/platform/windows_files.h host/platform/windows_files_windows.cpp)
list(APPEND KW58_LAYER_host_platform_FILES ${KW58_HOST_PLATFORM_NATIVE_FILES})

# What every host shares, the browser's included: Shift-JIS, typed text, the page's records, the
# picture layout, the text layer, screenshot names, the exit statuses, bounded reading of outside
# input.
set(KW58_LAYER_host_common_USES console host_platform)
set(KW58_LAYER_host_common_FILES
  host/common/changed_rows.cpp host/common/changed_rows.h host/common/delay_iteration.h
  host/common/entry_cursor.h host/common/exit_status.cpp host/common/exit_status.h
  host/common/game_function.h host/common/input_file.cpp host/common/input_file.h
  host/common/page_json.cpp host/common/page_json.h host/common/picture_layout.cpp
  host/common/picture_layout.h host/common/screenshot_name.cpp host/common/screenshot_name.h
  host/common/sjis.cpp host/common/sjis.h host/common/sjis_code.h
  host/common/sjis_pair_inverse.cpp host/common/sjis_table.cpp host/common/sjis_table.h
  host/common/text_layer.cpp host/common/text_layer.h host/common/typed_text.cpp
  host/common/typed_text.h)
# What only the native hosts share (iconv, free names, libpng snapshots).
set(KW58_HOST_COMMON_NATIVE_FILES
  host/common/free_name.cpp host/common/free_name.h host/common/iconv_converter.h
  host/common/sjis_iconv.cpp host/common/snapshot.cpp host/common/snapshot.h)
list(APPEND KW58_LAYER_host_common_FILES ${KW58_HOST_COMMON_NATIVE_FILES})

# The script language (with the recording's lines and picture hashes) and the headless player.
set(KW58_LAYER_host_script_USES host_common)
set(KW58_LAYER_host_script_FILES
  host/script/headless_feed.cpp host/script/headless_feed.h host/script/headless_host.cpp
  host/script/headless_host.h host/script/picture_hash.cpp host/script/picture_hash.h
  host/script/recording_language.cpp host/script/recording_language.h host/script/script_command.h
  host/script/script_parser.cpp host/script/script_runner.cpp host/script/script_runner.h
  host/script/script_source.cpp host/script/script_source.h)
# What only the native hosts run of it: `--script` itself, snapshot files, the file writer.
set(KW58_HOST_SCRIPT_NATIVE_FILES
  host/script/run_script.cpp host/script/run_script.h host/script/script_writer.cpp
  host/script/script_writer.h host/script/scripted_play.cpp host/script/scripted_play.h
  host/script/snapshot_files.cpp host/script/snapshot_files.h)
list(APPEND KW58_LAYER_host_script_FILES ${KW58_HOST_SCRIPT_NATIVE_FILES})

# A game as lines of the script language: the recorder, replaying and continuing a kept game; the
# window and the page keep their games with it.
set(KW58_LAYER_host_recording_USES host_script)
set(KW58_LAYER_host_recording_FILES
  host/recording/continuing_host.cpp host/recording/continuing_host.h
  host/recording/forwarding_host.h host/recording/game_recording.cpp
  host/recording/game_recording.h host/recording/kept_game.cpp host/recording/kept_game.h
  host/recording/recorder.cpp host/recording/recorder.h host/recording/recording_host.cpp
  host/recording/recording_host.h host/recording/replay_host.cpp host/recording/replay_host.h)
# What only the native hosts run of it: replays with their files, a kept game's summary.
set(KW58_HOST_RECORDING_NATIVE_FILES
  host/recording/kept_game_summary.cpp host/recording/replay_session.cpp
  host/recording/replay_session.h)
list(APPEND KW58_LAYER_host_recording_FILES ${KW58_HOST_RECORDING_NATIVE_FILES})

# The window kept between runs and the freedesktop folders: no SDL (library kw58_window_memory).
set(KW58_WINDOW_MEMORY_FILES
  host/window/window_memory.cpp host/window/window_memory.h host/window/xdg_folders.cpp
  host/window/xdg_folders.h)
# The SDL window.
set(KW58_LAYER_host_window_USES host_recording)
set(KW58_LAYER_host_window_FILES
  host/window/composition.cpp host/window/composition.h host/window/desktop_id.h.in
  host/window/ending_signals.h host/window/ending_signals_posix.cpp
  host/window/ending_signals_windows.cpp host/window/game_clock.cpp host/window/game_clock.h
  host/window/game_keeping.cpp host/window/game_keeping.h host/window/held_keys.cpp
  host/window/held_keys.h host/window/kept_game_file.cpp host/window/kept_game_file.h
  host/window/kept_game_question.cpp host/window/kept_game_question.h host/window/paced_flush.cpp
  host/window/paced_flush.h host/window/pacing.cpp host/window/pacing.h host/window/presenter.cpp
  host/window/presenter.h host/window/screenshot.cpp host/window/screenshot.h
  host/window/sdl_audio.cpp host/window/sdl_audio.h host/window/sdl_host.cpp
  host/window/sdl_host.h host/window/sdl_keys.cpp host/window/sdl_keys.h
  host/window/sharp_scaler.cpp host/window/sharp_scaler.h host/window/text_input.cpp
  host/window/text_input.h host/window/window_fit.cpp host/window/window_fit.h
  host/window/window_frame.cpp host/window/window_frame.h host/window/window_host.cpp
  host/window/window_host.h host/window/window_options.h host/window/window_system.h
  host/window/window_system_posix.cpp host/window/window_system_windows.cpp
  host/window/window_title.cpp host/window/window_title.h host/window/x11.cpp host/window/x11.h)
list(APPEND KW58_LAYER_host_window_FILES ${KW58_WINDOW_MEMORY_FILES})

# The web host behind the page; it keeps and continues games with the recorder.
set(KW58_LAYER_host_web_USES host_recording)
set(KW58_LAYER_host_web_FILES
  host/web/page_bridge.cpp host/web/page_bridge.h host/web/page_exports.cpp host/web/page_game.cpp
  host/web/page_game.h host/web/web_host.cpp host/web/web_host.h)

# kw58_sources(OUT FILE...): the sources to compile among FILE (what ends in .cpp). A platform
# seam is a header with two sides, NAME_posix.cpp and NAME_windows.cpp: the build compiles the
# one of the system it builds for.
function(kw58_sources out)
  list(FILTER ARGN INCLUDE REGEX "\\.cpp$")
  if(WIN32)
    list(FILTER ARGN EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER ARGN EXCLUDE REGEX "_windows\\.cpp$")
  endif()
  list(TRANSFORM ARGN PREPEND "${CMAKE_SOURCE_DIR}/")
  set(${out} ${ARGN} PARENT_SCOPE)
endfunction()
