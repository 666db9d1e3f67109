#pragma once
#include "IndexedImage.h"

#include <QImage>
#include <string>

// Whole files, byte for byte.

// A 4-bit .bmp in the standard palette; the picture may hold no transparent pixel.
std::string BmpFile(const IndexedImage& image);
// A 24-bit .bmp.
std::string BmpFile(const QImage& image);
// A 32-bit .bmp from the top down: byte for byte the screen's pixel format, which the program
// shows where it lies, with no copy. For the picture the start-up shows.
std::string ScreenBmpFile(const QImage& image);
// A one-image .ico, 4 bits a pixel in the standard palette, with its transparency mask.
std::string IcoFile(const IndexedImage& image);
