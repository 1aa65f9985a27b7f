#!/usr/bin/python3
"""xmonkey: a careless user of the real Tabulon on a desktop of its own.

The in-process monkey (tools/monkey/) drives the screens through the script protocol; this one
drives the real application as a user does: on its own X server (Xvfb, a free display) under
a window manager (openbox, KWin, mutter or xfwm4), with real X input (XTEST, as xdotool sends
it), looking at the windows through X and at the controls through its own accessibility bus
(AT-SPI), so it needs no knowledge of the designs. It runs with Debian's python3 and its
packages python3-xlib and python3-pyatspi.

  xmonkey.py [--app PATH] [--seed N] [--steps N] [--seconds S] [--session-steps N] [--wm NAME]
             [--faults DIR] [--reduce-into DIR] [--known DIR]... [--journal FILE] [--rss-mb N]
      A campaign: sessions of a fresh application, each step one X action chosen from what is
      on the desktop, and after each step the checks below. Prints a summary; exit status 0
      when it found no new fault, 1 when it did (each written to --faults as a script of X
      actions, and reduced into --reduce-into).
  xmonkey.py --replay SCRIPT [--app PATH] [--known DIR]... [--wm NAME] [--trace]
      Runs a script of X actions on a fresh application under the same checks; prints the
      first fault that is not known as one JSON line and exits with 3, or exits with 0 when it
      runs clean. --trace prints, after each step, the windows shown and where the keyboard is.
  xmonkey.py --reduce SCRIPT --out FILE [--app PATH]
      Cuts SCRIPT down (delta debugging, each candidate on a fresh application) to a short
      script that still shows the same fault (its "# signature:", else the fault its replay
      shows), whatever other faults it shows on the way; exit status 0 when reduced.

Steps: clicks inside the visible windows (mostly on controls, the ones that take the focus
first, some on plain areas and on title bars), keys (Tab, Return, Escape, Space,
arrows, digits, letters, comma, minus), answers of every shape typed into prompts and text
boxes (only characters of the keyboard as it is, which is never remapped), the windows with
a title bar (the alarm clock, the prompts) minimised and restored, and now and then a
title-less screen minimised.

Checks after each step: the process runs (its end with status 0 after a "Salir" is a normal
end, and a fresh application takes over; a signal or another status is a crash); it answers
on its user-interface thread; some screen of it is shown (mapped and not minimised); no
window waits on a prompt that the user cannot reach; the keyboard focus is never on a control
that is not shown; the keyboard is on the top-most screen, or on its open prompt above it
(keyboard_rule); its memory (VmRSS) stays under a bound.

Each fresh application of a campaign runs under the next window manager of WINDOW_MANAGERS
(--wm NAME keeps to one), on an X server started anew for it when the manager changes.

A script of X actions has one action a line ("# ..." lines are comments, and so is the end of
a line after "  # "):
  start                  a fresh application (the first line of every script)
  click X Y              a left click at X, Y of the screen
  dclick X Y             a double click
  key NAME               a key, by its X name (Return, Tab, shift+Tab, comma, a, 7, ...)
  type "TEXT"            text typed as keys, TEXT as a JSON string
  wm NAME                the window manager it runs under (openbox, kwin, mutter, xfwm4), after
                         start; openbox when a script names none
  minimize TITLE         the window of that title minimised, as its title bar's button does
                         (role:ROLE names a window by its WM_WINDOW_ROLE instead)
  restore TITLE          the same window restored, as a task bar does
The campaign's journal (--journal) holds every action before it is sent, so that a campaign
that itself stops halfway leaves the script that led there.
"""

import argparse
import json
import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time



class OwnBus:
    """A session bus of our own, and so an accessibility bus of our own (the bus starts it
    when asked), with a runtime folder of our own: without one, the accessibility bus's socket
    is a fixed path in the home folder, shared with every other desktop session of the user,
    and two runs at once would take each other's bus. Neither bus says anything on our output."""

    def __init__(self):
        self.runtime = tempfile.mkdtemp(prefix="xmonkey-run-")
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        os.environ["XDG_CACHE_HOME"] = os.path.join(self.runtime, "cache")
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        read_fd, write_fd = os.pipe()
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=%d" % write_fd],
            pass_fds=(write_fd,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        address = read_line(read_fd, 30)
        if not address:
            raise RuntimeError("dbus-daemon did not start")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = address
        # The accessibility bus comes up now, before any X server: it outlives every X server
        # of the campaign, and one started with a DISPLAY (see Desktop) would end with it.
        bus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None)

    def close(self):
        stop_process(self.daemon)
        shutil.rmtree(self.runtime, ignore_errors=True)


def bus_call(name, path, interface, method, args):
    """A call on our own session bus; what it answered, or None."""
    from gi.repository import Gio, GLib
    try:
        bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        reply = bus.call_sync(name, path, interface, method, args, None, Gio.DBusCallFlags.NONE, 20000, None)
        bus.close_sync(None)
        return reply
    except GLib.Error:
        return None


def set_activation_environment(variables):
    """What the services that our session bus starts from now on find in their environment."""
    from gi.repository import GLib
    bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "UpdateActivationEnvironment",
             GLib.Variant("(a{ss})", (variables,)))


def read_line(fd, timeout):
    """One line from a pipe that a starting server writes to, or "" after timeout seconds."""
    text = b""
    deadline = time.monotonic() + timeout
    while not text.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(0, deadline - time.monotonic()))
        chunk = os.read(fd, 256) if ready else b""
        if not chunk:
            break
        text += chunk
    os.close(fd)
    return text.decode().strip()


def stop_process(p):
    if p.poll() is None:
        p.terminate()
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


# ---- the desktop: Xvfb, openbox, and what X says about the application's windows -----------

# The window managers that a campaign goes through in turn, one a fresh application, and how
# each runs on a bare X server: its own home and XDG folders (none of them reads or leaves the
# user's settings), the monkey's session bus, and for KWin no compositing. Each has taken the
# display once it owns the manager selection WM_S0 and names itself through the EWMH check
# window (_NET_SUPPORTING_WM_CHECK); the X server is new for each manager, so nothing that
# another one left on the root is taken for that.
WINDOW_MANAGERS = {
    "openbox": (["openbox", "--sm-disable"], {}),
    "kwin": (["kwin_x11", "--replace"], {"KWIN_COMPOSE": "N", "QT_QPA_PLATFORM": "xcb"}),
    "mutter": (["mutter", "--x11", "--replace"], {}),
    "xfwm4": (["xfwm4", "--replace", "--compositor=off"], {}),
}
# A script that names no manager ran under openbox, as every script did before there were four.
DEFAULT_WM = "openbox"
PROMPT_ROLES = ("InputPrompt", "MessageBox")


