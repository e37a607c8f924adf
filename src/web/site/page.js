// The page: the window's controls at their places, the drawing on a canvas,
// and every DOM event handed to the program (spektralyse.js), whose answer
// the page shows. Nothing here decides what an event means: the program's
// form behaviour does, as it does for the desktop window.
"use strict";

// The canvas font: the window's Arial (Liberation Sans has its metrics), at
// the form's size, which the program's description gives.
const FONT_FAMILY = 'Arial, "Liberation Sans", sans-serif';

// Reachable from outside as window.spektralyse, for the page's tests.
const page = window.spektralyse = {
  module: null,
  program: null,
  ratio: 1,
  measure: null,
  firstDrawing: null,  // ms from the page's start to its first complete drawing
  lastRedrawMs: 0,
  description: null,   // the form's controls and the actions, as the program describes them
  frame: null,         // the frame shown last
  controls: {},        // object name -> element
  downloads: [],       // {name, text} of the files offered for download, for the tests
};

// ---- The drawing ---------------------------------------------------------

// The device pixels a drawing is shown with, per pixel of its own.
function DeviceScale(shownScale) {
  return shownScale * (window.devicePixelRatio || 1);
}

// The whole ratio the program paints its pixels at: the largest not above
// the device scale, so the canvas only ever enlarges them.
function PaintRatio(deviceScale) {
  return Math.max(1, Math.floor(deviceScale + 1e-9));
}

