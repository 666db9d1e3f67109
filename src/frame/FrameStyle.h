#pragma once

#include <QProxyStyle>

// The toolkit's Fusion look, with the program's tool-tip timing (shown after the pointer has
// rested 500 ms) and message boxes whose buttons stand centred under the text.
class FrameStyle : public QProxyStyle {
public:
    FrameStyle();

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
};
