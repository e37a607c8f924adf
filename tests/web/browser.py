"""The page in headless Chromium, driven through chromedriver."""
import base64
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


class Page:
    """One browser with the site's page open, at a window size and device pixel ratio."""

    def __init__(self, site, language="de", ratio=1, size=(1280, 800), query=""):
        options = webdriver.ChromeOptions()
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                         f"--window-size={size[0]},{size[1]}",
                         f"--force-device-scale-factor={ratio}", f"--lang={language}",
                         "--allow-file-access-from-files"):
            options.add_argument(argument)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.site = site
        self.open(language, query)

    def open(self, language, query=""):
        self.driver.get(f"file://{self.site}/index.html?lang={language}{query}")
        self.wait_for("document.body.dataset.ready === 'true'")

    def wait_for(self, condition, timeout=20.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.driver.execute_script(f"return {condition};"):
                return
            time.sleep(0.02)
        raise AssertionError(f"the page never reached: {condition}; log: {self.log()}")

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def log(self):
        return self.driver.get_log("browser")

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def png_data_url(self, path):
        with open(path, "rb") as file:
            return "data:image/png;base64," + base64.b64encode(file.read()).decode("ascii")

    def close(self):
        self.driver.quit()
