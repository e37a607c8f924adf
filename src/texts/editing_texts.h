#pragma once

// The German texts of shaping the pulse on the drawing and of undo for the
// Qt window: the menu's entries and the drawing's description for screen
// readers. The steps' names, the hints and the chosen point's announcement
// are in step_texts.h.

#include <QString>

namespace spektralyse {

QString UndoActionText();
QString RedoActionText();
// "Rückgängig Punkt verschoben": the action with the name of its step.
QString StepActionText(const QString& action, const QString& step);
QString EditOnDrawingActionText();

// The drawing area's description while points can be shaped on it.
QString DrawingDescription();

}  // namespace spektralyse
