#!/usr/bin/env python3
"""The browser's page against the desktop program, in headless Chromium.

Run by the README's test command after the site is built:
  page_test.py SITE_FOLDER RENDERER ARTIFACT_FOLDER
The renderer (spektralyse-render) draws the desktop's pictures and numbers
that the page is compared with.
"""
import csv
import fractions
import functools
import http.server
import math
import os
import re
import subprocess
import sys
import tempfile
import threading
import tomllib
import unittest

from selenium.common.exceptions import ElementClickInterceptedException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.ui import WebDriverWait

from browser import Page

SITE = RENDERER = ARTIFACTS = None

# A window whose width is the form's: the form is shown at its own size,
# each of its pixels a whole block of device pixels, as the desktop's are.
FORM_WINDOW = (1018, 900)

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


def type_into(edit, text):
    """Types over an edit's text as a user does (WebDriver's clear() would leave the edit)."""
    edit.click()
    edit.send_keys(Keys.CONTROL, "a")
    edit.send_keys(text)


def render(*arguments):
    """Runs the desktop's renderer in German."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([RENDERER, "--lang", "de", *arguments], check=True, env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def points_of(exercise):
    """An exercise's support points as its text spells them."""
    points = tomllib.loads(exercise, parse_float=str)["signal"]["points"]
    return [[str(number) for number in point] for point in points]


def resaved_by_renderer(exercise):
    """The exercise as the desktop opens and saves it again."""
    with tempfile.TemporaryDirectory() as folder:
        opened, saved = os.path.join(folder, "page.spk"), os.path.join(folder, "desktop.spk")
        with open(opened, "w", encoding="utf-8") as file:
            file.write(exercise)
        render("--load", opened, "--save", saved)
        with open(saved, encoding="utf-8") as file:
            return file.read()


def significant_digits(number):
    return len(number.lstrip("-").split("e")[0].replace(".", "").strip("0"))


def measured_text(values):
    """Measured points at 0 V at both ends with the values between, 0.1 s apart."""
    lines = [f"{-0.95 + 0.1 * k:.2f},{value}" for k, value in enumerate(["0", *values, "0"])]
    return "t,u\n" + "\n".join(lines) + "\n"


def compare_with_renderer(test, page, render_arguments, name, colours=((0, 0, 255),)):
    """The curves of the page's drawing lie within a pixel of the renderer's picture."""
    with tempfile.TemporaryDirectory() as folder:
        picture = os.path.join(folder, "window.png")
        render(*render_arguments, "--png", picture)
        page.driver.set_script_timeout(60)
        result = page.driver.execute_async_script(
            CURVE_STRAYS, page.png_data_url(picture), [list(colour) for colour in colours],
            CONTROLS_OVER_DRAWING)
    page.screenshot(os.path.join(ARTIFACTS, f"web-{name}.png"))
    for colour in result:
        with test.subTest(colour=colour["color"]):
            test.assertGreater(colour["desktop"][0], 0, "the desktop draws no such curve")
            test.assertEqual(colour["page"][1], 0, colour)
            test.assertEqual(colour["desktop"][1], 0, colour)


class DrawingTest(unittest.TestCase):

    def test_start_state_draws_the_desktops_curves(self):
        for ratio in (1, 2):
            with self.subTest(ratio=ratio):
                page = Page(SITE, ratio=ratio, size=FORM_WINDOW)
                try:
                    compare_with_renderer(self, page, [], f"start-ratio-{ratio}")
                finally:
                    page.close()


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as file:
        return list(csv.reader(file))


def numbers_agree(test, desktop_rows, page_text, columns, tolerance):
    """The named numeric columns of the page's CSV equal the desktop's within
    tolerance; a cell empty in one is empty in the other."""
    page_rows = list(csv.reader(page_text.splitlines()))
    test.assertEqual(len(page_rows), len(desktop_rows))
    header = desktop_rows[0]
    test.assertEqual(page_rows[0], header)
    worst = 0.0
    compared = 0
    for desktop, shown in zip(desktop_rows[1:], page_rows[1:]):
        test.assertEqual(desktop[0], shown[0])
        for name in columns:
            column = header.index(name)
            test.assertEqual(desktop[column] == "", shown[column] == "", (name, desktop[:2]))
            if desktop[column] == "":
                continue
            worst = max(worst, abs(float(desktop[column]) - float(shown[column])))
            compared += 1
    test.assertGreater(compared, 0)
    test.assertLessEqual(worst, tolerance)
    return worst


class SharedPageTest(unittest.TestCase):
    """One browser for the class's tests, the German page opened afresh for each, in a
    window of the class's size: a laptop's unless the class says."""
    window = (1280, 800)

    @classmethod
    def setUpClass(cls):
        cls.page = Page(SITE, size=cls.window)

    @classmethod
    def tearDownClass(cls):
        cls.page.close()

    def setUp(self):
        self.page.open("de")
        self.driver = self.page.driver


