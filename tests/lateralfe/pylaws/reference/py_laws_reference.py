#!/usr/bin/env python3
"""Hand values of the p-y laws, worked straight from the published formulas (Matlock 1970, API RP 2A,
Reese and Welch 1975, Reese, Cox and Koop 1974/1975, Rollins et al. 2005, Reese 1997, Liang et al. 2009,
Vesic 1961). Run it to print the expected values pasted into py_laws_test.cpp."""
import math
import struct


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def lagrange(xs, ys, end, r):
    if r >= xs[-1]:
        return end
    k = max(i for i in range(len(xs) - 1) if xs[i] <= r)
    k = min(k, len(xs) - 3)
    x0, x1, x2 = xs[k:k + 3]
    y0, y1, y2 = ys[k:k + 3]
    return (y0 * (r - x1) * (r - x2) / ((x0 - x1) * (x0 - x2)) +
            y1 * (r - x0) * (r - x2) / ((x1 - x0) * (x1 - x2)) +
            y2 * (r - x0) * (r - x1) / ((x2 - x0) * (x2 - x1)))


CLAY_R = [0.5 * i for i in range(7)]
SAND_R = [0.5 * i for i in range(11)]
AS = [0.235, 0.364, 0.459, 0.525, 0.567, 0.591, 0.6]
AC = [0.2, 0.259, 0.29, 0.3, 0.3, 0.3, 0.3]
SAS = [2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.98, 0.9, 0.89, 0.88]
SAC = [0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.92, 0.9, 0.89, 0.88]
SBS = [2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.62, 0.53, 0.515, 0.5]
SBC = [f32(v) for v in [0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.625, 0.55, 0.55, 0.55]]


def clay_chart(b, x, static):
    return lagrange(CLAY_R, AS if static else AC, 0.6 if static else 0.3, x / b)


def sand_a(b, x, static):
    return lagrange(SAND_R, SAS if static else SAC, 0.88, x / b)


def sand_b(b, x, static):
    return lagrange(SAND_R, SBS if static else SBC, 0.5 if static else 0.55, x / b)


