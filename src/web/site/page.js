// The page: the window's controls at their places, the drawing on a canvas,
// and every DOM event handed to the program (spektralyse.js), whose answer
// the page shows. Nothing here decides what an event means: the program's
// form behaviour does, as it does for the desktop window.
"use strict";

const CLIENT_WIDTH = 1018;
const CLIENT_HEIGHT = 714;
// The canvas font: the window's 11-pixel Arial (Liberation Sans has its metrics).
const FONT_PIXELS = 11;
const FONT_FAMILY = 'Arial, "Liberation Sans", sans-serif';
// What a change of the session asks of the page (the session's change bits).
const POINTS_CHANGED = 1, CHOICES_CHANGED = 2, SCHEME_CHANGED = 4, TABLE_CHANGED = 8,
  PLOTS_CHANGED = 16, FILE_CHANGED = 32, TEXTS_CHANGED = 64;

// Reachable from outside as window.spektralyse, for the page's tests.
const page = window.spektralyse = {
  module: null,
  program: null,
  ratio: 1,
  measure: null,
  firstDrawing: null,  // ms from the page's start to its first complete drawing
  lastRedrawMs: 0,
  controls: {},        // object name -> element
  dragging: false,
  downloads: [],       // {name, text} of the files offered for download, for the tests
};

// ---- The drawing ---------------------------------------------------------

// The whole device pixel ratio the drawing is made at; the browser scales
// any rest.
function DrawingRatio() {
  return Math.max(1, Math.round(window.devicePixelRatio || 1));
}

function CanvasFont(ratio) {
  return `${FONT_PIXELS * ratio}px ${FONT_FAMILY}`;
}

// The drawing measures the same few dozen texts on every redraw: each is
// measured once. Numbers that change in a drag add new ones, so the store
// starts afresh when it has grown large.
function MeasureTextWidth(text) {
  if (!page.measure) {
    page.measure = document.createElement("canvas").getContext("2d");
    page.measure.font = CanvasFont(1);
    page.widths = new Map();
  }
  let width = page.widths.get(text);
  if (width === undefined) {
    if (page.widths.size >= 2000) page.widths.clear();
    width = Math.round(page.measure.measureText(text).width);
    page.widths.set(text, width);
  }
  return width;
}

// Paints a picture of the program (pixels, then the texts over them) into a
// canvas of the picture's logical size.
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
  // What the drawing painted over texts after them goes over them again,
  // through a layer, because putting pixels would also put the transparent
  // ones over the texts.
  for (const piece of picture.over) {
    const layer = OverLayer(piece.width, piece.height);
    layer.getContext("2d").putImageData(
        new ImageData(new Uint8ClampedArray(piece.pixels.buffer), piece.width, piece.height), 0, 0);
    context.drawImage(layer, 0, 0, piece.width, piece.height, piece.x, piece.y, piece.width,
                      piece.height);
  }
}

// One canvas for all overlay pieces, grown to the largest asked for.
function OverLayer(width, height) {
  if (!page.overLayer) page.overLayer = document.createElement("canvas");
  const layer = page.overLayer;
  if (layer.width < width) layer.width = width;
  if (layer.height < height) layer.height = height;
  return layer;
}

function Redraw() {
  const started = performance.now();
  page.ratio = DrawingRatio();
  const picture = page.program.drawView(page.ratio);
  ShowPicture(page.controls.drawing, picture, page.ratio, CLIENT_WIDTH, CLIENT_HEIGHT);
  page.lastRedrawMs = performance.now() - started;
}

// The window scaled as a whole to the browser's window.
function FitToWindow() {
  const scale = Math.min(window.innerWidth / CLIENT_WIDTH, window.innerHeight / CLIENT_HEIGHT);
  page.scale = scale;
  document.getElementById("stage").style.transform = `scale(${scale})`;
}

// ---- The controls --------------------------------------------------------

function Element(tag, parent, name, left, top, width, height) {
  const element = document.createElement(tag);
  if (name) element.id = name;
  element.className = "control";
  element.style.left = `${left}px`;
  element.style.top = `${top}px`;
  if (width !== undefined) element.style.width = `${width}px`;
  if (height !== undefined) element.style.height = `${height}px`;
  parent.appendChild(element);
  if (name) page.controls[name] = element;
  return element;
}

function Label(parent, name, left, top, heading) {
  const label = Element("span", parent, name, left, top);
  label.className = heading ? "label heading" : "label";
  return label;
}

function Edit(parent, name, left, top, width) {
  const edit = Element("input", parent, name, left, top, width, 23);
  edit.type = "text";
  edit.spellcheck = false;
  edit.autocomplete = "off";
  // An edit left is checked; a refused entry brings the focus back.
  // Typed and not yet left: Ctrl+Z undoes the typing, not a step.
  edit.addEventListener("input", () => { edit.dataset.typed = "true"; });
  edit.addEventListener("blur", () => EditLeft(edit));
  edit.addEventListener("keydown", (event) => {
    if (event.key === "Enter") {
      event.preventDefault();
      FocusNext(edit);
    }
  });
  return edit;
}

