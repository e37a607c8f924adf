#!/usr/bin/env python3
"""The page at the sizes students open it at, with a finger and with keys.

  layout_test.py SITE_FOLDER ARTIFACTS_FOLDER [unittest arguments]

Phones are emulated with their pixel ratio and touch; a screenshot of every
size is left in ARTIFACTS_FOLDER.
"""
import os
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import Page

SITE = ARTIFACTS = None

# (width, height, phone): phones with a pixel ratio of 3 and touch.
SIZES = [(390, 844, True), (844, 390, True), (1024, 768, False), (1280, 800, False),
         (1920, 1080, False)]

# 3 mm at the 96 CSS pixels to the inch the page's pixels stand for.
THREE_MM = 3 / 25.4 * 96

# What a student can see and reach at this size: for every control the
# program shows, whether it can be brought into view and is the element hit
# at its centre; the smallest text that is not part of the form at its
# specified size; the touch targets smaller than 40 x 40 CSS pixels.
LOOK = """
const [checkForm, checkTargets] = arguments;
const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const unreachable = [];
for (const control of spektralyse.description.controls) {
  if (control.kind === 'panel' || control.kind === 'label') continue;
  const element = document.getElementById(control.name);
  if (element.hidden) continue;
  // Only the column scrolls; the form is all in view.
  if (document.body.classList.contains('compact')) element.scrollIntoView({block: 'center'});
  // The middle of the part in view (a wide table scrolls sideways).
  const box = element.getBoundingClientRect();
  const x = (Math.max(box.left, 0) + Math.min(box.right, innerWidth)) / 2;
  const y = (Math.max(box.top, 0) + Math.min(box.bottom, innerHeight)) / 2;
  const hit = document.elementFromPoint(x, y);
  if (!hit || !(hit === element || element.contains(hit))) unreachable.push(control.name);
}
window.scrollTo(0, 0);
const form = document.getElementById('Form1');
const scaleOf = (e) => form.contains(e) && !document.body.classList.contains('compact') ? spektralyse.scale : 1;
let smallest = {size: 1e9, text: ''};
for (const element of document.querySelectorAll('body *')) {
  if (!visible(element) || (!checkForm && form.contains(element))) continue;
  const own = [...element.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim() !== '');
  if (!own) continue;
  const size = parseFloat(getComputedStyle(element).fontSize) * scaleOf(element);
  if (size < smallest.size) smallest = {size, text: element.id || element.textContent.slice(0, 20)};
}
const small = [];
if (checkTargets) {
  const targets = document.querySelectorAll(
      '#Spalte input:not([type=radio]), #Spalte select, #Spalte button, #Spalte label:has(input[type=radio]),'
      + '#Menueknopf, #menu button, #Werkstatt button, #Werkstatt input:not([type=radio]),'
      + '#Werkstatt select, #Werkstatt label:has(input[type=radio])');
  for (const target of targets) {
    if (!visible(target)) continue;
    const box = target.getBoundingClientRect();
    if (box.width < 40 || box.height < 40) small.push(`${target.id || target.textContent}: ${box.width}x${box.height}`);
  }
}
return {unreachable, smallest, small};
"""


def open_at(width, height, phone, language="de"):
    """The page in a window of exactly that size; a phone with its pixel ratio and touch."""
    page = Page(SITE, language=language, size=(width, height))
    driver = page.driver
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 3 if phone else 1,
                            "mobile": phone})
    if phone:
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})
    page.open(language)
    return page


def touch(page, kind, *points):
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                {"type": kind, "touchPoints": list(points)})


def tap(page, element_id):
    """A finger's tap at the middle of the element, brought into view first. A finger
    pauses between two gestures: the browser takes a tap too close after the last
    gesture as part of it and sends no click."""
    time.sleep(0.4)
    x, y = page.run(f"const e = document.getElementById('{element_id}');"
                    "e.scrollIntoView({block: 'center'}); const b = e.getBoundingClientRect();"
                    "return [b.left + b.width / 2, b.top + b.height / 2];")
    touch(page, "touchStart", {"x": x, "y": y})
    touch(page, "touchEnd")


