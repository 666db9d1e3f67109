#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's own pictures, read straight from their files: uncompressed device-independent
// bitmaps of 4 or 24 bits per pixel, and icons of such bitmaps with a transparency mask. Reading
// them here spares the start-up the toolkit's image plugins, which it would otherwise load and
// probe. A file of any other kind, or a damaged one, gives a null image or an empty icon.
QImage ReadBitmap(const QString& path);
QIcon ReadIcon(const QString& path);