class FormTest(SharedPageTest):
    """The page's controls do what the window's do."""
    window = FORM_WINDOW

    def control(self, name):
        return self.driver.find_element(By.ID, name)

    def value(self, name):
        return self.control(name).get_attribute("value")

    def alert_text(self):
        alert = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
        text = alert.text
        alert.accept()
        return text

    def choose(self, name, index):
        self.page.run(f"const list = document.getElementById('{name}');"
                      f"list.selectedIndex = {index};"
                      "list.dispatchEvent(new Event('change'));")

    def curves_like_renderer(self, arguments, name, colours=((0, 0, 255),)):
        compare_with_renderer(self, self.page, arguments, name, colours)

    def test_typed_entry_clears_the_choices_and_rechnen_draws_it(self):
        edit = self.control("Et2")
        type_into(edit, "-0.5")
        edit.send_keys(Keys.TAB)
        self.assertEqual(self.value("Et2"), "-0.5000")
        self.assertEqual(self.page.run("return document.getElementById('CBwahl').selectedIndex"), -1)
        self.assertEqual(self.page.run("return spektralyse.program.lookAtFrame().plotsShown"), False)
        self.control("Bstuetzende").click()
        self.curves_like_renderer(["--points", "-0.9995:0,-0.5:1,0.9995:1,0.9995:0"], "typed-entry")

    def test_refused_entry_says_why_and_keeps_the_text(self):
        edit = self.control("Eu3")
        type_into(edit, "2")
        edit.send_keys(Keys.TAB)
        message = self.alert_text()
        self.assertIn("Fehler", message)
        self.assertIn("2", message)
        self.page.wait_for("document.activeElement.id === 'Eu3'")
        self.assertEqual(self.value("Eu3"), "2")
        self.assertEqual(self.page.run("return spektralyse.program.lookAtFrame().controls.find((c) => c.name === 'Eu3').text"),
                         "+1.0000")

    def test_preset_period_and_scale_draw_as_the_renderer(self):
        self.choose("CBwahl", 10)
        self.curves_like_renderer(["--preset", "11"], "preset-11")
        self.choose("CB_T", 4)
        self.curves_like_renderer(["--preset", "11", "--period", "4"], "preset-11-period-4",
                                  ((0, 0, 255), (255, 0, 0)))
        self.control("RGlinear1").click()
        self.curves_like_renderer(["--preset", "11", "--period", "4", "--scale", "db"],
                                  "preset-11-period-4-db", ((0, 0, 255), (255, 0, 0)))

    def test_drag_moves_a_point_and_undo_puts_it_back(self):
        drawing = self.control("drawing")
        scale = self.page.run("return spektralyse.scale")
        mark = self.page.run("return spektralyse.program.pointMark(2)")
        offset = lambda x, y: (round((x - 509) * scale), round((y - 357) * scale))
        actions = ActionChains(self.driver)
        actions.move_to_element_with_offset(drawing, *offset(mark["x"], mark["y"]))
        actions.click_and_hold().move_by_offset(0, round(60 * scale)).release().perform()
        moved = self.value("Eu2")
        self.assertNotEqual(moved, "+1.0000")
        self.page.run("document.getElementById('drawing').focus()")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertEqual(self.value("Eu2"), "+1.0000")

    def test_workshop_offers_no_harmonic_as_keine_and_closes_with_escape(self):
        self.control("Et3").click()
        ActionChains(self.driver).send_keys(Keys.F2).perform()
        self.assertFalse(self.control("Werkstatt").get_attribute("hidden"))
        harmonic = self.control("Werkstatt_Harmonische")
        self.assertEqual(self.page.run("const list = arguments[0];"
                                       "return list.options[list.selectedIndex].text;", harmonic),
                         "keine")
        harmonic.send_keys(Keys.DOWN, Keys.DOWN)
        self.assertEqual(self.page.run("return spektralyse.program.lookAtFrame().workshop.controls.find((c) => c.name === 'Werkstatt_Harmonische').value"), 1)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(self.control("Werkstatt").get_attribute("hidden"))
        self.assertEqual(self.page.run("return document.activeElement.id"), "Et3")

    def test_workshop_n_takes_a_typed_number_and_refuses_the_rest(self):
        self.page.run("spektralyse.openWorkshop()")
        box = self.control("Werkstatt_N_Feld")
        n = lambda: self.page.run("return spektralyse.program.lookAtFrame().workshop.controls"
                                  ".find((c) => c.name === 'Werkstatt_N_Feld').value")
        type_into(box, "40")
        self.assertEqual(n(), 40)
        # An empty box is no number: N stays, and leaving shows it again.
        type_into(box, "")
        box.send_keys(Keys.TAB)
        self.assertEqual(n(), 40)
        self.assertEqual(box.get_attribute("value"), "40")
        # Refused once the typing ends; what was a number while typing ("20"
        # of "201") was taken then, as the desktop's spin box takes it.
        for typed, kept in (("\u22125", 40), ("-5", 40), ("201", 20)):
            type_into(box, typed)
            box.send_keys(Keys.ENTER)
            self.assertIn(f"Ihre Eingabe »{typed}« ist keine ganze Zahl von 0 bis 200.", self.alert_text())
            self.assertEqual(n(), kept)
            self.assertEqual(box.get_attribute("value"), str(kept))
        type_into(box, "40")
        box.send_keys(Keys.ARROW_UP)
        self.assertEqual(n(), 41)
        box.send_keys(Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.assertEqual(n(), 39)
        close = self.control("Werkstatt_Schliessen")
        self.assertEqual(close.get_attribute("aria-label"), "Schließen")
        self.assertEqual(self.control("Werkstatt_Bild").get_attribute("aria-label"), "Bild der Werkstatt")

    def test_a_language_the_program_does_not_speak_is_passed_over(self):
        language = lambda: self.page.run("return document.documentElement.lang")
        # The remembered choice, else the browser's.
        for remembered in ("en", "de"):
            self.page.run(f"localStorage.setItem('spektralyse-language', '{remembered}')")
            self.page.open("fr")
            self.assertEqual(language(), remembered)
        self.page.run("localStorage.removeItem('spektralyse-language')")
        self.page.open("fr")
        browser = self.page.run("return spektralyse.module.languageOfBrowser(navigator.language)")
        self.assertEqual(language(), browser)

    def test_a_finger_drags_a_point_and_a_double_tap_inserts_one(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        try:
            box = self.page.run("const box = document.getElementById('drawing')"
                                ".getBoundingClientRect(); return [box.left, box.top];")
            scale = self.page.run("return spektralyse.scale")
            at = lambda x, y: {"x": box[0] + x * scale, "y": box[1] + y * scale}
            touch = lambda kind, *points: self.driver.execute_cdp_cmd(
                "Input.dispatchTouchEvent", {"type": kind, "touchPoints": list(points)})
            mark = self.page.run("return spektralyse.program.pointMark(2)")
            # The finger lands 3 mm (11 CSS px) beside the point's centre.
            start = at(mark["x"], mark["y"])
            start["x"] += 8
            start["y"] += 8
            touch("touchStart", start)
            for step in range(1, 7):
                touch("touchMove", {"x": start["x"], "y": start["y"] + 10 * step * scale})
            touch("touchEnd")
            self.assertNotEqual(self.value("Eu2"), "+1.0000")
            self.assertEqual(self.value("Enstuetz").strip(), "4")
            # Two taps on the curve halfway between points 2 and 3.
            left, right = (self.page.run(f"return spektralyse.program.pointMark({k})") for k in (2, 3))
            middle = at((left["x"] + right["x"]) / 2, (left["y"] + right["y"]) / 2)
            for _ in range(2):
                touch("touchStart", middle)
                touch("touchEnd")
            self.assertEqual(self.value("Enstuetz").strip(), "5")
            # A finger held where there is no point opens the drawing's menu;
            # its workshop entry opens the workshop, whose button closes it.
            touch("touchStart", at(700, 150))
            self.page.wait_for("!document.getElementById('menu').hidden", timeout=3)
            touch("touchEnd")
            workshop = self.page.run("return spektralyse.program.lookAtFrame().actions"
                                     ".find((a) => a.name === 'workshop').text")
            entry = next(e for e in self.driver.find_elements(By.CSS_SELECTOR, "#menu button")
                         if e.text.startswith(workshop))
            entry.click()
            self.assertFalse(self.control("Werkstatt").get_attribute("hidden"))
            self.control("Werkstatt_Schliessen").click()
            self.assertTrue(self.control("Werkstatt").get_attribute("hidden"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def test_exercise_opens_and_is_saved_as_a_download(self):
        with tempfile.TemporaryDirectory() as folder:
            exercise = os.path.join(folder, "uebung.spk")
            render("--preset", "6", "--period", "8", "--save", exercise)
            self.page.run("spektralyse.openChooser()")
            self.driver.find_element(By.ID, "file-chooser").send_keys(exercise)
            self.page.wait_for("document.title.includes('uebung.spk')")
            self.assertEqual(self.page.run("return document.getElementById('CB_T').selectedIndex"), 7)
            self.curves_like_renderer(["--load", exercise], "exercise", ((0, 0, 255), (255, 0, 0)))
            edit = self.control("Eu2")
            type_into(edit, "0.25")
            edit.send_keys(Keys.TAB)
            self.page.run("spektralyse.save()")
            saved = self.page.run("return spektralyse.downloads.at(-1)")
            self.assertEqual(saved["name"], "uebung.spk")
            reopened = os.path.join(folder, "saved.spk")
            with open(reopened, "w", encoding="utf-8") as file:
                file.write(saved["text"])
            # The desktop opens the download and draws what the page drew.
            self.assertIn("0.25", saved["text"])
            self.control("Bstuetzende").click()
            self.curves_like_renderer(["--load", reopened], "exercise-saved")

    def test_a_task_is_written_and_the_exercise_saved_under_a_name(self):
        ActionChains(self.driver).context_click(self.control("drawing")).perform()
        self.driver.find_element(
            By.XPATH, "//div[@id='menu']/button[starts-with(., 'Aufgabe bearbeiten')]").click()
        self.control("Aufgabe_Titel").send_keys("Rechteck")
        self.control("Aufgabe_Aufgabe").send_keys("Skizzieren Sie", Keys.ENTER, "|U(f)|.")
        # Ctrl+Z in the dialog is the text box's own, not the program's.
        self.control("Aufgabe_Aufgabe").send_keys(Keys.CONTROL, "z")
        self.assertEqual(self.page.run("return spektralyse.program.lookAtFrame().actions.find((a) => a.name === 'undo').enabled"), False)
        self.control("Aufgabe_OK").click()
        # The dialog's close event comes a moment after the click.
        self.page.wait_for("spektralyse.program.lookAtFrame().actions.find((a) => a.name === 'showTask').enabled")
        # The focus is back on the drawing the menu was opened on.
        self.assertEqual(self.page.run("return document.activeElement.id"), "drawing")
        ActionChains(self.driver).key_down(Keys.CONTROL).key_down(Keys.SHIFT).send_keys("s").perform()
        question = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
        self.assertEqual(question.text, "Übung speichern")
        question.send_keys("rechteck")
        question.accept()
        ActionChains(self.driver).key_up(Keys.SHIFT).key_up(Keys.CONTROL).perform()
        saved = self.page.run("return spektralyse.downloads.at(-1)")
        self.assertEqual(saved["name"], "rechteck.spk")
        self.assertIn("Rechteck", saved["text"])
        # The edit is one step back.
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL).perform()
        self.assertEqual(self.page.run("return spektralyse.program.lookAtFrame().actions.find((a) => a.name === 'showTask').enabled"), False)

    def test_unsaved_points_are_asked_about_before_a_file_opens(self):
        with tempfile.TemporaryDirectory() as folder:
            exercise = os.path.join(folder, "andere.spk")
            render("--preset", "3", "--save", exercise)
            with open(exercise, encoding="utf-8") as file:
                text = file.read()
        edit = self.control("Eu2")
        type_into(edit, "0.5")
        edit.send_keys(Keys.TAB)
        self.driver.execute_script(
            "setTimeout(() => spektralyse.openText('andere.spk', arguments[0]), 0)", text)
        alert = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
        self.assertIn("andere.spk", alert.text)
        alert.dismiss()  # not saved ...
        alert = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
        alert.dismiss()  # ... and not let go: nothing opens
        self.assertEqual(self.value("Eu2"), "+0.5000")
        self.driver.execute_script(
            "setTimeout(() => spektralyse.openText('andere.spk', arguments[0]), 0)", text)
        WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present()).dismiss()
        WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present()).accept()
        self.page.wait_for("document.title.includes('andere.spk')")
        self.assertNotEqual(self.value("Eu2"), "+0.5000")

    def saved_with_control_s(self, name=None):
        """The download Ctrl+S gives, a new exercise named in the browser's question. It comes
        at once or not at all: a page that is still busy answers no script, and the wait fails."""
        count = self.page.run("return spektralyse.downloads.length")
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("s").perform()
        if name is not None:
            question = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
            question.send_keys(name)
            question.accept()
        ActionChains(self.driver).key_up(Keys.CONTROL).perform()
        self.page.wait_for(f"spektralyse.downloads.length > {count}", timeout=10)
        return self.page.run("return spektralyse.downloads.at(-1)")

    def test_numbers_of_17_and_more_digits_are_saved_at_once_and_exactly(self):
        edit = self.control("Eu2")
        type_into(edit, "0.12345678901234567")
        edit.send_keys(Keys.TAB)
        self.assertEqual(self.value("Eu2"), "+0.1235")
        saved = self.saved_with_control_s("siebzehn")["text"]
        self.assertEqual(points_of(saved)[1], ["-0.9995", "0.12345678901234567"])
        self.assertEqual(points_of(resaved_by_renderer(saved)), points_of(saved))

        self.page.open("de")
        with tempfile.TemporaryDirectory() as folder:
            exercise = os.path.join(folder, "achtzehn.spk")
            render("--points", "-0.5:0,-0.5:-0.123456789012345678,0.5:1,0.5:0", "--save", exercise)
            with open(exercise, encoding="utf-8") as file:
                self.page.run("spektralyse.openText('achtzehn.spk', arguments[0])", file.read())
        saved = self.saved_with_control_s()
        self.assertEqual(saved["name"], "achtzehn.spk")
        self.assertEqual(points_of(saved["text"])[1], ["-0.5", "-0.123456789012345678"])

        # A point inserted on the slope of preset 5 a third of the way along it, in a window
        # that shows the form scaled, so that the pointer falls between the drawing's pixels:
        # its voltage is computed in the page's binary128 and takes more than 17 digits.
        self.page.open("de")
        self.driver.set_window_size(1280, 800)
        self.addCleanup(self.driver.set_window_size, *FORM_WINDOW)
        self.choose("CBwahl", 4)
        scale = self.page.run("return spektralyse.scale")
        left, right = (self.page.run(f"return spektralyse.program.pointMark({k})") for k in (2, 3))
        x, y = ((2 * left[axis] + right[axis]) / 3 for axis in ("x", "y"))
        ActionChains(self.driver).move_to_element_with_offset(
            self.control("drawing"), round((x - 509) * scale), round((y - 357) * scale)
        ).double_click().perform()
        self.assertEqual(self.value("Enstuetz").strip(), "5")
        saved = self.saved_with_control_s("schraege")["text"]
        (t1, u1), (t, u), (t2, u2) = points_of(saved)[1:4]
        self.assertGreater(significant_digits(u), 17)
        number = fractions.Fraction
        line = number(u1) + (number(u2) - number(u1)) * (number(t) - number(t1)) / (
            number(t2) - number(t1))
        self.assertLess(abs(number(u) - line), 1e-32, u)
        with tempfile.TemporaryDirectory() as folder:
            reopened = os.path.join(folder, "schraege.spk")
            with open(reopened, "w", encoding="utf-8") as file:
                file.write(saved)
            self.control("Bstuetzende").click()
            self.driver.set_window_size(*FORM_WINDOW)
            self.curves_like_renderer(["--load", reopened], "slope-point-saved")

    def test_numbers_of_1_to_21_digits_and_at_the_ends_of_the_range_are_saved_exactly(self):
        digits = "123456789" * 3  # no zero that a shorter text would leave out
        values = [("-" if count % 2 else "") + "0." + "0" * (count % 3) + digits[:count]
                  for count in range(1, 22)]
        # The voltages' ends; subnormal numbers, the last the smallest binary128 number.
        values += ["1", "-1", "2.5e-300", "4e-4951", "-6e-4966"]
        for part, name in ((values[:18], "bis18"), (values[18:], "ab19")):
            self.page.run("spektralyse.openText(arguments[0], arguments[1])", f"{name}.csv",
                          measured_text(part))
            saved = self.saved_with_control_s(name)["text"]
            self.assertEqual([u for _, u in points_of(saved)], ["0", *part, "0"])
            # The desktop's long double holds up to 18 digits: it writes them as the page does.
            if name == "bis18":
                self.assertEqual(points_of(resaved_by_renderer(saved)), points_of(saved))

    def test_measured_points_are_changed_as_the_desktop_names_it(self):
        # Seconds counted from a start, on a baseline and beyond 1 V: shifted, scaled by 5e-08
        # (written in scientific notation), the baseline taken off and reduced to 20 points.
        volts = [0.5 + 2.5 * math.sin(math.pi * k / 39) ** 2 + 0.013 * (k % 3) for k in range(40)]
        text = "t,u\n" + "".join(f"{k * 1e6:.0f},{u:.6f}\n" for k, u in enumerate(volts))
        with tempfile.TemporaryDirectory() as folder:
            measured = os.path.join(folder, "gemessen.csv")
            with open(measured, "w", encoding="utf-8") as file:
                file.write(text)
            environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
            refusal = subprocess.run([RENDERER, "--lang", "de", "--load", measured, "--save",
                                      os.path.join(folder, "nie.spk")], env=environment,
                                     capture_output=True, text=True).stderr
        changes = [line for line in refusal.splitlines() if line.startswith(("–", "   "))]
        self.assertGreaterEqual(len(changes), 5)
        self.assertIn("5e-08", refusal)
        self.driver.execute_script(
            "setTimeout(() => spektralyse.openText('gemessen.csv', arguments[0]), 0)", text)
        question = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
        asked = re.split("[\r\n]+", question.text)
        question.dismiss()
        for change in changes:
            self.assertIn(change, asked)

    def test_the_page_loads_nothing_but_its_own_files(self):
        # From a web server, where the browser times every request it makes.
        handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=SITE)
        handler.log_message = lambda *arguments: None
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            self.driver.get(f"http://127.0.0.1:{server.server_port}/index.html?lang=de")
            self.page.wait_for("document.body.dataset.ready === 'true'")
            self.choose("CBwahl", 4)
            self.page.run("spektralyse.openWorkshop()")
            loaded = self.page.run(
                "return performance.getEntriesByType('resource').map((entry) => entry.name)")
        finally:
            server.shutdown()
        self.assertEqual(sorted(name.rsplit("/", 1)[-1] for name in loaded),
                         ["layout.js", "page.css", "page.js", "spektralyse.js"])

    def test_a_value_typed_and_not_left_is_saved_and_marked(self):
        # Typed into u 2, not left: Ctrl+S checks and saves it, as leaving would.
        edit = self.control("Eu2")
        type_into(edit, "0.3")
        self.assertTrue(self.page.run("return spektralyse.program.unsavedWork()"))
        edit.send_keys(Keys.CONTROL, "s")
        question = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
        question.send_keys("getippt")
        question.accept()
        saved = self.page.run("return spektralyse.downloads.at(-1)")
        self.assertEqual(saved["name"], "getippt.spk")
        self.assertEqual(points_of(saved["text"])[1][1], "0.3")
        # Saved: the caption has no marker; a change brings it.
        self.assertFalse(self.page.run("return document.title.includes('*')"))
        self.assertFalse(self.page.run("return spektralyse.program.unsavedWork()"))
        type_into(self.control("Eu3"), "0.4")
        self.control("Eu3").send_keys(Keys.TAB)
        self.page.wait_for("document.title.includes('getippt.spk*')")

    def test_measured_points_of_two_columns_open_in_real_units(self):
        # A real file, read in slices as the browser reads a chosen file.
        formats = os.path.join(os.path.dirname(__file__), "..", "files", "data", "formats")
        self.driver.find_element(By.ID, "file-chooser").send_keys(
            os.path.abspath(os.path.join(formats, "rigol_2ch.csv")))
        question = WebDriverWait(self.driver, 10).until(expected_conditions.alert_is_present())
        self.assertIn("haben mehrere Spalten", question.text)
        self.assertIn("1: CH1\n2: CH2", question.text)
        question.send_keys("2")
        question.accept()
        changes = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
        self.assertIn("lassen sich nur geändert öffnen", changes.text)
        changes.accept()
        self.page.wait_for("document.title.includes('rigol_2ch.csv')")
        with tempfile.TemporaryDirectory() as folder:
            exercise = os.path.join(folder, "rigol.spk")
            render("--load", os.path.join(formats, "rigol_2ch.csv"), "--column", "CH2", "--fit",
                   "--save", exercise)
            # The page drew what the desktop draws.
            self.curves_like_renderer(["--load", exercise], "rigol-ch2")
            self.page.run("spektralyse.save()")
            alert = WebDriverWait(self.driver, 5).until(expected_conditions.alert_is_present())
            alert.accept()
            saved = self.page.run("return spektralyse.downloads.at(-1)")
            with open(exercise, encoding="utf-8") as file:
                self.assertEqual(tomllib.loads(saved["text"])["measured"],
                                 tomllib.loads(file.read())["measured"])

    def test_numbers_and_readouts_equal_the_desktops(self):
        self.choose("CBwahl", 10)
        self.choose("CB_T", 4)
        with tempfile.TemporaryDirectory() as folder:
            numbers = os.path.join(folder, "numbers.csv")
            readouts = os.path.join(folder, "readouts.csv")
            render("--preset", "11", "--period", "4", "--csv", numbers, "--readouts", readouts,
                   "--partial-sum", "10")
            page_numbers = self.page.run("return spektralyse.program.spectrumCsv()")
            worst = numbers_agree(self, read_csv(numbers), page_numbers,
                                  ("re_vs", "im_vs", "magnitude_vs", "re_v", "im_v",
                                   "magnitude_v"), 1e-15)
            print(f"\n  U(f) and C_n: largest difference from the desktop {worst:.3g} V*s")
            # The workshop's numbers come from the same extended arithmetic.
            worst = numbers_agree(self, read_csv(readouts),
                                  self.page.run("return spektralyse.program.readoutsCsv(10)"),
                                  ("value",), 0.0)
            print(f"  workshop readouts: largest difference {worst:.3g}")
        # The frequencies, multiples of a step in the page's binary128, are written to 21 digits
        # exactly as those multiples: the digits of no double's rounding show.
        rows = list(csv.reader(page_numbers.splitlines()))[1:]
        for section in ("density", "coefficient"):
            grid = {int(row[1]): fractions.Fraction(row[2]) for row in rows if row[0] == section}
            self.assertEqual(grid, {index: index * grid[1] for index in grid}, section)


