#include "Icons.h"

QIcon WindowIcon()
{
    return QIcon(QStringLiteral(":/resources/WindowIcon.ico"));
}
