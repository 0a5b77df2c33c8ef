#!/usr/bin/env python3
"""The 25 deflection multipliers of each p-y table rule, generated from the ranges "a to b in steps
of s" (not typed as lists, except the rounded sand and liquefied-sand series, which are given as
rounded decimals). Prints the C++ rows pasted into py_tables_test.cpp."""


def rng(a, b, s):
    n = round((b - a) / s)
    return [round(a + i * s, 10) for i in range(n + 1)]


RULES = {
    'width (11, 12, 43, 52)': rng(0, 0.12, 0.005),
    'soft clay static': [0, 0.008] + rng(0.25, 3.0, 0.25) + rng(8.0, 10.0, 0.2),
    'soft clay cyclic': [0, 0.008] + rng(0.25, 3.0, 0.25) + rng(5, 25, 2),
    'stiff clay': [0, 0.00016, 0.0008, 0.0016, 0.008, 0.016, 0.08, 0.16, 0.4, 0.8, 1.2, 1.6, 4, 8, 16]
                  + rng(16.4, 20, 0.4),
    'stiff clay with water static': rng(0, 6.0, 0.5) + [10, 14, 18] + rng(19, 27, 1),
    'stiff clay with water cyclic': rng(0, 0.45, 0.05) + rng(0.48, 0.60, 0.03) + rng(0.8, 2.6, 0.2),
    'sand': [0, 0.0017, 0.0033, 0.005, 0.0067, 0.0083, 0.01, 0.0117, 0.0133, 0.015, 0.0167, 0.0188,
             0.0208, 0.0229, 0.025, 0.0271, 0.0292, 0.0313, 0.0333, 0.0354, 0.0375, 0.0396, 0.0417,
             0.0438, 0.0458],
    'liquefied sand': [0, 0.07, 0.13, 0.2, 0.27, 0.33, 0.4, 0.47, 0.53, 0.6, 0.67, 0.73, 0.8, 0.87,
                       0.93, 1.0, 1.07, 1.13, 1.2, 1.27, 1.33, 1.4, 1.47, 1.53, 1.6],
    'weak rock': rng(0, 19.2, 0.8),
    'strong rock': [0] + rng(0.0004, 0.0027, 0.0001),
    'brittle rock': rng(0, 1.0, 0.2) + rng(1.4, 3.0, 0.4) + rng(3.2, 4.0, 0.2) + rng(5.2, 10.0, 1.2)
                    + rng(10.5, 12.0, 0.5),
    'elastic-plastic': rng(0, 1.2, 0.05),
}

if __name__ == '__main__':
    for name, m in RULES.items():
        assert len(m) == 25, (name, len(m))
        print('      {"%s", {%s}},' % (name, ', '.join(repr(float(v)) for v in m)))
