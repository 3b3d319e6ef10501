#pragma once
// "检查实验": the grading script of an exercise run on a copy of the running
// lab, as the teacher will grade it. Each check is a line, passed or failed,
// a failure with its reason, then the score. The exercise is the one of the
// lab loaded last; the list offers every exercise the program brings. The
// running lab, its consoles and timers are not touched.

#include <QString>
#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace pw {
class MainShell;
}

namespace pw::gui {

class SelfCheckWindow : public QWidget {
    Q_OBJECT

  public:
    // `labsFolder` holds the exercises' labs and their grading scripts (NAME.grade).
    SelfCheckWindow(MainShell& shell, QString labsFolder, QWidget* parent = nullptr);

    // Lists the exercises again and checks the one of the lab loaded last,
    // or the one chosen before when the loaded lab is no exercise.
    void checkLoadedExercise();
    // Checks the exercise chosen in the list.
    void check();

    QComboBox& exercises() { return *exercises_; }
    QTreeWidget& checks() { return *checks_; }
    QLabel& score() { return *score_; }
    QLabel& problem() { return *problem_; }
    QPushButton& again() { return *again_; }

  private:
    void listExercises();
    void showProblem(const QString& sentence);

    MainShell& shell_;
    QString labsFolder_;
    QComboBox* exercises_ = nullptr;
    QTreeWidget* checks_ = nullptr;
    QLabel* score_ = nullptr;
    QLabel* problem_ = nullptr;
    QPushButton* again_ = nullptr;
};

}  // namespace pw::gui