class Desktop:
    def __init__(self, width, height, wm=DEFAULT_WM):
        self.wm_name = wm
        self.tmp = tempfile.mkdtemp(prefix="xmonkey-")  # private (0700): the runtime folder too
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "%dx%dx24" % (width, height), "-nolisten", "tcp",
             "-noreset"], pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = read_line(read_fd, 30)
        if not number:
            stop_process(self.xvfb)
            raise RuntimeError("Xvfb did not start")
        self.display_name = ":" + number
        os.environ["DISPLAY"] = self.display_name
        from Xlib import X, display, error  # noqa: imported once DISPLAY is ours
        self.X, self.error = X, error
        self.dpy = display.Display(self.display_name)
        self.root = self.dpy.screen().root
        self.atoms = {}
        self.wm = None
        try:
            self._start_wm(wm)
        except RuntimeError:
            self.close()
            raise

    def _start_wm(self, name):
        command, extra = WINDOW_MANAGERS[name]
        home = os.path.join(self.tmp, "wm")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_DATA_HOME=os.path.join(home, "data"), XDG_CACHE_HOME=os.path.join(home, "cache"),
                   XDG_STATE_HOME=os.path.join(home, "state"), DISPLAY=self.display_name)
        env.pop("QT_SCALE_FACTOR", None)
        env.update(extra)
        for d in ("config", "data", "cache", "state"):
            os.makedirs(os.path.join(home, d), exist_ok=True)
        # What the bus starts for a manager (KWin's global shortcuts) runs on this display:
        # without it that service dies at once and KWin waits a quarter of a minute for it.
        set_activation_environment({"DISPLAY": self.display_name})
        self.wm = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env,
                                   cwd=home, start_new_session=True)
        deadline = time.monotonic() + 60
        while not self._wm_ready():
            if time.monotonic() > deadline or self.wm.poll() is not None:
                raise RuntimeError("%s did not take the display" % name)
            time.sleep(0.02)

    def _wm_ready(self):
        if self.dpy.get_selection_owner(self.atom("WM_S0")) == self.X.NONE:
            return False
        check = self.root_property("_NET_SUPPORTING_WM_CHECK")
        if check is None or len(check) == 0:
            return False
        return self.property(self.dpy.create_resource_object("window", check[0]), "_NET_WM_NAME") is not None

    def atom(self, name):
        if name not in self.atoms:
            self.atoms[name] = self.dpy.intern_atom(name)
        return self.atoms[name]

    def property(self, window, name):
        try:
            p = window.get_full_property(self.atom(name), self.X.AnyPropertyType)
        except self.error.XError:
            return None
        return None if p is None else p.value

    def root_property(self, name):
        return self.property(self.root, name)

    def _client_of(self, w, depth=3):
        """The client window in a frame of the window manager (the window with WM_STATE), or
        None."""
        if self.property(w, "WM_STATE") is not None:
            return w
        if depth == 0:
            return None
        try:
            children = w.query_tree().children
        except self.error.XError:
            return None
        for c in children:
            found = self._client_of(c, depth - 1)
            if found is not None:
                return found
        return None

    def stacking(self):
        """The managed client windows bottom to top, from the window manager's list, or where
        it publishes none (xfwm4), from the root's children, each frame resolved to its client;
        then the windows it leaves alone (override-redirect), which are in no list."""
        listed = self.root_property("_NET_CLIENT_LIST_STACKING")
        try:
            children = self.root.query_tree().children
        except self.error.XError:
            children = []
        override = []
        stack = list(listed) if listed is not None else []
        for c in children:
            try:
                attrs = c.get_attributes()
            except self.error.XError:
                continue
            if attrs.override_redirect:
                override.append(c.id)
            elif listed is None:
                client = self._client_of(c)
                state = self.property(client, "WM_STATE") if client is not None else None
                # A frame that is shown, or a minimised window's: managed. A client left on the
                # root withdrawn is not.
                if state is not None and len(state) and (attrs.map_state == self.X.IsViewable or state[0] == 3):
                    stack.append(client.id)
        return stack, override

    def windows(self, pid):
        """The application's windows that the window manager manages (bottom to top), then
        those it leaves alone: id, title, role, the window it is transient for, shown,
        minimised, modal, active, and the client area and frame on the screen."""
        listed, override = self.stacking()
        active = self.root_property("_NET_ACTIVE_WINDOW")
        active = active[0] if active is not None and len(active) else 0
        found = []
        for wid in listed + override:
            w = self.dpy.create_resource_object("window", wid)
            owner = self.property(w, "_NET_WM_PID")
            if owner is None or len(owner) == 0 or owner[0] != pid:
                continue
            try:
                attrs = w.get_attributes()
                geo = w.get_geometry()
                at = w.translate_coords(self.root, 0, 0)
            except self.error.XError:
                continue
            states = self.property(w, "_NET_WM_STATE")
            states = set(states) if states is not None else set()
            wm_state = self.property(w, "WM_STATE")
            extents = self.property(w, "_NET_FRAME_EXTENTS")
            left, right, top, bottom = list(extents) if extents is not None and len(extents) == 4 else (0, 0, 0, 0)
            title = self.property(w, "_NET_WM_NAME")
            title = title.decode("utf-8", "replace") if isinstance(title, bytes) else ""
            role = self.property(w, "WM_WINDOW_ROLE")
            role = role.decode("latin-1", "replace") if isinstance(role, bytes) else ""
            transient = self.property(w, "WM_TRANSIENT_FOR")
            x, y = -at.x, -at.y
            found.append({
                "id": wid, "title": title, "role": role,
                "transient_for": transient[0] if transient is not None and len(transient) else 0,
                "override": wid in override,
                "viewable": attrs.map_state == self.X.IsViewable,
                "iconic": (wm_state is not None and len(wm_state) and wm_state[0] == 3)
                or self.atom("_NET_WM_STATE_HIDDEN") in states,
                "managed": wm_state is not None and len(wm_state) and wm_state[0] in (1, 3),
                "modal": self.atom("_NET_WM_STATE_MODAL") in states,
                "active": wid == active,
                "rect": (x, y, geo.width, geo.height),
                "frame": (x - left, y - top, geo.width + left + right, geo.height + top + bottom),
            })
        return found

    def keyboard(self):
        """Where the keyboard is as X says: the client window that has the input focus
        (GetInputFocus, resolved up to the client, or down from a frame to its client), 0 for
        none; the window that the window manager names active (_NET_ACTIVE_WINDOW), 0 for none;
        and whether a mouse button is held."""
        active = self.root_property("_NET_ACTIVE_WINDOW")
        active = active[0] if active is not None and len(active) else 0
        try:
            held = bool(self.root.query_pointer().mask & (self.X.Button1Mask | self.X.Button2Mask | self.X.Button3Mask))
            w = self.dpy.get_input_focus().focus
        except self.error.XError:
            return 0, active, False
        if not hasattr(w, "id") or w.id == self.root.id:
            return 0, active, held  # None, PointerRoot, or the root itself
        focus = 0
        try:
            while w is not None and w.id != self.root.id:
                if self.property(w, "WM_STATE") is not None:
                    focus = w.id
                    break
                parent = w.query_tree().parent
                if parent is None or parent.id == self.root.id:
                    client = self._client_of(w)
                    focus = client.id if client is not None else w.id
                    break
                w = parent
        except self.error.XError:
            pass
        return focus, active, held

    def client_at(self, x, y):
        """The client window shown at x, y (0 for the bare root)."""
        try:
            child = self.root.translate_coords(self.root, x, y).child
        except self.error.XError:
            return 0
        if not hasattr(child, "id") or child.id in (0, self.root.id):
            return 0
        client = self._client_of(child)
        return client.id if client is not None else child.id

    def owned_by(self, wid, pid):
        if not wid:
            return False
        owner = self.property(self.dpy.create_resource_object("window", wid), "_NET_WM_PID")
        return owner is not None and len(owner) > 0 and owner[0] == pid

    def viewable(self, wid):
        try:
            return self.dpy.create_resource_object("window", wid).get_attributes().map_state == self.X.IsViewable
        except self.error.XError:
            return False

    def role_of(self, wid):
        if not wid:
            return ""
        role = self.property(self.dpy.create_resource_object("window", wid), "WM_WINDOW_ROLE")
        return role.decode("latin-1", "replace") if isinstance(role, bytes) else ""

    # Real X input, through the XTEST extension as xdotool sends it: each script line is one
    # xdotool command (xdotool mousemove X Y click 1, key NAME, type TEXT, windowminimize,
    # windowactivate), sent from here without a process per step.

    def click(self, x, y, times=1):
        from Xlib.ext import xtest
        xtest.fake_input(self.dpy, self.X.MotionNotify, x=x, y=y)
        self.dpy.sync()
        for _ in range(times):
            xtest.fake_input(self.dpy, self.X.ButtonPress, 1)
            xtest.fake_input(self.dpy, self.X.ButtonRelease, 1)
            self.dpy.sync()

    def _keycode(self, keysym):
        """The keycode of a keysym and whether it needs Shift; None when the keyboard as it is
        has no key for it (the keyboard is never remapped)."""
        code = self.dpy.keysym_to_keycode(keysym)
        if not code:
            return None
        if self.dpy.keycode_to_keysym(code, 0) == keysym:
            return code, False
        if self.dpy.keycode_to_keysym(code, 1) == keysym:
            return code, True
        return code, False

    def _press(self, codes):
        from Xlib.ext import xtest
        for code in codes:
            xtest.fake_input(self.dpy, self.X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.dpy, self.X.KeyRelease, code)
        self.dpy.sync()

    MODIFIERS = {"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L", "super": "Super_L"}

    def key(self, combo):
        """A key by its X name, with modifiers before it: Return, shift+Tab, comma."""
        from Xlib import XK
        codes = []
        for part in combo.split("+"):
            keysym = XK.string_to_keysym(self.MODIFIERS.get(part.lower(), part))
            found = self._keycode(keysym) if keysym else None
            if found is None:
                return
            code, shift = found
            if shift:
                codes.append(self.dpy.keysym_to_keycode(XK.string_to_keysym("Shift_L")))
            codes.append(code)
        self._press(codes)

    def type(self, text):
        for ch in text:
            keysym = ord(ch) if " " <= ch <= "~" else 0
            found = self._keycode(keysym) if keysym else None
            if found is None:
                continue
            code, shift = found
            from Xlib import XK
            self._press(([self.dpy.keysym_to_keycode(XK.string_to_keysym("Shift_L"))] if shift else []) + [code])

    def _client_message(self, wid, name, data):
        from Xlib import protocol
        event = protocol.event.ClientMessage(window=self.dpy.create_resource_object("window", wid),
                                             client_type=self.atom(name), data=(32, data + [0] * (5 - len(data))))
        self.root.send_event(event, event_mask=self.X.SubstructureRedirectMask | self.X.SubstructureNotifyMask)
        self.dpy.sync()

    def minimize(self, wid):
        self._client_message(wid, "WM_CHANGE_STATE", [3])  # IconicState

    def activate(self, wid):
        self._client_message(wid, "_NET_ACTIVE_WINDOW", [2, self.X.CurrentTime, 0])  # as a task bar asks

    def close(self):
        for p in (self.wm, self.xvfb):
            if p is not None:
                stop_process(p)
        try:
            self.dpy.close()
        except Exception:  # noqa: the server is gone already
            pass
        shutil.rmtree(self.tmp, ignore_errors=True)