function Button(parent, name, left, top, width, height, action) {
  const button = Element("button", parent, name, left, top, width, height);
  button.type = "button";
  button.addEventListener("click", action);
  return button;
}

function List(parent, name, left, top, width, height) {
  const list = Element("select", parent, name, left, top, width, height);
  // As on the desktop, only the user's choice counts, not a change of the
  // shown item by the program.
  list.addEventListener("change", () => Act(() => page.program.listChosen(name, list.selectedIndex)));
  return list;
}

function BuildControls() {
  const form = document.getElementById("Form1");
  page.controls.drawing = document.getElementById("drawing");

  const panel = Element("div", form, "PStuetz", 0, 0, 195, 714);
  panel.className = "";
  Label(panel, "Label3", 16, 6, true);
  Label(panel, "Label18", 50, 20, true);
  Label(panel, "Label19", 125, 20, true);
  for (let k = 1; k <= 20; ++k) {
    const top = 14 + 24 * k;
    const labelTop = top + ((k <= 4 || k === 15) ? 4 : 2);
    Label(panel, `LabelT${k}`, k <= 9 ? 11 : 6, labelTop);
    Label(panel, `LabelU${k}`, k <= 9 ? 100 : 95, labelTop);
    Edit(panel, `Et${k}`, 36, top, 55);
    Edit(panel, `Eu${k}`, 130, top, 55);
  }
  Button(panel, "Bstuetzreset", 3, 522, 185, 25, () => Act(() => page.program.click("Bstuetzreset")));
  Label(panel, "Label44", 8, 555);
  Edit(panel, "Enstuetz", 135, 552, 50);
  Label(panel, "Label45", 8, 580, true);
  List(panel, "CBwahl", 4, 598, 185, 23);
  const click = (name) => () => Act(() => Answer(page.program.click(name)));
  Button(panel, "B_info_oben", 4, 628, 85, 22, click("B_info_oben"));
  Button(panel, "Bhintergrund", 100, 628, 77, 22, click("Bhintergrund"));
  Button(panel, "B_sw", 180, 628, 5, 22, click("B_sw"));
  Button(panel, "B_info_unten", 4, 656, 85, 22, click("B_info_unten"));
  Button(panel, "Bstuetzende", 100, 656, 77, 22, click("Bstuetzende"));
  Button(panel, "B_koeff", 180, 656, 5, 22, click("B_koeff"));
  Button(panel, "Bdruck", 4, 685, 85, 22, click("Bdruck"));
  Button(panel, "Bende", 100, 685, 85, 22, click("Bende"));

  const scale = Element("div", form, "RGlinear", 735, 54, 245, 30);
  scale.setAttribute("role", "radiogroup");
  for (let item = 0; item < 2; ++item) {
    const label = document.createElement("label");
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = "RGlinear";
    radio.id = `RGlinear${item}`;
    radio.addEventListener("change", () => Act(() => page.program.listChosen("RGlinear", item)));
    label.appendChild(radio);
    label.appendChild(document.createTextNode(""));
    scale.appendChild(label);
    page.controls[`RGlinear${item}`] = radio;
  }
  List(form, "CB_T", 575, 362, 60, 22);
  List(form, "CB_fmax", 900, 362, 110, 22);

  const table = Element("table", form, "SG_koeff", 194, 0, 823, 359);
  table.hidden = true;
  const widths = [54, 190, 190, 190, 190];
  const colgroup = document.createElement("colgroup");
  for (const width of widths) {
    const column = document.createElement("col");
    column.style.width = `${width}px`;
    colgroup.appendChild(column);
  }
  table.appendChild(colgroup);
  for (let row = 0; row < 17; ++row) {
    const tr = table.insertRow();
    for (let column = 0; column < 5; ++column) {
      tr.appendChild(document.createElement(row === 0 || column === 0 ? "th" : "td"));
    }
  }
  SetTabOrder();
}

// The window's order of the Tab key.
function SetTabOrder() {
  const order = ["RGlinear0", "RGlinear1", "CB_T", "CB_fmax", "CBwahl"];
  for (let k = 1; k <= 20; ++k) order.push(`Et${k}`, `Eu${k}`);
  order.push("Bstuetzende", "Bstuetzreset", "Bhintergrund", "Bende", "Bdruck", "Enstuetz",
             "B_info_unten", "B_sw", "B_info_oben", "B_koeff", "drawing");
  order.forEach((name, index) => { page.controls[name].tabIndex = index + 1; });
  page.tabOrder = order;
}

// Enter in an edit goes on to the next control that takes the focus, as Tab.
function FocusNext(control) {
  const order = page.tabOrder;
  for (let i = order.indexOf(control.id) + 1; i < order.length; ++i) {
    const next = page.controls[order[i]];
    if (!next.disabled && !next.hidden && next.offsetParent !== null) {
      next.focus();
      return;
    }
  }
}

