// A small X11 client for the window tests and the window benchmark.
//
//   kw58_x11_tool close WINDOW
//       asks WINDOW to close the way a window manager's close button does: a WM_DELETE_WINDOW
//       client message. (`xdotool windowclose` destroys the window instead, which a real
//       player never does.)
//   kw58_x11_tool first-frame X Y RRGGBB COMMAND [ARGUMENTS...]
//       starts COMMAND and prints the milliseconds until a top-level window named "kw58" shows
//       colour RRGGBB at (X, Y), and the program's process id; then waits for the program and
//       ends with its exit status.
//   kw58_x11_tool between WINDOW X Y RRGGBB X2 Y2 W2 H2 RRGGBB2
//       waits until WINDOW shows RRGGBB at (X, Y), then prints the milliseconds until any pixel
//       of the rectangle (X2, Y2, W2, H2) shows RRGGBB2: the length of a race, say.
//   kw58_x11_tool wait-pixel WINDOW X Y RRGGBB SECONDS
//       waits until WINDOW shows colour RRGGBB at (X, Y); ends with 0 when it does, 1 when it
//       did not within SECONDS or the window went away. Far cheaper than screenshots on a
//       loaded machine.
//   kw58_x11_tool wait-not-pixel WINDOW X Y RRGGBB SECONDS
//       the same until the colour there is another one (the screen began to change).
//   kw58_x11_tool key-latency WINDOW X Y KEY1 RRGGBB1 KEY2 RRGGBB2 COUNT
//       COUNT presses, KEY1 and KEY2 in turn (X keysym names), each sent as xdotool sends a
//       key to a window and followed by the wait for its colour at (X, Y); prints the
//       milliseconds from the key to the changed pixel, one "latency-ms N" line a press.
//   kw58_x11_tool build-up WINDOW X Y W H KEY FINAL [DIR]
//       takes the picture of the rectangle (X, Y, W, H), sends KEY as key-latency does, then
//       takes it again and again until it shows the RGB bytes of the file FINAL (a crop of a
//       snapshot); prints "pictures N", how many distinct pictures came between the first and
//       the final one, and "build-up-ms T", the milliseconds from the key to the final one.
//       With DIR each of those pictures goes there as N.ppm. Ends with 1 when FINAL did not
//       come within 20 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unordered_set>

namespace {

constexpr int kUsageStatus = 2;
constexpr auto kPollInterval = std::chrono::microseconds{500};
constexpr auto kGiveUpAfter = std::chrono::seconds{20};
constexpr auto kWaitPixelInterval = std::chrono::milliseconds{5};
constexpr auto kLatencyGiveUp = std::chrono::seconds{2};
constexpr auto kBetweenPresses = std::chrono::milliseconds{150};

int usage() {
  std::fprintf(stderr,
               "usage: kw58_x11_tool close WINDOW\n"
               "       kw58_x11_tool first-frame X Y RRGGBB COMMAND [ARGUMENTS...]\n"
               "       kw58_x11_tool between WINDOW X Y RRGGBB X2 Y2 W2 H2 RRGGBB2\n"

               "       kw58_x11_tool wait-pixel WINDOW X Y RRGGBB SECONDS\n"
               "       kw58_x11_tool wait-not-pixel WINDOW X Y RRGGBB SECONDS\n"
               "       kw58_x11_tool key-latency WINDOW X Y KEY1 RRGGBB1 KEY2 RRGGBB2 COUNT\n"
               "       kw58_x11_tool build-up WINDOW X Y W H KEY FINAL [DIR]\n");
  return kUsageStatus;
}

int closeWindow(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
  return 0;
}

// The process that made `window`, from its _NET_WM_PID, or 0.
long windowPid(Display* display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const Atom property = XInternAtom(display, "_NET_WM_PID", False);
  long pid = 0;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (count == 1 && format == 32) pid = *reinterpret_cast<long*>(data);
    XFree(data);
  }
  return pid;
}

// A window named `name` made by process `pid` among the children of `parent`, searched two
// levels deep (a window manager puts its frame in between), or 0.
Window findNamed(Display* display, Window parent, const char* name, long pid, int depth) {
  Window root = 0;
  Window ignored = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(display, parent, &root, &ignored, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    char* windowName = nullptr;
    if (XFetchName(display, children[i], &windowName) != 0 && windowName != nullptr) {
      if (std::strcmp(windowName, name) == 0 && windowPid(display, children[i]) == pid) {
        found = children[i];
      }
      XFree(windowName);
    }
    if (found == 0 && depth > 1) found = findNamed(display, children[i], name, pid, depth - 1);
  }
  if (children != nullptr) XFree(children);
  return found;
}

