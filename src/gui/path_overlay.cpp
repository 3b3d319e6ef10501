/*
 * Draws a ping's way over the canvas. `show` copies the steps of a `DrawnWay` into `way_`, so
 * nothing refers to the caller's way afterwards. `layOut` turns those steps into screen data:
 * picture rectangles, cable lines between the stored port anchors, and the stop device, port and
 * mark. `paintEvent` paints only from that data, and `follow` repeats `layOut` when devices move.
 * Tooltips are put on the device pictures beneath the layer and tracked in `tipped_` through
 * `QPointer`s. That way the next `show` can take them off again, even after some pictures were
 * deleted.
 */
#include "path_overlay.hpp"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <map>

#include "app/main_shell.hpp"
#include "canvas_widget.hpp"
#include "font_substitutions.hpp"
#include "qt_text.hpp"
#include "store/key_schema.hpp"
#include "text/slice.hpp"
#include "way_keeper.hpp"

namespace pw::gui {

namespace {

constexpr int kOutline = 3;        // around a device's picture
constexpr int kCableWidth = 4;     // over the two-pixel red cable
constexpr int kBadge = 16;         // the step numbers' disc
constexpr int kStopRadius = 9;     // the red mark
constexpr int kReasonWidth = 240;  // the label wraps its sentence at this width
constexpr int kReasonGap = 6;

// Builds one tooltip line per step. The first step never names the port it came in by. The last
// step adds either that the target was reached or the stop reason. A one-step way is both first
// and last. Example: step 2, in by port A, out by port B, neither first nor last, gives the
// prefix, 2, then "from A in" and "out by B" joined with the comma.
QString stepTip(int number, const std::string& in, const std::string& out, bool first, bool last,
                bool reached, const std::string& reason) {
    QStringList parts;
    if (first)
        parts.push_back(QStringLiteral("从这里出发"));
    else if (!in.empty())
        parts.push_back(QStringLiteral("从 %1 进入").arg(qs(in)));
    if (!out.empty())
        parts.push_back(QStringLiteral("从 %1 出去").arg(qs(out)));
    if (last && reached)
        parts.push_back(QStringLiteral("到达目标"));
    if (last && !reached)
        parts.push_back(QStringLiteral("在这里停下：") + qs(reason));
    return QStringLiteral("第 %1 步：").arg(number) + parts.join(QStringLiteral("，"));
}

}  // namespace

PathOverlay::PathOverlay(MainShell& shell, CanvasWidget& canvas)
    : QWidget(&canvas), shell_(shell), canvas_(canvas) {
    setObjectName(QStringLiteral("way"));
    // Presses and hovering go to the pictures beneath; the layer only paints.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The layer paints no background of its own, so the canvas shows through wherever nothing is
    // drawn.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

QLabel& PathOverlay::reasonLabel() {
    // Made with the first way that stops: its style sheet is parsed then,
    // not at every start.
    if (!reason_) {
        reason_ = new QLabel(this);
        reason_->setObjectName(QStringLiteral("wayReason"));
        reason_->setWordWrap(true);
        reason_->setMaximumWidth(kReasonWidth);
        reason_->setMargin(3);
        reason_->setFont(programFont(QStringLiteral("MS Sans Serif"), 8));
        reason_->setStyleSheet(QStringLiteral(
            "QLabel { background: #fff4f4; color: #b00000; border: 1px solid #dc0000; }"));
        reason_->hide();
    }
    return *reason_;
}

void PathOverlay::hideReason() {
    if (reason_)
        reason_->hide();
}

void PathOverlay::show(const DrawnWay* way) {
    // Tooltips from the way shown before are removed first, so a null `way` leaves no tooltip, no
    // drawing and no reason label.
    clearTooltips();
    way_.reset();
    if (way) {
        Shown shown;
        for (const PathStep& step : way->way.steps)
            shown.steps.push_back({step.device, step.in, step.out, {}});
        shown.reached = way->way.reached;
        shown.reason = way->way.reason;
        way_ = std::move(shown);
    }
    layOut();
    setTooltips();
}

void PathOverlay::follow() {
    // With no way there is nothing to move.
    if (way_)
        layOut();
}

std::vector<std::string> PathOverlay::devices() const {
    std::vector<std::string> names;
    if (way_) {
        for (const Step& step : way_->steps) names.push_back(step.device);
    }
    return names;
}

QRect PathOverlay::pictureOf(const std::string& device) const {
    // A device not on the canvas asks for index -1. A missing or hidden picture gives an empty
    // rectangle, which `paintEvent` leaves unoutlined.
    const QWidget* picture = canvas_.controlWidget(shell_.canvas().indexOf(device).value_or(-1));
    if (!picture || picture->isHidden())
        return {};
    return picture->geometry();
}

std::optional<QPoint> PathOverlay::anchorOf(const std::string& portId) const {
    // Where drawline ends the port's cable: a host's is the host itself.
    const std::string device = deviceOf(portId);
    // The anchor is read from the store under the port's device. A missing or unparsable x or y
    // gives no anchor, and a hop with an end lacking an anchor gets no cable.
    const ConfigStore& store = shell_.store();
    const auto x = text::parseInt(store.read(device, keys::anchorX(portId)));
    const auto y = text::parseInt(store.read(device, keys::anchorY(portId)));
    if (!x || !y)
        return std::nullopt;
    return QPoint(static_cast<int>(*x), static_cast<int>(*y));
}

std::string PathOverlay::portNamedIn(const std::string& device, const std::string& reason) const {
    // The longest of the device's ports the sentence names: ROAf0, not ROAf.
    std::string named;
    // Only port pictures count. A strictly longer match replaces the current one, so among names
    // of equal length the first found wins. Empty when the reason names no port.
    for (int index : shell_.canvas().deviceControls(device)) {
        const Control& control = shell_.canvas().at(index);
        if (control.kind == ControlKind::PortImage && control.name.size() > named.size() &&
            reason.find(control.name) != std::string::npos)
            named = control.name;
    }
    return named;
}

void PathOverlay::layOut() {
    // Resized and raised on every layout, so the layer covers the whole canvas even after the
    // canvas grew or new pictures were placed above it.
    setGeometry(canvas_.rect());
    raise();
    // All derived data is rebuilt from `way_` each time, so nothing from an earlier layout
    // survives.
    cables_.clear();
    stopDevice_.clear();
    stopPort_.clear();
    stopMark_ = {};
    if (!way_) {
        hideReason();
        update();
        return;
    }
    auto& steps = way_->steps;
    for (Step& step : steps) step.area = pictureOf(step.device);
    // A hop runs from the port a device left by (a host's own picture) to
    // the port the next came in by.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        // Example: a host stepping to a switch runs from the host's own anchor (its `out` is
        // empty) to the anchor of the switch port in its `in`.
        const std::string from = steps[i].out.empty() ? steps[i].device : steps[i].out;
        const std::string to = steps[i + 1].in.empty() ? steps[i + 1].device : steps[i + 1].in;
        const auto a = anchorOf(from);
        const auto b = anchorOf(to);
        if (a && b)
            cables_.emplace_back(*a, *b);
    }
    // A stop is marked only when the way failed and has at least one step. The mark goes on the
    // named port's anchor if it has one, else on the centre of the device's picture.
    if (!way_->reached && !steps.empty()) {
        const Step& last = steps.back();
        stopDevice_ = last.device;
        stopPort_ = portNamedIn(last.device, way_->reason);
        const auto port = stopPort_.empty() ? std::nullopt : anchorOf(stopPort_);
        stopMark_ = port ? *port : last.area.center();
        // The text is set before `placeReason`, because the label's height is measured from it.
        reasonLabel().setText(qs(way_->reason));
        placeReason();
        reason_->show();
    } else {
        hideReason();
    }
    update();
}

void PathOverlay::placeReason() {
    reason_->setFixedWidth(kReasonWidth);
    // The height is computed for the fixed width, so a long reason wraps into more lines instead
    // of widening the label.
    reason_->setFixedHeight(reason_->heightForWidth(kReasonWidth));
    const QSize size = reason_->size();
    // Beside the stopping device, level with the mark, so that the label
    // covers neither the device nor its ports: right of it where the canvas
    // has room, else left of it.
    const QRect device = way_->steps.back().area.isEmpty()
                             ? QRect(stopMark_, QSize(1, 1))
                             : way_->steps.back().area.united(QRect(stopMark_, QSize(1, 1)));
    // Example: canvas 800 wide, device right edge 700, label 240: left = 700 + 9 + 6 = 715. Since
    // 715 + 240 > 800, the label goes left of the device, at device.left − 15 − 240. The clamp
    // then keeps it inside the canvas, or at 0 when the canvas is narrower than the label.
    int left = device.right() + kStopRadius + kReasonGap;
    if (left + size.width() > width())
        left = device.left() - kStopRadius - kReasonGap - size.width();
    left = std::clamp(left, 0, std::max(0, width() - size.width()));
    // Centred vertically on the mark, then clamped so it never leaves the canvas top or bottom.
    const int top =
        std::clamp(stopMark_.y() - size.height() / 2, 0, std::max(0, height() - size.height()));
    reason_->move(left, top);
}

void PathOverlay::setTooltips() {
    if (!way_)
        return;
    // Grouped by device, so a device passed twice gets one tooltip holding one line per passing,
    // in step order.
    std::map<std::string, QStringList> tips;
    const auto& steps = way_->steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        tips[steps[i].device].push_back(stepTip(static_cast<int>(i + 1), steps[i].in, steps[i].out,
                                                i == 0, i + 1 == steps.size(), way_->reached,
                                                way_->reason));
    }
    for (const auto& [device, lines] : tips) {
        QWidget* picture = canvas_.controlWidget(shell_.canvas().indexOf(device).value_or(-1));
        // A device without a picture gets no tooltip and is not recorded.
        if (!picture)
            continue;
        picture->setToolTip(lines.join(u'\n'));
        tipped_.emplace_back(picture);
    }
}