// Every text of the controls, in the language spoken.
function ShowTexts() {
  const texts = page.program.texts();
  for (const [name, text] of Object.entries(texts.labels)) {
    if (page.controls[name]) page.controls[name].textContent = text;
  }
  const fill = (list, items) => {
    const chosen = list.selectedIndex;
    list.replaceChildren(...items.map((item) => new Option(item)));
    list.selectedIndex = chosen;
  };
  fill(page.controls.CBwahl, texts.presets);
  fill(page.controls.CB_T, texts.periods);
  fill(page.controls.CB_fmax, texts.frequencies);
  texts.scales.forEach((text, item) => {
    page.controls[`RGlinear${item}`].nextSibling.textContent = ` ${text}`;
  });
  const rows = page.controls.SG_koeff.rows;
  texts.tableHeaders.forEach((text, column) => { rows[0].cells[column].textContent = text; });
  texts.rowLabels.forEach((text, row) => { rows[row + 1].cells[0].textContent = text; });
  ShowSpoken(texts.spoken, (name) => page.controls[name]);
  document.documentElement.lang = texts.language;
  page.choiceTexts = { save: texts.saveChoice, discard: texts.discardChoice };
}

// What a screen reader says of each control: {name: {name, description}},
// the controls found by their names.
function ShowSpoken(spoken, controlNamed) {
  for (const [name, text] of Object.entries(spoken)) {
    const control = controlNamed(name);
    if (!control) continue;
    control.setAttribute("aria-label", text.name);
    if (text.description) control.setAttribute("aria-description", text.description);
  }
}

// The focus back to where it was, unless that element is gone.
function FocusBack(element) {
  if (element && element.isConnected) element.focus();
}

// The session as the form shows it. An edit disabled or refilled on the
// way loses no entry: leaving it then is no user's doing.
function ShowSession() {
  page.showing = true;
  try {
    ShowShown(page.program.shown());
  } finally {
    page.showing = false;
  }
}

function ShowShown(shown) {
  for (let k = 1; k <= 20; ++k) {
    for (const [name, edit] of [[`Et${k}`, shown.time[k]], [`Eu${k}`, shown.voltage[k]]]) {
      const control = page.controls[name];
      Assign(control, "value", edit.text);
      Assign(control, "disabled", !edit.enabled);
      delete control.dataset.typed;
    }
  }
  Assign(page.controls.Enstuetz, "value", shown.count.text);
  delete page.controls.Enstuetz.dataset.typed;
  Assign(page.controls.CBwahl, "selectedIndex", shown.preset);
  Assign(page.controls.CB_T, "selectedIndex", shown.period);
  Assign(page.controls.CB_fmax, "selectedIndex", shown.frequency);
  page.controls[`RGlinear${shown.scale}`].checked = true;
  Assign(page.controls.B_sw, "hidden", !shown.monochromeButton);
  Assign(page.controls.B_koeff, "hidden", !shown.tableButton);
  const table = page.controls.SG_koeff;
  Assign(table, "hidden", !shown.table);
  shown.tableCells.forEach((cells, row) => {
    cells.forEach((text, column) => Assign(table.rows[row + 1].cells[column + 1], "textContent", text));
  });
  Assign(document, "title", shown.caption);
}

// Assigns only what differs: every change to the document costs a new
// layout, and a drag shows the whole form again on each move.
function Assign(target, key, value) {
  if (target[key] !== value) target[key] = value;
}

// After every event handed to the program: what changed is shown again.
function Act(action) {
  const result = action();
  const changes = page.program.takeChanges();
  if (changes & (POINTS_CHANGED | CHOICES_CHANGED | SCHEME_CHANGED | TABLE_CHANGED |
                 FILE_CHANGED | TEXTS_CHANGED)) {
    ShowSession();
  }
  if (changes & (PLOTS_CHANGED | SCHEME_CHANGED | POINTS_CHANGED | CHOICES_CHANGED)) {
    Redraw();
    ShowWorkshop();
  }
  if (page.controls.drawing) ShowMark();
  return result;
}

function EditLeft(edit) {
  // The focus the program puts back (after a refused entry) moves through
  // other edits on its way; leaving them then is no user's doing, as on
  // the desktop, where a message box taking the focus starts no check.
  if (page.leaving || page.pendingFocus || page.showing || !document.hasFocus()) return;
  Act(() => page.program.editLeft(edit.id, edit.value));
}

// What the program asks the page to do after a button: offer the drawing
// as a picture, or leave.
function Answer(request) {
  if (request === "bitmap") {
    page.controls.drawing.toBlob((blob) => Download("spektralyse.png", blob));
  } else if (request === "quit") {
    // After a download the exercise may be on its way: leave a moment later.
    page.leaving = true;
    setTimeout(() => location.replace("about:blank"), 500);
  }
}

// ---- Shaping the pulse on the drawing ------------------------------------

const DRAWING_KEYS = { ArrowLeft: "left", ArrowRight: "right", ArrowUp: "up", ArrowDown: "down",
                       PageUp: "pageup", PageDown: "pagedown", Delete: "delete", Escape: "escape" };
