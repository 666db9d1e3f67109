#pragma once

#include <atomic>
#include <exception>
#include <optional>
#include <thread>

#include <QDialog>

#include "Design.h"
#include "DesignSearch.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;
class TCurrentDesign;
class TDesignSearchChart;

// «Подбор проекта»: the objective (the material cost, or the TOC with A and B), the free
// choices and their ranges; the search runs off the window's thread with its progress and
// «Отмена»; then the ten best side by side and the chart of cost against losses. «Принять»
// makes the chosen candidate the current design, every stage computed; closing changes nothing.
// The ranges and free choices come back at the next opening on a design of the same rating,
// for as long as the program runs.
class TDesignSearchDialog : public QDialog {
    Q_OBJECT

public:
    TDesignSearchDialog(TCurrentDesign& current, QWidget* parent);
    ~TDesignSearchDialog() override;

    // Closing ends a running search first.
    void reject() override;

private:
    void StartClick();
    void StopClick();
    void AcceptClick();
    void Poll();
    void ShowResult();
    void ShowCandidates();
    void Choose(int column);
    void StopSearch();
    TSearchGrid GridOfFields() const;
    TSearchOptions OptionsOfFields() const;
    void RememberRanges() const;
    void RestoreRanges();

    TCurrentDesign& current_;
    TDesign design_;  // as it was when the window opened: what is searched
    std::vector<double> diameters_;

    QRadioButton* cost_;
    QRadioButton* toc_;
    QLineEdit* a_;
    QLineEdit* b_;
    QComboBox* diameterFrom_;
    QComboBox* diameterTo_;
    QLineEdit* inductionFrom_;
    QLineEdit* inductionTo_;
    QLineEdit* inductionStep_;
    QLineEdit* channelFrom_;  // stage 2's k
    QLineEdit* channelTo_;
    QLineEdit* channelStep_;
    QLineEdit* shareFrom_;    // stage 2's kд
    QLineEdit* shareTo_;
    QLineEdit* shareStep_;
    QCheckBox* widen_;
    QCheckBox* oneLayer_;
    QCheckBox* twoLayers_;
    QCheckBox* freeSteps_;
    QCheckBox* bothMetals_;
    QCheckBox* freeTypes_;
    QCheckBox* advice_;
    QPushButton* start_;
    QPushButton* stop_;
    QProgressBar* progress_;
    QLabel* summary_;
    QTableWidget* table_;
    TDesignSearchChart* chart_;
    QPushButton* accept_;
    QTimer* timer_;

    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> permille_{0};
    TSearchOptions options_;
    std::optional<TSearchResult> result_;
    bool widened_ = false;  // k and kд were widened, nothing passing as they were set
    std::exception_ptr error_;
    std::vector<TCandidate> shown_;  // the table's columns
    int chosen_ = -1;
};

// Opens the window over the given one and returns when it is closed.
void ShowDesignSearch(TCurrentDesign& current, QWidget* parent);