# ---- the accessibility bus -----------------------------------------------------------------

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

S = Atspi.StateType
ROLE_WINDOWS = {Atspi.Role.FRAME, Atspi.Role.WINDOW, Atspi.Role.DIALOG, Atspi.Role.ALERT, Atspi.Role.FILLER}
TEXT_ROLES = {Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.PASSWORD_TEXT, Atspi.Role.SPIN_BUTTON}
# Controls whose children, if any, are not targets of their own.
LEAF_ROLES = TEXT_ROLES | {Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.RADIO_BUTTON,
                           Atspi.Role.LIST, Atspi.Role.LIST_BOX, Atspi.Role.TABLE, Atspi.Role.TREE,
                           Atspi.Role.SCROLL_BAR, Atspi.Role.SEPARATOR, Atspi.Role.IMAGE, Atspi.Role.STATIC}


class NoAnswer(Exception):
    pass


def role_name(role):
    return role.value_nick.replace("-", " ")


class Accessibility:
    """The application as AT-SPI shows it: one call at a time, each with a timeout."""

    def __init__(self):
        Atspi.set_timeout(4000, 20000)
        self.app = None
        self.places = {}  # window -> where it was last seen

    def find(self, pid):
        try:
            desktop = Atspi.get_desktop(0)
            # The list of applications as the registry has it now, not as it was cached.
            desktop.clear_cache()
            applications = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
        except GLib.Error:
            return False
        for a in applications:
            try:
                if a is not None and a.get_process_id() == pid:
                    a.set_cache_mask(Atspi.Cache.NONE)
                    self.app = a
                    return True
            except GLib.Error:
                continue
        return False

    def refind(self, pid):
        """After a call failed: whether the application has come onto the bus anew (it does
        after printing a page), as another object than the one that failed."""
        old, self.app = self.app, None
        if self.find(pid) and self.app is not old:
            self.places = {}
            return True
        self.app = old
        return False

    def active_windows(self):
        """The application's windows that say ACTIVE (Qt's active window, or none): name and
        place on the screen."""
        try:
            self.app.clear_cache()
            found = []
            for i in range(self.app.get_child_count()):
                w = self.app.get_child_at_index(i)
                if w is not None and w.get_state_set().contains(S.ACTIVE):
                    e = w.get_extents(Atspi.CoordType.SCREEN)
                    found.append((w.get_name() or "", (e.x, e.y, e.width, e.height)))
            return found
        except GLib.Error as e:
            raise NoAnswer(str(e))

    @staticmethod
    def applications():
        """The applications that the registry knows, for a report."""
        names = []
        try:
            desktop = Atspi.get_desktop(0)
            desktop.clear_cache()
            for i in range(desktop.get_child_count()):
                a = desktop.get_child_at_index(i)
                try:
                    names.append("%s (%d)" % (a.get_name(), a.get_process_id()))
                except GLib.Error as e:
                    names.append("? (%s)" % e.message)
        except GLib.Error as e:
            names.append("registry: %s" % e.message)
        return ", ".join(names) or "none"

    def ping(self):
        """A call answered on the application's user-interface thread."""
        try:
            self.app.clear_cache()
            return self.app.get_child_count()
        except GLib.Error as e:
            raise NoAnswer(str(e))

    def look(self, shown_rects=None):
        """The shown windows with their controls, and every focused object in them, shown or
        not (a hidden control may keep the focus). With the places of the windows that X
        shows, the windows last seen elsewhere are passed over without a call, unless that
        leaves a shown window unaccounted for."""
        windows, focused = [], []
        try:
            self.app.clear_cache()
            children = [self.app.get_child_at_index(i) for i in range(self.app.get_child_count())]
            for skip in ((True, False) if shown_rects is not None else (False,)):
                windows, focused = [], []
                for w in children:
                    if w is None or (skip and w in self.places and self.places[w] not in shown_rects):
                        continue
                    states = w.get_state_set()
                    if w not in self.places or states.contains(S.SHOWING):
                        e = w.get_extents(Atspi.CoordType.SCREEN)
                        self.places[w] = (e.x, e.y, e.width, e.height)
                    if not states.contains(S.SHOWING) and not states.contains(S.ACTIVE):
                        continue
                    window = {"object": w, "name": w.get_name() or "", "active": states.contains(S.ACTIVE),
                              "modal": states.contains(S.MODAL), "showing": states.contains(S.SHOWING),
                              "controls": []}
                    windows.append(window)
                    self._walk(w, window, states, True, focused, 0)
                if sum(1 for w in windows if w["showing"]) >= len(shown_rects or ()):
                    break
        except GLib.Error as e:
            raise NoAnswer(str(e))
        return windows, focused

    def _walk(self, obj, window, states, shown, focused, depth):
        shown = shown and states.contains(S.SHOWING) and states.contains(S.VISIBLE)
        if states.contains(S.FOCUSED):
            focused.append({"window": window["name"], "role": role_name(obj.get_role()), "name": obj.get_name() or "",
                            "shown": shown, "text": obj.get_role() in TEXT_ROLES})
        if depth > 0:
            role = obj.get_role()
            if shown:
                e = obj.get_extents(Atspi.CoordType.SCREEN)
                if e.width > 0 and e.height > 0:
                    window["controls"].append({
                        "object": obj, "role": role, "rect": (e.x, e.y, e.width, e.height),
                        "focusable": states.contains(S.FOCUSABLE), "text": role in TEXT_ROLES})
            # A list is one target: its rows are clicked by where they stand. Its current row
            # says "focused" whether or not the list has the focus, which the list itself says.
            if role in LEAF_ROLES or depth > 6:
                return
        for i in range(obj.get_child_count()):
            c = obj.get_child_at_index(i)
            if c is None:
                continue
            self._walk(c, window, c.get_state_set(), shown, focused, depth + 1)


