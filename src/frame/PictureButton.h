#pragma once

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QString>

// A push button with a small picture left of its caption, picture and caption centred together.
// The picture comes from a glyph: square images side by side, the normal one and then the one
// for the disabled state; the colour of the glyph's bottom-left pixel is transparent.
class PictureButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ Glyph WRITE SetGlyph)

public:
    using QPushButton::QPushButton;

    QString Glyph() const { return glyph_; }
    void SetGlyph(const QString& path);

private:
    QString glyph_;
};

QIcon GlyphIcon(const QImage& glyph);
