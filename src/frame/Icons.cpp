#include "Icons.h"

QIcon WindowIcon()
{
    static const QIcon icon(QStringLiteral(":/resources/WindowIcon.ico"));
    return icon;
}

QIcon ApplicationIcon()
{
    return QIcon(QStringLiteral(":/resources/MainIcon.ico"));
}