# ---- the application -----------------------------------------------------------------------

class Fault(Exception):
    def __init__(self, kind, detail, signature):
        super().__init__(detail)
        self.kind, self.detail, self.signature = kind, detail, signature


def ended_badly(code, when=""):
    """The fault of an application that ended with CODE (a signal when negative)."""
    if code < 0:
        try:
            name = signal.Signals(-code).name
        except ValueError:
            name = "signal %d" % -code
        return Fault("crash", "the application died %sof %s" % (when.replace(", ", " "), name),
                     "crash: %s%s" % (when, name))
    return Fault("crash", "the application ended %swith status %d" % (when.replace(", ", " "), code),
                 "crash: %sstatus %d" % (when, code))


class App:
    def __init__(self, path, desktop, log):
        env = dict(os.environ)
        env.update({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_QPA_PLATFORM": "xcb", "DISPLAY": desktop.display_name,
                    "HOME": desktop.tmp, "XDG_DOCUMENTS_DIR": desktop.tmp, "XDG_RUNTIME_DIR": desktop.tmp})
        env.pop("QT_SCALE_FACTOR", None)
        self.desktop = desktop
        self.log = log
        # The user's last step sent the keyboard away from the application (see keyboard_rule),
        # and the windows the user minimised and has not restored since: a window manager may
        # minimise a window some steps after it was asked (mutter).
        self.keyboard_away = False
        self.minimised = set()
        self.proc = subprocess.Popen([path], env=env, cwd=desktop.tmp, stdin=subprocess.DEVNULL, stdout=log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.pid = self.proc.pid
        self.a11y = Accessibility()
        try:
            self._wait_until_shown()
        except Fault:
            self.stop()
            raise

    def _wait_until_shown(self):
        desktop = self.desktop
        # Started is shown, with the keyboard focus in it, so that the first key of a script
        # goes where it went when the script was made.
        started = time.monotonic()
        deadline = started + 60
        shown_since = None
        while True:
            if self.proc.poll() is not None:
                raise ended_badly(self.proc.returncode, "at start, ")
            xwins = desktop.windows(self.pid)
            shown = any(w["viewable"] for w in xwins)
            shown_since = (shown_since or time.monotonic()) if shown else None
            if shown and not self.a11y.app and time.monotonic() - shown_since > 20:
                # Shown on X, and still not on the accessibility bus: see Runner.new_app.
                raise Fault("unregistered", "the application %d is shown but not on the accessibility bus (%s)"
                            % (self.pid, Accessibility.applications()), "hang: not on the accessibility bus")
            if shown and (self.a11y.app or self.a11y.find(self.pid)):
                try:
                    windows, focused = self.a11y.look()
                    if windows and ((any(w["active"] for w in xwins) and focused) or time.monotonic() > started + 10):
                        break
                except NoAnswer:
                    pass
            if time.monotonic() > deadline:
                raise Fault("hang", "the application %d showed no window in 60 s (X: %s; accessibility bus: %s)"
                            % (self.pid, describe_windows(xwins),
                               "found" if self.a11y.app else "not found among " + Accessibility.applications()),
                            "hang: at start")
            time.sleep(0.05)

    def running(self):
        return self.proc.poll() is None

    def stop(self):
        stop_process(self.proc)

    def rss_mb(self):
        try:
            with open("/proc/%d/status" % self.pid) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) / 1024
        except OSError:
            pass
        return 0


# ---- actions --------------------------------------------------------------------------------

def parse_line(line):
    """A script line without its comment: (action, argument text), or None for a comment."""
    text = line.strip()
    if not text or text.startswith("#"):
        return None
    if "  # " in text:
        text = text[:text.index("  # ")].rstrip()
    action, _, rest = text.partition(" ")
    return action, rest.strip()


def window_titled(desktop, pid, title):
    """The window of that title, or of the role after "role:"; the top-most when several."""
    for w in reversed(desktop.windows(pid)):
        if (w["role"] == title[len("role:"):]) if title.startswith("role:") else (w["title"] == title):
            return w
    return None


def perform(line, app):
    parsed = parse_line(line)
    if parsed is None:
        return
    action, rest = parsed
    desktop = app.desktop
    if action in ("click", "dclick"):
        x, y = rest.split()
        # A click where no window of the application is takes the keyboard away from it.
        app.keyboard_away = not desktop.owned_by(desktop.client_at(int(x), int(y)), app.pid) and "click"
        desktop.click(int(x), int(y), 2 if action == "dclick" else 1)
    elif action == "key":
        desktop.key(rest)
    elif action == "type":
        desktop.type(json.loads(rest))
    elif action in ("minimize", "restore"):
        w = window_titled(desktop, app.pid, json.loads(rest) if rest.startswith('"') else rest)
        if w is not None:
            if action == "minimize":
                desktop.minimize(w["id"])
            else:
                desktop.activate(w["id"])
            app.keyboard_away = action == "minimize" and "minimize"
            if action == "minimize":
                app.minimised.add(w["id"])
            else:
                app.minimised.discard(w["id"])
    elif action in ("start", "wm"):
        pass
    else:
        raise ValueError("unknown action: " + line)


# ---- what is on the desktop, and the checks ------------------------------------------------

def observe(app):
    """Waits until the application has taken the last step in: its windows as X reports them
    stay the same around a call answered on its user-interface thread. Then looks at its
    controls. An application that does not answer for 20 s has hung."""
    deadline = time.monotonic() + 3
    stalled_since = None
    xwins = app.desktop.windows(app.pid)
    while True:
        if not app.running():
            return None
        try:
            app.a11y.ping()
            stalled_since = None
        except NoAnswer as e:
            if not app.running():
                return None
            if app.a11y.refind(app.pid):
                continue
            stalled_since = stalled_since or time.monotonic()
            if time.monotonic() - stalled_since > 20:
                raise Fault("hang", "no answer on the user-interface thread: %s" % e, "hang")
            continue
        before, xwins = xwins, app.desktop.windows(app.pid)
        key = lambda ws: [(w["id"], w["viewable"], w["iconic"], w["rect"], w["active"]) for w in ws]  # noqa: E731
        if key(before) == key(xwins) or time.monotonic() > deadline:
            break
        time.sleep(0.01)
    # An application on its way out after a "Salir" has no window left for a moment: it has
    # 30 s to end, or to show a window again (on a machine busy with builds one was seen to
    # take over 5 s, and the sanitized build beside the focus walks once over 15 s).
    gone = time.monotonic() + 30
    while not any(w["viewable"] and not w["iconic"] for w in xwins) and time.monotonic() < gone:
        try:
            app.proc.wait(0.05)
            return None
        except subprocess.TimeoutExpired:
            xwins = app.desktop.windows(app.pid)
    rule, xwins = settle_keyboard(app, xwins)
    try:
        windows, focused = app.a11y.look([w["rect"] for w in xwins if w["viewable"] and not w["iconic"]])
    except NoAnswer:
        if not app.running():
            return None
        app.a11y.refind(app.pid)
        return observe(app)
    if rule is None:
        rule = settle_qt_active(app, xwins)
    return {"x": xwins, "a11y": windows, "focused": focused, "keyboard": rule}


