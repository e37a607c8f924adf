#!/usr/bin/python3
"""The numbers of `spektralyse-render --csv` for typed points, computed with
numpy: the same closed form of U(f), vectorised over all frequencies at
once, in double precision. The benchmark of the renderer's CSV times this
script as the reference a teacher might otherwise write.

Usage: numpy_spectrum.py --points "t:u,t:u,..." [--period S] [--fmax HZ] --csv FILE
"""

import argparse

import numpy as np

JUMP_PULL = 2e-12


def computation_times(t):
    """Equal neighbouring times pulled apart, so a jump becomes a steep ramp."""
    t_calc = t.copy()
    jumps = np.nonzero(t[1:] == t[:-1])[0]
    t_calc[jumps] -= JUMP_PULL
    t_calc[jumps + 1] += JUMP_PULL
    return t_calc


def spectral_density(t, u, f):
    """U(f) = integral of U(t) exp(-j 2 pi f t) dt, segment by segment."""
    t_calc = computation_times(t)
    t1, t2 = t_calc[:-1], t_calc[1:]
    u1, u2 = u[:-1], u[1:]
    width = t2 - t1
    slope = np.divide(u2 - u1, width, out=np.zeros_like(width), where=width != 0)
    offset = u1 - slope * t1
    w = 2 * np.pi * f[:, None]
    zero = np.abs(w[:, 0]) < 1e-10
    w = np.where(w == 0, 1.0, w)
    s1, s2, c1, c2 = np.sin(w * t1), np.sin(w * t2), np.cos(w * t1), np.cos(w * t2)
    ramp = slope / (w * w)
    re = ((s2 - s1) * (offset / w) + ((c2 - c1) + s2 * w * t2 - s1 * w * t1) * ramp).sum(axis=1)
    im = ((c2 - c1) * (offset / w) + ((s1 - s2) + c2 * w * t2 - c1 * w * t1) * ramp).sum(axis=1)
    re[zero] = ((u1 + u2) * (t[1:] - t[:-1]) / 2).sum()
    im[zero] = 0.0
    return re, im


def shown(re, im):
    """The display rules: tiny magnitudes and parts are zero, the phase in degrees."""
    magnitude = np.hypot(re, im)
    magnitude[magnitude < 1e-10] = 0.0
    re = np.where(np.abs(re) < 1e-6, 0.0, re)
    im = np.where(np.abs(im) < 1e-6, 0.0, im)
    return re, im, magnitude, np.degrees(np.arctan2(im, re))


def rows(section, index, f, re, im, magnitude, phase):
    """U(f) in the columns of V*s for a density, C_n in those of V for a
    coefficient; the others stay empty (no dB: the linear scale)."""
    table = np.column_stack([f, re, im, magnitude, phase])
    lines = []
    for i, row in zip(index, table):
        frequency, *parts, angle = (f"{value:.20E}" for value in row)
        empty = ["", "", ""]
        cells = parts + [""] + empty if section == "density" else empty + [""] + parts
        lines.append(",".join([section, str(i), frequency, *cells, angle]))
    return lines


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--points", required=True)
    parser.add_argument("--period", type=float)
    parser.add_argument("--fmax", type=float, default=5.0)
    parser.add_argument("--csv", required=True)
    args = parser.parse_args()
    pairs = [item.split(":") for item in args.points.split(",")]
    t = np.array([float(time) for time, _ in pairs])
    u = np.array([float(voltage) for _, voltage in pairs])

    lines = ["section,index,f_hz,re_vs,im_vs,magnitude_vs,magnitude_db,re_v,im_v,magnitude_v,"
             "phase_deg"]
    i = np.arange(-200, 1001)
    f = i * args.fmax * 0.001
    lines += rows("density", i, f, *shown(*spectral_density(t, u, f)))
    if args.period:
        n = np.arange(-10, 51)
        f = n / args.period
        re, im, magnitude, phase = shown(*spectral_density(t, u, f))
        lines += rows("coefficient", n, f, re / args.period, im / args.period,
                      magnitude / args.period, phase)
    with open(args.csv, "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
