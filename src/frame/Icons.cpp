#include "Icons.h"

#include "Pictures.h"

QIcon WindowIcon()
{
    static const QIcon icon = ReadIcon(QStringLiteral(":/resources/WindowIcon.ico"));
    return icon;
}

QIcon ApplicationIcon()
{
    return ReadIcon(QStringLiteral(":/resources/MainIcon.ico"));
}
