#!/usr/bin/env python3
"""Independent reference for the socket tool's expected test values.

Written straight from the engineering formulas (closed forms for lateral bearing; the wedge force,
socket terms and Newton iteration for planar failure), not from the C++ code. Run it to reproduce the
numbers pasted into the tests: python3 socket_tool_reference.py
"""
import math


def sind(a): return math.sin(math.radians(a))
def cosd(a): return math.cos(math.radians(a))
def tand(a): return math.tan(math.radians(a))
def atand(x): return math.degrees(math.atan(x))


def above(D, qu, H, BM, RF):
    p = RF * qu * D; h = H / p; e = math.sqrt(2 * h * h + 4 * BM / p)
    return h + e, h + e / 2, qu * D


def below(D, qu, H, BM, RF):
    p = RF * qu * D
    if H == 0:
        return 2 * math.sqrt(BM / p), math.sqrt(BM / p), qu * D
    h = H / p; Lc = h * (math.sqrt(2 + 4 * p * BM / H ** 2) - 1); zc = (Lc - h) / 2
    return (h, 0.0, qu * D) if zc <= 0 else (Lc, zc, qu * D)


def wedge(th, d1, gs, phis, ds, gr, phir, beta, RF):
    fs = atand(RF * tand(phis)); fr = atand(RF * tand(phir))
    Kp = (1 + sind(fs)) / (1 - sind(fs)); dl = 2 * fs / 3; dr = 2 * fr / 3
    X1 = ds + d1 * sind(beta) * cosd(th) / sind(th + beta)
    A = d1 * (sind(th) + cosd(th) / tand(th + beta))
    W = 0.5 * (gs * (X1 + ds) + gr * d1) * A * cosd(th)
    Ph = 0.5 * gs * Kp * ds ** 2 * cosd(dl); Pv = 0.5 * gs * Kp * ds ** 2 * sind(dl)
    Q = sind(th) + cosd(th) * tand(fr); R = cosd(th) - sind(th) * tand(fr)
    return ((Ph - 0.5 * gs * Kp * X1 ** 2) / Q - (W + Pv) / R) / (sind(dr) / R - cosd(dr) / Q)


# Inputs in the order D, qu, H, BM, RF, GammaS, Cs, PhiS, ds, GammaR, PhiR, Beta, Theta.
def wforce(d1, inp, opt):
    D, qu, H, BM, RF, gs, cs, phis, ds, gr, phir, beta, theta = inp
    if opt == 1:
        return wedge(theta, d1, gs, phis, ds, gr, phir, beta, RF), theta, False
    scan = []
    for i in range(1, 121):
        F = wedge(0.5 * i, d1, gs, phis, ds, gr, phir, beta, RF)
        scan.append((1.0e10, True, 0.5 * i) if F < 0 else (F, False, 0.5 * i))
    best = math.inf; chosen = scan[0]
    for item in scan:
        if item[0] < best:
            best = item[0]; chosen = item
    return chosen[0], chosen[2], chosen[1]


def planar(d1, inp, opt):
    D, qu, H, BM, RF = inp[:5]
    F1, dip, rep = wforce(d1, inp, opt); p = RF * qu * D
    dr = (F1 - H) / p + d1; d2 = dr - d1
    f = (2 * d1 * F1 / 3 + BM) / (F1 - H) - d1 - (F1 - H) / (2 * p)
    return f, d2, dr, F1, p * d2, dip, rep


def solve(inp, opt):
    D = inp[0]; h = 0.01 * D; d1 = 10 * D; conv = False
    for it in range(1, 25):
        fm = planar(d1 - h, inp, opt)[0]; fp = planar(d1 + h, inp, opt)[0]
        f0 = planar(d1, inp, opt)[0]
        eps = -f0 / ((fp - fm) / (2 * h)); d1 += eps
        if abs(eps) < 0.001:
            conv = True; break
    r = planar(d1, inp, opt)
    return dict(d1=d1, f=r[0], d2=r[1], dr=r[2], F1=r[3], F2=r[4], dip=r[5], replaced=r[6],
                iterations=it, converged=conv)


def classify(inp, opt):
    """How an analysis of these inputs must end (used to find the failure fixtures)."""
    H = inp[2]
    try:
        s = solve(inp, opt)
    except (ZeroDivisionError, OverflowError, ValueError):
        return 'not_finite'
    if not all(math.isfinite(s[k]) for k in ('f', 'd1', 'd2', 'dr', 'F1', 'F2')):
        return 'not_finite'
    if (opt == 1 and s['F1'] < 0) or (opt != 1 and s['replaced']):
        return 'no_sliding_wedge'
    if not s['converged'] or abs(s['f']) > 0.001:
        return 'not_converged'
    if s['F1'] <= H:
        return 'wedge_below_load'
    return 'not_positive' if s['d1'] <= 0 else 'ok'


OPENING = [1.0, 1000, 150, 250, 0.5, 20, 0, 20, 0, 20, 30, 0, 20]

if __name__ == '__main__':
    print('above', above(1, 1000, 150, 250, 0.5), 'below', below(1, 1000, 150, 250, 0.5))
    print('below BM 5', below(1, 1000, 150, 5, 0.5))
    print('RF 1', above(1, 1000, 150, 250, 1.0), below(1, 1000, 150, 250, 1.0))
    for H in (1e-3, 0):
        print('H', H, above(1, 1000, H, 250, 0.5), below(1, 1000, H, 250, 0.5))
    print('given dip', solve(OPENING, 1))
    print('critical dip', solve(OPENING, 2))
    sloped = list(OPENING); sloped[8] = 2; sloped[11] = 10
    print('overburden', solve(sloped, 1), solve(sloped, 2))
    for th, d1 in ((30, 5), (45, 2.5), (10, 8)):
        print('wedge', th, d1, wedge(th, d1, 18, 30, 3, 24, 30, 15, 0.8))
    print('wedge RF 1', wedge(35, 4, 20, 25, 0, 22, 30, 0, 1.0))