function CanvasFont(ratio) {
  return `${page.description.form.font * ratio}px ${FONT_FAMILY}`;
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
// canvas that shows its logical size at cssScale CSS pixels (1 inside the
// scaled form) and deviceScale device pixels per logical pixel: the texts
// are written at that scale, sharp; the pixels, painted at a whole ratio,
// are enlarged the rest of the way without blurring, so a line stays a line.
function ShowPicture(canvas, picture, logicalWidth, logicalHeight, cssScale, deviceScale) {
  const width = Math.round(logicalWidth * deviceScale);
  const height = Math.round(logicalHeight * deviceScale);
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  canvas.style.width = `${Math.round(logicalWidth * cssScale)}px`;
  canvas.style.height = `${Math.round(logicalHeight * cssScale)}px`;
  const context = canvas.getContext("2d");
  const bytes = new Uint8ClampedArray(picture.pixels.buffer, picture.pixels.byteOffset,
                                      picture.pixels.length);
  const image = new ImageData(bytes, picture.width, picture.height);
  const enlarged = picture.width !== width;
  if (enlarged) {
    const layer = Layer("paintLayer", picture.width, picture.height);
    layer.getContext("2d").putImageData(image, 0, 0);
    // Enlarged, a pixel stays sharp; shrunk (a small window), the lines are
    // blended rather than dropped.
    context.imageSmoothingEnabled = width < picture.width;
    context.drawImage(layer, 0, 0, picture.width, picture.height, 0, 0, width, height);
  } else {
    context.putImageData(image, 0, 0);
  }
  context.save();
  context.scale(deviceScale, deviceScale);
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
  const factor = width / picture.width;
  for (const piece of picture.over) {
    const layer = Layer("overLayer", piece.width, piece.height);
    layer.getContext("2d").putImageData(
        new ImageData(new Uint8ClampedArray(piece.pixels.buffer), piece.width, piece.height), 0, 0);
    context.drawImage(layer, 0, 0, piece.width, piece.height, piece.x * factor, piece.y * factor,
                      piece.width * factor, piece.height * factor);
  }
}

// A canvas kept for the pictures' layers, grown to the largest asked for.
function Layer(name, width, height) {
  if (!page[name]) page[name] = document.createElement("canvas");
  const layer = page[name];
  if (layer.width < width) layer.width = width;
  if (layer.height < height) layer.height = height;
  return layer;
}

function Redraw() {
  const started = performance.now();
  const deviceScale = DeviceScale(page.scale);
  page.ratio = PaintRatio(deviceScale);
  const picture = page.program.drawView(page.ratio);
  const form = page.description.form;
  ShowPicture(page.controls.drawing, picture, form.width, form.height, 1, deviceScale);
  page.lastRedrawMs = performance.now() - started;
}

// ---- The controls --------------------------------------------------------

// A control at its place, of its font, as the program describes it.
function Place(element, control) {
  element.id = control.name;
  element.className = "control";
  element.style.left = `${control.left}px`;
  element.style.top = `${control.top}px`;
  if (control.width > 0) element.style.width = `${control.width}px`;
  if (control.height > 0) element.style.height = `${control.height}px`;
  element.style.fontSize = `${control.font}px`;
  page.controls[control.name] = element;
  return element;
}

function Edit(control) {
  const edit = document.createElement("input");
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

function Button(control) {
  const button = document.createElement("button");
  button.type = "button";
  button.addEventListener("click", () => Act(() => Answer(page.program.click(control.name))));
  return button;
}

function List(control) {
  const list = document.createElement("select");
  // As on the desktop, only the user's choice counts, not a change of the
  // shown item by the program.
  list.addEventListener("change",
                        () => Act(() => page.program.listChosen(control.name, list.selectedIndex)));
  return list;
}

function RadioGroup(control, items) {
  const group = document.createElement("div");
  group.setAttribute("role", "radiogroup");
  items.forEach((_, item) => {
    const label = document.createElement("label");
    const radio = document.createElement("input");
    radio.type = "radio";
    radio.name = control.name;
    radio.id = `${control.name}${item}`;
    radio.addEventListener("change", () => Act(() => page.program.listChosen(control.name, item)));
    label.appendChild(radio);
    label.appendChild(document.createTextNode(""));
    group.appendChild(label);
    page.controls[radio.id] = radio;
  });
  return group;
}

function Table(grid) {
  const table = document.createElement("table");
  table.hidden = true;
  const colgroup = document.createElement("colgroup");
  for (let column = 0; column < grid.columns; ++column) {
    const col = document.createElement("col");
    col.style.width = `${column === 0 ? grid.firstColumnWidth : grid.columnWidth}px`;
    colgroup.appendChild(col);
  }
  table.appendChild(colgroup);
  for (let row = 0; row < grid.rows; ++row) {
    const tr = table.insertRow();
    tr.style.height = `${grid.rowHeight}px`;
    for (let column = 0; column < grid.columns; ++column) {
      tr.appendChild(document.createElement(row === 0 || column === 0 ? "th" : "td"));
    }
  }
  return table;
}

function BuildControls() {
  const description = page.description;
  const form = document.getElementById("Form1");
  form.style.width = `${description.form.width}px`;
  form.style.height = `${description.form.height}px`;
  form.style.fontSize = `${description.form.font}px`;
  page.controls.drawing = document.getElementById("drawing");
  const texts = page.program.texts();
  for (const control of description.controls) {
    let element;
    switch (control.kind) {
      case "panel":
        element = document.createElement("div");
        element.setAttribute("role", "group");
        break;
      case "label": element = document.createElement("span"); break;
      case "edit": element = Edit(control); break;
      case "button": element = Button(control); break;
      case "list": element = List(control); break;
      case "radiogroup": element = RadioGroup(control, texts.items[control.name]); break;
      case "table": element = Table(description.table); break;
    }
    Place(element, control);
    if (control.kind === "label") element.className = "label";
    (control.parent ? page.controls[control.parent] : form).appendChild(element);
  }
  SetTabOrder();
}

// The Tab order the program gives, the drawing last.
function SetTabOrder() {
  const order = [];
  for (const control of page.description.controls.filter((c) => c.tab > 0)
                                                 .sort((a, b) => a.tab - b.tab)) {
    if (control.kind === "radiogroup") {
      page.program.texts().items[control.name].forEach((_, item) =>
        order.push(`${control.name}${item}`));
    } else {
      order.push(control.name);
    }
  }
  order.push("drawing");
  InDocumentOrder(order.map((name) => page.controls[name]));
  page.tabOrder = order;
}

// Tab follows the document's order, which a screen reader reads too: each
// control (a radio button with its group) moved to the end of its parent,
// and its panel after what was moved before it.
function InDocumentOrder(controls) {
  const form = document.getElementById("Form1");
  for (const control of controls) {
    const moved = control.type === "radio" ? control.closest("[role=radiogroup]") : control;
    for (let node = moved; node !== form; node = node.parentNode) node.parentNode.appendChild(node);
  }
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
  for (const [name, text] of Object.entries(texts.captions)) {
    if (page.controls[name]) page.controls[name].textContent = text;
  }
  for (const [name, items] of Object.entries(texts.items)) {
    const control = page.controls[name];
    if (control.tagName === "SELECT") {
      const chosen = control.selectedIndex;
      control.replaceChildren(...items.map((item) => new Option(item)));
      control.selectedIndex = chosen;
    } else {
      items.forEach((text, item) => {
        page.controls[`${name}${item}`].nextSibling.textContent = ` ${text}`;
      });
    }
  }
  const rows = page.controls.SG_koeff.rows;
  texts.tableHeaders.forEach((text, column) => { rows[0].cells[column].textContent = text; });
  texts.rowLabels.forEach((text, row) => { rows[row + 1].cells[0].textContent = text; });
  ShowSpoken(texts.spoken, (name) => page.controls[name]);
  document.documentElement.lang = texts.language;
  document.getElementById("Menueknopf").textContent = `\u2630 ${texts.menuButton}`;
  page.texts = texts;
  ShowColumnLabels();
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

// The frame the program composed: the controls as it says, the edits set
// anew where the points changed. An edit disabled or refilled on the way
// loses no entry: leaving it then is no user's doing.
function ShowFrame(frame) {
  page.showing = true;
  try {
    for (const control of frame.controls) ShowControl(control, frame.refresh.points);
    ShowTable(frame);
    const scale = page.controls.RGlinear;
    Assign(scale.style, "background", frame.scaleBackground);
    Assign(scale.style, "color", frame.scaleText);
    Assign(document, "title", frame.title);
    page.controls.drawing.style.cursor =
      frame.cursor === "closed" ? "grabbing" : frame.cursor === "open" ? "grab" : "default";
  } finally {
    page.showing = false;
  }
  page.frame = frame;
  ShowMark();
}

function ShowControl(state, points) {
  const control = page.controls[state.name];
  switch (state.kind) {
    case "edit":
      if (!points) return;
      Assign(control, "value", state.text);
      Assign(control, "disabled", !state.enabled);
      delete control.dataset.typed;
      break;
    case "list":
      Assign(control, "selectedIndex", state.selected);
      break;
    case "radiogroup":
      page.controls[`${state.name}${state.selected}`].checked = true;
      break;
    default:
      Assign(control, "hidden", !state.visible);
  }
}

function ShowTable(frame) {
  if (!frame.refresh.view) return;
  const rows = page.controls.SG_koeff.rows;
  frame.table.forEach((cells, row) => {
    cells.forEach((text, column) => Assign(rows[row + 1].cells[column + 1], "textContent", text));
  });
}

// Assigns only what differs: every change to the document costs a new
// layout, and a drag shows the whole form again on each move.
function Assign(target, key, value) {
  if (target[key] !== value) target[key] = value;
}

// After every event handed to the program: its frame shown, and drawn
// again what it says.
function Act(action) {
  const result = action();
  const frame = page.program.frame();
  if (frame.refresh.language) {
    ShowTexts();
    ShowWorkshopTexts();
  }
  ShowFrame(frame);
  if (frame.refresh.view) Redraw();
  ShowWorkshop(frame);
  ShowSpokenFrame(frame);
  return result;
}

function EditLeft(edit) {
  // The focus the program puts back (after a refused entry) moves through
  // other edits on its way; leaving them then is no user's doing, as on
  // the desktop, where a message box taking the focus starts no check.
  if (page.leaving || page.pendingFocus || page.showing || !document.hasFocus()) return;
  Act(() => page.program.editLeft(edit.id, edit.value));
}

// What the program asks of the page after a button or an action.
function Answer(request) {
  switch (request) {
    case "screenImage":
      page.controls.drawing.toBlob((blob) => Download("spektralyse.png", blob));
      break;
    case "quit":
      // After a download the exercise may be on its way: leave a moment later.
      page.leaving = true;
      setTimeout(() => location.replace("about:blank"), 500);
      break;
    case "chooseFile":
      document.getElementById("file-chooser").click();
      break;
    case "workshop":
      OpenWorkshop();
      break;
    case "language":
      try {
        localStorage.setItem("spektralyse-language", page.program.texts().language);
      } catch (error) { /* private mode */ }
      break;
  }
}

// ---- Shaping the pulse on the drawing ------------------------------------

const DRAWING_KEYS = { ArrowLeft: "left", ArrowRight: "right", ArrowUp: "up", ArrowDown: "down",
                       PageUp: "pageup", PageDown: "pagedown", Delete: "delete", Escape: "escape" };
// Two taps this close in time and place are a double click, for fingers.
const DOUBLE_TAP_MS = 350;
const DOUBLE_TAP_PIXELS = 8;
// A finger held this long where it grabs no point opens the drawing's menu,
// unless it moves further than this (CSS pixels) first.
const LONG_PRESS_MS = 500;
const LONG_PRESS_SLACK = 10;

// The pointer's place in the drawing's own pixels.
function DrawingPoint(event) {
  const box = page.controls.drawing.getBoundingClientRect();
  const form = page.description.form;
  return { x: (event.clientX - box.left) * form.width / box.width,
           y: (event.clientY - box.top) * form.height / box.height };
}

// The chosen point's mark, while the drawing has the focus.
function ShowMark() {
  const mark = document.getElementById("mark");
  const at = page.frame.mark;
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
    // A finger grabs the nearest point within its reach, however small the
    // drawing is shown.
    const reach = event.pointerType === "mouse" ? 0 : page.description.form.fingerReach / page.scale;
    if (Act(() => page.program.pointerPressed(at.x, at.y, reach))) {
      event.preventDefault();
      drawing.setPointerCapture(event.pointerId);
    } else if (event.pointerType !== "mouse") {
      const { clientX, clientY } = event;
      page.longPress = {
        x: clientX, y: clientY,
        timer: setTimeout(() => {
          page.longPress = null;
          Act(() => page.program.drawingLeft());
          OpenMenu(clientX, clientY);
        }, LONG_PRESS_MS),
      };
    }
  });
  const endLongPress = () => {
    if (page.longPress) clearTimeout(page.longPress.timer);
    page.longPress = null;
  };
  drawing.addEventListener("pointermove", (event) => {
    if (page.longPress && Math.hypot(event.clientX - page.longPress.x,
                                     event.clientY - page.longPress.y) > LONG_PRESS_SLACK) {
      endLongPress();
    }
    const at = DrawingPoint(event);
    Act(() => page.program.pointerMoved(at.x, at.y, (event.buttons & 1) !== 0, event.shiftKey,
                                        event.ctrlKey));
  });
  const release = () => {
    endLongPress();
    Act(() => page.program.pointerReleased());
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
  drawing.addEventListener("blur", () => Act(() => page.program.drawingLeft()));
  drawing.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    Act(() => page.program.drawingLeft());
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
  // Readable however small the drawing is shown.
  hint.style.fontSize = `${12 / Math.min(1, page.scale)}px`;
  hint.hidden = false;
  document.getElementById("Form1").appendChild(hint);
  clearTimeout(page.hintTimer);
  page.hintTimer = setTimeout(() => { hint.hidden = true; }, 2500);
}

function Announce(text) {
  document.getElementById("announcement").textContent = text;
}

// ---- The drawing area's menu and the keys of the window ------------------

function MenuEntry(menu, text, action, enabled, keys) {
  const entry = document.createElement("button");
  entry.type = "button";
  entry.setAttribute("role", "menuitem");
  entry.tabIndex = -1;
  entry.textContent = keys ? `${text}\u2003${keys}` : text;
  entry.disabled = !enabled;
  entry.addEventListener("click", () => {
    CloseMenu();
    action();
  });
  menu.appendChild(entry);
}

// The keys as the menu shows them: "Strg+O".
function KeysShown(keys) {
  return keys.length === 0 ? "" : keys[0].replace("Ctrl", page.texts.controlKey);
}

// The program's actions in their groups, a line between two; the language
// spoken is the one that cannot be chosen.
function OpenMenu(x, y) {
  const menu = document.getElementById("menu");
  const states = new Map(page.program.lookAtFrame().actions.map((a) => [a.name, a]));
  if (menu.hidden) page.focusBeforeMenu = document.activeElement;
  menu.replaceChildren();
  let group = null;
  for (const action of page.description.actions) {
    if (group !== null && action.group !== group) menu.appendChild(document.createElement("hr"));
    group = action.group;
    const state = states.get(action.name);
    const text = action.group === "language" ? `${page.texts.languageMenu}: ${state.text}`
                                             : state.text;
    MenuEntry(menu, text, () => Trigger(action.name), state.enabled && !state.checked,
              KeysShown(action.keys));
  }
  menu.hidden = false;
  menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - menu.offsetWidth - 4))}px`;
  menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - menu.offsetHeight - 4))}px`;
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

