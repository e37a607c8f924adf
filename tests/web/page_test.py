#!/usr/bin/env python3
"""The browser's page against the desktop program, in headless Chromium.

Run by the README's test command after the site is built:
  page_test.py SITE_FOLDER RENDERER ARTIFACT_FOLDER
The renderer (spektralyse-render) draws the desktop's pictures and numbers
that the page is compared with.
"""
import os
import subprocess
import sys
import tempfile
import unittest

from browser import Page

SITE = RENDERER = ARTIFACTS = None

# The controls that cover parts of the drawing in the window's picture.
CONTROLS_OVER_DRAWING = [(0, 0, 195, 714), (735, 54, 245, 30), (575, 362, 60, 22),
                         (900, 362, 110, 22)]

# In the page: the pixels of each colour in the drawing's canvas and in the
# desktop's picture that have none of that colour within a pixel in the
# other, outside the controls.
CURVE_STRAYS = """
const [url, colors, excluded, done] = arguments;
const image = new Image();
image.onload = () => {
  const width = 1018, height = 714;
  const scratch = document.createElement("canvas");
  scratch.width = width; scratch.height = height;
  const context = scratch.getContext("2d");
  context.drawImage(image, 0, 0);
  const desktop = context.getImageData(0, 0, width, height).data;
  const drawing = document.getElementById("drawing");
  const ratio = drawing.width / width;
  const page = drawing.getContext("2d").getImageData(0, 0, drawing.width, drawing.height).data;
  const covered = (x, y) => excluded.some(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);
  const result = [];
  for (const [r, g, b] of colors) {
    const inDesktop = (x, y) => {
      const i = 4 * (y * width + x);
      return desktop[i] === r && desktop[i + 1] === g && desktop[i + 2] === b;
    };
    const inPage = (x, y) => {
      const i = 4 * (y * ratio * drawing.width + x * ratio);
      return page[i] === r && page[i + 1] === g && page[i + 2] === b;
    };
    const strays = (mask, other) => {
      let count = 0, alone = 0;
      for (let y = 1; y < height - 1; ++y) for (let x = 1; x < width - 1; ++x) {
        if (covered(x, y) || !mask(x, y)) continue;
        ++count;
        let near = false;
        for (let dy = -1; dy <= 1 && !near; ++dy) for (let dx = -1; dx <= 1 && !near; ++dx)
          near = other(x + dx, y + dy);
        if (!near) ++alone;
      }
      return [count, alone];
    };
    result.push({color: [r, g, b], page: strays(inPage, inDesktop), desktop: strays(inDesktop, inPage)});
  }
  done(result);
};
image.src = url;
"""


def render(*arguments):
    """Runs the desktop's renderer in German."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([RENDERER, "--lang", "de", *arguments], check=True, env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class DrawingTest(unittest.TestCase):
    def compare_with_renderer(self, page, render_arguments, name, colours=((0, 0, 255),)):
        with tempfile.TemporaryDirectory() as folder:
            picture = os.path.join(folder, "window.png")
            render(*render_arguments, "--png", picture)
            page.driver.set_script_timeout(60)
            result = page.driver.execute_async_script(
                CURVE_STRAYS, page.png_data_url(picture), [list(colour) for colour in colours],
                CONTROLS_OVER_DRAWING)
        page.screenshot(os.path.join(ARTIFACTS, f"web-{name}.png"))
        for colour in result:
            with self.subTest(colour=colour["color"]):
                self.assertGreater(colour["desktop"][0], 0, "the desktop draws no such curve")
                self.assertEqual(colour["page"][1], 0, colour)
                self.assertEqual(colour["desktop"][1], 0, colour)

    def test_start_state_draws_the_desktops_curves(self):
        for ratio in (1, 2):
            with self.subTest(ratio=ratio):
                page = Page(SITE, ratio=ratio)
                try:
                    self.compare_with_renderer(page, [], f"start-ratio-{ratio}")
                finally:
                    page.close()


def main():
    global SITE, RENDERER, ARTIFACTS
    SITE, RENDERER, ARTIFACTS = (os.path.abspath(argument) for argument in sys.argv[1:4])
    os.makedirs(ARTIFACTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[4:]])


if __name__ == "__main__":
    main()
