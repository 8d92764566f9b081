#!/usr/bin/env python3
"""Writes a column data file for bench/plot_road: one header line "x y1 y2", then ROWS rows of
three blank-delimited numbers, every line ending in CR LF.

    bench/make_plot_data.py OUT [ROWS] [SHAPE]   (ROWS: 1000000; SHAPE: smooth)

SHAPE smooth: both series are smooth curves, so that consecutive points lie a pixel or less
apart. SHAPE noise: the first series carries noise of half the Y range, so that its points
jump and every connecting line spans many pixels; the same noise in every file. SHAPE quoted:
the smooth curves in a comma file "x,name,y1,y2" whose second column is a name in double
quotes that holds a comma (the curves are columns 3 and 4). SHAPE names: the same names
without quotes and without the comma, for the cost of the quotes beside it. SHAPE codes: the
names file whose first column holds airport codes in turn, of letters ("ABQ"), read by their
first digits ("00M") and in exponent form ("4D9"), for the cost of the notes of codes in X.
SHAPE commas: the smooth curves as a spreadsheet writes them where the decimal sign is a comma,
"x;y1;y2" apart by semicolons, "0,123456", for the cost of reading decimal commas.
"""
import math
import random
import sys


def main():
    out = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 1_000_000
    shape = sys.argv[3] if len(sys.argv) > 3 else "smooth"
    if shape not in ("smooth", "noise", "quoted", "names", "codes", "commas"):
        sys.exit(f"unknown shape {shape}: smooth, noise, quoted, names, codes or commas")
    codes = ["00M", "ABQ", "4D9", "1A3", "BTR", "0E0", "SFO", "1E5"]
    noise = random.Random(27) if shape == "noise" else None
    with open(out, "w", newline="") as f:
        if shape in ("quoted", "names", "codes"):
            f.write("x,name,y1,y2\r\n")
        else:
            f.write("x;y1;y2\r\n" if shape == "commas" else "x y1 y2\r\n")
        for i in range(rows):
            t = i / rows
            y1 = math.sin(40 * math.pi * t) * (1 - t)
            if noise:
                y1 = 0.5 * y1 + noise.uniform(-0.75, 0.75)
            y2 = math.cos(6 * math.pi * t) * 0.8 + 0.1 * math.sin(2000 * t)
            if shape == "quoted":
                f.write(f'{i},"Station {i % 1000}, North",{y1:.6f},{y2:.6f}\r\n')
            elif shape == "names":
                f.write(f"{i},Station {i % 1000} North,{y1:.6f},{y2:.6f}\r\n")
            elif shape == "codes":
                f.write(f"{codes[i % 8]},Station {i % 1000} North,{y1:.6f},{y2:.6f}\r\n")
            elif shape == "commas":
                f.write(f"{i};{y1:.6f};{y2:.6f}\r\n".replace(".", ","))
            else:
                f.write(f"{i} {y1:.6f} {y2:.6f}\r\n")


if __name__ == "__main__":
    main()