function Trigger(name) {
  Act(() => Answer(page.program.trigger(name)));
}

// Whether a key event is one of an action's keys ("Ctrl+Shift+S", "F2").
function KeyMatches(event, keys) {
  return keys.some((key) => {
    const parts = key.split("+");
    const name = parts.pop();
    const control = parts.includes("Ctrl");
    return (event.ctrlKey || event.metaKey) === control && event.shiftKey === parts.includes("Shift") &&
           event.key.toLowerCase() === name.toLowerCase();
  });
}

// A button that opens the drawing's menu, for a touch screen, where no
// right click is; the column layout always shows it.
function BuildMenuButton() {
  const button = document.createElement("button");
  button.type = "button";
  button.id = "Menueknopf";
  button.setAttribute("aria-haspopup", "menu");
  button.addEventListener("click", () => {
    const box = button.getBoundingClientRect();
    Act(() => page.program.drawingLeft());
    OpenMenu(box.right, box.top);
  });
  document.body.appendChild(button);
}

function BuildWindowKeys() {
  BuildMenuButton();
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
    if (event.key === "Escape" && !menu.hidden) {
      event.preventDefault();
      CloseMenu();
      return;
    }
    if (event.key === "ContextMenu" && document.activeElement === page.controls.drawing) {
      event.preventDefault();
      const box = page.controls.drawing.getBoundingClientRect();
      OpenMenu(box.left + box.width / 2, box.top + box.height / 3);
      return;
    }
    const action = page.description.actions.find((a) => KeyMatches(event, a.keys));
    if (!action) return;
    // An edit typed into keeps Ctrl+Z and Ctrl+Y for its own typing.
    const typing = document.activeElement.dataset && document.activeElement.dataset.typed;
    if (typing && (action.name === "undo" || action.name === "redo")) return;
    event.preventDefault();
    Trigger(action.name);
  });
}

