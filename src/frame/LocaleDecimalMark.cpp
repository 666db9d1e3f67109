#include "LocaleDecimalMark.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "DecimalMark.h"

char32_t DecimalMarkFrom(const QString& separator)
{
    const QList<uint> characters = separator.toUcs4();
    return characters.size() == 1 ? char32_t(characters.front()) : U'.';
}

void ReadDecimalMark()
{
    DecimalMark = DecimalMarkFrom(QLocale::system().decimalPoint());
}

namespace {

class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
            QLocale::setDefault(QLocale::system());
            ReadDecimalMark();
        }
        return false;
    }
};

}  // namespace

void WatchLocaleChanges()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new LocaleWatcher(application));
}
