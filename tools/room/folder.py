"""A room is a folder, rooms/NAME/ (rooms/README.md): a Python package whose modules are
its level data and its model. The content tools take a Room and read everything of the
room through it; what they write goes where the game reads it."""
import importlib
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ROOMS = os.path.join(ROOT, "rooms")
NAME = re.compile(r"^[a-z][a-z0-9_]*$")   # a package name, and the scene's name


class RoomError(Exception):
    """One line naming the room and what is wrong with its folder."""


class Room:
    def __init__(self, name):
        if not isinstance(name, str) or not NAME.match(name):
            raise RoomError("room %r: a room's name is lower-case letters, digits and _ (rooms/NAME/)" % (name,))
        self.name = name
        self.folder = os.path.join(ROOMS, name)
        if not os.path.isfile(os.path.join(self.folder, "__init__.py")):
            raise RoomError("room %s: no folder rooms/%s/ with an __init__.py" % (name, name))
        self.package = "rooms." + name
        self._modules = {}
        # What the game reads: the scene and the files beside it, by the room's name.
        scenes = os.path.join(ROOT, "assets", "scenes")
        self.scene_file = os.path.join(scenes, name + ".json")
        self.rules_file = os.path.join(scenes, name + ".rules.json")
        self.hints_file = os.path.join(scenes, name + ".hints.json")
        self.narration_file = os.path.join(ROOT, "assets", "narration", name + ".json")
        # What the build measures and proves, kept with the room's sources.
        self.drawn_file = self.path("drawn.json")
        self.places_file = self.path("places.json")
        self.hint_texts = self.path("hints.json")

    def path(self, *parts):
        return os.path.join(self.folder, *parts)

    def rel(self, path):
        return os.path.relpath(path, ROOT).replace(os.sep, "/")

    def module(self, part):
        """rooms/NAME/PART.py (or a sub-package such as model), imported once."""
        if part not in self._modules:
            try:
                self._modules[part] = importlib.import_module("%s.%s" % (self.package, part))
            except ModuleNotFoundError as e:
                if e.name != "%s.%s" % (self.package, part):
                    raise
                raise RoomError("room %s: rooms/%s/ has no %s.py" % (self.name, self.name, part.replace(".", "/")))
        return self._modules[part]

    def __getattr__(self, part):
        # room.views, room.items, room.locks, …: the room's modules by name.
        if part.startswith("_"):
            raise AttributeError(part)
        return self.module(part)

    @property
    def info(self):
        """The package itself (rooms/NAME/__init__.py): the room's own settings."""
        return importlib.import_module(self.package)

    @property
    def shipped(self):
        """Whether the web site carries the room: a room made to prove the tools says SHIPPED = False,
        and then weighs nothing in what a phone downloads."""
        return getattr(self.info, "SHIPPED", True)

    def outputs(self):
        """What the room's build puts under assets/, relative to it: its pictures' folder (when its
        names have one of their own) and its scene files."""
        out = ["art/" + self.pictures] if self.pictures else []
        return out + [os.path.relpath(p, os.path.join(ROOT, "assets")).replace(os.sep, "/")
                      for p in (self.scene_file, self.rules_file, self.hints_file, self.narration_file)]

    @property
    def pictures(self):
        """What the room's picture names begin with under assets/art/: NAME/ unless the room says."""
        return getattr(self.info, "PICTURES", self.name + "/")

    def drawn(self):
        """What the picture build measured on the model (drawn.json), read once."""
        if "#drawn" not in self._modules:
            try:
                with open(self.drawn_file, encoding="utf-8") as f:
                    self._modules["#drawn"] = json.load(f)
            except FileNotFoundError:
                # A room never drawn yet: its first picture build measures it.
                self._modules["#drawn"] = {"views": {}, "closeups": {}}
            except (OSError, ValueError) as e:
                raise RoomError("room %s: cannot read %s (%s): build the room's pictures"
                                % (self.name, self.rel(self.drawn_file), e))
        return self._modules["#drawn"]


def names():
    """Every room folder, by name."""
    return sorted(n for n in os.listdir(ROOMS) if NAME.match(n) and os.path.isfile(os.path.join(ROOMS, n, "__init__.py")))


def kept_out():
    """What the rooms kept out of the site put under assets/ (Room.outputs), one path a line."""
    return [path for name in names() if not Room(name).shipped for path in Room(name).outputs()]


if __name__ == "__main__":
    # python3 -m tools.room.folder --kept-out: for the site's build, which is no part of the package.
    import sys
    if sys.argv[1:] != ["--kept-out"]:
        sys.exit("usage: python3 -m tools.room.folder --kept-out")
    for path in kept_out():
        print(path)