// ---- Exercises and measured points ---------------------------------------


// A file chosen or dropped: read, then opened by the program, which asks
// about unsaved points and says why a file cannot be opened.
function OpenFile(file) {
  // One file at a time: a second one chosen while the first is read waits
  // for nothing and is let go.
  if (!file || page.reading) return;
  // Unsaved points are asked about before anything is read.
  if (!Act(() => page.program.openChosen(file.name))) return;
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

// A control's value as the program holds it.
function WorkshopValue(name) {
  return page.program.lookAtFrame().workshop.controls.find((c) => c.name === name).value;
}

// One control of a workshop page, as the program describes it.
function WorkshopControl(control, texts) {
  const set = (value) => Act(() => page.program.workshopControlSet(control.name, value));
  let element;
  switch (control.kind) {
    case "slider":
      element = document.createElement("input");
      element.type = "range";
      element.min = control.minimum;
      element.max = control.maximum;
      element.step = 1;
      element.addEventListener("input", () => set(Number(element.value)));
      break;
    case "spinbox":
      if (texts.specials[control.name] !== undefined) {
        // Its lowest value has a name of its own ("keine"): a list of them all.
        element = document.createElement("select");
        for (let value = control.minimum; value <= control.maximum; ++value) {
          element.appendChild(new Option(String(value), String(value)));
        }
        element.addEventListener("change", () => set(Number(element.value)));
      } else {
        // Any text may be typed; the program takes what is a number of the
        // range as it is typed and refuses the rest once the typing ends.
        element = document.createElement("input");
        element.type = "text";
        element.inputMode = "numeric";
        element.setAttribute("role", "spinbutton");
        element.setAttribute("aria-valuemin", String(control.minimum));
        element.setAttribute("aria-valuemax", String(control.maximum));
        const typed = (finished) =>
          Act(() => page.program.workshopControlTyped(control.name, element.value, finished));
        element.addEventListener("input", () => typed(false));
        element.addEventListener("change", () => {
          typed(true);
          element.value = String(WorkshopValue(control.name));
        });
        element.addEventListener("keydown", (event) => {
          const step = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 }[event.key];
          if (step === undefined) return;
          event.preventDefault();
          set(WorkshopValue(control.name) + step);
          element.value = String(WorkshopValue(control.name));
        });
      }
      break;
    case "radio":
      element = document.createElement("input");
      element.type = "radio";
      element.addEventListener("change", () => set(1));
      break;
    case "button":
      element = document.createElement("button");
      element.type = "button";
      element.addEventListener("click", () => set(1));
      break;
    default:
      element = document.createElement("span");
  }
  element.id = control.name;
  return element;
}

