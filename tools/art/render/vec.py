"""Three-component vectors as plain tuples: the little arithmetic the projector needs."""
import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-12 else (0.0, 0.0, 0.0)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def polygon_normal(points):
    """Newell's normal: robust for any planar polygon, whatever its winding start."""
    nx = ny = nz = 0.0
    for i, p in enumerate(points):
        q = points[(i + 1) % len(points)]
        nx += (p[1] - q[1]) * (p[2] + q[2])
        ny += (p[2] - q[2]) * (p[0] + q[0])
        nz += (p[0] - q[0]) * (p[1] + q[1])
    return norm((nx, ny, nz))


def rotate_y(p, angle, about=(0.0, 0.0, 0.0)):
    c, s = math.cos(angle), math.sin(angle)
    x, z = p[0] - about[0], p[2] - about[2]
    return (about[0] + c * x + s * z, p[1], about[2] - s * x + c * z)


def rotate_x(p, angle, about=(0.0, 0.0, 0.0)):
    c, s = math.cos(angle), math.sin(angle)
    y, z = p[1] - about[1], p[2] - about[2]
    return (p[0], about[1] + c * y - s * z, about[2] + s * y + c * z)


def rotate_z(p, angle, about=(0.0, 0.0, 0.0)):
    c, s = math.cos(angle), math.sin(angle)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + c * x - s * y, about[1] + s * x + c * y, p[2])
