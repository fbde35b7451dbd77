#!/usr/bin/env python3
"""The same problems as `voltrix solve --json -` in a plain Python loop.

    bench/python_loop.py [--input FILE] < problems.txt > answers.jsonl

What a script would write for itself: each line read in the same words
(`series --find I --volts 12 1k 2k2`), the values with their prefix letters,
every quantity the solver reports computed in floats (the drops, currents and
powers and each resistor's power rating; the nearest E24 and E12 parts for
Rx; the times and the capacitor voltage or inductor current after each time
constant), and one JSON object a line: {"line", "status", "reason" or
"quantities": {name: value}}. It
checks the limits the program checks, but shows no text in units and rounds
nothing: the benchmark's measure of plain arithmetic and printing.
"""
import json
import math
import sys

VALUE_LETTERS = {"p": -12, "n": -9, "u": -6, "\u00b5": -6, "\u03bc": -6, "m": -3, "M": -3}
OHM_LETTERS = {"k": 3, "K": 3, "M": 6, "m": 6, "R": 0, "r": 0}
E24 = [10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30, 33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91]
E12 = [10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82]


class Refused(Exception):
    pass


def value(text, letters, name):
    """A typed value: a number, or a number with a letter for a power of ten or the point."""
    t = text.strip()
    for letter, power in letters.items():
        if letter in t:
            before, _, after = t.partition(letter)
            if after and not after.lstrip("0123456789"):
                number = f"{before or '0'}.{after}"
            elif not after.strip():
                number = before
            else:
                raise Refused(f'{name} "{text}": not a value')
            try:
                return float(number) * 10.0 ** power
            except ValueError:
                raise Refused(f'{name} "{text}": not a value') from None
    try:
        v = float(t)
    except ValueError:
        raise Refused(f'{name} "{text}": not a value') from None
    if letters is VALUE_LETTERS and t.startswith("."):
        v *= 1e-6  # a leading point is micro-units
    return v


def positive(v, name):
    if not v > 0:
        raise Refused(f"{name}: must be above zero")
    return v


def at_most(v, limit, name):
    if abs(v) > limit:
        raise Refused(f"{name}: at most {limit}")
    return v


RATINGS = [0.125, 0.25, 0.5, 1.0, 2.0, 5.0]


def rating(power):
    """The smallest common rating at least twice the power (None past 5 W: a power resistor)."""
    for watts in RATINGS:
        if watts >= 2 * power:
            return watts
    return None


def nearest_part(ohms, series):
    if not math.isfinite(ohms) or ohms <= 0:
        return None
    decade = 10.0 ** math.floor(math.log10(ohms) - 1)
    values = [v * decade for v in series] + [100 * decade]
    for a, b in zip(values, values[1:]):
        if a <= ohms < b:
            return a if ohms < math.sqrt(a * b) else b
    return values[0]


def words(line):
    tokens = line.split("#", 1)[0].split()
    options, values = {}, []
    i = 1
    while i < len(tokens):
        t = tokens[i]
        if t.startswith("--"):
            if t in ("--json", "--explain"):
                i += 1
                continue
            if t not in ("--find", "--volts", "--current", "--count") or i + 1 == len(tokens):
                raise Refused(f'unknown option "{t}"')
            options[t] = tokens[i + 1]
            i += 2
        else:
            values.append(t)
            i += 1
    return tokens[0], options, values