# Installed once per page: the browser's own dialogs answered at random (a
# seeded sequence), and every error the page raises kept.
RANDOM_PAGE_SETUP = """
let seed = arguments[0];
const next = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648; };
window.randomNext = next;
window.pageErrors = [];
window.dialogsShown = 0;
window.addEventListener("error", (event) => window.pageErrors.push(String(event.message)));
window.addEventListener("unhandledrejection", (event) => window.pageErrors.push(String(event.reason)));
window.alert = () => { ++window.dialogsShown; };
window.confirm = () => { ++window.dialogsShown; return next() < 0.5; };
window.prompt = (question, suggested) => { ++window.dialogsShown; return next() < 0.25 ? null : suggested; };
"""

# What the page shows agrees with the program's frame: the lists, the
# table, and every edit that is not being typed into; nothing raised.
PAGE_AGREES = """
const frame = spektralyse.program.lookAtFrame();
const problems = [...window.pageErrors];
for (const state of frame.controls) {
  const element = document.getElementById(state.name);
  if (state.kind === "list" && element.selectedIndex !== state.selected)
    problems.push(`${state.name}: item ${element.selectedIndex}, frame ${state.selected}`);
  if (state.kind === "edit" && element !== document.activeElement && !element.dataset.typed &&
      element.value !== state.text)
    problems.push(`${state.name}: "${element.value}", frame "${state.text}"`);
}
const rows = document.getElementById("SG_koeff").rows;
frame.table.forEach((cells, row) => cells.forEach((text, column) => {
  if (/nan|inf/i.test(text)) problems.push(`table: ${text}`);
  if (rows[row + 1].cells[column + 1].textContent !== text)
    problems.push(`table ${row},${column}: ${rows[row + 1].cells[column + 1].textContent} != ${text}`);
}));
return {problems, controls: frame.controls.length};
"""