// Two taps this close in time and place are a double click, for fingers.
const DOUBLE_TAP_MS = 350;
const DOUBLE_TAP_PIXELS = 8;

// The pointer's place in the drawing's own pixels.
function DrawingPoint(event) {
  const box = page.controls.drawing.getBoundingClientRect();
  return { x: (event.clientX - box.left) * CLIENT_WIDTH / box.width,
           y: (event.clientY - box.top) * CLIENT_HEIGHT / box.height };
}

function ShowPointer() {
  const cursor = page.program.cursor();
  page.controls.drawing.style.cursor =
    cursor === "closed" ? "grabbing" : cursor === "open" ? "grab" : "default";
}

// The chosen point's mark, while the drawing has the focus.
function ShowMark() {
  const mark = document.getElementById("mark");
  const at = page.program.selectedMark();
  const shown = at !== null && document.activeElement === page.controls.drawing;
  mark.hidden = !shown;
  if (shown) {
    mark.style.left = `${at.x - 6}px`;
    mark.style.top = `${at.y - 6}px`;
  }
}

function BuildDrawingEvents() {
  const drawing = page.controls.drawing;
  const mark = document.createElement("div");
  mark.id = "mark";
  mark.hidden = true;
  document.getElementById("Form1").appendChild(mark);
  const live = document.createElement("div");
  live.id = "announcement";
  live.setAttribute("aria-live", "polite");
  live.className = "spoken-only";
  document.body.appendChild(live);

  drawing.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    const at = DrawingPoint(event);
    page.lastPointerType = event.pointerType;
    const last = page.lastTap;
    page.lastTap = { time: event.timeStamp, x: at.x, y: at.y };
    if (event.pointerType !== "mouse" && last && event.timeStamp - last.time < DOUBLE_TAP_MS &&
        Math.hypot(at.x - last.x, at.y - last.y) < DOUBLE_TAP_PIXELS) {
      page.lastTap = null;
      Act(() => page.program.doubleClicked(at.x, at.y, event.shiftKey));
      return;
    }
    if (Act(() => page.program.pointerPressed(at.x, at.y))) {
      event.preventDefault();
      drawing.setPointerCapture(event.pointerId);
    }
    ShowPointer();
  });
  drawing.addEventListener("pointermove", (event) => {
    const at = DrawingPoint(event);
    Act(() => page.program.pointerMoved(at.x, at.y, (event.buttons & 1) !== 0, event.shiftKey,
                                        event.ctrlKey));
    ShowPointer();
  });
  const release = () => {
    Act(() => page.program.pointerReleased());
    ShowPointer();
  };
  drawing.addEventListener("pointerup", release);
  drawing.addEventListener("pointercancel", release);
  drawing.addEventListener("dblclick", (event) => {
    // A finger's double tap was taken at its second touch already.
    if (page.lastPointerType !== "mouse") return;
    const at = DrawingPoint(event);
    Act(() => page.program.doubleClicked(at.x, at.y, event.shiftKey));
  });
  drawing.addEventListener("keydown", (event) => {
    const key = DRAWING_KEYS[event.key];
    if (key && Act(() => page.program.keyPressed(key, event.shiftKey, event.ctrlKey))) {
      event.preventDefault();
    }
  });
  drawing.addEventListener("focus", ShowMark);
  drawing.addEventListener("blur", () => {
    Act(() => page.program.endDrag());
    ShowMark();
  });
  drawing.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    Act(() => page.program.endDrag());
    OpenMenu(event.clientX, event.clientY);
  });
}

// Called by the program: the drawing takes the keys; false where an edit's
// check kept them (its entry was refused).
function TakeDrawingFocus() {
  page.focusBeforeDrawing = document.activeElement;
  page.controls.drawing.focus();
  return !page.pendingFocus && document.activeElement === page.controls.drawing;
}

function ReturnDrawingFocus() {
  const before = page.focusBeforeDrawing;
  if (before && document.activeElement === page.controls.drawing) before.focus();
}

function ShowHint(text, x, y) {
  const hint = document.getElementById("hint") || document.createElement("div");
  hint.id = "hint";
  hint.textContent = text;
  hint.style.left = `${x + 12}px`;
  hint.style.top = `${y + 12}px`;
  hint.hidden = false;
  document.getElementById("Form1").appendChild(hint);
  clearTimeout(page.hintTimer);
  page.hintTimer = setTimeout(() => { hint.hidden = true; }, 2500);
}

function Announce(text) {
  document.getElementById("announcement").textContent = text;
}

// ---- The drawing area's menu and the keys of the window ------------------

function MenuEntry(menu, text, action, enabled = true, keys = "") {
  const entry = document.createElement("button");
  entry.type = "button";
  entry.textContent = keys ? `${text}\u2003${keys}` : text;
  entry.disabled = !enabled;
  entry.addEventListener("click", () => {
    CloseMenu();
    action();
  });
  menu.appendChild(entry);
}

