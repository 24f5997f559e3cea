# SPDX-License-Identifier: GPL-3.0-or-later
"""A minimal screen reader over AT-SPI, a keyboard, and the checks of a script that plays by ear.

The reader speaks as Orca does for the events it follows: the name of a window that becomes
active, for a dialog its role and the texts of its labels, and its description; the name, role and
description of the object that gets the focus; and the name of a notification that appears (Orca
says its role first). Changes to other objects are not spoken.
"""

import ctypes
import sys
import time

import pyatspi
from gi.repository import GLib


# What the script found wrong; it goes on after each, and fails at its end when there is any.
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f'FAIL: {message}', file=sys.stderr)
    return condition


def pump(seconds):
    """Lets the AT-SPI events of the next seconds arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


class ScreenReader:
    EVENTS = ('window:activate', 'object:state-changed:focused', 'object:state-changed:showing')

    def __init__(self):
        self.spoken = []
        self.focus = None
        for event in self.EVENTS:
            pyatspi.Registry.registerEventListener(self._hear, event)

    def _hear(self, event):
        try:
            source = event.source
            if event.type == 'window:activate':
                self.spoken.append(self._window_words(source))
            elif event.type.startswith('object:state-changed:focused'):
                if event.detail1:
                    self.focus = source
                    words = [source.name, source.getLocalizedRoleName(), source.description]
                    self.spoken.append(' '.join(word for word in words if word))
            elif event.type.startswith('object:state-changed:showing'):
                if event.detail1 and source.getRole() == pyatspi.ROLE_NOTIFICATION:
                    self.spoken.append(source.name)
        except Exception as error:  # an object that went away while its event travelled
            self.spoken.append(f'<unreadable event {event.type}: {error}>')

    @staticmethod
    def _window_words(window):
        words = [window.name]
        if window.getRole() == pyatspi.ROLE_DIALOG:
            labels = pyatspi.findAllDescendants(window, lambda o: o.getRole() == pyatspi.ROLE_LABEL)
            words += [window.getLocalizedRoleName()] + [label.name for label in labels]
        return ' '.join(word for word in words + [window.description] if word)

    def mark(self):
        """The place in what was spoken from which the next wait looks."""
        return len(self.spoken)

    def wait_for(self, predicate, since, timeout=10.0):
        """The first utterance after since that satisfies predicate, or None after timeout."""
        end = time.monotonic() + timeout
        while True:
            for utterance in self.spoken[since:]:
                if predicate(utterance):
                    return utterance
            if time.monotonic() >= end:
                return None
            pump(0.05)


def application(name, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        pump(0.2)
    return None


class Keyboard:
    """Presses keys through the X server's test extension, as a person at the keyboard would."""

    def __init__(self):
        self._x11 = ctypes.CDLL('libX11.so.6')
        self._xtest = ctypes.CDLL('libXtst.so.6')
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self._x11.XStringToKeysym.restype = ctypes.c_ulong
        self._x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x11.XFlush.argtypes = [ctypes.c_void_p]
        self._xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._display = self._x11.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError('cannot open the X display')

    def _key(self, name, down):
        code = self._x11.XKeysymToKeycode(self._display, self._x11.XStringToKeysym(name.encode()))
        self._xtest.XTestFakeKeyEvent(self._display, code, 1 if down else 0, 0)
        self._x11.XFlush(self._display)

    def press(self, *names):
        """Presses the keys in order and lets them go in reverse: press('Alt_L', 'j') is Alt+J."""
        for name in names:
            self._key(name, True)
        for name in reversed(names):
            self._key(name, False)
