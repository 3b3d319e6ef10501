/*
 * Wraps the style Qt chose in a proxy, `ProgramStyle`. The proxy returns the horizontal and
 * vertical toolbar extension icons as `DeferredStandardIcon` engines and passes every other
 * standard icon through unchanged. Each deferred engine keeps the base style, the widget and the
 * layout direction. On its first paint, pixmap, size or null query, it asks that style for the
 * real icon. It then caches the icon, and every later call goes to the cached icon.
 */
#include "program_style.hpp"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <optional>

namespace pw::gui {

namespace {

// An icon of a style that is fetched from the style the first time it is
// needed, then kept.
class DeferredStandardIcon : public QIconEngine {
  public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which,
                         const QStyleOption* option, const QWidget* widget)
        : style_(style), which_(which), widget_(widget) {
        // The option may be null; the direction is then left unset, and `icon()` passes no option
        // at all.
        if (option)
            direction_ = option->direction;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("pw.deferredStandardIcon"); }
    // The copy keeps the same style, widget and direction, and any icon already fetched.
    QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

  private:
    DeferredStandardIcon(const DeferredStandardIcon&) = default;

    const QIcon& icon() {
        if (!icon_) {
            // The caller's option is gone by now; its direction is all the
            // style reads of it for these arrows.
            QStyleOption option;
            if (direction_)
                option.direction = *direction_;
            // A style that has been deleted since yields an empty icon, which is then kept like
            // any other.
            icon_ = style_ ? style_->standardIcon(which_, direction_ ? &option : nullptr, widget_)
                           : QIcon();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<Qt::LayoutDirection> direction_;
    QPointer<const QWidget> widget_;
    std::optional<QIcon> icon_;
};

class ProgramStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new DeferredStandardIcon(baseStyle(), which, option, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QStyle* makeProgramStyle() {
    // The style Qt chose, whether by the desktop, -style or QT_STYLE_OVERRIDE.
    return new ProgramStyle(QApplication::style()->name());
}

}  // namespace pw::gui
