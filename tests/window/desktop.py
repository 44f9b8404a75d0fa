"""A player's desktop for real-window tests: an X server, a window manager, a session bus,
the accessibility bus, and the game started as a player starts it.

Input goes in as real X events (XTEST, through xdotool); what the player sees is read the way
a screen reader reads it (AT-SPI), plus the window title and the save file on disk.
Run with Debian's own /usr/bin/python3, which has the AT-SPI bindings (python3-pyatspi).
"""

import os
import re
import shutil
import signal
import subprocess
import time

READ_TIMEOUT = 10.0


class Failure(AssertionError):
    pass


def wait_for(what, probe, timeout=READ_TIMEOUT, interval=0.05):
    """Polls probe() until it returns something true; fails naming what was awaited."""
    deadline = time.monotonic() + timeout
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
        except Exception as error:  # the tree may change under a probe
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(interval)
    raise Failure(f"timed out waiting for {what} (last: {last!r})")


def free_display():
    # A display whose lock and socket are both free; tests run side by side under ctest -j.
    for number in range(120, 400):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock + ".claim", os.O_CREAT | os.O_EXCL | os.O_WRONLY)
        except FileExistsError:
            continue
        os.close(fd)
        if os.path.exists(lock) or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            os.unlink(lock + ".claim")
            continue
        return number, lock + ".claim"
    raise Failure("no free X display number")


class Keyboard:
    """Key presses through libxdo (XTEST), one connection to the X server for the whole run."""

    def __init__(self, display):
        import ctypes
        self.ctypes = ctypes
        self.lib = ctypes.CDLL("libxdo.so.3")
        self.lib.xdo_new.restype = ctypes.c_void_p
        self.lib.xdo_new.argtypes = [ctypes.c_char_p]
        self.lib.xdo_send_keysequence_window.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p, ctypes.c_uint]
        held = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int]
        self.lib.xdo_get_active_modifiers.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_int)]
        self.lib.xdo_clear_active_modifiers.argtypes = held
        self.lib.xdo_set_active_modifiers.argtypes = held
        self.libc = ctypes.CDLL(None)
        self.libc.free.argtypes = [ctypes.c_void_p]
        self.xdo = self.lib.xdo_new(display.encode())
        if not self.xdo:
            raise OSError(f"libxdo cannot open {display}")

    def key(self, sequence):
        # As --clearmodifiers: modifiers held down (a hold() under way) are let go for the
        # key and pressed again after it. 12 ms between the key's events, as xdotool's.
        ctypes = self.ctypes
        held, count = ctypes.c_void_p(), ctypes.c_int(0)
        self.lib.xdo_get_active_modifiers(self.xdo, ctypes.byref(held), ctypes.byref(count))
        try:
            if count.value:
                self.lib.xdo_clear_active_modifiers(self.xdo, 0, held, count)
            self.lib.xdo_send_keysequence_window(self.xdo, 0, sequence.encode(), 12000)
            if count.value:
                self.lib.xdo_set_active_modifiers(self.xdo, 0, held, count)
        finally:
            self.libc.free(held)