# A random step of the controls, as their events arrive from a user.
RANDOM_CONTROL_STEP = """
const next = window.randomNext;
const pick = (items) => items[Math.floor(next() * items.length)];
const open = document.querySelector("dialog[open]");
if (open) {
  pick([...open.querySelectorAll("button")]).click();
  return "task dialog answered";
}
const workshop = document.getElementById("Werkstatt");
const kind = next();
if (!workshop.hidden && kind < 0.35) {
  const inputs = [...workshop.querySelectorAll("input, select, button")].filter((e) => e.offsetParent);
  const element = pick(inputs);
  if (element.tagName === "SELECT") {
    element.selectedIndex = Math.floor(next() * element.options.length);
    element.dispatchEvent(new Event("change"));
  } else if (element.type === "range" || element.type === "number") {
    element.value = String(Math.floor(next() * (Number(element.max) + 2)) - 1);
    element.dispatchEvent(new Event("input"));
  } else if (element.type === "radio") {
    element.checked = true;
    element.dispatchEvent(new Event("change"));
  } else {
    element.click();
  }
  return `workshop ${element.id || element.textContent}`;
}
if (kind < 0.55) {
  const list = pick(["CBwahl", "CB_T", "CB_fmax"]);
  const element = document.getElementById(list);
  element.selectedIndex = Math.floor(next() * element.options.length);
  element.dispatchEvent(new Event("change"));
  return `${list} ${element.selectedIndex}`;
}
if (kind < 0.8) {
  const name = pick(["Bstuetzende", "Bstuetzende", "Bstuetzreset", "B_koeff", "B_sw", "Bhintergrund",
                     "B_info_oben", "B_info_unten", "RGlinear0", "RGlinear1"]);
  const element = document.getElementById(name);
  if (element.offsetParent && !element.disabled) element.click();
  return `click ${name}`;
}
if (kind < 0.9) {
  const text = pick(["format = 1\\n[signal]\\npreset = 5\\n", "format = 1\\n[signal]\\npoints = [[0, 1], [1, 'x']]\\n",
                     "t,u\\n0,0\\n0.1,0.5\\n0.2,0.25\\n0.3,0\\n", "kein Inhalt"]);
  const name = pick(["a.spk", "b.csv"]);
  const transfer = new DataTransfer();
  transfer.items.add(new File([text], name));
  document.dispatchEvent(new DragEvent("drop", {dataTransfer: transfer, bubbles: true, cancelable: true}));
  return `drop ${name}`;
}
const drawing = document.getElementById("drawing");
const box = drawing.getBoundingClientRect();
drawing.dispatchEvent(new MouseEvent("contextmenu", {clientX: box.left + next() * box.width,
  clientY: box.top + next() * box.height, bubbles: true, cancelable: true}));
const openText = spektralyse.program.lookAtFrame().actions.find((a) => a.name === "open").text;
const entries = [...document.querySelectorAll("#menu button:not(:disabled)")]
  .filter((entry) => !entry.textContent.startsWith(openText));
const entry = pick(entries);
entry.click();
return `menu ${entry.textContent}`;
"""


