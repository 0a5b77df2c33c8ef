#!/usr/bin/env python3
"""Hand values of the p-y resistance models (ultimate p_u, residual p_r, reference deflection), worked
from the published formulas: Matlock (1970), Reese and Welch (1975), Reese, Cox and Koop (1974, 1975),
API RP 2A, Rollins et al. (2005), Reese (1997), Liang, Yang and Nusairat (2009) with Hoek,
Carranza-Torres and Corkum (2002). Prints the rows pasted into py_resistance_test.cpp."""
import math
from py_laws_reference import clay_chart, sand_a

R = math.pi / 180


def fs_of(slope, H):
    S = slope * H
    th = abs(slope) * R
    if S == 0: return 1.0
    if S > 0: return 1 / (1 + math.tan(th))
    return math.cos(th) / (math.sqrt(2) * math.cos(th + math.pi / 4))


def fb_of(batter, H):
    B = batter * H
    if B == 0: return 1.0
    x = abs(batter) if B > 0 else -abs(batter)
    return 1 + x * (-0.029 + x * (0.003 - 0.000005 * x))


def sand_ps(phi_deg, gamma, z, D, slope, H):
    sv = gamma * z
    phi = phi_deg * R
    al = phi / 2
    be = math.pi / 4 + phi / 2
    K0 = 0.4
    Ka = math.tan(math.pi / 4 - phi / 2) ** 2
    S = slope * H
    th = abs(slope) * R
    t = math.tan(th) * math.tan(be)
    if S > 0:
        r = t / (1 + t); D2 = 1 - r; m = 4 * r ** 3 - 3 * r ** 2 + 1
    elif S < 0:
        r = t / (1 - t); D2 = 1 + r; m = 4 * r ** 3 - 3 * r ** 2 + 1
    else:
        m = 1; D2 = 1
    tp, tb, ta = math.tan(phi), math.tan(be), math.tan(al)
    pst = sv * (m * K0 * z * tp * math.sin(be) / (math.tan(be - phi) * math.cos(al))
                + (tb / math.tan(be - phi)) * (D * D2 + z * tb * ta * D2 ** 2)
                + m * K0 * z * tb * (tp * math.sin(be) - ta) - Ka * D)
    psd = sv * D * (Ka * (tb ** 8 - 1) + K0 * tp * tb ** 4)
    return min(pst, psd)


def massive(gamma, z, D, sci, mi, gsi, slope, H):
    sv = gamma * z
    fs = fs_of(slope, H)
    th = abs(slope) * R
    mb = mi * math.exp((gsi - 100) / 28)
    if gsi >= 25:
        s = math.exp((gsi - 100) / 9); a = 0.5
    else:
        s = 0; a = 0.65 - gsi / 200
    sc = 1000 * sci
    s3 = sv / 3
    s1 = s3 + sc * (mb * s3 / sc + s) ** a
    q = s1 - s3
    sn = s3 + q ** 2 / (2 * q + 0.5 * mb * sc)
    tau = (sn - s3) * math.sqrt(1 + mb * sc / (2 * q))
    phi = math.pi / 2 - math.asin(2 * tau / q)
    c = tau - sn * math.tan(phi)
    al = phi / 2; be = math.pi / 4 + phi / 2
    K0 = 1 - math.sin(phi); Ka = math.tan(math.pi / 4 - phi / 2) ** 2
    tb, ta, tp = math.tan(be), math.tan(al), math.tan(phi)
    F1 = (z * tb / math.cos(al)) * (c + 0.5 * K0 * gamma * z * tp)
    F2 = (sv * tb * (D + z * tb * ta) + c * (D + 2 * z * tb * ta) + 2 * c * math.cos(be) * math.cos(al)) / \
         (math.sin(be) - tp * math.cos(be))
    W = 0.5 * K0 * gamma * z ** 2 * tb / math.cos(al)
    Pw = fs * (math.sin(be) * (2 * F1 * math.cos(th) + c * (D + 2 * z * tb * ta) / math.cos(be) + F2 * tp)
               + F2 * math.cos(be) - 2 * W * math.sin(th)
               - max(Ka * gamma * D * (z - 2 * c / (gamma * math.sqrt(Ka))), 0))
    s1v = sv + sc * (mb * sv / sc + s) ** a
    pa = max(Ka * sv - 2 * c * math.sqrt(Ka), 0)
    tmax = 450 * math.sqrt(sci)
    Pf = D * (math.pi * s1v / 4 - pa + 2 * tmax / 3)
    return min(Pw, Pf)


