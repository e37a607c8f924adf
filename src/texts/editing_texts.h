#pragma once

// The German texts of shaping the pulse on the drawing and of undo for the
// Qt window: the menu's entries, and what a screen reader announces for the
// point chosen on the drawing. The steps' names and the hints are in
// step_texts.h.

#include <QString>

namespace spektralyse {

QString UndoActionText();
QString RedoActionText();
// "Rückgängig Punkt verschoben": the action with the name of its step.
QString StepActionText(const QString& action, const QString& step);
QString EditOnDrawingActionText();

// "Stützstelle 3: t = -0.5000 s, u = +1.0000 V".
QString PointAnnouncement(int k, long double t, long double u);
// The drawing area's description while points can be shaped on it.
QString DrawingDescription();

}  // namespace spektralyse