int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

unsigned long pixelAt(Display* display, Window window, int x, int y, bool& ok) {
  XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
  ok = image != nullptr;
  if (!ok) return 0;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFFul;
  XDestroyImage(image);
  return pixel;
}

int firstFrame(Display* display, int x, int y, unsigned long colour, char** command) {
  XSetErrorHandler(ignoreErrors);  // the window may vanish or be unmapped between calls
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    std::perror(command[0]);
    _exit(127);
  }
  while (std::chrono::steady_clock::now() - start < kGiveUpAfter) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "kw58_x11_tool: %s ended before showing a frame\n", command[0]);
      return 1;
    }
    if (const Window window = findNamed(display, DefaultRootWindow(display), "kw58", child, 2)) {
      bool ok = false;
      if (pixelAt(display, window, x, y, ok) == colour && ok) {
        const auto elapsed = std::chrono::steady_clock::now() - start;
        std::printf("first-frame-ms %.1f\npid %d\n",
                    std::chrono::duration<double, std::milli>(elapsed).count(),
                    static_cast<int>(child));
        std::fflush(stdout);
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  std::fprintf(stderr, "kw58_x11_tool: no frame with %06lx at (%d, %d)\n", colour, x, y);
  kill(child, SIGTERM);
  return 1;
}

bool rectangleShows(Display* display, Window window, int x, int y, int width, int height,
                    unsigned long colour) {
  XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  bool found = false;
  for (int row = 0; row < height && !found; ++row) {
    for (int column = 0; column < width && !found; ++column) {
      found = (XGetPixel(image, column, row) & 0xFFFFFFul) == colour;
    }
  }
  XDestroyImage(image);
  return found;
}

int between(Display* display, Window window, int x, int y, unsigned long colour, int x2, int y2,
            int width, int height, unsigned long colour2) {
  XSetErrorHandler(ignoreErrors);
  const auto deadline = std::chrono::steady_clock::now() + 10 * kGiveUpAfter;
  bool ok = false;
  while (!(pixelAt(display, window, x, y, ok) == colour && ok)) {
    if (std::chrono::steady_clock::now() > deadline) return 1;
    std::this_thread::sleep_for(kPollInterval);
  }
  const auto start = std::chrono::steady_clock::now();
  while (!rectangleShows(display, window, x2, y2, width, height, colour2)) {
    if (std::chrono::steady_clock::now() > deadline) return 1;
    std::this_thread::sleep_for(kPollInterval);
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  std::printf("between-ms %.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
  return 0;
}

int waitPixel(Display* display, Window window, int x, int y, unsigned long colour, double seconds,
              bool wanted) {
  XSetErrorHandler(ignoreErrors);  // a window that is gone reads as no pixel
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  do {
    bool ok = false;
    const bool same = pixelAt(display, window, x, y, ok) == colour;
    if (ok && same == wanted) return 0;
    std::this_thread::sleep_for(kWaitPixelInterval);
  } while (std::chrono::steady_clock::now() < limit);
  return 1;
}

void sendKey(Display* display, Window window, KeyCode code, int type) {
  XEvent event{};
  event.xkey.type = type;
  event.xkey.display = display;
  event.xkey.window = window;
  event.xkey.root = DefaultRootWindow(display);
  event.xkey.time = CurrentTime;
  event.xkey.same_screen = True;
  event.xkey.keycode = code;
  XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
}

int keyLatency(Display* display, Window window, int x, int y, char** keys, int count) {
  XSetErrorHandler(ignoreErrors);
  const KeyCode codes[2] = {XKeysymToKeycode(display, XStringToKeysym(keys[0])),
                            XKeysymToKeycode(display, XStringToKeysym(keys[2]))};
  const unsigned long colours[2] = {std::strtoul(keys[1], nullptr, 16),
                                    std::strtoul(keys[3], nullptr, 16)};
  if (codes[0] == 0 || codes[1] == 0) {
    std::fprintf(stderr, "kw58_x11_tool: unknown key\n");
    return kUsageStatus;
  }
  for (int press = 0; press < count; ++press) {
    const int which = press % 2;
    const auto sent = std::chrono::steady_clock::now();
    sendKey(display, window, codes[which], KeyPress);
    sendKey(display, window, codes[which], KeyRelease);
    XFlush(display);
    bool seen = false;
    while (std::chrono::steady_clock::now() - sent < kLatencyGiveUp) {
      bool ok = false;
      if (pixelAt(display, window, x, y, ok) == colours[which] && ok) {
        seen = true;
        break;
      }
      std::this_thread::sleep_for(kPollInterval);
    }
    if (!seen) {
      std::fprintf(stderr, "kw58_x11_tool: press %d showed no %06lx\n", press + 1, colours[which]);
      return 1;
    }
    const auto elapsed = std::chrono::steady_clock::now() - sent;
    std::printf("latency-ms %.2f\n", std::chrono::duration<double, std::milli>(elapsed).count());
    std::fflush(stdout);
    // The screen is left to go idle again before the next press: the latency of a key on a
    // waiting screen is the figure.
    std::this_thread::sleep_for(kBetweenPresses);
  }
  return 0;
}

struct Rectangle {
  int x, y, width, height;
};

// The rectangle of `window` as RGB bytes, row after row; empty when it cannot be read.
std::string pictureOf(Display* display, Window window, const Rectangle& r) {
  XImage* image = XGetImage(display, window, r.x, r.y, static_cast<unsigned>(r.width),
                            static_cast<unsigned>(r.height), AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  std::string rgb;
  rgb.reserve(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height) * 3);
  for (int row = 0; row < r.height; ++row) {
    for (int column = 0; column < r.width; ++column) {
      const unsigned long pixel = XGetPixel(image, column, row);
      rgb += static_cast<char>((pixel >> 16) & 0xFF);
      rgb += static_cast<char>((pixel >> 8) & 0xFF);
      rgb += static_cast<char>(pixel & 0xFF);
    }
  }
  XDestroyImage(image);
  return rgb;
}

int buildUp(Display* display, Window window, const Rectangle& r, const char* key,
            const char* finalFile, const char* dir) {
  XSetErrorHandler(ignoreErrors);
  std::ifstream in(finalFile, std::ios::binary);
  const std::string final{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key));
  if (code == 0 || final.size() != static_cast<std::size_t>(r.width) * r.height * 3) {
    std::fprintf(stderr, "kw58_x11_tool: unknown key or a FINAL of another size\n");
    return kUsageStatus;
  }
  const std::string first = pictureOf(display, window, r);
  std::unordered_set<std::string> seen{first, final};
  int pictures = 0;
  const auto sent = std::chrono::steady_clock::now();
  sendKey(display, window, code, KeyPress);
  sendKey(display, window, code, KeyRelease);
  XFlush(display);
  while (std::chrono::steady_clock::now() - sent < kGiveUpAfter) {
    const std::string picture = pictureOf(display, window, r);
    if (picture == final) {
      const auto elapsed = std::chrono::steady_clock::now() - sent;
      std::printf("pictures %d\nbuild-up-ms %.1f\n", pictures,
                  std::chrono::duration<double, std::milli>(elapsed).count());
      return 0;
    }
    if (!picture.empty() && seen.insert(picture).second) {
      ++pictures;
      if (dir != nullptr) {
        std::ofstream out(std::string(dir) + "/" + std::to_string(pictures) + ".ppm",
                          std::ios::binary);
        out << "P6\n" << r.width << ' ' << r.height << "\n255\n" << picture;
      }
    }
    std::this_thread::sleep_for(kPollInterval);
  }
  std::fprintf(stderr, "kw58_x11_tool: the final picture did not come\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "kw58_x11_tool: cannot open the display\n");
    return 1;
  }
  const std::string command = argv[1];
  int status = kUsageStatus;
  if (command == "close" && argc == 3) {
    status = closeWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
  } else if (command == "first-frame" && argc >= 6) {
    status = firstFrame(display, std::atoi(argv[2]), std::atoi(argv[3]),
                        std::strtoul(argv[4], nullptr, 16), argv + 5);
  } else if (command == "between" && argc == 11) {
    status = between(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)),
                     std::atoi(argv[3]), std::atoi(argv[4]), std::strtoul(argv[5], nullptr, 16),
                     std::atoi(argv[6]), std::atoi(argv[7]), std::atoi(argv[8]), std::atoi(argv[9]),
                     std::strtoul(argv[10], nullptr, 16));
  } else if ((command == "wait-pixel" || command == "wait-not-pixel") && argc == 7) {
    status = waitPixel(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)),
                       std::atoi(argv[3]), std::atoi(argv[4]), std::strtoul(argv[5], nullptr, 16),
                       std::atof(argv[6]), command == "wait-pixel");
  } else if (command == "key-latency" && argc == 10) {
    status = keyLatency(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)),
                        std::atoi(argv[3]), std::atoi(argv[4]), argv + 5, std::atoi(argv[9]));
  } else if (command == "build-up" && (argc == 9 || argc == 10)) {
    status = buildUp(
        display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)),
        Rectangle{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])},
        argv[7], argv[8], argc == 10 ? argv[9] : nullptr);
  } else {
    usage();
  }
  XCloseDisplay(display);
  return status;
}
