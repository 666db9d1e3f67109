#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QMenu;
class QWidget;
class TCurrentDesign;

// The commands on the current design's file, one set for every window that offers them: open,
// save, save as and the report. Each asks its questions over the window in front.
class TDesignFileCommands : public QObject {
    Q_OBJECT

public:
    explicit TDesignFileCommands(TCurrentDesign& current);

    // Open, save and save as, with their keys, at the end of the menu.
    void AddFileCommands(QMenu* menu) const;
    void AddReportCommand(QMenu* menu) const;

private:
    QAction* Command(const QString& text, const QKeySequence& keys, void (TDesignFileCommands::*handler)());
    void Open();
    void SaveClick();
    void SaveAsClick();
    bool Save();
    bool SaveAs();
    bool KeptBeforeReplacing();
    bool ReadyForReport();
    void Report();

    TCurrentDesign& current_;
    QAction* open_;
    QAction* save_;
    QAction* saveAs_;
    QAction* report_;
};

// The commands of the current design, made beside it the first time they are asked for.
TDesignFileCommands& DesignFileCommands(TCurrentDesign& current);
