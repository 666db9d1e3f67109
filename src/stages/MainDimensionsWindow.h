#pragma once

#include <optional>

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TCurrentDesign;
class TMainDimensionsResults;
class TRatingPanel;
class TSketchView;
class TTableValuesPanel;

// The main dimensions of the transformer, the second stage: the rating data it needs, the
// choices and table values it uses, its results with their checks, the β sweep and a sketch of
// the limb. It starts from the current design and gives its results back to it; design files
// are opened and saved, and the report exported, from its menu. Closing it only hides it.
class TMainDimensionsWindow : public QMainWindow {
    Q_OBJECT

public:
    // firstStage is the window the user is sent to while the first stage is missing.
    TMainDimensionsWindow(TCurrentDesign& current, QWidget* firstStage);

private:
    void AddFileMenu();
    QWidget* MakeWaitingPage();
    QWidget* MakeStagePage();

    void ShowDesign();
    void ShowStage();
    void ShowWaiting(const QString& text);

    void CalculateClick();
    void Calculate(std::optional<double> chosenDiameter);
    void FirstStageClick();
    void OpenClick();
    void SaveClick();
    void SaveAsClick();
    bool Save();
    bool SaveAs();
    bool KeptBeforeReplacing();
    void ReportClick();

    TCurrentDesign& current_;
    QPointer<QWidget> firstStage_;
    QStackedWidget* pages_;
    QLabel* waiting_;
    QLabel* outOfDate_;
    QLabel* problem_;
    TRatingPanel* rating_;
    TTableValuesPanel* values_;
    TMainDimensionsResults* results_;
    TSketchView* sketch_;
    QVBoxLayout* chartPlace_;
    QWidget* chart_ = nullptr;
    QLabel* file_;
};

// Shows the window, made the first time it is asked for and kept until the main window goes.
void ShowMainDimensionsWindow(QWidget* mainWindow, QWidget* firstStage);
