#include "Edit.h"

#include <climits>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

Edit::Edit(QWidget* parent) : QLineEdit(parent)
{
    setMaxLength(INT_MAX);
    // The user's edits come with textEdited; a change without it is the program's own.
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!edited_)
            setCursorPosition(0);
        edited_ = false;
    });
}

// Replaces the selection, or inserts at the cursor when there is none, as a new text without
// an undo step, when the edit is too long to keep one; otherwise does nothing and says so.
bool Edit::ReplaceLongSelection(const QString& insertion)
{
    const qsizetype removed = selectionLength();
    if (removed + insertion.size() <= UndoLimit)
        return false;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    QString result = text();
    result.replace(start, removed, insertion);
    edited_ = true;
    setText(result);
    setCursorPosition(start + int(insertion.size()));
    emit textEdited(result);
    edited_ = false;
    return true;
}

void Edit::RemoveSelection()
{
    if (!ReplaceLongSelection({}))
        del();
}

void Edit::Cut()
{
    if (!hasSelectedText())
        return;
    copy();
    RemoveSelection();
}

void Edit::Paste()
{
    if (!ReplaceLongSelection(QGuiApplication::clipboard()->text()))
        paste();
}

// The keys that may insert or remove many characters at once, tried in the toolkit's order;
// false leaves the key to the toolkit.
bool Edit::EditByKey(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        Cut();
        return true;
    }
    if (event->matches(QKeySequence::DeleteEndOfLine)) {
        setSelection(cursorPosition(), int(text().size()) - cursorPosition());
        Cut();
        return true;
    }
    if (event->matches(QKeySequence::DeleteCompleteLine)) {
        selectAll();
        Cut();
        return true;
    }
    const bool wordBackward = event->matches(QKeySequence::DeleteStartOfWord) ||
                              (event->key() == Qt::Key_Backspace && event->modifiers() & Qt::ControlModifier);
    if (wordBackward || event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!hasSelectedText())
            wordBackward ? cursorWordBackward(true) : cursorWordForward(true);
        if (hasSelectedText())
            RemoveSelection();
        return true;
    }
    if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace)
        return ReplaceLongSelection({});
    // A typed character replaces the selection: the long selection goes first, and the
    // toolkit then types the character into what is left.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint() && !(event->modifiers() & Qt::ControlModifier))
        ReplaceLongSelection({});
    return false;
}

void Edit::keyPressEvent(QKeyEvent* event)
{
    if (!isReadOnly() && EditByKey(event))
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
    DropHistoryOfLongText();
}

void Edit::inputMethodEvent(QInputMethodEvent* event)
{
    // Input from an input method replaces the selection too.
    if (!isReadOnly() && (!event->commitString().isEmpty() || !event->preeditString().isEmpty()))
        ReplaceLongSelection({});
    QLineEdit::inputMethodEvent(event);
    DropHistoryOfLongText();
}

// The toolkit's own menu, with its entries that cut, paste and delete made through this field.
void Edit::RerouteMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        void (Edit::*edit)() = nullptr;
        if (action->text().startsWith(QLineEdit::tr("Cu&t")))
            edit = &Edit::Cut;
        else if (action->text().startsWith(QLineEdit::tr("&Paste")))
            edit = &Edit::Paste;
        else if (action->text() == QLineEdit::tr("Delete"))
            edit = &Edit::RemoveSelection;
        if (edit) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, edit);
        }
        connect(action, &QAction::triggered, this, &Edit::DropHistoryOfLongText);
    }
}

void Edit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    RerouteMenu(menu);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void Edit::mouseReleaseEvent(QMouseEvent* event)
{
    // On X11 the middle button pastes the selection of whatever program has one.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        deselect();
        if (ReplaceLongSelection(clipboard->text(QClipboard::Selection))) {
            event->accept();
            return;
        }
    }
    QLineEdit::mouseReleaseEvent(event);
    DropHistoryOfLongText();
}

void Edit::dropEvent(QDropEvent* event)
{
    const QString dropped = event->mimeData()->text();
    if (!isReadOnly() && event->source() != this && dropped.size() > UndoLimit) {
        const int at = cursorPositionAt(event->position().toPoint());
        setCursorPosition(at);
        ReplaceLongSelection(dropped);
        setSelection(at, int(dropped.size()));
        event->setDropAction(Qt::CopyAction);
        event->accept();
        return;
    }
    QLineEdit::dropEvent(event);
    DropHistoryOfLongText();
}

void Edit::DropHistoryOfLongText()
{
    if (text().size() <= UndoLimit || !(isUndoAvailable() || isRedoAvailable()))
        return;
    const int start = selectionStart();
    const int length = selectionLength();
    const int cursor = cursorPosition();
    // The same text again: the toolkit forgets its history and lays nothing out anew.
    setText(text());
    if (length == 0)
        setCursorPosition(cursor);
    else if (cursor == start)
        setSelection(start + length, -length);
    else
        setSelection(start, length);
}
