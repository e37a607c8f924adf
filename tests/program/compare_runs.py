#!/usr/bin/env python3
"""Runs a script of commands on the program's native build and on the
page's build (under node) and compares what they print, line by line:
every text equal, every number within 1e-15 of the other (relative to the
larger, or to the largest of its CSV column where a value is near zero).

compare_runs.py NATIVE_RUNNER NODE PAGE_RUNNER SPEKTRALYSE_JS SCRIPT
"""
import json
import math
import subprocess
import sys

TOLERANCE = 1e-15


def run(command):
    done = subprocess.run(command, capture_output=True, text=True, timeout=600)
    if done.returncode != 0:
        sys.exit(f"{command[0]} failed ({done.returncode}):\n{done.stderr}")
    return [json.loads(line) for line in done.stdout.splitlines()]


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


class Comparison:
    def __init__(self):
        self.differences = []
        self.largest = 0.0
        self.numbers = 0

    def close(self, a, b, scale, where):
        self.numbers += 1
        difference = abs(a - b)
        reference = max(abs(a), abs(b), scale)
        if reference > 0:
            self.largest = max(self.largest, difference / reference)
        if difference > TOLERANCE * reference:
            self.differences.append(f"{where}: {a!r} != {b!r}")

    def csv(self, a, b, where):
        rows_a = [row.split(",") for row in a.splitlines()]
        rows_b = [row.split(",") for row in b.splitlines()]
        if len(rows_a) != len(rows_b):
            self.differences.append(f"{where}: {len(rows_a)} rows != {len(rows_b)}")
            return
        header = rows_a[0] if rows_a else []
        magnitudes = [k for k, name in enumerate(header) if name.startswith("magnitude_v")]
        scales = [max((abs(number(row[k]) or 0.0) for row in rows_a[1:] if len(row) > k), default=0.0)
                  for k in range(len(header))]
        for r, (row_a, row_b) in enumerate(zip(rows_a, rows_b)):
            if len(row_a) != len(row_b):
                self.differences.append(f"{where} row {r}: {row_a} != {row_b}")
                continue
            for k, (cell_a, cell_b) in enumerate(zip(row_a, row_b)):
                x, y = number(cell_a), number(cell_b)
                name = header[k] if r > 0 and k < len(header) else ""
                if x is None or y is None:
                    if cell_a != cell_b:
                        self.differences.append(f"{where} row {r}: {cell_a!r} != {cell_b!r}")
                elif name in ("phase_deg", "magnitude_db"):
                    self.angle_or_level(name, x, y, row_a, magnitudes, scales, f"{where} row {r}")
                else:
                    self.close(x, y, scales[k] if k < len(scales) else 0.0, f"{where} row {r}")

    def angle_or_level(self, name, x, y, row, magnitudes, scales, where):
        """A phase or a level is as exact as the value it is of: where the
        magnitude is near zero, a rounding turns it far. Compared as the
        change it makes to the complex value, against the largest magnitude."""
        cells = [(number(row[k]), scales[k]) for k in magnitudes if row[k]]
        magnitude, scale = max(cells, default=(0.0, 0.0))
        if name == "phase_deg":
            change = abs((x - y + 180.0) % 360.0 - 180.0) * math.pi / 180.0
        else:
            change = abs(x - y) * math.log(10.0) / 20.0
        self.close(magnitude * change, 0.0, scale, where)

    def value(self, a, b, where):
        if isinstance(a, bool) or isinstance(b, bool) or a is None or b is None:
            if a != b:
                self.differences.append(f"{where}: {a!r} != {b!r}")
        elif isinstance(a, (int, float)) and isinstance(b, (int, float)):
            self.close(float(a), float(b), 0.0, where)
        elif isinstance(a, dict) and isinstance(b, dict):
            if a.keys() != b.keys():
                self.differences.append(f"{where}: keys {sorted(a)} != {sorted(b)}")
                return
            for key in a:
                self.value(a[key], b[key], f"{where}.{key}")
        elif isinstance(a, list) and isinstance(b, list):
            if len(a) != len(b):
                self.differences.append(f"{where}: {len(a)} items != {len(b)}")
                return
            for k, (x, y) in enumerate(zip(a, b)):
                self.value(x, y, f"{where}[{k}]")
        elif isinstance(a, str) and isinstance(b, str) and where.endswith(".csv"):
            self.csv(a, b, where)
        elif a != b:
            self.differences.append(f"{where}: {a!r} != {b!r}")


def main():
    native_runner, node, page_runner, module, script = sys.argv[1:6]
    native = run([native_runner, script])
    page = run([node, page_runner, module, script])
    comparison = Comparison()
    if len(native) != len(page):
        comparison.differences.append(f"{len(native)} lines != {len(page)} lines")
    for k, (a, b) in enumerate(zip(native, page)):
        comparison.value(a, b, f"line {k + 1}")
    frames = sum(1 for line in native if "frame" in line)
    print(f"{len(native)} lines, {frames} frames, {comparison.numbers} numbers compared; "
          f"largest relative difference {comparison.largest:.2e}")
    for difference in comparison.differences[:40]:
        print("DIFFERS", difference)
    sys.exit(1 if comparison.differences else 0)


if __name__ == "__main__":
    main()