def p(code, static, N, b, x, k, nu, EI, pu, pr, yc, y):
    y = abs(y)
    if code in (11, 12) or y == 0:
        return 0.0
    if code == 21:
        if static:
            if y <= yc: return 0.5 * pu * y / yc
            if y <= 3 * yc: return 0.5 * pu + 0.11 * pu * (y - yc) / yc
            if y <= 8 * yc: return 0.72 * pu + 0.28 * pu * (y - 3 * yc) / (5 * yc)
            return pu
        t = pu / 0.72
        if y <= yc: return 0.5 * t * y / yc
        if y <= 3 * yc: return 0.5 * t + 0.11 * t * (y - yc) / yc
        if pu > pr:
            if y <= 15 * yc: return 0.72 * t - (0.72 * t - pr) * (y - 3 * yc) / (12 * yc)
            return pr
        return 0.72 * t
    if code == 22:
        if static:
            return 0.5 * pu * (y / yc) ** (1 / 3) if y <= 8 * yc else pu
        t = pu / 0.72
        if y <= 3 * yc: return 0.5 * t * (y / yc) ** (1 / 3)
        if pu > pr:
            if y <= 15 * yc: return 0.72 * t - (0.72 * t - pr) * (y - 3 * yc) / (12 * yc)
            return pr
        return 0.72 * t
    if code in (23, 24):
        if static:
            c = 0.5 * pu * (y / yc) ** 0.25 if y <= 16 * yc else pu
        else:
            ylim = (16 + 9.6 * f32(math.log10(f32(N)))) * yc
            c = 0.5 * pu * (16 * y / ylim) ** 0.25 if y <= ylim else pu
        return c if code == 23 else min(c, k * x * y)
    if code == 25:
        As = clay_chart(b, x, True)
        if static:
            A = As
            if y <= A * yc: c = 0.5 * pu * (y / yc) ** 0.5
            elif y <= 6 * A * yc: c = pu * (0.5 * (y / yc) ** 0.5 - 0.055 * ((y - A * yc) / (A * yc)) ** 1.25)
            elif y <= 18 * A * yc: c = pu * (0.5 * (6 * A) ** 0.5 - 0.411) - 0.0625 * pu * (y - 6 * A * yc) / yc
            else: c = pu * (0.5 * (6 * A) ** 0.5 - 0.411 - 0.75 * A)
        else:
            Ac = clay_chart(b, x, False)
            yp = 4.1 * As * yc
            if y <= 0.6 * yp:
                u = abs(y - 0.45 * yp) / (0.45 * yp)
                c = Ac * pu * (1 - u ** 2.5)
            elif y <= 1.8 * yp: c = 0.936 * Ac * pu - 0.085 * pu * (y - f32(0.6) * yp) / yc
            else: c = 0.936 * Ac * pu - 0.102 * pu * yp / yc
        return min(c, k * x * y)
    if code == 31:
        return 0.0 if pu <= 0.01 else pu * math.tanh(k * x * y / pu)
    if code == 32:
        A = sand_a(b, x, static)
        B = sand_b(b, x, static)
        pm = B * pu / A
        ym = b / 60
        yu = 3 * b / 80
        m = (pu - pm) / (yu - ym)
        n = pm / (m * ym)
        C = pm / ym ** (1 / n)
        if y <= ym: c = C * y ** (1 / n)
        elif y <= yu: c = pm + m * (y - ym)
        else: c = pu
        return min(c, k * x * y)
    if code == 33:
        z1 = x + 1
        A = 3e-7 * z1 ** 6.05
        B = 2.8 * z1 ** 0.11
        C = 2.85 * z1 ** -0.41
        Pd = b / 0.3 if b < 0.3 else f32(3.81) * math.log(b) + f32(5.6)
        yu = math.exp(math.log(pu / (Pd * A)) / C - math.log(B)) / 1000
        ylim = min(yu, 0.15)
        if y > ylim: return pu
        return Pd * min(A * (1000 * B * y) ** C, 15)
    if code == 41:
        c = 0.5 * pu * (y / yc) ** 0.25 if y <= 16 * yc else pu
        kir = 100 + 400 * x / (3 * b) if 0 <= x <= 3 * b else 500
        return min(c, kir * k * y)
    if code == 42:
        if y <= yc: return 2000 * (pu / b) * y
        if y <= 6 * yc: return 0.8 * pu + 100 * (pu / b) * (y - 0.0004 * b)
        return pu
    if code == 43:
        Ki = k * (b / 0.305) * math.exp(-0.5) * (EI / (k * b ** 4)) ** 0.284
        return y / (y / pu + 1 / Ki)
    if code == 44:
        ke = 0.65 * k / (1 - nu ** 2)
        t = pu / ke
        if y <= t: return ke * y
        if x > 6 * b: return pu
        if y <= 3 * t: return pu
        if y <= 4 * t: return pu - 0.5 * pu * (y - 3 * t) / t
        if y <= 10 * t: return 0.5 * pu - 0.4 * pu * (y - 4 * t) / (6 * t)
        return 0.1 * pu
    if code == 51:
        ke = 0.65 * k / (1 - nu ** 2)
        return ke * y if y <= pu / ke else pu
    if code == 52:
        return k * y
    return None


# Rows: code, static, N, b, x, k, nu, EI, pu, pr, yc, y
ROWS = []
def add(*r):
    ROWS.append(r)

yc = 0.01
for st in (True, False):
    for y in (0.5 * yc, yc, 2 * yc, 3 * yc, 5 * yc, 8 * yc, 10 * yc, 15 * yc, 20 * yc):
        add(21, st, 1, 1.0, 2.0, 0, 0, 0, 100.0, 40.0, yc, y)
        add(22, st, 1, 1.0, 2.0, 0, 0, 0, 100.0, 40.0, yc, y)
for y in (4 * yc, 20 * yc):  # cyclic with p_u <= p_r
    add(21, False, 1, 1.0, 2.0, 0, 0, 0, 72.0, 80.0, yc, y)
    add(22, False, 1, 1.0, 2.0, 0, 0, 0, 72.0, 80.0, yc, y)