class Desktop:
    """Xvfb + session bus + accessibility bus + openbox, each test with its own display,
    HOME and save folder. Everything started here is stopped on exit."""

    def __init__(self, work, size=(1920, 1080)):
        self.work = work
        self.size = size
        self.processes = []
        self.env = {}

    def __enter__(self):
        self.display, self.claim = free_display()
        home = os.path.join(self.work, "home")
        runtime = os.path.join(self.work, "runtime")
        for folder in (home, runtime):
            os.makedirs(folder, exist_ok=True)
        os.chmod(runtime, 0o700)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "DISPLAY": f":{self.display}",
            "LANG": "C.UTF-8",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "NO_AT_BRIDGE": "0",
        }
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                self.env[key] = os.environ[key]
        # The games play their sound into a file, in real time, as a sound card would take
        # it: every scenario runs with the sound on. SDL_AUDIODRIVER=none in the test's own
        # environment runs them without a device, to compare.
        self.env["SDL_AUDIODRIVER"] = os.environ.get("SDL_AUDIODRIVER", "disk")
        self.env["SDL_DISKAUDIOFILE"] = os.path.join(self.work, "sound.raw")
        self.start(["Xvfb", f":{self.display}", "-screen", "0",
                    f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp", "-noreset"])
        wait_for("the X server", lambda: subprocess.run(
            ["xdpyinfo"], env=self.env, capture_output=True).returncode == 0)
        bus = subprocess.run(["dbus-launch", "--sh-syntax", "--exit-with-x11"], env=self.env,
                             capture_output=True, text=True, check=True).stdout
        for line in bus.splitlines():
            if line.startswith("DBUS_SESSION_BUS_ADDRESS="):
                self.env["DBUS_SESSION_BUS_ADDRESS"] = line.split("=", 1)[1].strip("';")
            if line.startswith("DBUS_SESSION_BUS_PID="):
                self.bus_pid = int(line.split("=", 1)[1].strip(";"))
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.start(["openbox", "--sm-disable"])
        wait_for("the window manager", self.window_manager_running)
        # The AT-SPI bindings find the buses through these.
        os.environ.update(self.env)
        return self

    def wayland(self):
        """weston's headless backend beside the X server: a Wayland compositor of its own, with
        no seat (nothing reaches it from the X server). Returns what a program needs in its
        environment to run on it through Qt's Wayland platform, X kept out of reach."""
        name = f"kaldren-wayland-{self.display}"
        log = open(os.path.join(self.work, "weston.log"), "w")
        self.start(["weston", "--backend=headless-backend.so", f"--socket={name}",
                    f"--width={self.size[0]}", f"--height={self.size[1]}", "--idle-time=0"],
                   stdout=log, stderr=subprocess.STDOUT)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], name)
        wait_for("the Wayland compositor", lambda: os.path.exists(socket), timeout=30)
        return {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": name, "DISPLAY": ""}

    def screen_reader(self):
        """Orca, speaking through speech-dispatcher, as a blind player runs it. Returns the
        ScreenReader, or None when Orca is not installed."""
        if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
            return None
        return ScreenReader(self)

    def speech_dispatcher(self, voice=False):
        """speech-dispatcher alone, speaking into a file; None when it is not installed."""
        if not shutil.which("speech-dispatcher"):
            return None
        return SpeechDispatcher(self, voice)

    def start(self, command, **options):
        process = subprocess.Popen(command, env=options.pop("env", self.env),
                                   stdout=options.pop("stdout", subprocess.DEVNULL),
                                   stderr=options.pop("stderr", subprocess.DEVNULL),
                                   start_new_session=True, **options)
        self.processes.append(process)
        return process

    def window_manager_running(self):
        out = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                             capture_output=True, text=True).stdout
        return "window id" in out

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
        if getattr(self, "bus_pid", None):
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        try:
            os.unlink(self.claim)
        except FileNotFoundError:
            pass
        return False

    # Real X input (XTEST).
    def xdotool(self, *args):
        subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                       capture_output=True)

    def key(self, *keys, delay=0.15):
        for key in keys:
            if self.keyboard() is not None:
                self.keyboard().key(key)
            else:
                self.xdotool("key", "--clearmodifiers", key)
            time.sleep(delay)

    def keyboard(self):
        """xdotool's own library, kept open: a key as `xdotool key --clearmodifiers` sends it,
        without a process start for each (tens of milliseconds on a busy machine, a Tab
        round's worth a screen). None where the library is missing: the program is used."""
        if not hasattr(self, "_keyboard"):
            try:
                self._keyboard = Keyboard(self.env["DISPLAY"])
            except OSError:
                self._keyboard = None
        return self._keyboard

    def hold(self, key, seconds):
        # A key held down: the X server repeats it as a keyboard does.
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def move_to(self, x, y):
        # Not --sync: xdotool waits for a motion that never comes when the pointer is there
        # already (a second click on the same 次へ).
        self.xdotool("mousemove", int(x), int(y))
        time.sleep(0.05)

    def click_at(self, x, y, delay=0.15):
        self.move_to(x, y)
        self.xdotool("click", "1")
        time.sleep(delay)

    def drag(self, start, end, steps=8):
        self.move_to(*start)
        self.xdotool("mousedown", "1")
        for i in range(1, steps + 1):
            x = start[0] + (end[0] - start[0]) * i / steps
            y = start[1] + (end[1] - start[1]) * i / steps
            self.move_to(x, y)
        self.xdotool("mouseup", "1")
        time.sleep(0.2)

    def screenshot(self, path):
        subprocess.run(["import", "-window", "root", path], env=self.env, capture_output=True)

    def active_window_pid(self):
        result = subprocess.run(["xdotool", "getactivewindow", "getwindowpid"], env=self.env,
                                capture_output=True, text=True)
        return int(result.stdout) if result.returncode == 0 and result.stdout.strip() else 0

    def active_window_title(self):
        result = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], env=self.env,
                                capture_output=True, text=True)
        return result.stdout.strip() if result.returncode == 0 else ""