function BuildWorkshop() {
  const description = page.program.workshopDescription();
  const texts = page.program.workshopTexts();
  page.workshop = description;
  const box = document.createElement("div");
  box.id = "Werkstatt";
  box.hidden = true;
  box.setAttribute("role", "dialog");
  box.innerHTML = `
    <div id="Werkstatt_Titel"><span id="Werkstatt_Name"></span><button type="button" id="Werkstatt_Schliessen">×</button></div>
    <div id="Werkstatt_Seiten" role="tablist"></div>
    <canvas id="Werkstatt_Bild" tabindex="0"></canvas>
    <div id="Werkstatt_Griff" aria-hidden="true"></div>`;
  document.body.appendChild(box);
  const element = (id) => document.getElementById(id);
  description.pages.forEach((described, index) => {
    const tab = document.createElement("button");
    tab.type = "button";
    tab.id = `Werkstatt_Seite${index}`;
    tab.setAttribute("role", "tab");
    tab.addEventListener("click", () => Act(() => page.program.showWorkshopPage(index)));
    element("Werkstatt_Seiten").appendChild(tab);
    const rows = [];
    for (const control of described.controls) {
      if (!rows[control.row]) {
        rows[control.row] = document.createElement("div");
        rows[control.row].className = "werkstatt-zeile";
        rows[control.row].dataset.page = index;
        box.appendChild(rows[control.row]);
      }
      const built = WorkshopControl(control, texts);
      if (control.kind === "radio") {
        built.name = `Werkstatt_${index}_${control.row}`;
        const label = document.createElement("label");
        label.appendChild(built);
        label.appendChild(document.createElement("span"));
        label.lastChild.id = `${control.name}_Text`;
        rows[control.row].appendChild(label);
      } else {
        if (control.labelled) {
          const label = document.createElement("label");
          label.htmlFor = control.name;
          label.id = `${control.name}_Text`;
          rows[control.row].appendChild(label);
        }
        rows[control.row].appendChild(built);
      }
    }
  });
  element("Werkstatt_Schliessen").addEventListener("click", CloseWorkshop);
  box.addEventListener("keydown", (event) => KeepFocusInside(box, event));
  // Escape closes the workshop as it closes a dialog, wherever the focus is,
  // unless what has the focus took the key for itself.
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Escape" || event.defaultPrevented || box.hidden) return;
    if (!document.getElementById("menu").hidden) return;
    if (event.target.closest && event.target.closest("dialog")) return;
    event.preventDefault();
    CloseWorkshop();
  });
  MakeWorkshopMovable(box, element("Werkstatt_Titel"));
  MakeWorkshopResizable(box, element("Werkstatt_Griff"));
  // The harmonic under the pointer, and the one clicked, on the strip.
  const picture = element("Werkstatt_Bild");
  const at = (event) => {
    const box = picture.getBoundingClientRect();
    return [Math.round((event.clientX - box.left) * description.canvas.width / box.width),
            Math.round((event.clientY - box.top) * description.canvas.height / box.height)];
  };
  picture.addEventListener("pointermove",
                           (event) => Act(() => page.program.workshopPointer(...at(event), false)));
  picture.addEventListener("pointerdown",
                           (event) => Act(() => page.program.workshopPointer(...at(event), true)));
  picture.addEventListener("pointerleave", () => Act(() => page.program.workshopPointerLeft()));
}