for st, N in ((True, 1), (False, 10), (False, 100)):
    ylim = 16 * yc if st else (16 + 9.6 * math.log10(N)) * yc
    for y in (0.3 * yc, 16 * yc if st else ylim, 1.2 * ylim):
        add(23, st, N, 1.0, 2.0, 0, 0, 0, 100.0, 0, yc, y)
        add(24, st, N, 1.0, 2.0, 2000.0, 0, 0, 100.0, 0, yc, y)
        add(24, st, N, 1.0, 2.0, 200000.0, 0, 0, 100.0, 0, yc, y)
# 25: b = 1, x = 1.2 (chart between points), y50 = 0.005
for st in (True, False):
    b, x, y50 = 1.0, 1.2, 0.005
    As = clay_chart(b, x, True)
    if st:
        ys = (0.5 * As * y50, As * y50, 3 * As * y50, 6 * As * y50, 10 * As * y50, 18 * As * y50, 25 * As * y50)
    else:
        yp = 4.1 * As * y50
        ys = (0.2 * yp, 0.45 * yp, 0.6 * yp, yp, 1.8 * yp, 2.5 * yp)
    for y in ys:
        add(25, st, 1, b, x, 1e7, 0, 0, 300.0, 0, y50, y)
    add(25, st, 1, b, x, 5000.0, 0, 0, 300.0, 0, y50, ys[2])  # initial line governs
for y in (0.001, 0.01, 0.05):
    add(31, True, 1, 1.0, 2.0, 20000.0, 0, 0, 100.0, 0, 0, y)
for st in (True, False):
    b, x = 0.8, 1.9
    for y in (b / 120, b / 60, b / 50, 3 * b / 80, b / 20):
        add(32, st, 1, b, x, 1e7, 0, 0, 150.0, 0, 0, y)
    add(32, st, 1, b, x, 20000.0, 0, 0, 150.0, 0, 0, b / 50)  # initial line governs
for b, x, pu in ((0.6, 2.0, 8.0), (0.25, 3.0, 3.0)):
    for y in (0.001, 0.01, 0.05, 0.2):
        add(33, True, 1, b, x, 0, 0, 0, pu, 0, 0, y)
for x in (0.0, 1.5, 3.0, 5.0):
    for y in (1e-5, 0.001, 0.01):
        add(41, True, 1, 1.0, x, 50000.0, 0, 0, 500.0, 0, 0.0005, y)
for y in (0.0002, 0.0004, 0.0014, 0.0024, 0.003):
    add(42, True, 1, 1.0, 2.0, 0, 0, 0, 100.0, 0, 0.0004, y)
add(42, True, 1, 1.0, 2.0, 0, 0, 0, 100.0, 0, 0.0005, 0.0005)  # joint away from 0.0004 b
for y in (0.0001, 0.001, 0.01):
    add(43, True, 1, 1.2, 4.0, 2e6, 0, 3.5e6, 900.0, 0, 0, y)
for x in (3.0, 7.0):
    for y in (0.001, 100 / (0.65e5 / 0.9375), 0.004, 0.005, 0.007, 0.012, 0.02):
        add(44, True, 1, 1.0, x, 1e5, 0.25, 0, 100.0, 0, 0, y)
for y in (0.001, 100 / (0.65e5 / 0.9375), 0.01):
    add(51, True, 1, 1.0, 2.0, 1e5, 0.25, 0, 100.0, 0, 0, y)
add(52, True, 1, 1.0, 2.0, 3000.0, 0, 0, 0, 0, 0, 2.5)

if __name__ == '__main__':
    for r in ROWS:
        code, st, N, b, x, k, nu, EI, pu, pr, yc, y = r
        v = p(code, st, N, b, x, k, nu, EI, pu, pr, yc, y)
        print('    {%d, %d, %d, %r, %r, %r, %r, %r, %r, %r, %r, %r, %.17g},' %
              (code, 1 if st else 2, N, b, x, float(k), float(nu), float(EI), pu, float(pr), float(yc), y, v))
