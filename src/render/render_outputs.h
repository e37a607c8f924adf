#pragma once

// The three files of spektralyse-render, made from the window's state: the
// whole window as an image, the drawing area as vectors and the numbers
// behind the spectra.

#include <QByteArray>
#include <QImage>
#include <string>

#include "main_window.h"

class QPaintDevice;

namespace spektralyse {

// The window as it shows itself, its controls included, after the events
// still pending (layouts, polish) are done.
QImage WindowImage(Form1& form);

// Paints the window's drawing, from its state, onto a device of the client
// area's size, through the surface and the plots the window uses.
void PaintDrawing(const Form1& form, QPaintDevice& device);

// Empty when the image could not be encoded.
QByteArray PngFile(const QImage& image);
QByteArray SvgFile(const Form1& form);
QByteArray CsvFile(const Form1& form);

}  // namespace spektralyse