function OpenMenu(x, y) {
  const menu = document.getElementById("menu");
  const texts = page.program.menuTexts();
  const shown = page.program.shown();
  if (menu.hidden) page.focusBeforeMenu = document.activeElement;
  menu.replaceChildren();
  MenuEntry(menu, texts.open, OpenChooser, true, `${texts.control}+O`);
  MenuEntry(menu, texts.save, Save, true, `${texts.control}+S`);
  MenuEntry(menu, texts.saveAs, SaveAs, true, `${texts.control}+Shift+S`);
  menu.appendChild(document.createElement("hr"));
  MenuEntry(menu, texts.showTask, () => Act(() => page.program.showTask()), shown.hasTask, "F4");
  MenuEntry(menu, texts.editTask, EditTask, true);
  menu.appendChild(document.createElement("hr"));
  MenuEntry(menu, texts.undo, () => Act(() => page.program.undo()), shown.canUndo, `${texts.control}+Z`);
  MenuEntry(menu, texts.redo, () => Act(() => page.program.redo()), shown.canRedo, `${texts.control}+Y`);
  MenuEntry(menu, texts.editOnDrawing, () => Act(() => page.program.editOnDrawing()), true, "F3");
  menu.appendChild(document.createElement("hr"));
  MenuEntry(menu, texts.workshop, OpenWorkshop, true, "F2");
  menu.appendChild(document.createElement("hr"));
  for (const [code, name] of [["de", "Deutsch"], ["en", "English"]]) {
    MenuEntry(menu, `${texts.language}: ${name}`, () => SpeakLanguage(code),
              texts.languageCode !== code);
  }
  menu.hidden = false;
  menu.style.left = `${Math.min(x, window.innerWidth - menu.offsetWidth - 4)}px`;
  menu.style.top = `${Math.min(y, window.innerHeight - menu.offsetHeight - 4)}px`;
  menu.querySelector("button:not(:disabled)").focus();
}

// Closing the menu gives the focus back to where it was when it opened,
// unless it has moved on since.
function CloseMenu() {
  const menu = document.getElementById("menu");
  if (menu.hidden) return;
  const inside = menu.contains(document.activeElement);
  menu.hidden = true;
  if (inside) FocusBack(page.focusBeforeMenu);
}

function SpeakLanguage(code) {
  if (!EndEdit()) return;
  page.module.speakLanguage(code);
  try { localStorage.setItem("spektralyse-language", code); } catch (error) { /* private mode */ }
  ShowTexts();
  ShowWorkshopTexts();
  ShowSession();
  Redraw();
  ShowWorkshop();
  page.program.languageChanged();
}

function BuildWindowKeys() {
  const menu = document.createElement("div");
  menu.id = "menu";
  menu.hidden = true;
  menu.setAttribute("role", "menu");
  document.body.appendChild(menu);
  document.addEventListener("pointerdown", (event) => {
    if (!menu.contains(event.target)) CloseMenu();
  });
  document.addEventListener("keydown", (event) => {
    // A dialog of the page's own keeps its keys: Ctrl+Z there undoes typing.
    if (event.target.closest && event.target.closest("dialog")) return;
    const control = event.ctrlKey || event.metaKey;
    const key = event.key.toLowerCase();
    let action = null;
    if (event.key === "Escape" && !menu.hidden) action = CloseMenu;
    else if (control && (key === "z" || key === "y") && document.activeElement.dataset.typed) return;
    else if (control && key === "z" && !event.shiftKey) action = () => page.program.undo();
    else if (control && (key === "y" || (key === "z" && event.shiftKey))) action = () => page.program.redo();
    else if (control && key === "o") action = OpenChooser;
    else if (control && key === "s") action = event.shiftKey ? SaveAs : Save;
    else if (event.key === "F2") action = OpenWorkshop;
    else if (event.key === "F3") action = () => page.program.editOnDrawing();
    else if (event.key === "F4") action = () => page.program.showTask();
    else if (event.key === "ContextMenu" && document.activeElement === page.controls.drawing) {
      const box = page.controls.drawing.getBoundingClientRect();
      action = () => OpenMenu(box.left + box.width / 2, box.top + box.height / 3);
    }
    if (!action) return;
    event.preventDefault();
    Act(action);
  });
}

// ---- Exercises and measured points ---------------------------------------

// The actions of the page's own first check a value typed and not yet left.
function EndEdit() {
  return Act(() => page.program.endEdit());
}

function OpenChooser() {
  if (!EndEdit()) return;
  document.getElementById("file-chooser").click();
}

// A file chosen or dropped: read, then opened by the program, which asks
// about unsaved points and says why a file cannot be opened.
function OpenFile(file) {
  // One file at a time: a second one chosen while the first is read waits
  // for nothing and is let go.
  if (!file || page.reading) return;
  if (file.size > page.program.largestFile()) {
    Act(() => page.program.openTooLarge(file.name, file.size));
    return;
  }
  // The bytes as they are, in slices, so that a scope's deep memory is read
  // in bounded memory: the program judges the encoding (UTF-8 or not).
  const SLICE = 4 * 1024 * 1024;
  page.reading = true;
  page.program.openBegin(file.name);
  const next = (start) => {
    if (start >= file.size) {
      page.reading = false;
      Act(() => page.program.openEnd());
      return;
    }
    file.slice(start, start + SLICE).arrayBuffer().then((bytes) => {
      page.program.openSlice(new Uint8Array(bytes));
      next(start + SLICE);
    }).catch(() => {
      page.reading = false;
      Act(() => page.program.openFailed(file.name));
    });
  };
  next(0);
}

