#include "Fonts.h"

namespace {

const QString WindowFontFamily = QStringLiteral("MS Sans Serif");
const QString WindowFontStandIn = QStringLiteral("Liberation Sans");

// Character heights are pixels: the layouts are pixels too, whatever the screen's resolution.
QFont FontOf(const QString& family, int pixels, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

void RegisterFontStandIns()
{
    QFont::insertSubstitution(WindowFontFamily, WindowFontStandIn);
    QFont::insertSubstitution(QStringLiteral("Book Antiqua"), QStringLiteral("P052"));
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
}

QFont WindowFont()
{
    return FontOf(WindowFontFamily, 11, false);
}

QFont MainWindowFont()
{
    return FontOf(WindowFontStandIn, 11, false);
}

QFont HeadingFont()
{
    return FontOf(QStringLiteral("Book Antiqua"), 13, true);
}

QFont ButtonFont()
{
    return FontOf(WindowFontFamily, 11, true);
}
