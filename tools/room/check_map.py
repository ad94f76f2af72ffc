"""Checks a room's map before a scene is written from it: every handler has a hotspot, every
view can be reached from a start view and leads somewhere, plain arrows lead only to views
that show no state, and the locks' codes fit their dials. One line per fault.

    python3 -m tools.room.check_map NAME
"""
import sys
from collections import Counter

from .folder import Room, RoomError
from .layout import SLOT_COLUMNS, SLOT_ROWS
from .shows import HandlerViews, qualified


class MapCheck:
    def __init__(self, room):
        self.room = room
        self.views = room.views.VIEWS
        self.closeups = room.items.CLOSEUPS
        self.locks = room.locks
        self.data = room.handler_views
        self.handlers = HandlerViews(room)
        self.view_count = max((v.n for v in self.views), default=0)
        # The pictures the room's own image rules show and hide (Kesi1 …).
        self.kesi = sorted({e.split()[1] for rows in room.rules_images.ROOM_IMAGES.values() for r in rows
                            for e in r["do"] if e.split()[0] in ("show", "hide")}, key=lambda k: int(k[4:]))

    def known(self, call):
        call = qualified(call)
        if call.startswith("Moves.STAGE"):
            digits = call[len("Moves.STAGE"):]
            return len(digits) == 3 and digits.isdigit() and 1 <= int(digits) <= self.view_count
        if call.startswith("Moves."):
            return call[len("Moves."):] in self.handlers.moves
        return call in self.handlers.other

    @staticmethod
    def plain_links(v):
        links = [t for t in (v.left, v.right, v.back) if t]
        links += [int(s.calls[0][5:]) for s in v.spots if len(s.calls) == 1 and s.calls[0].startswith("STAGE")]
        return links

    def exits(self, v):
        """Every view a tap in view v can lead to (flags ignored: each case may happen)."""
        out = [t for t in (v.left, v.right, v.back) if t]
        for s in v.spots:
            for c in s.calls:
                out += self.handlers.shows(c)
        out += [lock.opens for lock in self.locks.LOCKS if lock.view == v.n and lock.opens]
        return out

    def check_views(self, out):
        numbers = Counter(v.n for v in self.views)
        missing = [n for n in range(1, self.view_count + 1) if n not in numbers]
        if missing:
            out.append("views missing: %s" % missing)
        out += ["view %d is described %d times" % (n, k) for n, k in numbers.items() if k > 1]
        for v in self.views:
            if not self.plain_links(v):
                out.append("view %d: no arrow or walking hotspot leads away" % v.n)
            labels = Counter(s.label for s in v.spots)
            out += ["view %d: two hotspots labelled '%s'" % (v.n, l) for l, k in labels.items() if k > 1]
            for t in self.plain_links(v):
                if t not in self.data.BUTTON_ONLY and t not in self.data.PASSAGE_VIEWS:
                    out.append("view %d: a plain arrow leads to view %d, which shows a state; "
                               "only its handler may lead there" % (v.n, t))
            for s in v.spots:
                out += ["view %d, hotspot '%s': unknown handler '%s'" % (v.n, s.label, c)
                        for c in s.calls if not self.known(c)]
            for p in v.pics:
                if p.covers and p.covers not in labels:
                    out.append("view %d: %s covers '%s', which is no hotspot of the view" % (v.n, p.name, p.covers))

    def check_shown_views(self, out):
        shown = list(self.handlers.moves.values()) + list(self.handlers.other.values())
        by_handler = {n for h in shown for n in h}
        both = self.data.BUTTON_ONLY & by_handler
        if both:
            out.append("views both button-only and shown by a handler: %s" % sorted(both))
        neither = set(range(1, self.view_count + 1)) - self.data.BUTTON_ONLY - by_handler - set(self.data.START_VIEWS)
        if neither:
            out.append("views neither button-only nor shown by a handler: %s" % sorted(neither))

    def check_bindings(self, out):
        bound = Counter(qualified(c) for v in self.views for s in v.spots for c in s.calls)
        bound.update(qualified(c) for _, _, spots in self.closeups for s in spots for c in s.calls)
        bound.update("%s.AnswerButton" % self.locks.lock_type(lock.number) for lock in self.locks.LOCKS)
        out += ["no hotspot calls %s" % c for c in self.handlers.required_calls() if not bound[c]]
        for _, _, spots in self.closeups:
            for s in spots:
                out += ["close-up hotspot '%s': unknown handler '%s'" % (s.label, c)
                        for c in s.calls if not self.known(c)]

    def check_reachable(self, out):
        by_number = {v.n: v for v in self.views}
        seen, todo = set(self.data.START_VIEWS), list(self.data.START_VIEWS)
        while todo:
            v = by_number.get(todo.pop())
            for t in self.exits(v) if v else []:
                if t not in seen:
                    seen.add(t)
                    todo.append(t)
        unreached = sorted(set(by_number) - seen)
        if unreached:
            out.append("views no tap leads to: %s" % unreached)

    def check_pictures(self, out):
        names = Counter(p.name for v in self.views for p in v.pics)
        names.update(obj for _, _, parts in self.room.animations.ANIMATIONS for _, obj, _ in parts)
        out += ["picture %s is laid on %d views" % (n, k) for n, k in names.items() if k > 1]
        out += ["%s lies on no view" % k for k in self.kesi if k not in names]
        out += ["%s is not a picture of the room's rules" % n for n in names
                if n.startswith("Kesi") and n not in self.kesi]

    def check_locks(self, out):
        numbers = {v.n for v in self.views}
        shapes = getattr(self.locks, "DIAL_SHAPES", {})
        for lock in self.locks.LOCKS:
            where = "lock %d" % lock.number
            if lock.number in shapes:
                dials, values = shapes[lock.number]
                if len(lock.code) != dials or lock.values != values:
                    out.append("%s: expected %d dials of %d values" % (where, dials, values))
            if any(not 0 <= d < lock.values for d in lock.code):
                out.append("%s: a code digit lies outside its dial's values" % where)
            if not any(lock.code):
                out.append("%s: an all-zero code would open before any dial is turned" % where)
            if lock.view not in numbers or lock.clue_view not in numbers:
                out.append("%s: its view or its clue's view is missing" % where)
        lever = getattr(self.locks, "LOCK5_VIEW", None)
        if lever is not None and lever not in numbers:
            out.append("lock 5: its view is missing")

    def check_items(self, out):
        pockets = len(SLOT_COLUMNS) * len(SLOT_ROWS)
        if not 1 <= len(self.room.items.ITEM_FORMS) <= pockets:
            out.append("items: the bar holds 1 to %d items, the room has %d" % (pockets, len(self.room.items.ITEM_FORMS)))
        if sorted(self.room.items.ITEM_FORMS) != list(range(1, len(self.room.items.ITEM_FORMS) + 1)):
            out.append("items: numbered 1 to %d without a gap" % len(self.room.items.ITEM_FORMS))

    def problems(self):
        out = []
        for check in (self.check_items, self.check_views, self.check_shown_views, self.check_bindings, self.check_reachable,
                      self.check_pictures, self.check_locks):
            check(out)
        return out


def problems(room):
    return MapCheck(room).problems()


def main(argv=None):
    args = sys.argv[1:] if argv is None else argv
    if len(args) != 1:
        print("usage: python3 -m tools.room.check_map NAME", file=sys.stderr)
        return 2
    try:
        room = Room(args[0])
        found = problems(room)
    except RoomError as e:
        print(e, file=sys.stderr)
        return 1
    for p in found:
        print(p)
    if not found:
        print("room map: %d views, every handler bound, every view reachable" % len(room.views.VIEWS))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
