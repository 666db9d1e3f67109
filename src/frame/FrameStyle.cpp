#include "FrameStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QWidget>

namespace {

// A standard icon of the style that is made on its first use, and from then on is that icon.
// Until then it claims to be no null icon: the style's own is never null.
class DeferredStandardIcon : public QIconEngine {
public:
    DeferredStandardIcon(const FrameStyle* style, QStyle::StandardPixmap which,
                         const QWidget* widget)
        : style_(style), widget_(widget), which_(which)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override
    {
        Made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Made().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Made().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Made().availableSizes(mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        Made().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
                 QIcon::State state) override
    {
        Made().addFile(fileName, size, mode, state);
    }
    bool isNull() override { return made_ ? icon_.isNull() : false; }
    QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

private:
    QIcon& Made()
    {
        if (!made_) {
            made_ = true;
            if (style_)
                icon_ = style_->MadeStandardIcon(which_, widget_);
        }
        return icon_;
    }

    QPointer<const FrameStyle> style_;
    QPointer<const QWidget> widget_;
    QStyle::StandardPixmap which_;
    bool made_ = false;
    QIcon icon_;
};

}  // namespace

FrameStyle::FrameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int FrameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay:
        return 500;
    case SH_MessageBox_CenterButtons:
        return true;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QIcon FrameStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const
{
    // The menu bar asks for this one while it is built, with no option.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && !option)
        return QIcon(new DeferredStandardIcon(this, standardIcon, widget));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

QIcon FrameStyle::MadeStandardIcon(StandardPixmap standardIcon, const QWidget* widget) const
{
    return QProxyStyle::standardIcon(standardIcon, nullptr, widget);
}