def resistance(code, soil, gamma, st, p1, p2, static, slope, batter, H, D, z, prev=(7.0, 8.0, 9.0)):
    pu, pr, ref = prev
    sv = gamma * z
    fs = fs_of(slope, H)
    if code in (11, 12):
        pu = pr = 0.0
    elif code in (21, 22, 23, 24):
        c, J = st, p2
        p = min((sv / c + 3 + J * z / D) * c * D * fs, 9 * c * D)
        ref = 2.5 * p1 * D
        if code in (21, 22) and not static:
            pu = 0.72 * p
            xr = 6 * c * D / (gamma * D + J * c)
            pr = 0.72 * p if z >= xr else 0.72 * p * z / xr
        else:
            pu = pr = p
    elif code == 25:
        c = st
        pc = min(((sv + 2 * c) * D + 2.83 * c * z) * fs, 11 * c * D)
        y50 = p1 * D
        A = clay_chart(D, z, static)
        As = clay_chart(D, z, True)
        pu = pc; ref = y50
        if static:
            pr = pc * (1.225 * math.sqrt(A) - 0.411 - 0.75 * A)
        else:
            yp = 4.1 * As * y50
            pr = 0.936 * A * pc - 0.102 * pc * yp / y50
    elif code in (31, 32) or (code == 51 and soil == 3):
        ps = sand_ps(st, gamma, z, D, slope, H)
        if code == 31:
            A = max(3 - 0.8 * z / D, 0.9) if static else 0.9
            pu = pr = A * ps; ref = 3 * D / 80
        elif code == 32:
            pu = pr = sand_a(D, z, static) * ps; ref = 3 * D / 80
        else:
            pu = pr = ps; ref = 0.0
    elif code == 33:
        zz = z + 1
        A = 3e-7 * zz ** 6.05; B = 2.8 * zz ** 0.11; C = 2.85 * zz ** -0.41
        Pd = 3.81 * math.log(abs(D)) + 5.6 if D >= 0.3 else D / 0.3
        pu = pr = Pd * min(A * (150 * B) ** C, 15)
        ym = math.exp(math.log(pu / (A * Pd)) / C - math.log(B))
        ref = min(ym, 150) / 1000
    elif code == 41 or (code == 51 and soil == 4):
        ar = 1 - 2 * p1 / 300
        qr = 1000 * st
        pu = ar * fs * qr * D * (1 + 1.4 * z / D) if z <= 3 * D else 5.2 * ar * qr * D
        pr = pu
        ref = p2 * D if code == 41 else 0.0
    elif code == 42:
        pu = pr = 0.5 * 1000 * st * D * fs; ref = 0.0004 * D
    elif code == 43:
        pu = pr = massive(gamma, z, D, st, p1, p2, slope, H); ref = 0.0
    elif code == 44:
        pu = pr = min((0.1 * z / D + 0.3) * 1000 * st * D * fs, 0.9 * 1000 * st * D); ref = 0.0
    elif code == 51 and soil == 2:
        c = st
        pu = pr = min((3 + 0.5 * z / D + sv / c) * c * D * fs, 9 * c * D); ref = 0.0
    elif code == 52:
        pu = pr = 0.1 * p2 * D ** 2
    fb = fb_of(batter, H)
    return pu * fb, pr * fb, ref


ROWS = []
def add(*r):
    ROWS.append(r)