# The accessibility tree's state names the scenarios use, by their bit in AT-SPI's state set.
STATE_BITS = {1: "active", 4: "checked", 8: "enabled", 11: "focusable", 12: "focused",
              24: "sensitive"}
SHOWING_BIT = 25
ROOT_PATH = "/org/a11y/atspi/accessible/root"
ACCESSIBLE = "org.a11y.atspi.Accessible"


class TreeReader:
    """Reads an application's accessibility tree straight from the accessibility bus, every
    call of a node sent at once and a node's children asked for as soon as its own answers
    are in: the game answers one call after another either way, but nothing waits for a
    round trip between them. Walking it through pyatspi instead makes each property a round
    trip of its own (a child count, then each child, its state, its role, its name, its box),
    a second or several a screen."""

    def __init__(self):
        import gi
        from gi.repository import Gio, GLib
        self.Gio, self.GLib = Gio, GLib
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        # Answers come in a context of the reader's own, so reading never runs the event
        # listeners' callbacks (nor they its).
        self.context = GLib.MainContext.new()
        self.pending = 0
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.roles = {}
        self.Atspi = Atspi

    def role_name(self, number):
        if number not in self.roles:
            self.roles[number] = self.Atspi.role_get_name(self.Atspi.Role(number))
        return self.roles[number]

    def _call(self, name, path, interface, method, args, done):
        def finished(bus, result):
            self.pending -= 1
            try:
                reply = bus.call_finish(result).unpack()
            except self.GLib.Error:
                reply = None
            done(reply)
        self.pending += 1
        self.bus.call(name, path, interface, method, args, None, self.Gio.DBusCallFlags.NONE,
                      int(READ_TIMEOUT * 1000), None, finished)

    def _run(self, calls):
        """Sends what calls() sends, then answers until nothing is pending."""
        self.context.push_thread_default()
        try:
            calls()
            while self.pending:
                self.context.iteration(True)
        finally:
            self.context.pop_thread_default()

    def application(self, pids):
        """The bus name of the application whose process is one of pids, or None."""
        found = []

        def apps():
            self._call("org.a11y.atspi.Registry", ROOT_PATH, ACCESSIBLE, "GetChildren", None,
                       lambda reply: [ask(name) for name, _ in (reply or ((),))[0]])

        def ask(name):
            self._call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                       "GetConnectionUnixProcessID", self.GLib.Variant("(s)", (name,)),
                       lambda reply: found.append(name) if reply and reply[0] in pids else None)
        self._run(apps)
        return found[0] if found else None

    def read(self, name, boxes_of=None):
        """The application's showing nodes, windows first, each before its children, as
        (depth, role, name, text, states, box, description). boxes_of as Game.view takes it."""
        GLib = self.GLib
        full = boxes_of is None
        screen = GLib.Variant("(u)", (0,))  # desktop coordinates
        name_of = GLib.Variant("(ss)", (ACCESSIBLE, "Name"))
        description_of = GLib.Variant("(ss)", (ACCESSIBLE, "Description"))
        text_of = GLib.Variant("(ii)", (0, -1))
        root = {"children": []}

        def node(path, depth, parent):
            item = {"path": path, "depth": depth, "children": [], "role": None, "state": None,
                    "kids": None, "name": "", "text": "", "box": (0, 0, 0, 0),
                    "description": "", "parent": parent}
            parent["children"].append(item)

            def set_(key, pick=lambda r: r[0]):
                def done(reply):
                    if reply is not None:
                        item[key] = pick(reply)
                    if key in ("state", "kids", "role"):
                        grow(item)
                return done
            ask = lambda interface, method, args, done: self._call(  # noqa: E731
                name, path, interface, method, args, done)
            ask(ACCESSIBLE, "GetState", None, set_("state"))
            ask(ACCESSIBLE, "GetChildren", None, set_("kids"))
            # The role's number, named here as pyatspi names it.
            ask(ACCESSIBLE, "GetRole", None, set_("role", lambda r: self.role_name(r[0])))
            ask("org.freedesktop.DBus.Properties", "Get", name_of, set_("name"))
            if full:
                ask("org.freedesktop.DBus.Properties", "Get", description_of,
                    set_("description"))
                ask("org.a11y.atspi.Text", "GetText", text_of, set_("text"))
            if full or depth == 1:
                ask("org.a11y.atspi.Component", "GetExtents", screen,
                    set_("box", lambda r: tuple(r[0])))

        def grow(item):
            # Once the node's state, role and children are known: a showing node's children
            # are read next (a node not showing is left out with all below it).
            if item["state"] is None or item["kids"] is None or item["role"] is None \
                    or item.get("grown"):
                return
            item["grown"] = True
            bits = item["state"]
            showing = len(bits) > 0 and bits[0] & (1 << SHOWING_BIT)
            if item["depth"] > 1 and not showing:
                item["hidden"] = True
                return
            if not full and item["role"] in boxes_of and item["depth"] > 1:
                self._call(name, item["path"], "org.a11y.atspi.Component", "GetExtents",
                           screen, lambda reply: item.update(box=tuple(reply[0])) if reply
                           else None)
            for _, path in item["kids"]:
                node(path, item["depth"] + 1, item)

        def windows():
            self._call(name, ROOT_PATH, ACCESSIBLE, "GetChildren", None,
                       lambda reply: [node(path, 1, root) for _, path in (reply or ((),))[0]])
        self._run(windows)

        out = []

        def flatten(item):
            if item.get("hidden") or item["state"] is None or item["role"] is None:
                return
            bits = item["state"]
            low = bits[0] if len(bits) > 0 else 0
            states = {word for bit, word in STATE_BITS.items() if low & (1 << bit)}
            out.append((item["depth"], item["role"], item["name"] or "", item["text"] or "",
                        states, item["box"], item["description"] or ""))
            for child in item["children"]:
                flatten(child)
        for window in root["children"]:
            flatten(window)
        return out