class SizesTest(unittest.TestCase):
    """Every control visible and usable at every size, text large enough
    wherever the page lays it out itself, and fingers' targets on phones."""

    def test_every_size(self):
        for width, height, phone in SIZES:
            with self.subTest(size=f"{width}x{height}"):
                page = open_at(width, height, phone)
                try:
                    self.look_at(page, width, height, phone)
                finally:
                    page.close()

    def look_at(self, page, width, height, phone):
        compact = page.run("return document.body.classList.contains('compact')")
        self.assertEqual(compact, phone)
        page.screenshot(os.path.join(ARTIFACTS, f"layout-{width}x{height}.png"))
        projector = width >= 1920
        look = page.run(LOOK, compact or projector, phone)
        self.assertEqual(look["unreachable"], [])
        self.assertGreaterEqual(look["smallest"]["size"], 12, look["smallest"])
        self.assertEqual(look["small"], [])
        # The table of coefficients shown too; in the form it covers the scale's choice, as
        # in the window.
        page.run("document.getElementById('CB_T').selectedIndex = 1;"
                 "document.getElementById('CB_T').dispatchEvent(new Event('change'));"
                 "document.getElementById('B_koeff').click();")
        look = page.run(LOOK, compact or projector, phone)
        self.assertLessEqual(set(look["unreachable"]), set() if compact else {"RGlinear"})
        self.assertFalse(page.run("return document.getElementById('SG_koeff').hidden"))
        page.run("document.getElementById('B_koeff').click()")
        # Drawn at the size it is shown, each device pixel its own.
        drawn, shown = page.run("const d = document.getElementById('drawing');"
                                "return [d.width, d.getBoundingClientRect().width * devicePixelRatio];")
        self.assertLessEqual(abs(drawn - shown), 1)
        # The workshop opens beside the drawing, or over the whole phone, and is as readable.
        page.run("spektralyse.openWorkshop()")
        page.screenshot(os.path.join(ARTIFACTS, f"layout-{width}x{height}-workshop.png"))
        look = page.run(LOOK, compact or projector, phone)
        self.assertEqual(look["unreachable"] if not phone else [], [])
        self.assertGreaterEqual(look["smallest"]["size"], 12, look["smallest"])
        self.assertEqual(look["small"], [])
        workshop = page.run("return document.getElementById('Werkstatt').getBoundingClientRect()")
        if phone:
            self.assertEqual((workshop["width"], workshop["height"]), (width, height))
        else:
            # It hides none of the pulse's points, beside the form or aside of them.
            self.assertLessEqual(workshop["right"], width + 1)
            covered = page.run("""
                const box = document.getElementById('Werkstatt').getBoundingClientRect();
                const drawing = document.getElementById('drawing').getBoundingClientRect();
                const scale = drawing.width / spektralyse.description.form.width;
                const count = Number(document.getElementById('Enstuetz').value);
                const covered = [];
                for (let k = 1; k <= count; ++k) {
                  const mark = spektralyse.program.pointMark(k);
                  const x = drawing.left + mark.x * scale, y = drawing.top + mark.y * scale;
                  if (x >= box.left && x <= box.right && y >= box.top && y <= box.bottom) covered.push(k);
                }
                return covered;""")
            self.assertEqual(covered, [])


