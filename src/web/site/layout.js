// The page's layouts by size. Where the window is large enough for the
// form's text to stay readable, the form as the program describes it,
// scaled as a whole to fit the window both ways. Below that (phones,
// tablets), a layout of the page's own, built from the same description:
// the drawing first at the window's full width, then every control in one
// column that scrolls. The controls keep their object names as ids in both.
"use strict";

// Below this scale the form's 11 px text would shrink under 10 px: the
// column layout takes over.
const SMALLEST_FORM_SCALE = 0.9;

const layout = {
  compact: false,
  column: null,     // the column's element, once built
  panelLeft: 0,     // the panel's width: the drawing begins right of it
  docked: 0,        // the width the open workshop takes beside the form
};

function IsCompact() {
  return layout.compact;
}

// The form's scale where it fills the room left of the docked workshop.
function FormScale(width, height) {
  const form = page.description.form;
  return Math.min(width / form.width, height / form.height);
}

// The layout that serves the window's size, applied, and everything that
// depends on it re-fitted: on start, on a resize and on a turn of a phone.
function ChooseLayout() {
  const compact = FormScale(window.innerWidth, window.innerHeight) < SMALLEST_FORM_SCALE;
  if (compact !== layout.compact || !layout.chosen) {
    layout.chosen = true;
    layout.panelLeft = page.description.controls.find((c) => c.kind === "panel").width;
    layout.compact = compact;
    document.body.classList.toggle("compact", compact);
    if (compact) LayOutColumn(); else LayOutForm();
  }
  PlaceWorkshop();
  FitDrawing();
}

// The form's scale and its place, centred in the given width of the window.
function FormPlace(width) {
  const form = page.description.form;
  const scale = FormScale(width, window.innerHeight);
  return { scale, left: Math.floor((width - form.width * scale) / 2),
           top: Math.floor((window.innerHeight - form.height * scale) / 2) };
}

// The form fills the room the workshop leaves, centred; in the column
// layout, the drawing (the form without its panel) fills the window's width.
function FitDrawing() {
  const form = page.description.form;
  const stage = document.getElementById("stage");
  const formElement = document.getElementById("Form1");
  let scale;
  if (layout.compact) {
    scale = window.innerWidth / (form.width - layout.panelLeft);
    stage.style.transform = "";
    stage.style.width = `${window.innerWidth}px`;
    stage.style.height = `${Math.round(form.height * scale)}px`;
    formElement.style.transform = `scale(${scale}) translateX(${-layout.panelLeft}px)`;
  } else {
    const place = FormPlace(window.innerWidth - layout.docked);
    scale = place.scale;
    stage.style.width = stage.style.height = "";
    stage.style.transform = `translate(${place.left}px, ${place.top}px) scale(${scale})`;
    formElement.style.transform = "";
  }
  // Drawn again at the new size (a turned phone, a window moved to a screen
  // of another pixel ratio).
  const changed = DeviceScale(scale) !== layout.deviceScale;
  page.scale = scale;
  layout.deviceScale = DeviceScale(scale);
  if (changed && page.frame) Redraw();
}

// ---- The column ----------------------------------------------------------

// The column's rows, from the description: the panel's controls from top to
// bottom, then the form's own, the table last. Controls on one line share
// a row; a label goes with the control right of it on its line, or is a row
// of its own (a heading).
function ColumnRows() {
  const controls = page.description.controls;
  const panel = controls.find((c) => c.kind === "panel");
  const byPlace = (a, b) => (a.kind === "table") - (b.kind === "table") ||
                            (a.parent !== panel.name) - (b.parent !== panel.name) ||
                            a.top - b.top || a.left - b.left;
  const placed = controls.filter((c) => c.kind !== "panel").sort(byPlace);
  const sameLine = (a, b) => a.parent === b.parent && Math.abs(a.top - b.top) <= 6;
  const rows = [];
  for (const control of placed) {
    if (control.kind === "label" && placed.some((c) => c.kind !== "label" && sameLine(c, control) &&
                                                    c.left > control.left)) {
      continue;  // goes with its control
    }
    const heading = control.kind === "label";
    const row = rows.find((r) => r.line === control.top && r.parent === control.parent &&
                                 (r.kind === "label") === heading);
    // A heading right above a control names it ("Wahl der Zeitfunktion").
    const headed = placed.some((c) => c.kind === "label" && c.parent === control.parent &&
                                      control.top - c.top > 6 && control.top - c.top <= 24);
    const cell = { label: LabelOf(control, placed, sameLine), control, headed };
    if (row && control.kind !== "table") {
      row.cells.push(cell);
    } else {
      rows.push({ line: control.top, parent: control.parent, kind: control.kind, cells: [cell] });
    }
  }
  return rows;
}