function OpenText(name, text) {
  Act(() => page.program.openText(name, text));
}

// The exercise as a download under its file's name (a new one asks for a
// name); the program says why where its points cannot be saved.
function Save() {
  Act(() => page.program.save());
}

function SaveAs() {
  Act(() => page.program.saveAs());
}

function BuildFileEvents() {
  const chooser = document.createElement("input");
  chooser.type = "file";
  chooser.id = "file-chooser";
  chooser.accept = ".spk,.csv,.txt,.dat,text/plain";
  chooser.hidden = true;
  chooser.addEventListener("change", () => {
    OpenFile(chooser.files[0]);
    chooser.value = "";
  });
  document.body.appendChild(chooser);
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    OpenFile(event.dataTransfer.files[0]);
  });
}

// ---- The Fourier workshop: the session's second view ---------------------

const WORKSHOP_WIDTH = 1000;
const WORKSHOP_HEIGHT = 560;

function BuildWorkshop() {
  const box = document.createElement("div");
  box.id = "Werkstatt";
  box.hidden = true;
  box.setAttribute("role", "dialog");
  box.innerHTML = `
    <div id="Werkstatt_Titel"><span id="Werkstatt_Name"></span><button type="button" id="Werkstatt_Schliessen">×</button></div>
    <div id="Werkstatt_Seiten" role="tablist"></div>
    <canvas id="Werkstatt_Bild" tabindex="0"></canvas>
    <div class="werkstatt-zeile" id="Werkstatt_Zeile0">
      <label for="Werkstatt_N_Regler" id="Werkstatt_N_Text"></label>
      <input type="range" id="Werkstatt_N_Regler" min="0" max="200">
      <input type="number" id="Werkstatt_N_Feld" min="0" max="200" style="width: 60px">
      <label for="Werkstatt_Harmonische" id="Werkstatt_H_Text"></label>
      <select id="Werkstatt_Harmonische"></select>
    </div>
    <div class="werkstatt-zeile" id="Werkstatt_Zeile1" hidden>
      <label for="Werkstatt_T_Regler" id="Werkstatt_T_Text"></label>
      <input type="range" id="Werkstatt_T_Regler" min="0" max="1000">
      <span id="Werkstatt_T_Wert"></span>
      <button type="button" id="Werkstatt_Abspielen"></button>
      <label><input type="radio" name="Werkstatt_Linien" id="Werkstatt_T_mal_Cn"><span id="Werkstatt_T_mal_Cn_Text"></span></label>
      <label><input type="radio" name="Werkstatt_Linien" id="Werkstatt_Cn"><span id="Werkstatt_Cn_Text"></span></label>
    </div>`;
  document.body.appendChild(box);
  const element = (id) => document.getElementById(id);
  for (let index = 0; index < 3; ++index) {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.id = `Werkstatt_Seite${index}`;
    tab.setAttribute("role", "tab");
    tab.addEventListener("click", () => ShowWorkshopPage(index));
    element("Werkstatt_Seiten").appendChild(tab);
  }
  // "keine" (no harmonic drawn alone), then 0 ... 200, as the window's spin box counts.
  for (let harmonic = -1; harmonic <= 200; ++harmonic) {
    const option = document.createElement("option");
    option.value = String(harmonic);
    option.textContent = String(harmonic);
    element("Werkstatt_Harmonische").appendChild(option);
  }
  const workshop = (action) => () => { action(); ShowWorkshop(); };
  element("Werkstatt_Schliessen").addEventListener("click", CloseWorkshop);
  // Escape closes the workshop as it closes a dialog.
  box.addEventListener("keydown", (event) => {
    if (event.key !== "Escape") return;
    event.preventDefault();
    event.stopPropagation();
    CloseWorkshop();
  });
  element("Werkstatt_N_Regler").addEventListener("input", workshop(() =>
    page.program.setWorkshopOrder(Number(element("Werkstatt_N_Regler").value))));
  element("Werkstatt_N_Feld").addEventListener("input", workshop(() =>
    page.program.setWorkshopOrder(Number(element("Werkstatt_N_Feld").value))));
  element("Werkstatt_Harmonische").addEventListener("input", workshop(() =>
    page.program.setWorkshopHarmonic(Number(element("Werkstatt_Harmonische").value))));
  element("Werkstatt_T_Regler").addEventListener("input", workshop(() =>
    page.program.setWorkshopSlider(Number(element("Werkstatt_T_Regler").value))));
  element("Werkstatt_T_mal_Cn").addEventListener("change", workshop(() =>
    page.program.setWorkshopLineMode(true)));
  element("Werkstatt_Cn").addEventListener("change", workshop(() =>
    page.program.setWorkshopLineMode(false)));
  element("Werkstatt_Abspielen").addEventListener("click", () => {
    if (page.playing) {
      StopPlaying();
    } else {
      page.program.startWorkshopPlaying();
      page.playing = setInterval(() => {
        if (!page.program.playWorkshopFrame()) StopPlaying();
        ShowWorkshop();
      }, 16);
      ShowWorkshopTexts();
    }
  });
  page.workshopPage = 0;
}

