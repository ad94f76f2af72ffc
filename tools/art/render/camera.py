"""A pinhole camera: where it stands, what it looks at, how wide it sees."""
import math
from dataclasses import dataclass

from . import vec

NEAR = 0.03


@dataclass
class Camera:
    eye: tuple
    target: tuple
    fov: float = 60.0            # vertical field of view, degrees
    size: tuple = (1080, 1080)   # picture size in pixels
    roll: float = 0.0

    def __post_init__(self):
        f = vec.norm(vec.sub(self.target, self.eye))
        up = (0.0, 1.0, 0.0) if abs(f[1]) < 0.999 else (0.0, 0.0, -1.0)
        r = vec.norm(vec.cross(f, up))
        u = vec.cross(r, f)
        if self.roll:
            a = math.radians(self.roll)
            r, u = vec.add(vec.mul(r, math.cos(a)), vec.mul(u, math.sin(a))), \
                vec.sub(vec.mul(u, math.cos(a)), vec.mul(r, math.sin(a)))
        self.forward, self.right, self.up = f, r, u
        self.focal = self.size[1] / 2 / math.tan(math.radians(self.fov) / 2)

    def to_camera(self, p):
        d = vec.sub(p, self.eye)
        return (vec.dot(d, self.right), vec.dot(d, self.up), vec.dot(d, self.forward))

    def project(self, p):
        """World point → (x, y) in picture pixels, y down, and its depth."""
        x, y, z = self.to_camera(p)
        return (self.size[0] / 2 + x / z * self.focal, self.size[1] / 2 - y / z * self.focal), z

    def sees(self, points):
        """False when the polygon lies wholly behind the eye or wholly off one side of the picture."""
        cam = [self.to_camera(p) for p in points]
        w, h, f = self.size[0] / 2, self.size[1] / 2, self.focal
        tests = (lambda x, y, z: z < NEAR, lambda x, y, z: x * f > w * z, lambda x, y, z: -x * f > w * z,
                 lambda x, y, z: y * f > h * z, lambda x, y, z: -y * f > h * z)
        return not any(all(t(*c) for c in cam) for t in tests)


def looking(target, azimuth, elevation, distance, fov=55.0, size=(1080, 1080), lift=0.0):
    """A camera `distance` from `target`, seen from compass bearing `azimuth` (degrees, 0 = from +z,
    90 = from +x) and `elevation` degrees above level."""
    a, e = math.radians(azimuth), math.radians(elevation)
    offset = (math.sin(a) * math.cos(e) * distance, math.sin(e) * distance, math.cos(a) * math.cos(e) * distance)
    t = (target[0], target[1] + lift, target[2])
    return Camera(vec.add(t, offset), t, fov, size)


def framing(lo, hi, azimuth, elevation, fill=0.8, fov=50.0, size=(1080, 1080)):
    """A camera that shows the box lo…hi from the given bearing, filling `fill` of the picture."""
    centre = vec.mul(vec.add(lo, hi), 0.5)
    corners = [(x, y, z) for x in (lo[0], hi[0]) for y in (lo[1], hi[1]) for z in (lo[2], hi[2])]
    distance = max(vec.length(vec.sub(hi, lo)), 0.05)
    for _ in range(40):   # shrink or grow until the corners span `fill` of the picture
        cam = looking(centre, azimuth, elevation, distance, fov, size)
        pts = [cam.project(c)[0] for c in corners]
        if min(cam.to_camera(c)[2] for c in corners) <= NEAR * 2:
            distance *= 1.3
            continue
        span = max(max(p[0] for p in pts) - min(p[0] for p in pts), max(p[1] for p in pts) - min(p[1] for p in pts))
        ratio = span / (fill * min(size))
        if abs(ratio - 1) < 0.01:
            break
        distance *= ratio ** 0.9
    return cam