function ShowWorkshopTexts() {
  const texts = page.program.workshopTexts();
  for (const [name, text] of Object.entries(texts.labels)) {
    document.getElementById(`${name}_Text`).textContent = text;
  }
  for (const [name, text] of Object.entries(texts.specials)) {
    document.getElementById(name).options[0].textContent = text;
  }
  ShowSpoken(texts.spoken, (name) => document.getElementById(name));
}

// The workshop's controls and its page as the frame says; playing goes on
// at the program's pace while the frame says it plays.
function ShowWorkshop(frame) {
  const box = document.getElementById("Werkstatt");
  if (box.hidden) return;
  const workshop = frame.workshop;
  const element = (id) => document.getElementById(id);
  element("Werkstatt_Name").textContent = workshop.title;
  workshop.tabs.forEach((title, index) => {
    const tab = element(`Werkstatt_Seite${index}`);
    tab.textContent = title;
    tab.setAttribute("aria-selected", String(index === workshop.page));
  });
  for (const row of box.querySelectorAll(".werkstatt-zeile")) {
    row.hidden = Number(row.dataset.page) !== workshop.page;
  }
  for (const control of workshop.controls) {
    const shown = element(control.name);
    if (shown.type === "radio") shown.checked = control.value === 1;
    else if (shown.tagName === "BUTTON" || shown.tagName === "SPAN") shown.textContent = control.text;
    else if (document.activeElement !== shown || shown.type !== "text") shown.value = String(control.value);
  }
  if (workshop.playing && !page.playing) {
    page.playing = setInterval(() => Act(() => page.program.workshopPlayFrame()),
                               workshop.playMilliseconds);
  } else if (!workshop.playing && page.playing) {
    clearInterval(page.playing);
    page.playing = null;
  }
  if (!frame.refresh.workshop && page.workshopDrawn) return;
  const { width, height, scale } = WorkshopCanvasSize(box);
  const deviceScale = DeviceScale(scale);
  const picture = page.program.drawWorkshop(workshop.page, width, height, PaintRatio(deviceScale));
  ShowPicture(element("Werkstatt_Bild"), picture, width, height, scale, deviceScale);
  page.workshopDrawn = true;
}