function StopPlaying() {
  if (!page.playing) return;
  clearInterval(page.playing);
  page.playing = null;
  ShowWorkshopTexts();
}

function ShowWorkshopTexts() {
  const texts = page.program.workshopTexts();
  const element = (id) => document.getElementById(id);
  element("Werkstatt_Name").textContent = texts.title;
  texts.tabs.forEach((text, index) => { element(`Werkstatt_Seite${index}`).textContent = text; });
  element("Werkstatt_N_Text").textContent = texts.order;
  element("Werkstatt_H_Text").textContent = texts.harmonic;
  element("Werkstatt_Harmonische").options[0].textContent = texts.noHarmonic;
  element("Werkstatt_T_Text").textContent = texts.period;
  element("Werkstatt_Abspielen").textContent = page.playing ? texts.stop : texts.play;
  element("Werkstatt_T_mal_Cn_Text").textContent = ` ${texts.timesPeriod}`;
  element("Werkstatt_Cn_Text").textContent = ` ${texts.alone}`;
  ShowSpoken(texts.spoken, element);
}

function ShowWorkshopPage(index) {
  page.workshopPage = index;
  for (let tab = 0; tab < 3; ++tab) {
    document.getElementById(`Werkstatt_Seite${tab}`).setAttribute("aria-selected", String(tab === index));
  }
  document.getElementById("Werkstatt_Zeile0").hidden = index !== 0;
  document.getElementById("Werkstatt_Zeile1").hidden = index !== 1;
  ShowWorkshop();
}

// The workshop's controls and its page as the session and its choices are.
function ShowWorkshop() {
  const box = document.getElementById("Werkstatt");
  if (box.hidden) return;
  const shown = page.program.workshopShown();
  const element = (id) => document.getElementById(id);
  element("Werkstatt_N_Regler").value = shown.order;
  element("Werkstatt_N_Feld").value = shown.order;
  element("Werkstatt_Harmonische").value = String(shown.harmonic);
  element("Werkstatt_T_Regler").value = shown.position;
  element("Werkstatt_T_Wert").textContent = shown.periodText;
  element(shown.timesPeriod ? "Werkstatt_T_mal_Cn" : "Werkstatt_Cn").checked = true;
  const ratio = DrawingRatio();
  const picture = page.program.drawWorkshop(page.workshopPage, WORKSHOP_WIDTH, WORKSHOP_HEIGHT, ratio);
  ShowPicture(element("Werkstatt_Bild"), picture, ratio, WORKSHOP_WIDTH, WORKSHOP_HEIGHT);
}

function OpenWorkshop() {
  if (!EndEdit()) return;
  const box = document.getElementById("Werkstatt");
  const opening = box.hidden;
  if (opening) page.focusBeforeWorkshop = document.activeElement;
  box.hidden = false;
  const scale = Math.min(1, (window.innerWidth - 40) / (WORKSHOP_WIDTH + 10),
                         (window.innerHeight - 40) / (WORKSHOP_HEIGHT + 110));
  box.style.transform = `scale(${scale})`;
  ShowWorkshopTexts();
  ShowWorkshopPage(page.workshopPage);
  if (opening) document.getElementById("Werkstatt_Bild").focus();
}

// The focus goes back where it was when the workshop opened.
function CloseWorkshop() {
  document.getElementById("Werkstatt").hidden = true;
  StopPlaying();
  FocusBack(page.focusBeforeWorkshop);
}

// ---- Dialogs, focus and files (called by the program) --------------------

// The program's modal dialogs, as the browser's own: an answer before the
// program goes on. Yes/No is the browser's OK/Cancel.
function ShowDialog(caption, text, buttons) {
  const shown = `${caption}\n\n${text.replace(/\r/g, "\n")}`;
  if (buttons === "ok") {
    window.alert(shown);
    return "ok";
  }
  if (buttons === "yesno") return window.confirm(shown) ? "yes" : "no";
  // Save, discard or cancel: saving is offered first, then letting go.
  const choice = (text) => text.replace(/\r/g, "\n");
  if (window.confirm(`${shown}\n\n${choice(page.choiceTexts.save)}`)) return "save";
  return window.confirm(choice(page.choiceTexts.discard)) ? "discard" : "cancel";
}

// The name an exercise is saved as, asked as the browser's own modal
// question; an empty answer when cancelled.
function AskFileName(title, suggested) {
  return window.prompt(title, suggested) ?? "";
}

