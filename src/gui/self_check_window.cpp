/*
 * Builds the exercise self-check window and runs a check on demand. The combo box lists one
 * exercise per "*.grade" file in the labs folder; check() asks cli::exerciseScript for the chosen
 * exercise's script and hands it to cli::selfCheck with the shell's store and canvas. Each outcome
 * becomes one row of the tree, and the score line turns green only at full marks.
 * checkLoadedExercise() refreshes the list first, then selects the exercise of the lab the shell
 * has loaded before checking, so the list must be filled before any selection is made.
 */
#include "self_check_window.hpp"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/main_shell.hpp"
#include "platform/file_system.hpp"
#include "qt_text.hpp"
#include "self_check.hpp"

namespace pw::gui {

namespace {

// Column indices of the checks tree, in the same order as the header labels set in the
// constructor.
enum Column { kMark, kCheck, kPoints, kReason };

const QColor kPassed{0, 130, 0};
const QColor kFailed{200, 0, 0};

}  // namespace

SelfCheckWindow::SelfCheckWindow(MainShell& shell, QString labsFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), shell_(shell), labsFolder_(std::move(labsFolder)) {
    setObjectName(QStringLiteral("selfCheck"));
    setWindowTitle(QStringLiteral("检查实验"));
    // The folder keeps exactly one trailing slash; an empty folder stays empty, which
    // listExercises treats as having no exercises.
    if (!labsFolder_.isEmpty() && !labsFolder_.endsWith(u'/'))
        labsFolder_ += u'/';

    exercises_ = new QComboBox(this);
    exercises_->setObjectName(QStringLiteral("exercise"));
    exercises_->setMinimumContentsLength(12);
    auto* chooseLabel = new QLabel(QStringLiteral("练习(&E)："), this);
    chooseLabel->setBuddy(exercises_);
    again_ = new QPushButton(QStringLiteral("再检查一次(&R)"), this);
    again_->setObjectName(QStringLiteral("again"));
    // As the default button, Enter anywhere in the window runs the check again.
    again_->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(chooseLabel);
    top->addWidget(exercises_, 1);
    top->addWidget(again_);

    auto* note =
        new QLabel(QStringLiteral("按老师评分的检查脚本检查当前实验的一份副本；正在做的实验、"
                                  "终端和计时都不受影响。"),
                   this);
    note->setWordWrap(true);

    checks_ = new QTreeWidget(this);
    checks_->setObjectName(QStringLiteral("checks"));
    checks_->setRootIsDecorated(false);
    checks_->setWordWrap(true);
    checks_->setHeaderLabels({QStringLiteral("结果"), QStringLiteral("检查项"),
                              QStringLiteral("分值"), QStringLiteral("没通过的原因")});
    checks_->header()->setSectionResizeMode(kMark, QHeaderView::ResizeToContents);
    checks_->header()->setSectionResizeMode(kCheck, QHeaderView::ResizeToContents);
    checks_->header()->setSectionResizeMode(kPoints, QHeaderView::ResizeToContents);
    checks_->header()->setStretchLastSection(true);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000;"));
    problem_->hide();

    score_ = new QLabel(this);
    score_->setObjectName(QStringLiteral("score"));
    QFont scoreFont = score_->font();
    scoreFont.setBold(true);
    scoreFont.setPointSize(scoreFont.pointSize() + 2);
    score_->setFont(scoreFont);

    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(score_, 1);
    bottom->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(note);
    layout->addWidget(checks_, 1);
    layout->addWidget(problem_);
    layout->addLayout(bottom);

    connect(again_, &QPushButton::clicked, this, &SelfCheckWindow::check);
    // activated fires only on a user's choice, not on setCurrentIndex, so listExercises and
    // checkLoadedExercise can change the selection without starting a check themselves.
    connect(exercises_, &QComboBox::activated, this, [this](int) { check(); });
}

void SelfCheckWindow::listExercises() {
    // The current choice is read before clear() and looked up again afterwards; findText gives -1,
    // meaning no selection, when that exercise's script is gone.
    const QString chosen = exercises_->currentText();
    exercises_->clear();
    const QStringList scripts =
        labsFolder_.isEmpty()
            ? QStringList()
            : QDir(labsFolder_).entryList({QStringLiteral("*.grade")}, QDir::Files, QDir::Name);
    // chopped(6) drops the ".grade" suffix, so "lab3.grade" is listed as "lab3"; entries arrive
    // sorted by name.
    for (const QString& script : scripts) exercises_->addItem(script.chopped(6));
    exercises_->setCurrentIndex(exercises_->findText(chosen));
}

void SelfCheckWindow::checkLoadedExercise() {
    listExercises();
    const std::string& loaded = shell_.state().loadedLab;
    const QString exercise = qs(cli::exerciseOfLab(loaded));
    const int index = exercises_->findText(exercise);
    if (index >= 0) {
        exercises_->setCurrentIndex(index);
    } else if (exercises_->currentIndex() < 0) {
        checks_->clear();
        score_->clear();
        showProblem(loaded.empty()
                        ? QStringLiteral("还没有装入练习：请在上面的列表里选一个练习。")
                        : QStringLiteral("装入的实验 %1 不是练习：请在上面的列表里选一个练习。")
                              .arg(qs(loaded)));
        return;
    }
    check();
}

void SelfCheckWindow::showProblem(const QString& sentence) {
    problem_->setText(sentence);
    problem_->show();
}

void SelfCheckWindow::check() {
    checks_->clear();
    score_->clear();
    // Every run starts from empty results with the problem line hidden, so nothing from an earlier
    // run lingers.
    problem_->hide();
    const std::string exercise = utf8(exercises_->currentText());
    if (exercise.empty()) {
        showProblem(QStringLiteral("请在上面的列表里选一个练习。"));
        return;
    }
    LocalFileSystem files;
    std::string problem;
    // On failure exerciseScript leaves in `problem` the sentence that is shown to the user.
    const auto script = cli::exerciseScript(files, utf8(labsFolder_), exercise, &problem);
    if (!script) {
        showProblem(qs(problem));
        return;
    }
    // selfCheck runs on the GUI thread, so the wait cursor stays up until it returns and is then
    // restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const cli::SelfCheckResult result =
        cli::selfCheck(shell_.store(), shell_.canvas(), exercise, *script);
    QApplication::restoreOverrideCursor();

    for (const cli::SelfCheckOutcome& outcome : result.checks) {
        auto* item = new QTreeWidgetItem(checks_);
        item->setText(kMark,
                      outcome.passed ? QStringLiteral("✔ 通过") : QStringLiteral("✘ 没通过"));
        item->setForeground(kMark, outcome.passed ? kPassed : kFailed);
        item->setText(kCheck, qs(outcome.check));
        item->setText(kPoints, QString::number(outcome.points));
        // The pass flag is stored as item data as well as in the shown text.
        item->setData(kMark, Qt::UserRole, outcome.passed);
        if (!outcome.passed) {
            item->setText(kReason, qs(outcome.reason));
            item->setToolTip(kReason, qs(outcome.reason));
        }
    }
    // With 7 of 10 points this reads "得分：7 / 10" in red; green needs score equal to total.
    score_->setText(QStringLiteral("得分：%1 / %2").arg(result.score).arg(result.total));
    score_->setStyleSheet(result.score == result.total ? QStringLiteral("color: #008200;")
                                                       : QStringLiteral("color: #c80000;"));
}

}  // namespace pw::gui
