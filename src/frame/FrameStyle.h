#pragma once

#include <QProxyStyle>

// The toolkit's Fusion look, with the program's tool-tip timing (shown after the pointer has
// rested 500 ms) and message boxes whose buttons stand centred under the text.
//
// The menu bar's extension button (shown only when the bar is too narrow for its menus) gets its
// icon from the style while the bar is built. That icon is made only when it is first painted
// or measured: reading it goes through the image reader, which loads every image plugin, and
// start-up would pay for that though the button is never seen.
class FrameStyle : public QProxyStyle {
public:
    FrameStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                       const QWidget* widget) const override;

    // The icon itself, as the Fusion look makes it.
    QIcon MadeStandardIcon(StandardPixmap standardIcon, const QWidget* widget) const;
};
