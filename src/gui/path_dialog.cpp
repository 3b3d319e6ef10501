/*
 * Lets the student pick a source device and a target and asks the `draw` callback to show the way
 * between them. `refill` fills both lists from the devices now shown on the canvas, and
 * `refillKeeping` keeps what was chosen or typed across the rebuild. Until `refill` runs, both
 * lists are empty, and `accept` only reports that there are no devices. On OK, `accept` passes the
 * two texts to `draw`. A returned sentence is shown in red and the dialog stays open; the dialog
 * closes only when `draw` returns nothing.
 */
#include "path_dialog.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/main_shell.hpp"
#include "qt_text.hpp"
#include "topology/devices.hpp"

namespace pw::gui {

namespace {

// `clear()` loses the current text, so it is saved first. An editable box gets back any non-empty
// typed text, even an address not in the list. A fixed box reselects the old choice only if it is
// still offered; otherwise the first item added stays current.
void refillKeeping(QComboBox& box, const QStringList& items) {
    const QString chosen = box.currentText();
    box.clear();
    box.addItems(items);
    if (box.isEditable() && !chosen.isEmpty())
        box.setEditText(chosen);
    else if (items.contains(chosen))
        box.setCurrentText(chosen);
}

}  // namespace

PathDialog::PathDialog(const MainShell& shell, Draw draw, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      shell_(shell),
      draw_(std::move(draw)) {
    setObjectName(QStringLiteral("wayDialog"));
    setWindowTitle(QStringLiteral("显示路径"));

    source_ = new QComboBox(this);
    source_->setObjectName(QStringLiteral("wayFrom"));
    target_ = new QComboBox(this);
    target_->setObjectName(QStringLiteral("wayTo"));
    // An address is typed; a host or switch may be picked.
    target_->setEditable(true);
    // A typed address is never added as an item, so the next refill still offers devices only.
    target_->setInsertPolicy(QComboBox::NoInsert);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("从设备(&F)："), source_);
    form->addRow(QStringLiteral("到(&T)："), target_);
    auto* hint = new QLabel(QStringLiteral("目标可以是主机、交换机，也可以直接输入 IP 地址。"));
    hint->setWordWrap(true);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("wayProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #b00000;"));
    problem_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("显示"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("关闭"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PathDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PathDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

void PathDialog::refill() {
    QStringList sources;
    QStringList targets;
    // Keeps the ids' own order and skips any id whose device is not shown on the canvas.
    auto add = [this](auto ids, QStringList& into) {
        for (auto id : ids) {
            if (shell_.canvas().isShown(id))
                into.push_back(qs(id));
        }
    };
    add(kHostIds, sources);
    add(kSwitchIds, sources);
    // Routers can only be sources; the targets are hosts and switches.
    add(kRouterIds, sources);
    add(kHostIds, targets);
    add(kSwitchIds, targets);
    // Read before the lists are rebuilt: an empty target means nothing was ever chosen or typed.
    const bool first = target_->currentText().isEmpty();
    refillKeeping(*source_, sources);
    refillKeeping(*target_, targets);
    // The first time, a target other than the source.
    if (first && target_->count() > 1 && target_->currentText() == source_->currentText())
        target_->setCurrentIndex(1);
    // A sentence from the last attempt no longer applies to the new lists.
    problem_->hide();
}

void PathDialog::accept() {
    // No source means the canvas has no host, switch or router shown.
    if (source_->count() == 0) {
        problem_->setText(QStringLiteral("画布上还没有设备：先添加设备，接好线，再看路径。"));
        problem_->show();
        return;
    }
    // Only the typed target is trimmed, so spaces around an address do not reach `draw`.
    const auto problem =
        draw_(utf8(source_->currentText()), utf8(target_->currentText().trimmed()));
    if (problem) {
        problem_->setText(qs(*problem));
        problem_->show();
        return;
    }
    problem_->hide();
    QDialog::accept();
}

}  // namespace pw::gui