// The workshop's drawing fills the room its box leaves below the tabs and
// above its controls, in its own pixels, which grow with the form's scale
// (a projector shows it as large as the form) and never shrink below the
// page's own.
function WorkshopCanvasSize(box) {
  const scale = WorkshopScale();
  const canvas = document.getElementById("Werkstatt_Bild");
  let others = 0;
  for (const child of box.children) {
    if (child !== canvas && !child.hidden && child.id !== "Werkstatt_Griff") {
      others += child.offsetHeight;
    }
  }
  const described = page.workshop.canvas;
  const roomWidth = box.clientWidth - 8;
  const roomHeight = box.clientHeight - others - 12;
  const aspectHeight = roomWidth * described.height / described.width;
  const shownHeight = IsCompact() ? Math.max(aspectHeight, roomHeight)
                                  : Math.max(160, roomHeight);
  return { width: Math.max(240, Math.floor(roomWidth / scale)),
           height: Math.max(160, Math.floor(shownHeight / scale)), scale };
}

// After the workshop's box changed its size: drawn again to fit.
function WorkshopResized() {
  if (document.getElementById("Werkstatt").hidden) return;
  page.workshopDrawn = false;
  ShowWorkshop(page.program.lookAtFrame());
}

function OpenWorkshop() {
  const box = document.getElementById("Werkstatt");
  const opening = box.hidden;
  if (opening) page.focusBeforeWorkshop = document.activeElement;
  box.hidden = false;
  PlaceWorkshop();
  ShowWorkshopTexts();
  page.workshopDrawn = false;
  ShowWorkshop(page.program.lookAtFrame());
  if (opening) document.getElementById("Werkstatt_Bild").focus();
}

// The focus goes back where it was when the workshop opened.
function CloseWorkshop() {
  document.getElementById("Werkstatt").hidden = true;
  PlaceWorkshop();
  Act(() => page.program.workshopClosed());
  FocusBack(page.focusBeforeWorkshop);
}

// ---- What a screen reader is told ----------------------------------------

// The pictures' names come with the controls' (ShowSpoken); the figures
// they write are in the page as text; the menu and the workshop's tabs
// take the arrow keys.
function BuildSpoken() {
  const element = (id) => document.getElementById(id);
  for (const picture of [page.controls.drawing, element("Werkstatt_Bild")]) {
    picture.setAttribute("role", "img");
  }
  element("Werkstatt").setAttribute("aria-labelledby", "Werkstatt_Name");
  document.body.appendChild(FiguresRegion("Zeichnung_Werte"));
  element("Werkstatt").appendChild(FiguresRegion("Werkstatt_Werte"));
  element("menu").addEventListener("keydown", MenuKey);
  const tabs = element("Werkstatt_Seiten");
  for (const tab of tabs.children) tab.setAttribute("aria-controls", "Werkstatt_Bild");
  tabs.addEventListener("keydown", WorkshopTabKey);
}

// Read, not seen: a polite status whose lines are the figures.
function FiguresRegion(id) {
  const region = document.createElement("div");
  region.id = id;
  region.className = "spoken-only";
  region.setAttribute("role", "status");
  return region;
}

// The figures of the frame into their regions, each only where they
// changed, so that a reader is not told the same again; while a point is
// dragged or the workshop plays they change on every step, and the region
// is busy: it is read once they stand still. The workshop's page is drawn
// after the frame was taken: its figures are those drawn then.
function ShowSpokenFrame(frame) {
  ShowFigures(document.getElementById("Zeichnung_Werte"), frame.figures,
              frame.cursor === "closed");
  const drawn = frame.refresh.workshop && !document.getElementById("Werkstatt").hidden;
  const workshop = drawn ? page.program.lookAtFrame().workshop : frame.workshop;
  ShowFigures(document.getElementById("Werkstatt_Werte"), workshop.figures, workshop.playing);
  const tabs = document.getElementById("Werkstatt_Seiten").children;
  [...tabs].forEach((tab, index) => { tab.tabIndex = index === workshop.page ? 0 : -1; });
}