void PathOverlay::clearTooltips() {
    for (const auto& picture : tipped_) {
        // A picture deleted since then has a null pointer and is skipped.
        if (picture)
            picture->setToolTip({});
    }
    tipped_.clear();
}

void PathOverlay::paintEvent(QPaintEvent* /*event*/) {
    if (!way_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);

    // Cables are painted first, so the outlines and the stop mark lie over their ends.
    QColor cable = kWayColour;
    cable.setAlpha(200);
    painter.setPen(QPen(cable, kCableWidth, Qt::SolidLine, Qt::RoundCap));
    for (const QLine& line : cables_) painter.drawLine(line);

    // Each device outlined once, with the numbers of the steps it is.
    std::map<std::string, QStringList> numbers;
    std::vector<const Step*> order;
    for (std::size_t i = 0; i < way_->steps.size(); ++i) {
        const Step& step = way_->steps[i];
        // `order` keeps each device at its first step. Its label joins every step number, e.g. a
        // device at steps 1 and 3 is labelled "1,3".
        if (numbers[step.device].isEmpty())
            order.push_back(&step);
        numbers[step.device].push_back(QString::number(i + 1));
    }
    QFont badgeFont(QStringLiteral("Arial"), 7);
    badgeFont.setBold(true);
    painter.setFont(badgeFont);
    for (const Step* step : order) {
        if (step->area.isEmpty())
            continue;
        // The whole outline of the stop device is red, even when that device was also passed
        // earlier.
        const QColor colour = step->device == stopDevice_ ? kStopColour : kWayColour;
        QColor fill = colour;
        fill.setAlpha(40);
        painter.setPen(QPen(colour, kOutline));
        painter.setBrush(fill);
        const QRect outline = step->area.adjusted(-kOutline, -kOutline, kOutline, kOutline);
        painter.drawRoundedRect(outline, 4, 4);
        const QString label = numbers[step->device].join(u',');
        // At least a round disc; longer labels stretch it to the text width plus 8. It starts half
        // a disc up and left of the outline's corner.
        const int badgeWidth = std::max(kBadge, painter.fontMetrics().horizontalAdvance(label) + 8);
        const QRect badge(outline.left() - kBadge / 2, outline.top() - kBadge / 2, badgeWidth,
                          kBadge);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(badge, kBadge / 2, kBadge / 2);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, label);
    }

    if (!stopDevice_.empty()) {
        painter.setPen(QPen(Qt::white, 2));
        painter.setBrush(kStopColour);
        painter.drawEllipse(stopMark_, kStopRadius, kStopRadius);
        // d = 4: the cross arms run 4 pixels each way inside the 9-pixel-radius disc.
        const int d = kStopRadius / 2;
        painter.drawLine(stopMark_ + QPoint(-d, -d), stopMark_ + QPoint(d, d));
        painter.drawLine(stopMark_ + QPoint(-d, d), stopMark_ + QPoint(d, -d));
    }
}

}  // namespace pw::gui
