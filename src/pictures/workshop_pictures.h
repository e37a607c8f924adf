#pragma once

// The renderer's pictures of the Fourier workshop: its three pages one
// under the other, or one page of the registry on its own, as the window
// draws them, painted into an image (PNG) or an SVG generator. Needs a
// QGuiApplication for the font.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include "session_state.h"
#include "workshop_page.h"
#include "workshop_view.h"

class QPaintDevice;

namespace spektralyse {

// Three pages of the picture's page size.
QSize WorkshopPictureSize();

// Paints the pages onto a device of WorkshopPictureSize().
void PaintWorkshop(const SessionState& state, const WorkshopChoices& choices, QPaintDevice& device);

QImage WorkshopImage(const SessionState& state, const WorkshopChoices& choices);
QByteArray WorkshopSvgFile(const SessionState& state, const WorkshopChoices& choices);

// One page at the picture's page size, with its choices as they are.
QImage PageImage(const SessionState& state, WorkshopPagePlugin& page);
QByteArray PageSvgFile(const SessionState& state, WorkshopPagePlugin& page);

}  // namespace spektralyse