# code, soil, gamma, strength, p1, p2, static, slope, batter, H, D, z
for z in (0.0, 2.0, 9.0):
    for st in (True, False):
        add(21, 2, 8.0, 30.0, 0.01, 0.5, st, 0, 0, 100, 1.2, z)
        add(22, 2, 8.0, 30.0, 0.01, 0.25, st, 0, 0, 100, 1.2, z)
    add(23, 2, 9.0, 120.0, 0.005, 0.5, True, 0, 0, 100, 1.0, z)
    add(24, 2, 9.0, 120.0, 0.005, 0.5, False, 0, 0, 100, 1.0, z)
    for st in (True, False):
        add(25, 2, 9.0, 100.0, 0.005, 0, st, 0, 0, 100, 1.0, z)
        add(31, 3, 10.0, 35.0, 0, 0, st, 0, 0, 100, 1.0, z)
        add(32, 3, 10.0, 35.0, 0, 0, st, 0, 0, 100, 1.0, z)
    add(33, 3, 9.0, 30.0, 0, 0, True, 0, 0, 100, 0.6, z)
    add(33, 3, 9.0, 30.0, 0, 0, False, 0, 0, 100, 0.25, z)
    add(41, 4, 20.0, 5.0, 40.0, 0.0005, True, 0, 0, 100, 1.0, z)
    add(42, 4, 22.0, 50.0, 0, 0, True, 0, 0, 100, 1.5, z)
    add(43, 4, 23.0, 40.0, 15.0, 60.0, True, 0, 0, 100, 1.5, z)
    add(43, 4, 23.0, 40.0, 15.0, 20.0, True, 0, 0, 100, 1.5, z + 0.5)
    add(44, 4, 22.0, 3.0, 0, 0, True, 0, 0, 100, 1.0, z)
    add(51, 2, 8.0, 40.0, 0.01, 0.5, True, 0, 0, 100, 1.0, z)
    add(51, 3, 10.0, 33.0, 0, 0, True, 0, 0, 100, 1.0, z)
    add(51, 4, 20.0, 5.0, 60.0, 0, True, 0, 0, 100, 1.0, z)
    add(52, 2, 8.0, 0, 0, 20000.0, True, 0, 0, 100, 1.2, z)
# weak rock at z = 3D (shallow formula) and just below (deep formula)
add(41, 4, 20.0, 5.0, 40.0, 0.0005, True, 0, 0, 100, 1.0, 3.0)
add(41, 4, 20.0, 5.0, 40.0, 0.0005, True, 0, 0, 100, 1.0, 3.0000001)
add(41, 4, 20.0, 5.0, 40.0, 0.0005, True, 10, 0, 100, 1.0, 3.0)
add(41, 4, 20.0, 5.0, 40.0, 0.0005, True, 10, 0, 100, 1.0, 3.0000001)
# slopes (both signs of S) and batter
for slope, batter, H in ((10, 0, 100), (10, 0, -100), (0, 15, 100), (0, 10, -100), (-8, 6, 50)):
    add(22, 2, 8.0, 30.0, 0.01, 0.5, True, slope, batter, H, 1.2, 2.0)
    add(31, 3, 10.0, 35.0, 0, 0, True, slope, batter, H, 1.0, 2.0)
    add(43, 4, 23.0, 40.0, 15.0, 60.0, True, slope, batter, H, 1.5, 2.0)
    add(44, 4, 22.0, 3.0, 0, 0, True, slope, batter, H, 1.0, 1.0)
    add(52, 2, 8.0, 0, 0, 20000.0, True, slope, batter, H, 1.2, 1.0)

if __name__ == '__main__':
    for r in ROWS:
        code, soil, gamma, st, p1, p2, static, slope, batter, H, D, z = r
        pu, pr, ref = resistance(*r)
        print('      {{%d, %d, %r, %r, %r, %r, %d, %r, %r, %r, %r, %r}, %.17g, %.17g, %.17g},' %
              (code, soil, gamma, st, float(p1), float(p2), 1 if static else 2, float(slope), float(batter),
               float(H), D, z, pu, pr, ref))
    # Stated values
    print('matlock 220:', resistance(22, 2, 10, 50, 0.01, 0.5, True, 0, 0, 100, 1, 2))
    for x in (10, 15, -10):
        print('fb', x, fb_of(x, 1))
    print('Pd 0.3', 3.81 * math.log(0.3) + 5.6, 'Pd 0.29', 0.29 / 0.3)
