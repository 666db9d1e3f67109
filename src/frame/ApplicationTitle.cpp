#include "ApplicationTitle.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

QString ApplicationTitleFromPath(const QString& executablePath)
{
    const qsizetype folderEnd =
        std::max(executablePath.lastIndexOf(u'\\'), executablePath.lastIndexOf(QDir::separator()));
    QString name = executablePath.mid(folderEnd + 1);
    if (const qsizetype point = name.indexOf(u'.'); point >= 0)
        name.truncate(point);
    if (name.isEmpty())
        return name;
    // The first character stays as it is, even when it takes two UTF-16 units.
    const qsizetype first = name.front().isHighSurrogate() ? 2 : 1;
    return (name.left(first) + QLocale::system().toLower(name.mid(first))).left(255);
}

QString ApplicationTitle()
{
    static const QString title = ApplicationTitleFromPath(QCoreApplication::applicationFilePath());
    return title;
}
