#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The program's own pictures, read straight from their files: uncompressed device-independent
// bitmaps of 4, 24 or 32 bits per pixel, and icons of such bitmaps with a transparency mask. Reading
// them here spares the start-up the toolkit's image plugins, which it would otherwise load and
// probe. A bitmap of 32 bits stored from the top down is the screen's own format: its image is
// the file's bytes where they lie, not a copy. A file of any other kind, or a damaged one, gives
// a null image or an empty icon.
QImage ReadBitmap(const QString& path);
QIcon ReadIcon(const QString& path);