def settle_qt_active(app, xwins):
    """With the keyboard on the application's top-most window as X says: Qt holds that window
    active too (the accessibility bus's ACTIVE), within SETTLE_SECONDS; else a Fault."""
    shown = [w for w in xwins if not w["override"] and w["viewable"] and not w["iconic"]]
    if not shown or app.desktop.keyboard()[0] != shown[-1]["id"]:
        return None
    x, y, width, height = shown[-1]["rect"]
    cx, cy = x + width // 2, y + height // 2
    deadline = time.monotonic() + SETTLE_SECONDS
    while True:
        try:
            active = app.a11y.active_windows()
        except NoAnswer:
            return None  # the next step's look finds out
        # By place, or by name where the window has a title: the place a titled window gives
        # the accessibility bus can lag behind a restore from the task bar.
        top = shown[-1]
        if any((ax <= cx < ax + aw and ay <= cy < ay + ah) or (top["title"].strip() and n == top["title"])
               for n, (ax, ay, aw, ah) in active):
            return None
        if time.monotonic() > deadline:
            names = ", ".join('"%s"' % n for n, _ in active) or "none"
            return Fault("keyboard", "X has the keyboard on %s, and Qt holds %s active" % (shown[-1]["role"], names),
                         "keyboard: Qt holds %s active, %s on top" % (names, shown[-1]["role"]))
        time.sleep(0.02)


# How long the window manager has, after a step, to bring the keyboard and the stacking where
# the rule wants them; the moments while a mouse button is held or a window of the
# application is on its way onto the desktop (mapped, not yet managed) do not count, up to a
# bound.
SETTLE_SECONDS = 2.0
SETTLE_BOUND_SECONDS = 10.0


def settle_keyboard(app, xwins):
    """Waits until the keyboard rule holds as X reports it, or for SETTLE_SECONDS: the fault of
    the rule then (None when it holds), and the windows as last seen."""
    desktop = app.desktop
    budget = SETTLE_SECONDS
    last = started = time.monotonic()
    while True:
        focus, active, held = desktop.keyboard()
        moving = held or any(not w["override"] and not w["iconic"] and not (w["viewable"] and w["managed"])
                             for w in xwins)
        fault = None if moving else keyboard_rule(app, xwins, focus, active)
        if fault is None and not moving:
            return None, xwins
        now = time.monotonic()
        if not moving:
            budget -= now - last
        last = now
        if budget <= 0 or now - started > SETTLE_BOUND_SECONDS or not app.running():
            return fault, xwins
        time.sleep(0.02)
        xwins = desktop.windows(app.pid)


def user_minimisable(w):
    """Whether a window of the application stays minimised when the user minimises it: a
    window with a title bar (the alarm clock; a prompt comes back, see check), or the start
    screen, the application's entry in the task list, which comes back from there. Any other
    screen comes straight back. The alarm clock is named too: a minimised window's frame may be
    read as its client area (KWin)."""
    return w["frame"] != w["rect"] or w["role"] in ("Form1", "AlarmForm")


def minimised_by_user(app, w):
    """Whether w is minimised because the user asked for it, as it may stay."""
    return w["iconic"] and w["id"] in app.minimised and user_minimisable(w)


def keyboard_rule(app, xwins, focus, active):
    """The keyboard rule as X shows it, a Fault when it does not hold: the top-most shown
    window of the application is its top-most screen, or an open prompt or message box above
    everything else of it that is transient for that screen (a shown window with a role that
    is no prompt); that window has the keyboard, both as the window manager names it active
    (_NET_ACTIVE_WINDOW) and as X has the input focus.

    The runtime raises and activates the screen it holds active, so once the window manager
    has settled, the X readings show that screen; Qt's own active window, which the
    accessibility bus shows as ACTIVE, is checked against them afterwards (settle_qt_active).

    Not a fault: no window of the application shown (the check "nothing shown" has it); the
    keyboard on no window of the application when the user's last step sent it away, that is a
    click where no window of the application was, or a minimise that left a window of the
    application minimised (the alarm clock can really be minimised; a title-less screen comes
    straight back, and then the rule holds again); nor is any screen the user minimised that
    stays so (user_minimisable), the others have to come back."""
    desktop = app.desktop
    shown = [w for w in xwins if not w["override"] and w["viewable"] and not w["iconic"]]
    if not shown:
        return None
    by_id = {w["id"]: w for w in xwins}

    def name(wid):
        if not wid:
            return "none"
        if wid in by_id:
            return by_id[wid]["role"] or "a window with no role"
        role = desktop.role_of(wid)
        if role:
            return role + " (not shown)"
        if desktop.owned_by(wid, app.pid) or not desktop.viewable(wid):
            return "a hidden window with no role"  # Qt's client leader, for one
        return "another client's window"

    top = shown[-1]
    prompts = [w for w in shown if w["role"] in PROMPT_ROLES]
    screens = [w for w in shown if w["role"] not in PROMPT_ROLES]
    where = "top-most %s; keyboard on %s, active %s" % (
        " < ".join(name(w["id"]) for w in shown), name(focus), name(active))
    for w in xwins:
        if w["iconic"] and not user_minimisable(w) and w["role"] not in PROMPT_ROLES:
            return Fault("keyboard", "the title-less screen %s stays minimised (%s)" % (w["role"], where),
                         "keyboard: %s stays minimised" % w["role"])
    if prompts and top["role"] not in PROMPT_ROLES:
        return Fault("keyboard", "the screen %s is above the open %s (%s)" % (top["role"], prompts[-1]["role"], where),
                     "keyboard: %s above the open %s" % (top["role"], prompts[-1]["role"]))
    if top["role"] in PROMPT_ROLES:
        owner = by_id.get(top["transient_for"])
        if owner is None or owner not in screens or not owner["role"]:
            what = name(top["transient_for"])
            return Fault("keyboard", "the %s is transient for %s (%s)" % (top["role"], what, where),
                         "keyboard: %s transient for %s" % (top["role"], what))
        # The alarm's warning may come up while a prompt is open: below the prompt.
        above = [w for w in screens[screens.index(owner) + 1:] if w["role"] != "Form52"]
        if above:
            return Fault("keyboard", "the screen %s is above the screen %s of the open %s (%s)"
                         % (above[-1]["role"], owner["role"], top["role"], where),
                         "keyboard: %s above the %s's screen" % (above[-1]["role"], top["role"]))
    if focus == top["id"] and active == top["id"]:
        return None
    if (app.keyboard_away and not desktop.owned_by(focus, app.pid)
            and (not desktop.owned_by(active, app.pid) or active not in by_id)):
        if app.keyboard_away == "click" or any(w["iconic"] and user_minimisable(w) for w in xwins):
            return None
    if not desktop.owned_by(focus, app.pid) and any(minimised_by_user(app, w) for w in xwins):
        return None
    # One signature whatever screen is on top: the fault is where the keyboard went.
    if top["role"] in PROMPT_ROLES and focus == top["transient_for"] and active in (focus, top["id"]):
        return Fault("keyboard", "the keyboard is on the screen below its open %s (%s)" % (top["role"], where),
                     "keyboard: on the screen below its open %s" % top["role"])
    return Fault("keyboard", "the keyboard is not on the top-most window %s (%s)" % (top["role"], where),
                 "keyboard: on %s, active %s, not the top-most %s"
                 % (name(focus), name(active), top["role"] if top["role"] in PROMPT_ROLES else "screen"))


