#include "Fonts.h"

void RegisterFontStandIns()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Book Antiqua"), QStringLiteral("P052"));
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
}

namespace {

// Character heights are pixels: the layouts are pixels too, whatever the screen's resolution.
QFont FontOf(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont WindowFont()
{
    return FontOf(QStringLiteral("MS Sans Serif"), 11, false);
}

QFont HeadingFont()
{
    return FontOf(QStringLiteral("Book Antiqua"), 13, true);
}

QFont ButtonFont()
{
    return FontOf(QStringLiteral("MS Sans Serif"), 11, true);
}