// "Aufgabe bearbeiten …": the title in a line, the task in a text box.
// Closed with OK, both go to the program as one step; Escape or Cancel
// leave everything as it was.
function EditTask() {
  const texts = page.program.taskTexts();
  const dialog = TaskDialog();
  const element = (id) => document.getElementById(id);
  const label = (text) => text.replace("&", "");
  element("Aufgabe_Kopf").textContent = texts.heading;
  element("Aufgabe_Titel_Text").textContent = label(texts.titleLabel);
  element("Aufgabe_Aufgabe_Text").textContent = label(texts.taskLabel);
  element("Aufgabe_OK").textContent = texts.ok;
  element("Aufgabe_Abbrechen").textContent = texts.cancel;
  element("Aufgabe_Titel").value = texts.title;
  element("Aufgabe_Aufgabe").value = texts.task;
  const focus = document.activeElement;
  dialog.returnValue = "";
  dialog.onclose = () => {
    if (dialog.returnValue === "ok") {
      // The title is one line, whatever was pasted into it.
      const title = element("Aufgabe_Titel").value.replace(/[\r\n]/g, " ").trim();
      Act(() => page.program.editTask(title, element("Aufgabe_Aufgabe").value));
    }
    FocusBack(focus);
  };
  dialog.showModal();
  element("Aufgabe_Titel").focus();
}

function TaskDialog() {
  let dialog = document.getElementById("Aufgabe_bearbeiten");
  if (dialog) return dialog;
  dialog = document.createElement("dialog");
  dialog.id = "Aufgabe_bearbeiten";
  dialog.setAttribute("aria-labelledby", "Aufgabe_Kopf");
  dialog.innerHTML = `
    <form method="dialog">
      <h2 id="Aufgabe_Kopf"></h2>
      <label for="Aufgabe_Titel" id="Aufgabe_Titel_Text"></label>
      <input type="text" id="Aufgabe_Titel">
      <label for="Aufgabe_Aufgabe" id="Aufgabe_Aufgabe_Text"></label>
      <textarea id="Aufgabe_Aufgabe" rows="10" cols="60"></textarea>
      <div class="knoepfe">
        <button type="submit" value="ok" id="Aufgabe_OK"></button>
        <button type="submit" value="cancel" id="Aufgabe_Abbrechen"></button>
      </div>
    </form>`;
  document.body.appendChild(dialog);
  return dialog;
}

// The browser gives the focus back to where it was once a dialog closes,
// after the program has asked for it: the control takes it a moment later.
function FocusControl(name) {
  const control = page.controls[name];
  if (!control) return;
  page.pendingFocus = name;
  setTimeout(() => {
    control.focus();
    if (control.select) control.select();
    page.pendingFocus = null;
  }, 0);
}

// The control that has the focus, with its text: the program checks a value
// typed into an edit of the panel before it saves, opens or quits.
function FocusedEdit() {
  const control = document.activeElement;
  if (!control || typeof control.value !== "string") return null;
  return { name: control.id, text: control.value };
}

function Download(name, content) {
  const blob = content instanceof Blob ? content : new Blob([content], { type: "text/plain" });
  page.downloads.push({ name, text: content instanceof Blob ? null : content });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// ---- Start ---------------------------------------------------------------

Spektralyse({
  measureTextWidth: MeasureTextWidth,
  showDialog: ShowDialog,
  askFileName: AskFileName,
  focusControl: FocusControl,
  focusedEdit: FocusedEdit,
  askText: (question, suggested) => window.prompt(question.replaceAll("\r", "\n"), suggested),
  takeDrawingFocus: TakeDrawingFocus,
  returnDrawingFocus: ReturnDrawingFocus,
  showHint: ShowHint,
  announce: Announce,
  showMark: () => ShowMark(),
  download: (name, text) => Download(name, text),
}).then((module) => {
  page.module = module;
  // ?lang=de or ?lang=en chooses, then the menu's choice remembered, then
  // the browser's language.
  let remembered = null;
  try { remembered = localStorage.getItem("spektralyse-language"); } catch (error) { /* none */ }
  const asked = new URLSearchParams(location.search).get("lang");
  module.speakLanguage(asked || remembered || module.languageOfBrowser(navigator.language || "de"));
  page.program = new module.Program();
  BuildControls();
  BuildDrawingEvents();
  BuildWindowKeys();
  BuildFileEvents();
  BuildWorkshop();
  ShowTexts();
  ShowSession();
  FitToWindow();
  Redraw();
  page.firstDrawing = performance.now();
  window.addEventListener("resize", FitToWindow);
  // Closing or reloading the tab with changes not saved: the browser asks.
  window.addEventListener("beforeunload", (event) => {
    if (page.leaving || !page.program.unsavedWork()) return;
    event.preventDefault();
    event.returnValue = "";
  });
  document.body.dataset.ready = "true";
  page.redraw = Redraw;
  page.openWorkshop = OpenWorkshop;
  page.openChooser = OpenChooser;
  page.openText = OpenText;
  page.save = Save;
});