class Node:
    """One control as a screen reader sees it, read once."""

    def __init__(self, role, name, text, states, box, description):
        self.role, self.name, self.text = role, name, text
        self.states, self.box, self.description = states, box, description

    @property
    def label(self):
        return self.name or self.text

    @property
    def centre(self):
        x, y, w, h = self.box
        return x + w // 2, y + h // 2

    def __repr__(self):
        flags = ",".join(sorted(self.states))
        return f"<{self.role} {self.label!r} {self.box} {flags}>"


class View(list):
    """Every showing control of the game's windows, top-level windows first."""

    def named(self, name, role=None):
        return [n for n in self if n.label == name and (role is None or n.role == role)]

    def one(self, name, role=None):
        found = self.named(name, role)
        if len(found) != 1:
            raise Failure(f"expected one {role or 'control'} named {name!r}, found {found}\n"
                          f"{self.dump()}")
        return found[0]

    def has(self, name, role=None):
        return bool(self.named(name, role))

    def starting(self, prefix):
        return [n for n in self if n.label.startswith(prefix)]

    def containing(self, part):
        return [n for n in self if part in (n.name or "") or part in (n.text or "")]

    def focused(self):
        return [n for n in self if "focused" in n.states]

    def dialogs(self):
        return [n for n in self if n.role in ("dialog", "alert")]

    def dump(self):
        return "\n".join(f"  {n!r}" for n in self)