class RandomPageTest(unittest.TestCase):
    """The page worked at random, as a restless user would: after every step
    the page shows what the program's frame says, and nothing is raised."""

    STEPS = 320

    def test_every_step_leaves_the_page_as_the_frame_says(self):
        page = Page(SITE)
        try:
            self.walk(page, seed=20261218)
        finally:
            page.close()

    def walk(self, page, seed):
        driver = page.driver
        page.run(RANDOM_PAGE_SETUP, seed)
        random = __import__("random").Random(seed)
        controls = page.run(PAGE_AGREES)["controls"]
        drawing = driver.find_element(By.ID, "drawing")
        box = page.run("const b = arguments[0].getBoundingClientRect(); return [b.width, b.height];", drawing)
        edits = ["Enstuetz"] + [f"{axis}{k}" for axis in ("Et", "Eu") for k in range(1, 21)]
        done = []
        for step in range(self.STEPS):
            # An open dialog of the page's own is answered first, as it is modal.
            kind = 1.0 if page.run("return !!document.querySelector('dialog[open]')") else random.random()
            if kind < 0.2:
                name = random.choice(edits)
                element = driver.find_element(By.ID, name)
                try:
                    if element.is_displayed() and element.is_enabled():
                        type_into(element, random.choice(["0.5", "-0,25", "2", "abc", "", "1e-3", "7", "0.999"]))
                        element.send_keys(Keys.TAB)
                    done.append(f"type {name}")
                except ElementClickInterceptedException:
                    done.append(f"{name} lies under the workshop")
            elif kind < 0.45:
                x = random.uniform(-0.45, 0.45) * box[0]
                y = random.uniform(-0.45, 0.45) * box[1]
                chain = ActionChains(driver).move_to_element_with_offset(drawing, round(x), round(y))
                if random.random() < 0.3:
                    chain.double_click()
                else:
                    chain.click_and_hold().move_by_offset(random.randint(-40, 40), random.randint(-40, 40)).release()
                chain.perform()
                done.append(f"pointer at {x:.0f},{y:.0f}")
            elif kind < 0.55:
                key = random.choice([Keys.ARROW_LEFT, Keys.ARROW_RIGHT, Keys.ARROW_UP, Keys.ARROW_DOWN,
                                     Keys.PAGE_UP, Keys.DELETE, Keys.ESCAPE, Keys.F2, Keys.F3])
                chain = ActionChains(driver)
                if random.random() < 0.3:
                    chain.key_down(Keys.CONTROL).send_keys(random.choice(["z", "y"])).key_up(Keys.CONTROL)
                else:
                    chain.send_keys(key)
                chain.perform()
                done.append("keys")
            else:
                done.append(page.run(RANDOM_CONTROL_STEP))
            state = page.run(PAGE_AGREES)
            self.assertEqual(state["problems"], [], f"after step {step}: {done[-12:]}")
            self.assertEqual(state["controls"], controls)
        self.assertGreater(page.run("return window.dialogsShown"), 0)
        page.screenshot(os.path.join(ARTIFACTS, "web-random-session.png"))


