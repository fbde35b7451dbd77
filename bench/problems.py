#!/usr/bin/env python3
"""Writes a file of mixed problems for `voltrix solve -`, one a line.

    bench/problems.py COUNT [SEED] > problems.txt

Every kind of problem in turn (series for V, I and Rx, parallel,
series-parallel, RC, L/R), with values in the notations people type (4k7,
2.2k, 500m, 1u, 12) and random digits; among them blank lines, comments and,
one line in fifty, a bad one (a refused value, an unknown option, a wrong
count). The same COUNT and SEED give the same file.
"""
import random
import sys

ROUND_OHMS = ["1", "10", "47", "100", "220", "330", "470", "1k", "1k2", "2.2k", "4k7", "10k", "22k",
              "47k", "100k", "1M", "2M2", "R47", "0.5"]
ROUND_VOLTS = ["1", "5", "9", "12", "24", "48", "100", "230", "500m", "1.5", "3.3"]
ROUND_AMPS = ["1m", "2m", "10m", "20m", "100m", "500u", "1", "250m"]
ROUND_FARADS = ["1u", "10u", "100n", "4u7", "2n2", "470p", "1m"]
ROUND_HENRIES = ["1m", "10m", "100m", "1", "47u", "2.2"]

BAD_LINES = [
    "parallel --volts 12x 100 300",
    "series --find Q --volts 12 1k 1k",
    "rc --volts 10 1k -1u --count 2",
    "lr --volts 10 10 10m --count 11",
    "parallel --volts 700 100 300",
    "series-parallel --volts 12 100 200",
    "parallel --amps 1 100 300",
    "series --find I --volts 12 1k 0",
    "triangle --volts 1 2 3",
]


def digits(rng, low, high):
    """A random value between low and high, with 1 to 4 significant digits."""
    value = rng.uniform(low, high)
    return f"{value:.{rng.randint(1, 4)}g}"


def pick(rng, round_values, low, high):
    return rng.choice(round_values) if rng.random() < 0.6 else digits(rng, low, high)


def resistors(rng, count):
    return " ".join(pick(rng, ROUND_OHMS, 1, 100000) for _ in range(count))


def problem(rng, kind):
    if kind == 0:
        return f"series --find V --current {pick(rng, ROUND_AMPS, 0.001, 1)} {resistors(rng, rng.randint(2, 5))}"
    if kind == 1:
        return f"series --find I --volts {pick(rng, ROUND_VOLTS, 1, 500)} {resistors(rng, rng.randint(2, 5))}"
    if kind == 2:
        # V large enough against I that most leave a positive Rx.
        return (f"series --find Rx --volts {rng.choice(['100', '230', '500', '1000'])} "
                f"--current {rng.choice(['1m', '2m', '5m', '500u'])} {resistors(rng, rng.randint(1, 4))}")
    if kind == 3:
        return f"parallel --volts {pick(rng, ROUND_VOLTS, 1, 600)} {resistors(rng, rng.randint(2, 5))}"
    if kind == 4:
        return f"series-parallel --volts {pick(rng, ROUND_VOLTS, 1, 600)} {resistors(rng, 3)}"
    if kind == 5:
        return (f"rc --volts {pick(rng, ROUND_VOLTS, 1, 600)} {pick(rng, ROUND_OHMS, 1, 100000)} "
                f"{pick(rng, ROUND_FARADS, 1e-9, 1e-3)} --count {rng.randint(1, 10)}")
    return (f"lr --volts {pick(rng, ROUND_VOLTS, 1, 600)} {pick(rng, ROUND_OHMS, 1, 100000)} "
            f"{pick(rng, ROUND_HENRIES, 1e-6, 10)} --count {rng.randint(1, 10)}")


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 10000
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 40)
    out = sys.stdout
    out.write("# Mixed problems for voltrix solve -\n")
    for i in range(count):
        roll = rng.random()
        if roll < 0.02:
            out.write(rng.choice(BAD_LINES) + "\n")
        elif roll < 0.025:
            out.write("\n")
        elif roll < 0.03:
            out.write("# a comment between the problems\n")
        else:
            out.write(problem(rng, i % 7) + "\n")


if __name__ == "__main__":
    main()
