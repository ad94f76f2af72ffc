#!/usr/bin/env python3
"""Checks the room map before a scene is written from it: every handler has a
hotspot, every view can be reached from a start view and leads somewhere,
plain arrows lead only to views that show no state, and the locks' codes fit
their dials. Prints one line per fault; exit code 1 when there are any."""
import os
import sys
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # keep the source folder clean

from animations import ANIMATIONS  # noqa: E402
from handler_views import (BUTTON_ONLY, MOVES_SHOWS, OTHER_SHOWS, PASSAGE_VIEWS, START_VIEWS,  # noqa: E402
                           qualified, required_calls, shows)
from items import CLOSEUPS  # noqa: E402
from locks import LOCK5_VIEW, LOCKS, lock_type  # noqa: E402
from views import VIEWS  # noqa: E402

VIEW_COUNT = 200
KESI = ["Kesi%d" % n for n in range(1, 25) if n != 6]
DIALS = {1: (12, 2), 2: (4, 10), 3: (3, 10), 4: (3, 6), 6: (3, 10)}   # dials, values per dial


def known(call):
    call = qualified(call)
    if call.startswith("Moves.STAGE"):
        digits = call[len("Moves.STAGE"):]
        return len(digits) == 3 and digits.isdigit() and 1 <= int(digits) <= VIEW_COUNT
    if call.startswith("Moves."):
        return call[len("Moves."):] in MOVES_SHOWS
    return call in OTHER_SHOWS


def plain_links(v):
    links = [t for t in (v.left, v.right, v.back) if t]
    links += [int(s.calls[0][5:]) for s in v.spots if len(s.calls) == 1 and s.calls[0].startswith("STAGE")]
    return links


def exits(v):
    """Every view a tap in view v can lead to (flags ignored: each case may happen)."""
    out = [t for t in (v.left, v.right, v.back) if t]
    for s in v.spots:
        for c in s.calls:
            out += shows(c)
    out += [lock.opens for lock in LOCKS if lock.view == v.n and lock.opens]
    return out


def check_views(out):
    numbers = Counter(v.n for v in VIEWS)
    missing = [n for n in range(1, VIEW_COUNT + 1) if n not in numbers]
    if missing:
        out.append("views missing: %s" % missing)
    out += ["view %d is described %d times" % (n, k) for n, k in numbers.items() if k > 1]
    for v in VIEWS:
        if not plain_links(v):
            out.append("view %d: no arrow or walking hotspot leads away" % v.n)
        labels = Counter(s.label for s in v.spots)
        out += ["view %d: two hotspots labelled '%s'" % (v.n, l) for l, k in labels.items() if k > 1]
        for t in plain_links(v):
            if t not in BUTTON_ONLY and t not in PASSAGE_VIEWS:
                out.append("view %d: a plain arrow leads to view %d, which shows a state; "
                           "only its handler may lead there" % (v.n, t))
        for s in v.spots:
            out += ["view %d, hotspot '%s': unknown handler '%s'" % (v.n, s.label, c) for c in s.calls if not known(c)]
        for p in v.pics:
            if p.covers and p.covers not in labels:
                out.append("view %d: %s covers '%s', which is no hotspot of the view" % (v.n, p.name, p.covers))


def check_shown_views(out):
    by_handler = {n for h in list(MOVES_SHOWS.values()) + list(OTHER_SHOWS.values()) for n in h}
    both = BUTTON_ONLY & by_handler
    if both:
        out.append("views both button-only and shown by a handler: %s" % sorted(both))
    neither = set(range(1, VIEW_COUNT + 1)) - BUTTON_ONLY - by_handler - set(START_VIEWS)
    if neither:
        out.append("views neither button-only nor shown by a handler: %s" % sorted(neither))


def check_bindings(out):
    bound = Counter(qualified(c) for v in VIEWS for s in v.spots for c in s.calls)
    bound.update(qualified(c) for _, _, spots in CLOSEUPS for s in spots for c in s.calls)
    bound.update("%s.AnswerButton" % lock_type(lock.number) for lock in LOCKS)
    out += ["no hotspot calls %s" % c for c in required_calls() if not bound[c]]
    for _, _, spots in CLOSEUPS:
        for s in spots:
            out += ["close-up hotspot '%s': unknown handler '%s'" % (s.label, c) for c in s.calls if not known(c)]


def check_reachable(out):
    by_number = {v.n: v for v in VIEWS}
    seen, todo = set(START_VIEWS), list(START_VIEWS)
    while todo:
        v = by_number.get(todo.pop())
        for t in exits(v) if v else []:
            if t not in seen:
                seen.add(t)
                todo.append(t)
    unreached = sorted(set(by_number) - seen)
    if unreached:
        out.append("views no tap leads to: %s" % unreached)


def check_pictures(out):
    names = Counter(p.name for v in VIEWS for p in v.pics)
    names.update(obj for _, _, parts in ANIMATIONS for _, obj, _ in parts)
    out += ["picture %s is laid on %d views" % (n, k) for n, k in names.items() if k > 1]
    out += ["%s lies on no view" % k for k in KESI if k not in names]
    out += ["%s is not a picture of the room's rules" % n for n in names if n.startswith("Kesi") and n not in KESI]


def check_locks(out):
    numbers = {v.n for v in VIEWS}
    for lock in LOCKS:
        dials, values = DIALS[lock.number]
        where = "lock %d" % lock.number
        if len(lock.code) != dials or lock.values != values:
            out.append("%s: expected %d dials of %d values" % (where, dials, values))
        if any(not 0 <= d < lock.values for d in lock.code):
            out.append("%s: a code digit lies outside its dial's values" % where)
        if not any(lock.code):
            out.append("%s: an all-zero code would open before any dial is turned" % where)
        if lock.view not in numbers or lock.clue_view not in numbers:
            out.append("%s: its view or its clue's view is missing" % where)
    if LOCK5_VIEW not in numbers:
        out.append("lock 5: its view is missing")


def problems():
    out = []
    for check in (check_views, check_shown_views, check_bindings, check_reachable, check_pictures, check_locks):
        check(out)
    return out


def main():
    found = problems()
    for p in found:
        print(p)
    if not found:
        print("room map: %d views, every handler bound, every view reachable" % len(VIEWS))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