def solve(line):
    problem, options, values = words(line)
    q = {}
    if problem in ("series", "parallel", "series-parallel"):
        rs = [positive(value(v, OHM_LETTERS, f"R{k + 1}"), f"R{k + 1}") for k, v in enumerate(values)]
        for k, r in enumerate(rs):
            q[f"R{k + 1}"] = r
    if problem == "series":
        find = options.get("--find", "").upper()
        if find == "V":
            i = positive(at_most(value(options["--current"], VALUE_LETTERS, "--current"), 10, "--current"), "--current")
            rt = sum(rs)
            v = i * rt
        elif find == "I":
            v = at_most(value(options["--volts"], VALUE_LETTERS, "--volts"), 9999, "--volts")
            rt = sum(rs)
            i = v / rt
        elif find in ("RX", "R"):
            v = at_most(value(options["--volts"], VALUE_LETTERS, "--volts"), 9999, "--volts")
            i = positive(at_most(value(options["--current"], VALUE_LETTERS, "--current"), 10, "--current"), "--current")
            rx = v / i - sum(rs)
            if rx <= 0:
                return 3, "an impossible problem", None
            rs.append(rx)
            q[f"R{len(rs)}"] = rx
            rt = sum(rs)
            for name, series in (("E24", E24), ("E12", E12)):
                part = nearest_part(rx, series)
                if part is not None:
                    current = v / (rt - rx + part)
                    q[name] = part
                    q[f"IT({name})"] = current
                    q[f"change({name})"] = (current - i) / i
        else:
            raise Refused('series solves for V, I or Rx')
        q.update(V=v, IT=i, Rtotal=rt)
        for k, r in enumerate(rs):
            q[f"VR{k + 1}"] = i * r
            q[f"PR{k + 1}"] = i * i * r
            q[f"rating(R{k + 1})"] = rating(i * i * r)
        q["PT"] = v * i
    elif problem == "parallel":
        vs = at_most(value(options["--volts"], VALUE_LETTERS, "--volts"), 600, "--volts")
        g = 0.0
        for k, r in enumerate(rs):
            q[f"IR{k + 1}"] = vs / r
            q[f"PR{k + 1}"] = vs * vs / r
            q[f"rating(R{k + 1})"] = rating(vs * vs / r)
            g += 1 / r
        q.update(Vs=vs, Rtotal=1 / g, Itotal=vs * g, Ptotal=vs * vs * g)
    elif problem == "series-parallel":
        if len(rs) != 3:
            raise Refused("series-parallel needs 3 resistances")
        vs = at_most(value(options["--volts"], VALUE_LETTERS, "--volts"), 600, "--volts")
        r23 = rs[1] * rs[2] / (rs[1] + rs[2])
        rt = rs[0] + r23
        it = vs / rt
        v1, v23 = it * rs[0], it * r23
        for k, (drop, r) in enumerate(((v1, rs[0]), (v23, rs[1]), (v23, rs[2]))):
            q[f"VR{k + 1}"] = drop
            q[f"IR{k + 1}"] = drop / r
            q[f"PR{k + 1}"] = drop * drop / r
            q[f"rating(R{k + 1})"] = rating(drop * drop / r)
        q.update(Vs=vs, Rtotal=rt, Itotal=it, Ptotal=vs * it)
    elif problem in ("rc", "lr"):
        vs = at_most(value(options["--volts"], VALUE_LETTERS, "--volts"), 600, "--volts")
        r = positive(value(values[0], OHM_LETTERS, "R"), "R")
        x = positive(value(values[1], VALUE_LETTERS, "C/L"), "C/L")
        count = int(options["--count"])
        if not 1 <= count <= 10:
            raise Refused("--count: 1 to 10")
        tau = r * x if problem == "rc" else x / r
        q.update(Vs=vs, R=r)
        q["C" if problem == "rc" else "L"] = x
        for n in range(1, count + 1):
            q[f"t{n}"] = n * tau
            rise = 1 - math.exp(-n)
            q[f"Vc{n}" if problem == "rc" else f"IL{n}"] = vs * rise if problem == "rc" else vs / r * rise
    else:
        raise Refused(f'unknown problem "{problem}"')
    return 0, None, q


def main():
    out = sys.stdout
    source = open(sys.argv[2], encoding="utf-8", errors="replace") if sys.argv[1:2] == ["--input"] else sys.stdin
    for number, line in enumerate(source, 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        try:
            status, reason, quantities = solve(text)
        except (Refused, KeyError, IndexError, ValueError) as refused:
            status, reason, quantities = 2, str(refused), None
        answer = {"line": number, "status": status}
        if reason:
            answer["reason"] = reason
        if quantities is not None:
            answer["quantities"] = quantities
        out.write(json.dumps(answer) + "\n")


if __name__ == "__main__":
    main()