# The lines of a region of figures, and whether it is busy.
FIGURES = """
const region = document.getElementById(arguments[0]);
return {lines: [...region.children].map((line) => line.textContent),
        busy: region.getAttribute("aria-busy"), role: region.getAttribute("role")};
"""


class SpokenTest(SharedPageTest):
    """What a screen reader is told: names, the figures the pictures write, and the keys of
    the menu and the workshop's tabs."""

    def element(self, name):
        return self.driver.find_element(By.ID, name)

    def figures(self, region):
        return self.page.run(FIGURES, region)

    def drawn_texts(self, script):
        return {text["text"] for text in self.page.run(f"return {script}.texts")}

    def test_pictures_and_the_workshop_are_named_in_the_language_spoken(self):
        names = {"de": ("Zeichnung von U ( t ) und seinen Spektren", "Fourier-Werkstatt",
                        "Bild der Werkstatt", "Schließen"),
                 "en": ("Drawing of U ( t ) and its spectra", "Fourier Workshop",
                        "Picture of the workshop", "Close")}
        for language, (drawing, workshop, picture, close) in names.items():
            with self.subTest(language=language):
                self.page.open(language)
                self.page.run("spektralyse.openWorkshop()")
                for name, role, spoken in (("drawing", "image", drawing), ("Werkstatt", "dialog", workshop),
                                           ("Werkstatt_Bild", "image", picture),
                                           ("Werkstatt_Schliessen", "button", close)):
                    self.assertEqual((self.element(name).aria_role, self.element(name).accessible_name),
                                     (role, spoken), name)
                self.assertTrue(self.element("drawing").get_attribute("aria-description"))

    def test_the_drawings_figures_are_text_and_follow_a_point(self):
        start = self.figures("Zeichnung_Werte")
        self.assertEqual(start["role"], "status")
        self.assertEqual(len(start["lines"]), 1)
        self.assertTrue(start["lines"][0].startswith("| U max ( f ) | = "), start)
        # With a period: the fundamental frequency and the largest line too, each as drawn.
        self.page.run("const list = document.getElementById('CB_T'); list.selectedIndex = 1;"
                      "list.dispatchEvent(new Event('change'));")
        periodic = self.figures("Zeichnung_Werte")["lines"]
        self.assertEqual(len(periodic), 3)
        self.assertIn("GRUNDFREQUENZ = ", periodic[1])
        self.assertLessEqual(set(periodic), self.drawn_texts("spektralyse.program.drawView(1)"))
        # A point typed: no figures while the plots wait for Rechnen, then new ones.
        type_into(self.element("Eu2"), "0.25")
        self.element("Eu2").send_keys(Keys.TAB)
        self.assertEqual(self.figures("Zeichnung_Werte")["lines"], [])
        self.element("Bstuetzende").click()
        moved = self.figures("Zeichnung_Werte")
        self.assertNotEqual(moved["lines"][0], periodic[0])
        self.assertEqual(moved["busy"], "false")
        scale = self.page.run("return spektralyse.scale")
        # A point dragged: while it is held, the region is busy.
        mark = self.page.run("return spektralyse.program.pointMark(3)")
        held = ActionChains(self.driver).move_to_element_with_offset(
            self.element("drawing"), round((mark["x"] - 509) * scale), round((mark["y"] - 357) * scale))
        held.click_and_hold().move_by_offset(0, round(40 * scale)).perform()
        self.assertEqual(self.figures("Zeichnung_Werte")["busy"], "true")
        ActionChains(self.driver).release().perform()
        dragged = self.figures("Zeichnung_Werte")
        self.assertEqual(dragged["busy"], "false")
        self.assertNotEqual(dragged["lines"], moved["lines"])

    def test_the_workshops_figures_are_text_and_follow_its_controls(self):
        self.page.run("spektralyse.openWorkshop()")
        drawn = lambda: self.drawn_texts(
            "spektralyse.program.drawWorkshop(spektralyse.program.lookAtFrame().workshop.page, 1000, 560, 1)")
        before = self.figures("Werkstatt_Werte")["lines"]
        self.assertTrue(any("P = " in line for line in before), before)
        self.assertLessEqual(set(before), drawn())
        type_into(self.element("Werkstatt_N_Feld"), "3")
        after = self.figures("Werkstatt_Werte")["lines"]
        self.assertNotEqual(after, before)
        self.assertLessEqual(set(after), drawn())
        self.element("Werkstatt_Seite2").click()
        energy = self.figures("Werkstatt_Werte")["lines"]
        for figure in ("E = ", "B90 = ", "B99 = "):
            self.assertTrue(any(figure in line for line in energy), (figure, energy))

    def test_tab_walks_the_programs_order_as_the_document_reads(self):
        # Those of the program's order that take the focus now: enabled, shown, and of the
        # scale's radio buttons the one chosen.
        expected = self.page.run("""
            return spektralyse.tabOrder.filter((name) => {
              const element = document.getElementById(name);
              return !element.disabled && element.offsetParent !== null &&
                     (element.type !== "radio" || element.checked);
            });""")
        self.assertEqual(expected[-1], "drawing")
        self.element(expected[0]).click()
        walked = [expected[0]]
        while walked[-1] != "drawing" and len(walked) < len(expected):
            ActionChains(self.driver).send_keys(Keys.TAB).perform()
            walked.append(self.page.run("return document.activeElement.id"))
        self.assertEqual(walked, expected)
        self.assertEqual(self.page.run("return [...document.querySelectorAll('[tabindex]')]"
                                       ".filter((e) => e.tabIndex > 0).length"), 0)

    def test_the_menu_takes_the_arrow_keys_and_escape_gives_the_focus_back(self):
        drawing = self.element("drawing")
        drawing.click()
        ActionChains(self.driver).context_click(drawing).perform()
        self.assertEqual(self.element("menu").aria_role, "menu")
        enabled = self.page.run("return [...document.querySelectorAll('#menu [role=menuitem]')]"
                                ".filter((e) => !e.disabled).map((e) => e.textContent)")
        self.assertLess(len(enabled), self.page.run("return document.querySelectorAll('#menu [role=menuitem]').length"),
                        "a disabled entry to pass over")
        focused = lambda: self.page.run("return document.activeElement.textContent")
        walked = [focused()]
        for _ in enabled:
            ActionChains(self.driver).send_keys(Keys.ARROW_DOWN).perform()
            walked.append(focused())
        self.assertEqual(walked, enabled + enabled[:1])
        for key, entry in ((Keys.ARROW_UP, enabled[-1]), (Keys.HOME, enabled[0]), (Keys.END, enabled[-1]),
                           (Keys.ARROW_DOWN, enabled[0])):
            ActionChains(self.driver).send_keys(key).perform()
            self.assertEqual(focused(), entry)
        ActionChains(self.driver).send_keys(Keys.ESCAPE).perform()
        self.assertTrue(self.element("menu").get_attribute("hidden"))
        self.assertEqual(self.page.run("return document.activeElement.id"), "drawing")

    def test_the_workshops_tabs_take_the_arrow_keys(self):
        self.page.run("spektralyse.openWorkshop()")
        tabs = self.driver.find_elements(By.CSS_SELECTOR, "#Werkstatt_Seiten [role=tab]")
        self.assertEqual(self.element("Werkstatt_Seiten").accessible_name, "Seiten der Fourier-Werkstatt")
        tabs[0].click()
        shown = lambda: self.page.run("return spektralyse.program.lookAtFrame().workshop.page")
        last = len(tabs) - 1
        for key, page in ((Keys.ARROW_RIGHT, 1), (Keys.ARROW_LEFT, 0), (Keys.ARROW_LEFT, last),
                          (Keys.ARROW_RIGHT, 0), (Keys.END, last), (Keys.HOME, 0)):
            ActionChains(self.driver).send_keys(key).perform()
            self.assertEqual(shown(), page, key)
            self.assertEqual(self.page.run("return document.activeElement.id"), f"Werkstatt_Seite{page}")
            self.assertEqual([(tab.get_attribute("aria-selected"), tab.get_attribute("tabindex")) for tab in tabs],
                             [("true", "0") if index == page else ("false", "-1") for index in range(len(tabs))])
        self.assertEqual({tab.get_attribute("aria-controls") for tab in tabs}, {"Werkstatt_Bild"})


