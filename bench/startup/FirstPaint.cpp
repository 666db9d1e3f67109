// Not part of the program: a toolkit plugin that the start-up benchmark loads into each program
// it starts. When the first window has been painted and put on the screen, it says so on the
// standard output, with the number of image plugins loaded by then, and ends the program, so
// that the peak memory is the start-up's.
#include <cstdio>
#include <cstring>

#include <link.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

namespace {

// The toolkit's image plugins (and so the image libraries they bring) loaded into the process.
int LoadedImagePlugins()
{
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/imageformats/"))
                ++*static_cast<int*>(data);
            return 0;
        },
        &count);
    return count;
}

class FirstPaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // The paint event comes before the picture reaches the screen; the next turn of
            // the loop comes after.
            QTimer::singleShot(0, this, [] {
                std::printf("painted %d\n", LoadedImagePlugins());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

}  // namespace

class FirstPaint : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "FirstPaint.json")

public:
    QObject* create(const QString&, const QString&) override
    {
        auto* watch = new FirstPaintWatch;
        QCoreApplication::instance()->installEventFilter(watch);
        return watch;
    }
};

#include "FirstPaint.moc"
