#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in the running program, over AT-SPI: every control of a window has a
# name (and on the main window a description); the drawing area is described by the figure, the
# last report line and the vertices.
# Usage: accessibility.py WINDOW_TITLE [--described] [--drawing]
import sys
import time

import pyatspi

CONTROL_ROLES = {
    "push button", "toggle button", "radio button", "check box", "text", "entry", "password text",
    "list", "list box", "table", "tree", "tree table", "spin button", "scroll bar", "slider",
    "combo box", "image", "page tab", "menu item",
}


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name and "figuran" in app.name.lower():
                return app
        time.sleep(0.1)
    sys.exit("FAIL: the program is not on the accessibility bus")


def window(app, title):
    for _ in range(100):
        for w in app:
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    sys.exit("FAIL: no window named %r on the accessibility bus" % title)


def controls(node, found):
    for child in node:
        if child is None:
            continue
        if child.getRoleName() in CONTROL_ROLES and child.getState().contains(pyatspi.STATE_SHOWING):
            found.append(child)
        if child.getRoleName() not in ("list", "table", "list box"):  # items are named by their text
            controls(child, found)
    return found


def main():
    title = sys.argv[1]
    described = "--described" in sys.argv
    drawing = "--drawing" in sys.argv
    w = window(application(), title)
    problems = []
    found = controls(w, [])
    for c in found:
        if not c.name.strip():
            problems.append("a %s has no name" % c.getRoleName())
        elif described and not c.description.strip():
            problems.append("%s %r has no description" % (c.getRoleName(), c.name))
    if drawing:
        areas = [c for c in pyatspi.findAllDescendants(w, lambda n: n is not None and n.name == "描画欄")]
        if not areas:
            problems.append("no drawing area named 描画欄")
        else:
            text = areas[0].description
            if "頂点 A(" not in text:
                problems.append("the drawing area's description %r tells no vertices" % text)
        if not pyatspi.findAllDescendants(w, lambda n: n is not None and n.name == "表示欄"):
            problems.append("no report panel named 表示欄")
    if problems:
        print("FAIL in %s:\n  %s" % (title, "\n  ".join(problems)))
        sys.exit(1)
    print("%s: %d controls, each named%s" % (title, len(found), " and described" if described else ""))


main()