class PhoneTest(unittest.TestCase):
    """A student with a phone: a finger shapes the pulse, the menu opens by
    touch, the workshop is opened, used and closed, the phone is turned."""

    def setUp(self):
        self.page = open_at(390, 844, True)
        self.addCleanup(self.page.close)

    def run_script(self, script):
        return self.page.run(script)

    def value(self, name):
        return self.run_script(f"return document.getElementById('{name}').value")

    def test_a_finger_shapes_the_pulse_and_uses_the_workshop(self):
        page = self.page
        # A finger lands 3 mm beside point 2's centre and drags it down.
        start = self.run_script("""
            const mark = spektralyse.program.pointMark(2);
            const box = document.getElementById('drawing').getBoundingClientRect();
            const scale = box.width / spektralyse.description.form.width;
            return {x: box.left + mark.x * scale, y: box.top + mark.y * scale};""")
        start = {"x": start["x"] + THREE_MM / 2 ** 0.5, "y": start["y"] + THREE_MM / 2 ** 0.5}
        touch(page, "touchStart", start)
        for step in range(1, 6):
            touch(page, "touchMove", {"x": start["x"], "y": start["y"] + 8 * step})
        touch(page, "touchEnd")
        self.assertNotEqual(self.value("Eu2"), "+1.0000")
        self.assertEqual(self.value("Enstuetz").strip(), "4")

        # The menu button opens the drawing's menu; its entry opens the workshop as a sheet.
        tap(page, "Menueknopf")
        page.wait_for("!document.getElementById('menu').hidden", timeout=5)
        entry = self.run_script("""
            const entry = [...document.querySelectorAll('#menu button')]
              .find((b) => b.textContent.startsWith('Fourier-Werkstatt'));
            entry.id = 'Werkstatt_Eintrag';
            return entry.getBoundingClientRect().height;""")
        self.assertGreaterEqual(entry, 40)
        tap(page, "Werkstatt_Eintrag")
        page.wait_for("!document.getElementById('Werkstatt').hidden", timeout=5)
        self.assertEqual(self.run_script(
            "return document.getElementById('Werkstatt').getAttribute('aria-modal')"), "true")

        # Used: the energy page and back by taps, N typed with the phone's keyboard.
        tap(page, "Werkstatt_Seite2")
        page.wait_for("spektralyse.program.lookAtFrame().workshop.page === 2", timeout=5)
        tap(page, "Werkstatt_Seite0")
        page.wait_for("spektralyse.program.lookAtFrame().workshop.page === 0", timeout=5)
        order = page.driver.find_element(By.CSS_SELECTOR, "#Werkstatt input[role=spinbutton]")
        order.send_keys(Keys.END, Keys.BACKSPACE * 4, "25")
        self.assertEqual(self.run_script(
            "return spektralyse.program.lookAtFrame().workshop.controls[0].value"), 25)

        # The focus stays inside while the sheet covers the page.
        for _ in range(12):
            page.driver.switch_to.active_element.send_keys(Keys.TAB)
            self.assertTrue(self.run_script(
                "return document.getElementById('Werkstatt').contains(document.activeElement)"))

        # Closed by its button; the drawing is there again.
        tap(page, "Werkstatt_Schliessen")
        page.wait_for("document.getElementById('Werkstatt').hidden", timeout=5)

        # Turned to landscape: the drawing fills the new width at once.
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 844, "height": 390, "deviceScaleFactor": 3,
                                     "mobile": True})
        page.wait_for("document.getElementById('stage').getBoundingClientRect().width === 844")
        drawn = self.run_script("return document.getElementById('drawing').width")
        self.assertEqual(drawn, round(1018 * 844 / 823 * 3))


class LargeScreenTest(unittest.TestCase):
    """The workshop on a laptop: beside the drawing, moved and resized by the
    mouse, closed by Escape wherever the focus is."""

    def test_the_workshop_moves_resizes_and_closes_with_escape(self):
        page = open_at(1280, 800, False)
        self.addCleanup(page.close)
        page.run("spektralyse.openWorkshop()")
        scale_docked = page.run("return spektralyse.scale")
        # Moved by its title bar: it floats, and the form takes the whole window again.
        drag = lambda name, dx, dy: ActionChains(page.driver).move_to_element(
            page.driver.find_element(By.ID, name)).click_and_hold().move_by_offset(
            dx // 2, dy // 2).move_by_offset(dx - dx // 2, dy - dy // 2).release().perform()
        drag("Werkstatt_Name", -300, 200)
        self.assertGreater(page.run("return spektralyse.scale"), scale_docked)
        self.assertTrue(page.run("return !document.getElementById('Werkstatt').classList.contains('docked')"))
        # Resized by its grip: its drawing grows with it.
        before = page.run("return document.getElementById('Werkstatt_Bild').width")
        drag("Werkstatt_Griff", -120, -60)
        self.assertLess(page.run("return document.getElementById('Werkstatt_Bild').width"), before)
        # The window shrinks: the workshop stays inside it.
        page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 1100, "height": 760, "deviceScaleFactor": 1,
                                     "mobile": False})
        page.wait_for("document.getElementById('Werkstatt').getBoundingClientRect().right"
                      " <= window.innerWidth")
        # Escape closes it with the focus in an edit of the form.
        edit = page.driver.find_element(By.ID, "Et1")
        page.run("document.getElementById('Et1').focus()")
        edit.send_keys(Keys.ESCAPE)
        self.assertTrue(page.run("return document.getElementById('Werkstatt').hidden"))


def main():
    global SITE, ARTIFACTS
    SITE = os.path.abspath(sys.argv[1])
    ARTIFACTS = os.path.abspath(sys.argv[2])
    os.makedirs(ARTIFACTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[3:]])


if __name__ == "__main__":
    main()
