// The page: the window's controls at their places, the drawing on a canvas,
// and every DOM event handed to the program (spektralyse.js), whose answer
// the page shows. Nothing here decides what an event means.
"use strict";

const CLIENT_WIDTH = 1018;
const CLIENT_HEIGHT = 714;
// The canvas font: the window's 11-pixel Arial (Liberation Sans has its metrics).
const FONT_PIXELS = 11;
const FONT_FAMILY = 'Arial, "Liberation Sans", sans-serif';

// Reachable from outside as window.spektralyse, for the page's tests.
const page = window.spektralyse = {
  module: null,
  program: null,
  ratio: 1,
  measure: null,
  firstDrawing: null,  // milliseconds from the page's start to its first complete drawing
};

// The whole device pixel ratio the drawing is made at; the browser scales
// any rest.
function DrawingRatio() {
  return Math.max(1, Math.round(window.devicePixelRatio || 1));
}

function CanvasFont(ratio) {
  return `${FONT_PIXELS * ratio}px ${FONT_FAMILY}`;
}

function MeasureTextWidth(text) {
  if (!page.measure) {
    page.measure = document.createElement("canvas").getContext("2d");
    page.measure.font = CanvasFont(1);
  }
  return Math.round(page.measure.measureText(text).width);
}

// Paints a picture of the program (pixels and texts) into a canvas of the
// picture's logical size.
function ShowPicture(canvas, picture, ratio, logicalWidth, logicalHeight) {
  if (canvas.width !== picture.width || canvas.height !== picture.height) {
    canvas.width = picture.width;
    canvas.height = picture.height;
  }
  canvas.style.width = `${logicalWidth}px`;
  canvas.style.height = `${logicalHeight}px`;
  const context = canvas.getContext("2d");
  const bytes = new Uint8ClampedArray(picture.pixels.buffer, picture.pixels.byteOffset,
                                      picture.pixels.length);
  context.putImageData(new ImageData(bytes, picture.width, picture.height), 0, 0);
  context.save();
  context.scale(ratio, ratio);
  context.font = CanvasFont(1);
  context.textBaseline = "top";
  for (const text of picture.texts) {
    context.fillStyle = text.color;
    if (text.limit > 0) {
      context.fillText(text.text, text.x, text.y, text.limit - text.x);
    } else {
      context.fillText(text.text, text.x, text.y);
    }
  }
  context.restore();
}

function Redraw() {
  const started = performance.now();
  page.ratio = DrawingRatio();
  const picture = page.program.drawView(page.ratio);
  ShowPicture(document.getElementById("drawing"), picture, page.ratio, CLIENT_WIDTH,
              CLIENT_HEIGHT);
  page.lastRedrawMs = performance.now() - started;
}

// The window scaled as a whole to the browser's window.
function FitToWindow() {
  const scale = Math.min(window.innerWidth / CLIENT_WIDTH, window.innerHeight / CLIENT_HEIGHT);
  document.getElementById("stage").style.transform = `scale(${scale})`;
}

Spektralyse({ measureTextWidth: MeasureTextWidth }).then((module) => {
  page.module = module;
  // ?lang=de or ?lang=en chooses; otherwise the browser's language does.
  const asked = new URLSearchParams(location.search).get("lang");
  module.speakLanguage(asked || module.languageOfBrowser(navigator.language || "de"));
  page.program = new module.Program();
  FitToWindow();
  Redraw();
  page.firstDrawing = performance.now();
  window.addEventListener("resize", FitToWindow);
  document.body.dataset.ready = "true";
});