class Game:
    """The game binary, started in a Desktop, read through AT-SPI."""

    def __init__(self, desktop, command, save_dir=None, args=(), env=None, log=None,
                 stdin=None):
        self.desktop = desktop
        full = list(command) + (["--save-dir", save_dir] if save_dir else []) + list(args)
        environment = dict(desktop.env)
        environment.update(env or {})
        self.log_path = log or os.path.join(desktop.work, "game.log")
        self.log = open(self.log_path, "w")
        self.process = desktop.start(full, env=environment, stdout=self.log,
                                     stderr=subprocess.STDOUT, stdin=stdin)
        import pyatspi  # after the buses are up
        self.atspi = pyatspi
        self.app = None
        self.reader = None
        self.name = None

    def application(self):
        if self.app is not None:
            return self.app
        desktop = self.atspi.Registry.getDesktop(0)
        wanted = self.process.pid
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() in self.descendants(wanted):
                    self.app = app
                    return app
            except Exception:
                continue
        return None

    @staticmethod
    def descendants(pid):
        # scripts/play runs the game with exec, but a wrapper may sit between.
        pids = {pid}
        try:
            children = subprocess.run(["pgrep", "-P", str(pid)], capture_output=True,
                                      text=True).stdout.split()
            for child in children:
                pids |= Game.descendants(int(child))
        except Exception:
            pass
        return pids

    def bus_name(self):
        """The game's name on the accessibility bus, once it is there."""
        if self.reader is None:
            self.reader = TreeReader()
        if self.name is None:
            self.name = self.reader.application(self.descendants(self.process.pid))
        return self.name

    def view(self, boxes_of=None):
        """The game's showing nodes. boxes_of: a light read for a busy screen: each node's
        role, state and name only, and its box only for those roles (and the windows)."""
        name = wait_for("the game on the accessibility bus", self.bus_name,
                        timeout=60 if self.name is None else READ_TIMEOUT)
        nodes = View()
        for _, role, label, text, states, box, description in self.reader.read(name, boxes_of):
            nodes.append(Node(role, label, text, states, box, description))
        return nodes

    def wait(self, what, predicate, timeout=READ_TIMEOUT):
        """Waits until predicate(view) holds; returns the view it held on."""
        holder = {}

        def probe():
            view = self.view()
            holder["view"] = view
            return view if predicate(view) else None
        try:
            return wait_for(what, probe, timeout=timeout, interval=0.1)
        except Failure as failure:
            view = holder.get("view")
            raise Failure(f"{failure}\n{view.dump() if view else ''}") from None

    def shows(self, name, role=None, timeout=READ_TIMEOUT):
        return self.wait(f"{name!r} on show", lambda v: v.has(name, role), timeout)

    def shows_text(self, part, timeout=READ_TIMEOUT):
        return self.wait(f"a text containing {part!r}", lambda v: v.containing(part), timeout)

    def focus_on(self, name, timeout=READ_TIMEOUT):
        return self.wait(f"the focus on {name!r}",
                         lambda v: any(n.label == name for n in v.focused()), timeout)

    def click(self, name, role=None):
        """Clicks the control of that name; where a caption shares it, the button."""
        view = self.shows(name, role)
        buttons = [n for n in view.named(name, role)
                   if n.role in ("push button", "radio button", "check box")]
        node = buttons[0] if len(buttons) == 1 else view.one(name, role)
        self.desktop.click_at(*node.centre)
        return node

    def tab_to(self, name, limit=40, backwards=False):
        """Presses Tab until the focus is on the named control, as a keyboard player does."""
        for _ in range(limit):
            view = self.view()
            if any(n.label == name for n in view.focused()):
                return view
            self.desktop.key("shift+Tab" if backwards else "Tab", delay=0.08)
        view = self.view()
        raise Failure(f"Tab never reached {name!r}; focused: {view.focused()}\n{view.dump()}")

    def press(self, name):
        """Presses the named control through the screen reader's action, as a player who
        cannot use a mouse or keys does: for a window with no input from the window system."""
        self.shows(name)

        def presses(acc):
            try:
                action = acc.queryAction()
            except Exception:
                return False
            return "press" in [action.getName(i).lower() for i in range(action.nActions)]

        # A caption beside a picture may carry the picture's words: the control is the one
        # that can be pressed.
        def find(acc):
            if acc.name == name and presses(acc):
                return acc
            for i in range(acc.childCount):
                child = acc.getChildAtIndex(i)
                found = find(child) if child is not None else None
                if found is not None:
                    return found
            return None
        control = find(self.application())
        if control is None:
            raise Failure(f"no control named {name!r} to press")
        action = control.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction([n.lower() for n in names].index("press"))

    def running(self):
        return self.process.poll() is None

    def exit_code(self, timeout=20):
        try:
            return self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end") from None

    def output(self):
        self.log.flush()
        with open(self.log_path, errors="replace") as f:
            return f.read()


