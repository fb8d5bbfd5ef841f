"""Stand-ins for the desktop's file manager (org.freedesktop.FileManager1) and
the portal's OpenURI on the session bus, for the walks. Every call is written
as one JSON line to the journal given as the only argument; the process prints
"ready" once both names are owned."""

import json
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


class Journal:
    def __init__(self, path):
        self.path = path

    def write(self, **entry):
        with open(self.path, "a", encoding="utf-8") as out:
            out.write(json.dumps(entry) + "\n")


class FileManager(dbus.service.Object):
    def __init__(self, bus, journal):
        super().__init__(bus, "/org/freedesktop/FileManager1")
        self.journal = journal

    @dbus.service.method("org.freedesktop.FileManager1", in_signature="ass", out_signature="")
    def ShowItems(self, uris, startup_id):
        self.journal.write(method="ShowItems", uris=[str(u) for u in uris],
                           startup_id=str(startup_id))


class Portal(dbus.service.Object):
    def __init__(self, bus, journal):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.journal = journal

    @dbus.service.method("org.freedesktop.portal.OpenURI", in_signature="sha{sv}",
                         out_signature="o")
    def OpenFile(self, parent_window, fd, options):
        descriptor = fd.take()
        path = os.readlink(f"/proc/self/fd/{descriptor}")
        os.close(descriptor)
        self.journal.write(method="OpenFile", path=path, ask=bool(options.get("ask", False)))
        return dbus.ObjectPath("/org/freedesktop/portal/desktop/request/1/walk")


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    journal = Journal(sys.argv[1])
    names = [dbus.service.BusName("org.freedesktop.FileManager1", bus),
             dbus.service.BusName("org.freedesktop.portal.Desktop", bus)]
    services = [FileManager(bus, journal), Portal(bus, journal)]
    print("ready", flush=True)
    GLib.MainLoop().run()
    del names, services


if __name__ == "__main__":
    main()