def check(app, seen, rss_limit, known=frozenset(), noted=None):
    """The checks of one step: "ended" when the application ended well, else None; raises the
    first fault whose signature is not among the known ones, and adds those to `noted`."""
    if seen is None:
        code = app.proc.wait()
        if code == 0:
            return "ended"
        raise ended_badly(code)
    faults = []
    shown = [w for w in seen["x"] if w["viewable"] and not w["iconic"]]
    iconic = [w for w in seen["x"] if w["iconic"]]
    # The user may minimise the last shown screen when it is the start screen or the alarm clock.
    if not shown and not (iconic and all(minimised_by_user(app, w) for w in iconic)):
        faults.append(Fault("hidden", "no window of the application is shown: %s" % describe_windows(seen["x"]),
                            "nothing shown"))
    for w in seen["x"]:
        if w["modal"] and not (w["viewable"] and not w["iconic"]):
            faults.append(Fault("stuck", "a modal window waits unseen: %s" % describe_windows([w]),
                                "stuck: modal window %s" % ("minimised" if w["iconic"] else "unmapped")))
    for a in seen["a11y"]:
        if a["modal"] and not a["showing"]:
            faults.append(Fault("stuck", "the modal window \"%s\" is not shown" % a["name"],
                                "stuck: modal window not shown"))
    for f in seen["focused"]:
        if not f["shown"]:
            what = "%s \"%s\" of \"%s\"" % (f["role"], f["name"], f["window"])
            faults.append(Fault("focus", "the keyboard focus is on a hidden control: " + what, "hidden focus: " + what))
    if seen.get("keyboard") is not None:
        faults.append(seen["keyboard"])
    rss = app.rss_mb()
    if rss > rss_limit:
        faults.append(Fault("memory", "VmRSS %.0f MB over %d MB" % (rss, rss_limit), "memory over %d MB" % rss_limit))
    for f in faults:
        if f.signature not in known:
            raise f
        if noted is not None:
            noted.add(f.signature)
    return None


def describe_windows(xwins):
    state = lambda w: "minimised" if w["iconic"] else "shown" if w["viewable"] else "unmapped"  # noqa: E731
    return ", ".join("\"%s\" %s" % (w["title"], state(w)) for w in xwins) or "none"


# ---- the careless user ---------------------------------------------------------------------

KEYS = (["Tab"] * 6 + ["shift+Tab", "Return", "Return", "Escape", "space", "space", "Up", "Down", "Left", "Right",
         "BackSpace", "Delete", "Home", "End", "comma", "minus", "period"]
        + [str(d) for d in range(10)] + list("asnxSN"))
ANSWER_CHARS = "0123456789,,,,---.. abcxyzABCXYZ+/:;'()=*_"


def answer(rng):
    """A typed answer of some shape, of the characters that the keyboard has."""
    shape = rng.randrange(16)
    digits = lambda n: "".join(rng.choice("0123456789") for _ in range(n))  # noqa: E731
    if shape == 0:
        return ""
    if shape == 1:
        return " " * rng.randrange(1, 6)
    if shape == 2:
        return digits(rng.randrange(1, 5))
    if shape == 3:
        return "%s,%s,%s" % (digits(rng.randrange(1, 3)), digits(rng.randrange(1, 3)), digits(rng.randrange(1, 5)))
    if shape == 4:
        return "-" + digits(rng.randrange(1, 6))
    if shape == 5:
        return rng.choice(["1e308", "9e999", "-1e308", "1e-320", "99999999999999999999", "0,0000000001", "4.9e-324",
                           "2147483648", "-2147483649", "65536", "32768", "-32769"])
    if shape == 6:
        return "," * rng.randrange(1, 40)
    if shape == 7:
        return ",".join(digits(rng.randrange(0, 3)) for _ in range(rng.randrange(2, 30)))
    if shape == 8:
        return "".join(rng.choice(ANSWER_CHARS) for _ in range(rng.randrange(50, 400)))
    if shape == 9:
        return "".join(rng.choice("abcdefghijklmnopqrstuvwxyz ") for _ in range(rng.randrange(1, 20)))
    if shape == 10:
        return "--" + digits(2) + ",-" + digits(2)
    if shape == 11:
        return digits(1) + " , " + digits(2) + " ,  " + digits(4)
    if shape == 12:
        return "0"
    if shape == 13:
        return rng.choice(["-0", "00", "0,0", "-1", "1,", ",1", "1.5", "1,5", "12:30", "25,13,2000", "31,2,1900",
                           "29,2,2000", "15,10,1582", "4,10,1582", "1,1,1", "1,1,99999"])
    if shape == 14:
        return digits(rng.randrange(20, 80))
    return "".join(rng.choice(ANSWER_CHARS) for _ in range(rng.randrange(1, 12)))