class SpeechDispatcher:
    """speech-dispatcher of the desktop's own (its config folder, its socket where clients
    look for it), speaking into a file instead of a sound card (Xvfb has none: a synthesiser
    waiting for one blocks the daemon, and every client with it): each utterance is written
    there as one line."""

    def __init__(self, desktop, voice=False):
        """voice: each line is written as `RATE|VOLUME|TEXT`, as the module was told them."""
        work = desktop.work
        self.spoken = os.path.join(work, "spoken.txt")
        config = os.path.join(desktop.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"), exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as f:
            f.write('AddModule "file" "sd_generic" "file.conf"\n'
                    'DefaultModule file\n'
                    'LanguageDefaultModule "en" "file"\n'
                    'LanguageDefaultModule "ja" "file"\n'
                    # The modules open a sound device even when they never play: libao's
                    # null one (chosen in ~/.libao).
                    'AudioOutputMethod "libao"\n'
                    f'LogDir "{work}"\nLogLevel 2\n')
        with open(os.path.join(desktop.env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        with open(os.path.join(config, "modules", "file.conf"), "w") as f:
            line = "'$RATE|$VOLUME|$DATA'" if voice else "'$DATA'"
            f.write(f'GenericExecuteSynth "printf \'%s\\\\n\' {line} >> {self.spoken}"\n'
                    'GenericLanguage "en" "en" "utf-8"\n'
                    'GenericLanguage "ja" "ja" "utf-8"\n'
                    'AddVoice "en" "MALE1" "en"\n'
                    'AddVoice "ja" "MALE1" "ja"\n')
        open(self.spoken, "w").close()
        socket = os.path.join(desktop.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                              "speechd.sock")
        os.makedirs(os.path.dirname(socket), exist_ok=True)
        self.speechd = desktop.start(["speech-dispatcher", "--run-single", "--timeout", "0",
                                      "--communication-method", "unix_socket",
                                      "--socket-path", socket, "--config-dir", config])
        wait_for("speech-dispatcher", lambda: os.path.exists(socket))

    def heard(self):
        """What has been spoken so far, as speech-dispatcher was given it."""
        with open(self.spoken, errors="replace") as f:
            return f.read()


class ScreenReader(SpeechDispatcher):
    """Orca with its speech going through speech-dispatcher into a file. Orca's debug log is
    the witness of what it speaks: each utterance is a line `SPEECH OUTPUT: '...'`; Orca
    writes it in blocks, so the log is whole once stop() has let Orca end."""

    def __init__(self, desktop):
        super().__init__(desktop)
        self.log = os.path.join(desktop.work, "orca.log")
        self.orca = desktop.start(["orca", "--replace", "--disable", "braille",
                                   "--disable", "main-window", "--debug-file", self.log])
        wait_for("Orca speaking", lambda: "Screen reader on" in self.heard(), timeout=30)

    def stop(self):
        """Lets Orca end (it writes out its log then) and returns what it said it spoke."""
        if self.orca.poll() is None:
            os.killpg(self.orca.pid, signal.SIGTERM)
            try:
                self.orca.wait(timeout=15)
            except subprocess.TimeoutExpired:
                os.killpg(self.orca.pid, signal.SIGKILL)
        with open(self.log, errors="replace") as f:
            log = f.read()
        # An utterance may run over several lines: the text of a notification, a line each.
        return re.findall(r"SPEECH OUTPUT: '(.*?)' ?\{'established", log, re.S)


def pump_events(context, seconds=0.0):
    """Delivers the accessibility events waiting in context, for at least seconds."""
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


class Events:
    """What a screen reader is told by the game, and nothing else: the focus moving (the
    control's name and role, as the event's source gives them) and the notifications it
    announces (their words). No walk of the tree, no pixels. Events arrive while pump() or a
    wait runs."""

    def __init__(self, game):
        import pyatspi
        from gi.repository import GLib
        self.game, self.atspi, self.context = game, pyatspi, GLib.MainContext.default()
        self.heard = []  # ("focus", name, role) and ("said", text), in order
        pyatspi.Registry.registerEventListener(
            self._event, "object:state-changed:showing", "object:state-changed:focused")

    def _event(self, event):
        try:
            if not event.detail1:
                return
            pid = event.host_application.get_process_id()
            if pid not in Game.descendants(self.game.process.pid):
                return
            role = event.source.getRoleName()
            if event.type.startswith("object:state-changed:focused"):
                self.heard.append(("focus", event.source.name or "", role))
            elif role == "notification":
                self.heard.append(("said", event.source.name or ""))
        except Exception:
            pass  # a source gone before it was asked about: a reader hears nothing either

    def pump(self, seconds=0.0):
        pump_events(self.context, seconds)

    def focus(self):
        """The control the last focus event named, (name, role)."""
        for item in reversed(self.heard):
            if item[0] == "focus":
                return item[1], item[2]
        return "", ""

    def said(self):
        return [item[1] for item in self.heard if item[0] == "said"]

    def wait(self, what, probe, timeout=READ_TIMEOUT):
        def step():
            self.pump()
            return probe()
        try:
            return wait_for(what, step, timeout=timeout)
        except Failure as failure:
            raise Failure(f"{failure}\nheard: {self.heard[-30:]}") from None

    def wait_said(self, part, since=0, timeout=READ_TIMEOUT):
        return self.wait(f"{part!r} announced",
                         lambda: any(part in text for text in self.said()[since:]), timeout)

    def stop(self):
        self.atspi.Registry.deregisterEventListener(
            self._event, "object:state-changed:showing", "object:state-changed:focused")