// The label nearest left of a control on its line.
function LabelOf(control, placed, sameLine) {
  if (control.kind === "label") return null;
  const labels = placed.filter((c) => c.kind === "label" && sameLine(c, control) &&
                                      c.left < control.left);
  labels.sort((a, b) => b.left - a.left);
  return labels.length > 0 && !placed.some((c) => c.kind !== "label" && c !== control &&
                                                  sameLine(c, control) && c.left > labels[0].left &&
                                                  c.left < control.left)
    ? labels[0] : null;
}

// Every control moved into the column, in rows; a control that has no label
// of its own in the form (its meaning is drawn beside it) gets its spoken
// name as a visible one, above it where the control is wide (the scale's
// choice, the table).
function LayOutColumn() {
  if (!layout.column) BuildColumn();
  document.body.insertBefore(layout.column, document.getElementById("stage").nextSibling);
  for (const element of layout.column.querySelectorAll("[data-control]")) {
    element.appendChild(page.controls[element.dataset.control]);
  }
  ShowColumnLabels();
}

function BuildColumn() {
  const column = document.createElement("div");
  column.id = "Spalte";
  for (const row of ColumnRows()) {
    const line = document.createElement("div");
    line.className = `zeile zeile-${row.kind}`;
    for (const { label, control, headed } of row.cells) {
      const cell = document.createElement("div");
      cell.className = "zelle";
      if (label) cell.appendChild(Slot(label.name));
      else if (!headed && control.kind !== "label" && control.kind !== "button") {
        const named = document.createElement("span");
        named.className = "label gesprochen";
        named.dataset.names = control.name;
        cell.appendChild(named);
      }
      cell.appendChild(Slot(control.name));
      line.appendChild(cell);
    }
    column.appendChild(line);
  }
  layout.column = column;
}

// A place in the column that holds one control.
function Slot(name) {
  const slot = document.createElement("div");
  slot.className = "platz";
  slot.dataset.control = name;
  return slot;
}

// The visible names of the controls without a label, in the language spoken.
function ShowColumnLabels() {
  if (!layout.column || !page.texts) return;
  for (const label of layout.column.querySelectorAll(".gesprochen")) {
    const spoken = page.texts.spoken[label.dataset.names];
    label.textContent = spoken ? spoken.name : "";
  }
}

// Every control back in its place in the form, in the description's order,
// then in the order of Tab.
function LayOutForm() {
  if (!layout.column) return;
  const form = document.getElementById("Form1");
  for (const control of page.description.controls) {
    const parent = control.parent ? page.controls[control.parent] : form;
    if (page.controls[control.name].parentNode !== parent) parent.appendChild(page.controls[control.name]);
  }
  layout.column.remove();
  SetTabOrder();
}

// ---- The workshop's place ------------------------------------------------

// The workshop opens beside the form (the form shrinks to leave it room),
// where it hides nothing it follows. Where that would shrink the form's text
// below reading, it opens aside instead: over the periodic half of the
// drawing, below the bar with T and f max, right of the panel, so that the
// pulse, its points and their edits stay in view. Moved by its title bar,
// it floats where it is put and the form takes the whole window again. On a
// phone it is a sheet over the whole window. Its drawing follows its size.
const workshopPlace = { floating: null, width: 0, height: 0 };

// Beside the form, the form keeps at least this scale.
const SMALLEST_SCALE_BESIDE = 0.75;

// The width the workshop takes beside the form: a third of the window, at
// least what its controls need.
function DockedWidth() {
  return workshopPlace.width || Math.max(420, Math.round(window.innerWidth * 0.36));
}

// The workshop grows with the window as the form would alone in it (a
// projector shows it large), and never shrinks below its own size.
function WorkshopScale() {
  return layout.compact ? 1 : Math.max(1, FormScale(window.innerWidth, window.innerHeight));
}

// Where the open workshop goes: "sheet", "beside", "aside" or "floating".
function WorkshopPlacement() {
  if (layout.compact) return "sheet";
  if (workshopPlace.floating) return "floating";
  const beside = FormScale(window.innerWidth - DockedWidth(), window.innerHeight);
  return beside >= SMALLEST_SCALE_BESIDE ? "beside" : "aside";
}

