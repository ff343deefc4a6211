#!/usr/bin/env python3
"""Drops files onto the X window at a screen point, as a file manager does:
the X drag-and-drop protocol (XDND) with the paths offered as text/uri-list.

    xdnd_drop.py X Y PATH...      (Unix paths, on $DISPLAY)

Exits 0 once the target has finished the drop, 1 when it refused it or no
window at the point takes drops, 2 on a timeout."""

import sys
import time
import urllib.parse

from Xlib import X, display
from Xlib.protocol import event


def main():
    x, y, paths = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
    d = display.Display()
    root = d.screen().root
    atom = d.intern_atom
    aware, uri_list = atom("XdndAware"), atom("text/uri-list")
    selection, copy = atom("XdndSelection"), atom("XdndActionCopy")
    payload = "".join("file://" + urllib.parse.quote(p) + "\r\n" for p in paths).encode()

    # The outermost window at the point that says it takes drops.
    target, window = None, root
    while target is None:
        prop = window.get_full_property(aware, X.AnyPropertyType)
        if prop is not None and prop.value:
            target, version = window, min(int(prop.value[0]), 5)
            break
        child = window.translate_coords(root, x, y).child
        if not child or getattr(child, "id", 0) == 0:
            break
        window = child
    if target is None:
        return 1

    source = root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
    source.set_selection_owner(selection, X.CurrentTime)

    def send(name, data):
        message = event.ClientMessage(window=target, client_type=atom(name),
                                      data=(32, (data + [0] * 5)[:5]))
        target.send_event(message, event_mask=0)
        d.flush()

    def answer(request):
        # The target asks for the offered paths, at any time after the enter.
        prop = request.property
        if request.target == uri_list:
            request.requestor.change_property(prop, uri_list, 8, payload)
        else:
            prop = X.NONE
        notify = event.SelectionNotify(time=request.time, requestor=request.requestor,
                                       selection=request.selection, target=request.target,
                                       property=prop)
        request.requestor.send_event(notify)
        d.flush()

    def wait_for(name, seconds=10):
        wanted = atom(name)
        end = time.time() + seconds
        while time.time() < end:
            while d.pending_events():
                e = d.next_event()
                if e.type == X.SelectionRequest:
                    answer(e)
                elif e.type == X.ClientMessage and e.client_type == wanted:
                    return e
            time.sleep(0.01)
        return None

    send("XdndEnter", [source.id, version << 24, uri_list])
    send("XdndPosition", [source.id, 0, (x << 16) | y, X.CurrentTime, copy])
    status = wait_for("XdndStatus")
    if status is None:
        return 2
    if not status.data[1][1] & 1:
        send("XdndLeave", [source.id])
        return 1
    send("XdndDrop", [source.id, 0, X.CurrentTime])
    return 0 if wait_for("XdndFinished") is not None else 2


if __name__ == "__main__":
    sys.exit(main())