function ShowFigures(region, figures, busy) {
  if (region.getAttribute("aria-busy") !== String(busy)) {
    region.setAttribute("aria-busy", String(busy));
  }
  const shown = figures.join("\n");
  if (region.dataset.shown === shown) return;
  region.dataset.shown = shown;
  region.replaceChildren(...figures.map((figure) => {
    const line = document.createElement("div");
    line.textContent = figure;
    return line;
  }));
}

// The step an arrow key, Home or End takes from index among count items
// in a ring; none for another key.
function RingStep(key, index, count, back, forward) {
  switch (key) {
    case back: return (index + count - 1) % count;
    case forward: return (index + 1) % count;
    case "Home": return 0;
    case "End": return count - 1;
  }
  return null;
}

// Up and Down move between the menu's enabled entries, round; Home and
// End go to the first and the last.
function MenuKey(event) {
  // Tab leaves the menu as Escape does.
  if (event.key === "Tab") {
    event.preventDefault();
    CloseMenu();
    return;
  }
  const entries = [...document.querySelectorAll("#menu [role=menuitem]:not(:disabled)")];
  const next = RingStep(event.key, entries.indexOf(document.activeElement), entries.length,
                        "ArrowUp", "ArrowDown");
  if (next === null) return;
  event.preventDefault();
  entries[next].focus();
}

// Left and Right show the page beside the shown one, as a click on its tab.
function WorkshopTabKey(event) {
  const tabs = document.getElementById("Werkstatt_Seiten").children;
  const shown = page.program.lookAtFrame().workshop.page;
  const next = RingStep(event.key, shown, tabs.length, "ArrowLeft", "ArrowRight");
  if (next === null) return;
  event.preventDefault();
  Act(() => page.program.showWorkshopPage(next));
  tabs[next].focus();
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
  if (window.confirm(`${shown}\n\n${choice(page.texts.saveChoice)}`)) return "save";
  return window.confirm(choice(page.texts.discardChoice)) ? "discard" : "cancel";
}

// The name an exercise is saved as, asked as the browser's own modal
// question; an empty answer when cancelled.
function AskFileName(title, suggested) {
  return window.prompt(title, suggested) ?? "";
}

// "Aufgabe bearbeiten …", opened by the program: the title in a line, the
// task in a text box. Closed with OK, both go to the program as one step;
// Escape or Cancel leave everything as it was.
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
      Act(() => page.program.taskEdited(title, element("Aufgabe_Aufgabe").value));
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
  editTask: EditTask,
  download: (name, text) => Download(name, text),
}).then((module) => {
  page.module = module;
  // ?lang=de or ?lang=en chooses, then the menu's choice remembered, then
  // the browser's language.
  // A language the program does not speak (?lang=fr) is passed over.
  let remembered = null;
  try { remembered = localStorage.getItem("spektralyse-language"); } catch (error) { /* none */ }
  const asked = new URLSearchParams(location.search).get("lang");
  const browser = module.languageOfBrowser(navigator.language || "de");
  [asked, remembered, browser].some((code) => code && module.speakLanguage(code));
  page.program = new module.Program();
  page.description = page.program.description();
  BuildControls();
  BuildDrawingEvents();
  BuildWindowKeys();
  BuildFileEvents();
  BuildWorkshop();
  BuildSpoken();
  ShowTexts();
  ChooseLayout();
  Act(() => null);
  page.firstDrawing = performance.now();
  window.addEventListener("resize", () => {
    ChooseLayout();
    WorkshopResized();
  });
  // Closing or reloading the tab with changes not saved: the browser asks.
  window.addEventListener("beforeunload", (event) => {
    if (page.leaving || !page.program.unsavedWork()) return;
    event.preventDefault();
    event.returnValue = "";
  });
  document.body.dataset.ready = "true";
  page.redraw = Redraw;
  page.openWorkshop = () => Trigger("workshop");
  page.openChooser = () => Trigger("open");
  page.openText = OpenText;
  page.save = () => Trigger("save");
});