// The box's rectangle in the window for a placement.
function WorkshopRectangle(placement) {
  const width = window.innerWidth;
  const height = window.innerHeight;
  if (placement === "beside") {
    const docked = DockedWidth();
    return { left: width - docked, top: 0, width: docked, height };
  }
  if (placement === "aside") {
    const place = FormPlace(width);
    const bar = page.description.controls.find((c) => c.name === "CB_T");
    const left = place.left + Math.round(layout.panelLeft * place.scale);
    const top = place.top + Math.round((bar.top + bar.height + 4) * place.scale);
    return { left, top, width: width - left, height: height - top };
  }
  const { x, y } = workshopPlace.floating;
  const boxWidth = Math.min(workshopPlace.width || 520, width);
  const boxHeight = Math.min(workshopPlace.height || height - 40, height);
  // Kept inside the window, however it shrinks.
  return { left: Math.max(0, Math.min(x, width - boxWidth)),
           top: Math.max(0, Math.min(y, height - boxHeight)), width: boxWidth, height: boxHeight };
}

function PlaceWorkshop() {
  const box = document.getElementById("Werkstatt");
  const open = box && !box.hidden;
  const placement = open ? WorkshopPlacement() : "closed";
  const docked = placement === "beside" ? DockedWidth() : 0;
  const changed = docked !== layout.docked;
  layout.docked = docked;
  if (!box) return;
  box.classList.toggle("sheet", placement === "sheet");
  box.classList.toggle("docked", placement === "beside");
  box.setAttribute("aria-modal", String(layout.compact));
  box.style.fontSize = layout.compact ? "" : `${Math.round(13 * WorkshopScale())}px`;
  if (placement === "sheet" || placement === "closed") {
    box.style.left = box.style.top = box.style.width = box.style.height = "";
  } else {
    const rectangle = WorkshopRectangle(placement);
    for (const key of ["left", "top", "width", "height"]) box.style[key] = `${rectangle[key]}px`;
  }
  if (changed) FitDrawing();
}

// The title bar moves the workshop; a move sets it floating.
function MakeWorkshopMovable(box, bar) {
  FollowDrag(bar, (event) => !layout.compact && !event.target.closest("button"),
             (start, dx, dy) => {
               workshopPlace.floating = { x: start.left + dx, y: start.top + dy };
               workshopPlace.width = start.width;
               workshopPlace.height = start.height;
               PlaceWorkshop();
             }, WorkshopResized);
}

// The corner grip resizes the workshop (beside the form: its width).
function MakeWorkshopResizable(box, grip) {
  FollowDrag(grip, () => true, (start, dx, dy) => {
    if (box.classList.contains("docked")) {
      workshopPlace.width = Math.max(320, start.width - dx);
    } else {
      workshopPlace.floating = { x: start.left, y: start.top };
      workshopPlace.width = Math.max(320, start.width + dx);
      workshopPlace.height = Math.max(240, start.height + dy);
    }
    PlaceWorkshop();
    WorkshopResized();
  }, () => {});
}

// A drag that starts on the handle where allowed: each move is told the
// workshop's rectangle at the start and how far the pointer went.
function FollowDrag(handle, allowed, moved, ended) {
  const box = document.getElementById("Werkstatt");
  handle.addEventListener("pointerdown", (event) => {
    if (!allowed(event)) return;
    event.preventDefault();
    const start = box.getBoundingClientRect();
    const from = { x: event.clientX, y: event.clientY };
    handle.setPointerCapture(event.pointerId);
    const move = (at) => moved(start, at.clientX - from.x, at.clientY - from.y);
    const end = () => {
      handle.removeEventListener("pointermove", move);
      handle.removeEventListener("pointerup", end);
      handle.removeEventListener("pointercancel", end);
      ended();
    };
    handle.addEventListener("pointermove", move);
    handle.addEventListener("pointerup", end);
    handle.addEventListener("pointercancel", end);
  });
}

// While the workshop is a sheet over the whole window, Tab stays inside it.
function KeepFocusInside(box, event) {
  if (event.key !== "Tab" || box.getAttribute("aria-modal") !== "true") return;
  const reachable = [...box.querySelectorAll("button, input, select, canvas[tabindex]")]
    .filter((element) => !element.disabled && element.offsetParent !== null);
  if (reachable.length === 0) return;
  const first = reachable[0];
  const last = reachable[reachable.length - 1];
  if (event.shiftKey && document.activeElement === first) {
    event.preventDefault();
    last.focus();
  } else if (!event.shiftKey && document.activeElement === last) {
    event.preventDefault();
    first.focus();
  }
}
