#!/usr/bin/env python3
"""The page's figures in headless Chromium, against the targets.

  page_bench.py SITE_FOLDER RENDERER

Prints, each beside its target: the first complete drawing after the page
starts loading, a redraw of a 20-point pulse with a period, a drag move of
one of its points (the pointer event to the drawing shown), the same with
the workshop open on each of its pages (page 1 at N = 200), the size of the
script with the WebAssembly inside, and the page's numbers against the
desktop's. Figures, not a test: the machine's load moves them.
"""
import csv
import os
import subprocess
import sys
import tempfile

from browser import Page

# A pulse of 20 support points, as a teacher might measure one.
TWENTY_POINTS = ",".join(f"{-0.95 + 0.1 * k:.2f}:{0 if k in (0, 19) else (0.9 if k % 2 else 0.4)}"
                         for k in range(20))

# The median of 60 drag moves of point 5 (the pointer event to the drawing
# shown, the open workshop's page drawn again with it), up and down by a few
# pixels, so that every move changes the point.
DRAG_MOVES = """
const program = spektralyse.program;
const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
const mark = program.pointMark(5);
const drawing = document.getElementById('drawing');
const box = drawing.getBoundingClientRect();
const scale = spektralyse.scale;
const at = (x, y) => ({clientX: box.left + x * scale, clientY: box.top + y * scale,
                       pointerId: 1, button: 0, buttons: 1, isPrimary: true, bubbles: true});
drawing.dispatchEvent(new PointerEvent('pointerdown', at(mark.x, mark.y)));
const moves = [];
for (let k = 1; k <= 60; ++k) {
  const started = performance.now();
  drawing.dispatchEvent(new PointerEvent('pointermove', at(mark.x, mark.y + (k % 20))));
  moves.push(performance.now() - started);
}
drawing.dispatchEvent(new PointerEvent('pointerup', at(mark.x, mark.y)));
return {move: median(moves),
        moved: program.lookAtFrame().controls.find((c) => c.name === "Eu5").text};
"""

TIMINGS = """
const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];
const redraws = [];
for (let k = 0; k < 60; ++k) {
  const started = performance.now();
  spektralyse.redraw();
  redraws.push(performance.now() - started);
}
return {redraw: median(redraws), first: spektralyse.firstDrawing};
"""

# The workshop opened on a page by its tab; page 1 at its highest order,
# N = 200, by its slider.
OPEN_WORKSHOP = """
const [index, order] = arguments;
spektralyse.openWorkshop();
document.getElementById(`Werkstatt_Seite${index}`).click();
if (order !== null) {
  const slider = document.getElementById('Werkstatt_N_Regler');
  slider.value = String(order);
  slider.dispatchEvent(new Event('input'));
}
"""
WORKSHOP_PAGES = (("drag, partial sums N=200", 0, 200), ("drag, series to integral", 1, None),
                  ("drag, energy page", 2, None))


def render(renderer, *arguments):
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([renderer, "--lang", "de", *arguments], check=True, env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def largest_difference(desktop_csv, page_text, names):
    """The largest difference in the named columns, over the cells a row fills."""
    with open(desktop_csv, newline="", encoding="utf-8") as file:
        desktop = list(csv.reader(file))
    shown = list(csv.reader(page_text.splitlines()))
    columns = [desktop[0].index(name) for name in names]
    return max(abs(float(a[c]) - float(b[c])) for a, b in zip(desktop[1:], shown[1:])
               for c in columns if a[c] != "")


def main():
    site, renderer = (os.path.abspath(argument) for argument in sys.argv[1:3])
    size = sum(os.path.getsize(os.path.join(site, name))
               for name in ("spektralyse.js", "layout.js", "page.js", "page.css", "index.html"))
    with tempfile.TemporaryDirectory() as folder:
        exercise = os.path.join(folder, "twenty.spk")
        numbers = os.path.join(folder, "numbers.csv")
        render(renderer, "--points", TWENTY_POINTS, "--period", "8", "--save", exercise,
               "--csv", numbers)
        page = Page(site)
        # A slow page's figures are worth reading too: 60 moves of a second each.
        page.driver.set_script_timeout(300)
        try:
            with open(exercise, encoding="utf-8") as file:
                page.run("spektralyse.openText(arguments[0], arguments[1])", "twenty.spk",
                         file.read())
            figures = page.run(TIMINGS)
            figures.update(page.run(DRAG_MOVES))
            worst = largest_difference(numbers, page.run("return spektralyse.program.spectrumCsv()"),
                                       ("re_vs", "im_vs", "magnitude_vs", "re_v", "im_v",
                                        "magnitude_v"))
            workshop_moves = []
            for name, index, order in WORKSHOP_PAGES:
                page.run(OPEN_WORKSHOP, index, order)
                workshop_moves.append((name, page.run(DRAG_MOVES)["move"]))
        finally:
            page.close()
    print("page benchmark (headless Chromium):")
    print(f"  first complete drawing   {figures['first']:8.1f} ms   (target at most 1000 ms)")
    print(f"  redraw, 20 points + T    {figures['redraw']:8.2f} ms   (target at most 16 ms)")
    print(f"  drag move                {figures['move']:8.2f} ms   (target at most 16 ms;"
          f" point 5 moved to {figures['moved']} V)")
    for name, move in workshop_moves:
        print(f"  {name:<24} {move:8.2f} ms   (target at most 16 ms)")
    print(f"  script and WebAssembly   {size / 1e6:8.3f} MB   (target at most 3 MB)")
    print(f"  numbers vs desktop       {worst:8.2g} V*s  (target at most 1e-15 V*s)")


if __name__ == "__main__":
    main()