def point_in(rng, rect, margin=2):
    x, y, w, h = rect
    mx, my = min(margin, w // 2), min(margin, h // 2)
    return rng.randint(x + mx, x + max(mx, w - 1 - mx)), rng.randint(y + my, y + max(my, h - 1 - my))


def choose(rng, seen, clicks, enders):
    """One step, as a script line, from what is on the desktop. clicks counts the clicks on
    each control, and names the last one clicked; enders holds the controls that ended the
    application."""
    clicks["last"] = None
    shown = [w for w in seen["x"] if w["viewable"] and not w["iconic"]]
    controls = [c for a in seen["a11y"] for c in a["controls"]]
    prompt = any(a["modal"] for a in seen["a11y"]) or any(w["modal"] for w in shown)
    focus_text = any(f["text"] and f["shown"] for f in seen["focused"])
    # The windows with a title bar (the alarm clock, and the prompts), minimised and restored
    # by their titles.
    titled = [w for w in seen["x"] if w["frame"] != w["rect"] and w["title"]]
    iconic = [w for w in titled if w["iconic"]]
    r = rng.random()
    if iconic and r < 0.15:
        return "restore %s" % json.dumps(rng.choice(iconic)["title"], ensure_ascii=False)
    # The start screen minimised comes back from the task list, as the only thing to do when
    # nothing else is shown.
    bare_iconic = [w for w in seen["x"] if w["iconic"] and w["frame"] == w["rect"] and w["role"]]
    if bare_iconic and (r < 0.15 or not shown):
        return "restore role:%s" % rng.choice(bare_iconic)["role"]
    if titled and len(iconic) < len(titled) and r > 0.985:
        window = rng.choice([w for w in titled if not w["iconic"]])
        return "minimize %s" % json.dumps(window["title"], ensure_ascii=False)
    # Now and then a title-less screen minimised as a task bar or a key of the window manager
    # does it (the top-most one of its title: a title names no single screen).
    if r < 0.005:
        bare = [w for w in shown if w["frame"] == w["rect"] and not w["override"] and w["role"]]
        if bare:
            return "minimize role:%s" % rng.choice(bare)["role"]
    r = rng.random()
    if (prompt or focus_text) and r < 0.35:
        return "type %s" % json.dumps(answer(rng))
    if prompt and r < 0.5:
        return "key " + rng.choice(["Return", "Return", "Escape", "Tab", "space"])
    r = rng.random()
    if r < 0.22:
        return "key " + rng.choice(KEYS)
    if r < 0.25 and focus_text:
        return "type %s" % json.dumps(answer(rng))
    if r < 0.33 or not controls:
        # A plain spot of a shown window, its frame included.
        w = rng.choice(shown) if shown else None
        if w is None:
            return "key Tab"
        fx, fy, fw, fh = w["frame"]
        top = w["rect"][1] - fy
        if top > 4 and rng.random() < 0.2:
            # The title of a title bar: its buttons are the window manager's business (a
            # close of a busy window would have it offer to kill the application).
            x, y = point_in(rng, (fx + fw // 4, fy + 2, max(1, fw // 3), top - 4), 0)
        else:
            x, y = point_in(rng, w["rect"], 0)
        return "click %d %d  # \"%s\"" % (x, y, w["title"])
    # A control: those that take the focus (they act) first, those least clicked first.
    # A control is known by its window and its place in it, not by where it stands, so that a
    # seed makes the same choices again while the start screen's titles drift.
    weights, keys = [], []
    for a in seen["a11y"]:
        for i, c in enumerate(a["controls"]):
            key = (a["name"], i, c["role"])
            weight = 6.0 if c["focusable"] else 1.0
            # The active window is on top; the others may lie under it.
            if a["active"]:
                weight *= 4
            # Controls that ended the application once (the many "Salir") seldom again, so
            # that sessions go deep.
            if key in enders:
                weight *= 0.03
            weights.append(weight / (1 + clicks.get(key, 0)))
            keys.append(key)
    chosen = rng.choices(range(len(controls)), weights)[0]
    c = controls[chosen]
    clicks[keys[chosen]] = clicks.get(keys[chosen], 0) + 1
    clicks["last"] = keys[chosen]
    x, y = point_in(rng, c["rect"])
    what = "dclick" if rng.random() < 0.05 else "click"
    try:
        name = " ".join((c["object"].get_name() or "").split())
    except GLib.Error:
        name = "?"
    return "%s %d %d  # %s \"%s\"" % (what, x, y, role_name(c["role"]), name[:40])


# ---- campaign, replay, reduction -----------------------------------------------------------

class Runner:
    def __init__(self, args):
        self.args = args
        self.desktop = None
        self.tmp = tempfile.mkdtemp(prefix="xmonkey-log-")
        self.log_path = os.path.join(self.tmp, "app.log")
        self.log = None
        self.unregistered = 0  # starts that did not come onto the accessibility bus

    def close(self):
        if self.log:
            self.log.close()
        if self.desktop is not None:
            self.desktop.close()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def new_app(self, wm):
        """A fresh application under the window manager wm (a new X server when the last one
        ran another), its output in log_path."""
        if self.log:
            self.log.close()
        self.log = open(self.log_path, "wb")
        if self.desktop is None or self.desktop.wm_name != wm:
            if self.desktop is not None:
                self.desktop.close()
                self.desktop = None
            self.desktop = Desktop(self.args.width, self.args.height, wm)
        # The pointer rests in a corner, so that nothing starts under it.
        from Xlib.ext import xtest
        xtest.fake_input(self.desktop.dpy, self.desktop.X.MotionNotify, x=0, y=0)
        self.desktop.dpy.sync()
        # Should an application not come onto the accessibility bus, another start is the
        # remedy (the summary counts them), and a third failure a fault.
        for attempt in range(3):
            try:
                return App(self.args.app, self.desktop, self.log)
            except Fault as f:
                if f.kind != "unregistered" or attempt == 2:
                    raise
                print("xmonkey: %s; starting it again" % f.detail, file=sys.stderr, flush=True)
                self.unregistered += 1

    def replay(self, lines, known=frozenset(), wm=None):
        """Runs the lines on a fresh application under the manager that they name (wm when
        given): the first fault they show whose signature is not among the known ones, or
        None."""
        app = None
        try:
            app = self.new_app(wm or script_wm(lines))
            if check(app, observe(app), self.args.rss_mb, known) == "ended":
                return None
            for line in lines:
                if parse_line(line) is None or parse_line(line)[0] in ("start", "wm"):
                    continue
                perform(line, app)
                seen = observe(app)
                if self.args.trace:
                    trace(app, line, seen)
                if check(app, seen, self.args.rss_mb, known) == "ended":
                    return None
            return None
        except Fault as f:
            return f
        finally:
            if app is not None:
                app.stop()


def trace(app, line, seen):
    """One line on stderr of what X shows after a replayed step: the application's shown
    windows bottom to top, and where the keyboard is."""
    if seen is None:
        print("%s -> ended" % line, file=sys.stderr)
        return
    shown = [w for w in seen["x"] if w["viewable"] and not w["iconic"]]
    focus, active, _ = app.desktop.keyboard()
    roles = {w["id"]: w["role"] or w["title"] for w in seen["x"]}
    order = " < ".join("%s%s" % (w["role"] or w["title"], tuple(w["rect"])) for w in shown)
    print("%s -> %s; keyboard on %s, active %s" % (line, order, roles.get(focus, focus), roles.get(active, active)),
          file=sys.stderr)


def script_wm(lines):
    """The window manager that a script ran under: its "wm NAME" line, else openbox."""
    for line in lines:
        parsed = parse_line(line)
        if parsed is not None and parsed[0] == "wm":
            if parsed[1] not in WINDOW_MANAGERS:
                raise ValueError("unknown window manager: " + line)
            return parsed[1]
    return DEFAULT_WM


def read_script(path):
    header, lines = [], []
    with open(path) as f:
        for raw in f:
            line = raw.rstrip("\n")
            if not lines and line.startswith("#"):
                header.append(line)
            elif line.strip() and not line.startswith("#"):
                lines.append(line)
    return header, lines


def write_script(path, header, lines):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w") as f:
        for h in header:
            f.write(h + "\n")
        f.write("start\n")
        wm = script_wm(lines)
        if wm != DEFAULT_WM:
            f.write("wm %s\n" % wm)
        for line in lines:
            if parse_line(line) and parse_line(line)[0] not in ("start", "wm"):
                f.write(line + "\n")


def ddmin(lines, fails):
    """Delta debugging: a subsequence of lines that still fails, from which no single line can
    be removed."""
    if fails([]):
        return []
    n = 2
    while len(lines) >= 2:
        size = -(-len(lines) // n)
        chunks = [lines[i:i + size] for i in range(0, len(lines), size)]
        reduced = None
        for chunk in chunks:
            if len(chunks) > 2 and fails(chunk):
                reduced, n = chunk, 2
                break
        if reduced is None:
            for i in range(len(chunks)):
                rest = [line for j, c in enumerate(chunks) if j != i for line in c]
                if fails(rest):
                    reduced, n = rest, max(n - 1, 2)
                    break
        if reduced is not None:
            lines = reduced
        elif size == 1:
            break
        else:
            n = min(len(lines), n * 2)
    return lines


class AllBut:
    """Every signature but one: a reduction looks for its fault only, past any other."""

    def __init__(self, signature):
        self.signature = signature

    def __contains__(self, signature):
        return signature != self.signature


def reduce_script(runner, header, lines, signature=None, out=None, known=frozenset(), wm=None):
    wm = wm or script_wm(lines)
    first = runner.replay(lines, AllBut(signature) if signature else known, wm)
    if first is None or (signature and first.signature != signature):
        print("xmonkey: the script does not show its fault again (%s)"
              % ("it runs clean" if first is None else first.signature), file=sys.stderr)
        return None
    signature = first.signature
    tries = [0]

    def fails(candidate):
        tries[0] += 1
        f = runner.replay(candidate, AllBut(signature), wm)
        return f is not None and f.signature == signature

    actions = [line for line in lines if parse_line(line) and parse_line(line)[0] not in ("start", "wm")]
    kept = ddmin(actions, fails)
    header = [h for h in header if not h.startswith("# signature: ")] + ["# signature: " + signature]
    if out:
        write_script(out, header, ["wm " + wm] + kept)
    print("xmonkey: %d actions reduced to %d in %d tries%s" % (len(actions), len(kept), tries[0],
                                                             ": " + out if out else ""), file=sys.stderr)
    return kept


def known_signatures(dirs):
    known = set()
    for d in dirs or []:
        if not os.path.isdir(d):
            continue
        for name in sorted(os.listdir(d)):
            if name.endswith(".txt"):
                for h in read_script(os.path.join(d, name))[0]:
                    if h.startswith("# signature: "):
                        known.add(h[len("# signature: "):])
    return known


def campaign(runner, args):
    rng = random.Random(args.seed)
    known = known_signatures(args.known)
    journal = open(args.journal, "w") if args.journal else None
    steps = sessions = ended = 0
    faults, known_seen, fault_files = {}, {}, []
    started = time.monotonic()
    clicks, enders = {}, set()
    windows_seen = set()

    def out_of_time():
        return ((args.steps and steps >= args.steps)
                or (args.seconds and time.monotonic() - started >= args.seconds))

    # Each fresh application under the next window manager in turn, or the one pinned.
    managers = [args.wm] if args.wm else list(WINDOW_MANAGERS)
    by_wm = {wm: [0, 0] for wm in managers}  # steps, sessions
    fault_wms = {}

    while not out_of_time():
        sessions += 1
        wm = managers[(sessions - 1) % len(managers)]
        by_wm[wm][1] += 1
        lines = ["start", "wm " + wm]
        if journal:
            journal.write("start  # session %d\nwm %s\n" % (sessions, wm))
            journal.flush()
        app = None
        reported = set()
        try:
            app = runner.new_app(wm)
            seen = observe(app)
            if check(app, seen, args.rss_mb, known, reported) == "ended":
                ended += 1
                continue
            session_steps = 0
            while not out_of_time() and session_steps < args.session_steps:
                line = choose(rng, seen, clicks, enders)
                lines.append(line)
                if journal:
                    journal.write(line + "\n")
                    journal.flush()
                perform(line, app)
                steps += 1
                by_wm[wm][0] += 1
                session_steps += 1
                if args.progress and steps % 200 == 0:
                    print("xmonkey: %d steps, %d sessions, %d faults" % (steps, sessions, len(faults)),
                          file=sys.stderr, flush=True)
                seen = observe(app)
                if seen is not None:
                    windows_seen.update(a["name"] for a in seen["a11y"] if a["showing"])
                # A known fault (found before, not mended yet) is counted once a session, and
                # the session goes on.
                if check(app, seen, args.rss_mb, known, reported) == "ended":
                    ended += 1
                    if clicks["last"]:
                        enders.add(clicks["last"])
                    break
        except Fault as f:
            if f.signature in known:
                reported.add(f.signature)
                continue
            first = f.signature not in faults
            faults[f.signature] = faults.get(f.signature, 0) + 1
            fault_wms.setdefault(f.signature, {})
            fault_wms[f.signature][wm] = fault_wms[f.signature].get(wm, 0) + 1
            print("xmonkey: FAULT after %d steps of session %d under %s: %s" % (len(lines) - 2, sessions, wm, f.detail),
                  flush=True)
            if first and args.faults:
                path = os.path.join(args.faults, "fault-%d.txt" % (len(fault_files) + 1))
                header = ["# fault: " + f.detail,
                          "# found by xmonkey, seed %d, session %d under %s, %d steps"
                          % (args.seed, sessions, wm, len(lines) - 2),
                          "# signature: " + f.signature]
                write_script(path, header, lines[1:])
                fault_files.append(path)
                # What the application said, a sanitizer's report for one.
                shutil.copyfile(runner.log_path, path[:-4] + ".log")
        finally:
            for signature in reported:
                known_seen[signature] = known_seen.get(signature, 0) + 1
            if app is not None:
                app.stop()
    if journal:
        journal.close()
    seconds = time.monotonic() - started
    print("xmonkey: seed %d, %d steps in %d sessions (%d ended by the application), %.0f s, %.1f steps/s; %s"
          % (args.seed, steps, sessions, ended, seconds, steps / seconds if seconds else 0,
             ", ".join("%s %d steps in %d sessions" % (wm, n, k) for wm, (n, k) in by_wm.items())))
    if runner.unregistered:
        print("xmonkey: %d starts did not come onto the accessibility bus and were made again" % runner.unregistered)
    print("xmonkey: %d windows seen: %s" % (len(windows_seen), ", ".join("\"%s\"" % n for n in sorted(windows_seen))))
    for signature, times in sorted(known_seen.items()):
        print("xmonkey: known fault %s (%d sessions)" % (signature, times))
    for signature, times in sorted(faults.items()):
        print("xmonkey: FAULT %s (%d times: %s)" % (signature, times, ", ".join(
            "%s %d" % item for item in sorted(fault_wms[signature].items()))))
    if args.reduce_into:
        for i, path in enumerate(fault_files):
            header, lines = read_script(path)
            reduce_script(runner, header, lines, out=os.path.join(args.reduce_into, "reduced-%d.txt" % (i + 1)),
                          known=known)
    print("xmonkey: %d faults" % len(faults), flush=True)
    return 1 if faults else 0


def main():
    p = argparse.ArgumentParser(description="The monkey on the real desktop.")
    p.add_argument("--app", default=os.environ.get("TABULON_APP", "tabulon"))
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--steps", type=int, default=0)
    p.add_argument("--seconds", type=float, default=0)
    p.add_argument("--session-steps", type=int, default=300)
    p.add_argument("--faults")
    p.add_argument("--reduce-into")
    p.add_argument("--known", action="append")
    p.add_argument("--journal")
    p.add_argument("--rss-mb", type=int, default=500)
    p.add_argument("--wm", choices=list(WINDOW_MANAGERS))
    p.add_argument("--width", type=int, default=1024)
    p.add_argument("--height", type=int, default=768)
    p.add_argument("--no-progress", dest="progress", action="store_false")
    p.add_argument("--replay")
    p.add_argument("--trace", action="store_true")
    p.add_argument("--reduce")
    p.add_argument("--out")
    args = p.parse_args()
    if not args.replay and not args.reduce and not args.steps and not args.seconds:
        p.error("give --steps or --seconds (or --replay, --reduce)")
    app = shutil.which(args.app) or args.app
    if not os.access(app, os.X_OK):
        p.error("no application at " + args.app)
    args.app = os.path.abspath(app)
    for name in ("faults", "reduce_into", "journal", "replay", "reduce", "out"):
        if getattr(args, name):
            setattr(args, name, os.path.abspath(getattr(args, name)))
    args.known = [os.path.abspath(k) for k in args.known or []]

    # Stopped from outside (a test's time limit, a soak's end), it still takes its buses, X
    # server, window manager and application down with it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    bus = OwnBus()
    runner = None
    try:
        runner = Runner(args)
        if args.replay:
            _, lines = read_script(args.replay)
            f = runner.replay(lines, known_signatures(args.known), args.wm)
            if f is None:
                return 0
            print(json.dumps({"fault": f.kind, "signature": f.signature, "detail": f.detail}, ensure_ascii=False))
            return 3
        if args.reduce:
            header, lines = read_script(args.reduce)
            signature = next((h[len("# signature: "):] for h in header if h.startswith("# signature: ")), None)
            kept = reduce_script(runner, header, lines, signature, args.out or args.reduce + ".reduced", wm=args.wm)
            return 0 if kept is not None else 1
        return campaign(runner, args)
    finally:
        if runner is not None:
            runner.close()
        bus.close()


if __name__ == "__main__":
    sys.exit(main())
