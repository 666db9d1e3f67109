#pragma once
#include "IndexedImage.h"

#include <QImage>

// Every picture of the program, drawn in the standard 16 colours.

// The transformer emblem: core frame, winding block with its turns, and the two leads.
IndexedImage TransformerEmblem();
// The application icon: a burning torch in front of a blue disc.
IndexedImage TorchIcon();

// 16 × 16 button images on their ground colour.
IndexedImage DoorGlyph();
IndexedImage BroomGlyph();

// A button picture: the normal image and, right of it, the disabled one, in which the pixels
// for which `isInk` holds turn grey over a white shadow one pixel down and right.
IndexedImage ButtonPicture(const IndexedImage& normal, bool (*isInk)(std::uint8_t colour));

// The splash picture of the main window.
QImage SplashPicture();
