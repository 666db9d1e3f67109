#include "CaptionName.h"

QString NameFromCaption(const QString& caption)
{
    const qsizetype equals = caption.lastIndexOf(u'=');
    return (equals < 0 ? caption : caption.left(equals)).simplified();
}
