#pragma once

#include <QLineEdit>

class QMenu;

// A single-line input field with no length limit of its own.
//
// A text the program sets (a default, a cleared field) shows from its first character. The
// program empties a field with setText(QString()): the toolkit's clear() keeps an undo record
// of every character it removes.
//
// Its undo history never holds megabytes. The toolkit keeps an undo record for every character
// an edit inserts or removes and never gives their room back, so that each pasted megabyte
// would cost some 30 MB for good. So an edit that inserts or removes more than UndoLimit
// characters at once (a pasted or dropped text, the removal of a long selection) is made as a
// new text, and a field whose text is longer than that keeps no undo history at all.
class Edit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int UndoLimit = 4096;

    explicit Edit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool EditByKey(QKeyEvent* event);
    bool ReplaceLongSelection(const QString& insertion);
    void RemoveSelection();
    void Cut();
    void Paste();
    void RerouteMenu(QMenu* menu);
    void DropHistoryOfLongText();

    bool edited_ = false;
};
