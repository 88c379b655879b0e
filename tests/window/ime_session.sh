# shellcheck shell=bash
# Sourced by the input-method window test: a Japanese input method as a player has it, ibus with
# mozc, in a session of its own.
#
# mozc's server refuses to run as root, so a test started as root runs as an unprivileged user:
#   ime_user NAME      prints why not and returns 1 when NAME cannot be had (made with useradd)
# and then, as that user:
#   ime_start DIR on|off
#       a private HOME and XDG_CONFIG_HOME under DIR, mozc set to start in hiragana (on) or in
#       direct input (off), a session bus (dbus-launch), ibus-daemon with its X input method
#       server, and the mozc engine switched on; exports what a program needs to reach it
#       (XMODIFIERS, SDL_IM_MODULE, the bus address); mozc's candidate window (mozc_renderer)
#       running and listening, and mozc's server, which holds the converter, listening too.
#       Returns 1 with the reason on failure.
#   ime_stop
#       ends ibus-daemon, the engine, mozc_server, mozc_renderer and the bus, each by its
#       process id.

ime_user() {
  local name=$1
  id "$name" >/dev/null 2>&1 && return 0
  command -v useradd >/dev/null || { echo "no useradd to make user $name"; return 1; }
  # Two tests may ask at the same moment; whichever made the user, it is there afterwards.
  useradd --system --no-create-home --shell /bin/bash "$name" 2>/dev/null
  id "$name" >/dev/null 2>&1 || { echo "useradd could not make user $name"; return 1; }
}

ime_config() {
  local active=$1
  cat <<EOF
engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: $active
EOF
}

ime_start() {
  local dir=$1 mode=$2 active=False
  [ "$mode" = on ] && active=True
  export HOME="$dir/home"
  export XDG_CONFIG_HOME="$HOME/.config"
  mkdir -p "$XDG_CONFIG_HOME/mozc"
  ime_config "$active" >"$XDG_CONFIG_HOME/mozc/ibus_config.textproto"
  ime_log="$dir/ibus.log"
  eval "$(dbus-launch --sh-syntax)" || { echo "dbus-launch failed"; return 1; }
  ime_bus_pid=$DBUS_SESSION_BUS_PID
  export DBUS_SESSION_BUS_ADDRESS
  export XMODIFIERS=@im=ibus SDL_IM_MODULE=ibus GTK_IM_MODULE=ibus
  # No accessibility bus: nothing here reads it, and it would outlive the session.
  export NO_AT_BRIDGE=1
  ibus-daemon -drx >"$ime_log" 2>&1 || { echo "ibus-daemon did not start"; return 1; }
  local _
  for _ in $(seq 100); do
    ibus engine >/dev/null 2>&1 && break
    sleep 0.1
  done
  ime_daemon_pid=$(ime_pid ibus-daemon)
  # `ibus engine NAME` may report failure although it switched: ask which engine runs instead.
  ibus engine mozc-jp >/dev/null 2>&1
  [ "$(ibus engine 2>/dev/null)" = mozc-jp ] ||
    { echo "the engine is $(ibus engine 2>&1), not mozc-jp"; cat "$ime_log"; return 1; }
  ime_renderer || return 1
  ime_converter
}

# The engine answers "switched" at once and starts mozc_server, which holds the converter, behind
# it; keys typed before the server listens go past the input method. The server is listening
# once it has written the key of its IPC socket (after listen(), as the renderer below).
ime_converter() {
  local key="$XDG_CONFIG_HOME/mozc/.session.ipc" _
  for _ in $(seq 100); do
    [ -s "$key" ] && [ -n "$(ime_pid mozc_server)" ] && return 0
    sleep 0.1
  done
  echo "mozc_server is not listening ($key)"
  return 1
}

# mozc draws its candidate list in a window of its own process, mozc_renderer (ibus's panel,
# also running, is not used for it while the program shows the composition itself). The engine
# starts that process when it first has candidates to show and loses that first list: the
# renderer's first window stays unmapped. On a desktop that happens once a login, as the renderer
# then keeps running; here every session is new, so the renderer is started beforehand, as the
# engine would start it, and is ready once it has written the key of its IPC socket (it writes
# it after listen()).
ime_renderer() {
  local renderer=/usr/lib/mozc/mozc_renderer _
  local key="$XDG_CONFIG_HOME/mozc/.renderer.$DISPLAY.ipc"
  [ -x "$renderer" ] || { echo "no $renderer"; return 1; }
  "$renderer" >>"$ime_log" 2>&1 &
  ime_renderer_pid=$!
  for _ in $(seq 100); do
    [ -s "$key" ] && return 0
    kill -0 "$ime_renderer_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "mozc_renderer is not listening ($key)"
  return 1
}

# ime_pid NAME: the process ids of NAME started in this session (found by its XDG_CONFIG_HOME,
# so other sessions of the same user are never touched), or nothing. The kernel keeps the first
# 15 characters of a process's name (ibus-engine-mozc is ibus-engine-moz), and pgrep matches
# those.
ime_pid() {
  local pid
  for pid in $(pgrep -u "$(id -u)" -x "${1:0:15}"); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null |
      grep -qxF "XDG_CONFIG_HOME=$XDG_CONFIG_HOME"; then
      echo "$pid"
    fi
  done
}

# ime_end PID...: ends those processes and waits (5 s at most) until they are gone.
ime_end() {
  local pid _
  for pid in "$@"; do kill "$pid" 2>/dev/null; done
  for pid in "$@"; do
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  done
}

ime_stop() {
  # mozc's client in the engine starts mozc_server again on its next request when it is gone,
  # so the daemon and the engine go first; mozc's server and its candidate window outlive them
  # and the bus. (ime_pid gives one id a line: the words are meant to split.)
  [ -n "${ime_daemon_pid:-}" ] && ime_end "$ime_daemon_pid"
  # shellcheck disable=SC2046  # a word per process id
  [ -n "${XDG_CONFIG_HOME:-}" ] && ime_end $(ime_pid ibus-engine-mozc)
  # shellcheck disable=SC2046  # a word per process id
  [ -n "${XDG_CONFIG_HOME:-}" ] && ime_end $(ime_pid mozc_server) $(ime_pid mozc_renderer)
  [ -n "${ime_renderer_pid:-}" ] && ime_end "$ime_renderer_pid"
  [ -n "${ime_bus_pid:-}" ] && kill "$ime_bus_pid" 2>/dev/null
  ime_daemon_pid=
  ime_renderer_pid=
  ime_bus_pid=
}