# axe-core's check of the page as it stands: its serious and critical findings, each with
# the elements it names.
AXE_CHECK = """
const [source, done] = arguments;
if (!window.axe) eval(source);
axe.run(document, {resultTypes: ["violations"]}).then((results) => done(
  results.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`)));
"""


class AxeTest(unittest.TestCase):
    """No serious or critical finding of axe-core, at a desktop's window and a phone's, with
    the menu and the workshop open."""

    def test_axe_finds_nothing_serious(self):
        axe = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules", "axe-core", "axe.min.js")
        with open(axe, encoding="utf-8") as file:
            source = file.read()
        for size in ((1280, 800), (390, 844)):
            page = Page(SITE, size=size)
            try:
                page.driver.set_script_timeout(60)
                check = lambda: page.driver.execute_async_script(AXE_CHECK, source)
                with self.subTest(size=size, shown="form"):
                    self.assertEqual(check(), [])
                page.run("const d = document.getElementById('drawing').getBoundingClientRect();"
                         "document.getElementById('drawing').dispatchEvent(new MouseEvent('contextmenu',"
                         "{clientX: d.left + 300, clientY: d.top + 100, bubbles: true, cancelable: true}));")
                with self.subTest(size=size, shown="menu"):
                    self.assertEqual(check(), [])
                page.run("document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Escape'}));"
                         "spektralyse.openWorkshop()")
                with self.subTest(size=size, shown="workshop"):
                    self.assertEqual(check(), [])
            finally:
                page.close()


class EnglishTest(unittest.TestCase):
    def test_the_page_speaks_english(self):
        page = Page(SITE, language="en")
        try:
            self.assertEqual(page.run("return document.documentElement.lang"), "en")
            self.assertEqual(page.driver.find_element(By.ID, "Bende").text, "Quit")
            edit = page.driver.find_element(By.ID, "Et1")
            type_into(edit, "x")
            edit.send_keys(Keys.TAB)
            alert = WebDriverWait(page.driver, 5).until(expected_conditions.alert_is_present())
            self.assertIn("Error", alert.text)
            alert.accept()
            page.screenshot(os.path.join(ARTIFACTS, "web-english.png"))
        finally:
            page.close()


def main():
    global SITE, RENDERER, ARTIFACTS
    SITE, RENDERER, ARTIFACTS = (os.path.abspath(argument) for argument in sys.argv[1:4])
    os.makedirs(ARTIFACTS, exist_ok=True)
    unittest.main(argv=[sys.argv[0], "-v", *sys.argv[4:]])


if __name__ == "__main__":
    main()
